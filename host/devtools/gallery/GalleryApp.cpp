/*
 * Starts the sprite sheet viewer and turns key presses into page changes. Launching sets the
 * search paths, finds the sheets and loads their frames, then builds the contact sheet and runs it
 * in a scene. The app holds its own reference to the contact sheet until it is destroyed.
 */
#include "host/devtools/gallery/GalleryApp.h"

#include "engine/core/Director.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/scene/Scene.h"
#include "host/devtools/gallery/ContactSheet.h"

namespace host {

namespace {

// SDL scancodes, which the host passes as key codes.
constexpr unsigned short kKeyRight = 79, kKeyLeft = 80, kKeyDown = 81, kKeyUp = 82;
constexpr unsigned short kKeyPageUp = 75, kKeyPageDown = 78, kKeySpace = 44;

} // namespace

// The pointer is still null if launching never got as far as creating the sheet.
GalleryApp::~GalleryApp() {
    if (sheet) sheet->release();
}

bool GalleryApp::applicationDidFinishLaunching() {
    engine::FileUtils& files = engine::FileUtils::instance();
    files.setSearchPaths({"desktop/graphics", "desktop/sounds", "desktop/music", "desktop/levels"});
    engine::Director& director = engine::Director::instance();
    director.setAnimationInterval(1.0 / 60.0);

    const std::string folder = files.getResourceRoot() + "/desktop/graphics";
    std::vector<SheetFrames> sheets = findSheets(folder);
    // Must come before the contact sheet is created, which looks its first page's frames up in
    // this cache right away, and before the list is moved into it.
    for (const SheetFrames& s : sheets)
        engine::SpriteFrameCache::instance().addSpriteFramesWithFile(s.plist);
    const std::string font = files.isFileExist(files.fullPathForFilename("font.fnt")) ? "font.fnt" : "";

    sheet = ContactSheet::create(std::move(sheets), font, folder);
    // Balances the release in the destructor, since create returns an autoreleased object.
    sheet->retain();
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(sheet);
    director.runWithScene(scene);
    return true;
}

void GalleryApp::applicationDidEnterBackground() {
    engine::Director::instance().stopAnimation();
}
void GalleryApp::applicationWillEnterForeground() {
    engine::Director::instance().startAnimation();
}

void GalleryApp::onKeyDown(unsigned short key) {
    if (!sheet) return;
    if (key == kKeyRight || key == kKeyDown || key == kKeyPageDown || key == kKeySpace)
        sheet->nextPage();
    else if (key == kKeyLeft || key == kKeyUp || key == kKeyPageUp)
        sheet->previousPage();
}

} // namespace host
