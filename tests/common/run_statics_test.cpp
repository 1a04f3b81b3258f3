// The per-run statics: each goes back to the value it was defined with when a run starts.
#include "Common/AppLifetime.h"
#include "Common/RunStatics.h"

#include <gtest/gtest.h>

#include <string>

namespace {

RunStatic<int> frame{-1};
RunStatic<std::string> name{"start"};
RunStatic<const int*> seen{nullptr};

TEST(RunStaticsTest, ARunStartsFromTheDefinedValues) {
    static const int value = 3;
    frame = 7;
    name = "changed";
    seen = &value;
    EXPECT_EQ(int(frame), 7);
    EXPECT_EQ(*seen, 3);
    RunStatics::ResetAll();
    EXPECT_EQ(int(frame), -1);
    EXPECT_EQ(static_cast<const std::string&>(name), "start");
    EXPECT_EQ(static_cast<const int*>(seen), nullptr);
}

TEST(RunStaticsTest, TheLifetimesStartResetsThem) {
    frame = 12;
    AppLifetime::Start();
    EXPECT_EQ(int(frame), -1);
    AppLifetime::ShutDown();
}

} // namespace
