#pragma once
// A fixture that empties every resource cache, the miss log and the pool after each test and points
// the file lookup at a temporary resource root.
#include "engine/resources/AssetLog.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/ResourceCaches.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/TextureCache.h"

#include "ResourceTestFiles.h"

#include <gtest/gtest.h>

namespace testfiles {

class ResourceCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::instance().setResourceRoot(dir.path());
        engine::FileUtils::instance().setSearchPaths({"desktop/graphics"});
        engine::AssetLog::reset();
    }
    void TearDown() override {
        engine::purgeCaches();
        engine::FileUtils::instance().setResourceRoot("");
        engine::FileUtils::instance().setSearchPaths({});
        engine::AssetLog::reset();
    }
    std::string graphics(const std::string& name) const { return dir.file("desktop/graphics/" + name); }

    testsupport::TempFolder dir;
};

} // namespace testfiles
