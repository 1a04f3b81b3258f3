#pragma once
// The built-in viewer (--gallery): a contact sheet of every frame of every sprite sheet in the resource
// tree, paged with clicks or the arrow keys.
#include "engine/platform/Application.h"

namespace host {

class ContactSheet;

class GalleryApp : public engine::Application, public engine::DesktopInputListener {
public:
    ~GalleryApp() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    engine::DesktopInputListener* getDesktopInputListener() override { return this; }

    void onKeyDown(unsigned short key) override;
    void onKeyUp(unsigned short) override {}
    void onMouseMoved(int, int) override {}
    void onMouseRightDown(int, int) override {}
    void onMouseRightUp(int, int) override {}
    void onFullscreenStateChanged(bool) override {}

    ContactSheet* getContactSheet() const { return sheet; }

private:
    ContactSheet* sheet = nullptr; // retained
};

} // namespace host
