#pragma once
// The stage select shown over a launched game, tapped where its picture draws things.
#include "GameTest.h"

#include "Common/MenuScene.h"
#include "Game/menus/SelectStageMenuLayer.h"

namespace gametest {

class StageSelectFixture : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Launch();
    }
    MenuScene* Menus() { return manager()->GetMenuScene(); }
    SelectStageMenuLayer* Layer() {
        return dynamic_cast<SelectStageMenuLayer*>(Menus()->GetMenuLayer(MENU_LAYER_SELECT_STAGE));
    }
    SelectStageMenuLayer* Show() {
        Menus()->ShowMenu(MENU_LAYER_SELECT_STAGE);
        return Layer();
    }
    // Back to the main menu and here again, as a later visit would.
    void ShowAgain() {
        Menus()->ShowMenu(MENU_LAYER_MAIN);
        Show();
    }
    // A design point, x from the start of the user interface band.
    engine::Vec2 Ui(float x, float y) { return engine::Vec2(manager()->GetUserInterfaceStartX() + x, y); }
    // Centres of the back and stage areas (stage 0 is back).
    engine::Vec2 AreaCentre(int area) {
        const engine::Vec2 centres[4] = {Ui(150, 60), Ui(262, 492), Ui(760, 570), Ui(780, 192)};
        return centres[area];
    }
    // A touch down and up at a design point.
    void Tap(engine::Vec2 design) {
        const engine::Vec2 screen = design * manager()->GetSizeScaleFactor();
        director.getTouchDispatcher().touchBegan(0, screen);
        director.getTouchDispatcher().touchEnded(0, screen);
    }
    void TapMusicsButton() { Tap(Layer()->musicsItemHome); }
};

} // namespace gametest
