/*
 * Fills an AutoplayView from the game's objects. ReadView resets the view, takes the screen id and
 * the scale values from the GameManager, then goes down one branch: ReadMenu for the menus, or
 * ReadLayer for the play layer with its HUD, player and zombies. Whatever is missing or hidden
 * keeps its default, and the plan relies on that: an empty box contains no point and gets no tap,
 * and takesTouches stays false without a play layer.
 */
#include "host/common/autoplay/AutoplayView.h"

#include "Common/GameScene.h"
#include "Common/MenuItem.h"
#include "Common/MenuScene.h"
#include "Common/TextButton.h"
#include "Game/app/GameManager.h"
#include "Game/menus/MainMenuLayer.h"
#include "Game/menus/SelectStageMenuLayer.h"
#include "Game/objects/ObjectSupport.h"
#include "Game/objects/Player.h"
#include "Game/objects/Zombie.h"
#include "Game/play/PlayLayer.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Sprite.h"

namespace host::autoplay {

// The header spells these ids as plain numbers, so a renumbering of the game's enums stops the
// build here instead of sending taps to the wrong menu.
static_assert(MenuView::kMainMenu == MENU_LAYER_MAIN && MenuView::kSelectStage == MENU_LAYER_SELECT_STAGE);
static_assert(MenuView::kMainPanel == PANEL_MAIN && MenuView::kContinuePanel == PANEL_CONTINUE);

namespace {

// The box the game's sprite hit test uses: the node's own position, size, scale and anchor.
Box NodeBox(engine::Node* node, float grow = 1) {
    if (!node || !node->isVisible()) return {};
    const engine::Size size = node->getContentSize();
    const float w = size.width * node->getScaleX() * grow, h = size.height * node->getScaleY() * grow;
    const engine::Vec2 p = node->getPosition(), anchor = node->getAnchorPoint();
    // The anchor is the fraction of the size lying left of and below the position: a node 100 wide
    // at x 300 with anchor 0.5 starts at 250, with anchor 0 at 300.
    return {p.x - w * anchor.x, p.y - h * anchor.y, w, h};
}

// Two and a half icons wide from the icon's left, over the count label: the game's grenade button.
Box GrenadeArea(engine::Sprite* icon) {
    // Growing by 1.25 and then doubling the width makes the 2.5. An icon 80 wide at x 100 with
    // anchor 0.5 gives a box from 50 to 250. A hidden icon has width 0, which doubling leaves at
    // 0.
    Box box = NodeBox(icon, 1.25f);
    box.width *= 2;
    return box;
}

Box ButtonBox(TextButton* button) {
    if (!button) return {};
    // The size is scaled by the label's scale, and the position is taken as the button's centre.
    const float w = button->size.width * button->GetLabel()->getScaleX();
    const float h = button->size.height * button->GetLabel()->getScaleY();
    return {button->position.x - w / 2, button->position.y - h / 2, w, h};
}

void ReadPlayer(Player& p, AutoplayView& view) {
    view.player = p.GetPosition();
    view.playerDead = p.IsDead();
    view.canFire = p.CanFire();
    view.canReload = p.CanReload();
    view.canThrow = p.CanThrowGrenade();
    view.grenadeQueued = p.grenadeQueued;
    view.shells = p.shells;
    view.shellCapacity = p.shellCapacity;
    view.grenades = p.grenades;
    view.playerBox = NodeBox(p.GetBaseSprite());
    view.gun = {p.bodyPivot, p.bodyOffset, p.handsPivot, p.muzzleOffset};
}

// The first match wins, so death hides any other state. The landed flag splits a fall or jump into
// its airborne and landing parts, and what no test claims counts as walking.
EZombieMotion MotionOf(Zombie& z) {
    if (z.IsDead()) return EZombieMotion::DEAD;
    if (z.IsPrepareFalling() || z.IsPrepareJumpingIn()) return EZombieMotion::WAITING;
    if (z.IsThrowing()) return EZombieMotion::THROWN;
    if (z.IsFalling() || z.IsJumpingIn()) return z.landed ? EZombieMotion::LANDING : EZombieMotion::AIRBORNE;
    if (z.IsPrepareRising() || z.IsRising()) return EZombieMotion::RISING;
    if (z.IsWalkingBack()) return EZombieMotion::WALKING_BACK;
    return EZombieMotion::WALKING;
}

// A falling or jumping-in zombie is hit high on its first two landing frames.
float HitRise(Zombie& z) {
    // The difference between the height the game uses for the falling zombie and its plain
    // position, so that adding it to position.y gives the middle of the hit column.
    if (z.IsFalling()) return z.GetFallingZombiePositionY() - z.GetPositionY();
    if (z.IsJumpingIn()) return z.GetJumpingInZombiePositionY() - z.GetPositionY();
    return 0;
}

void ReadZombie(Zombie& z, ZombieView& out) {
    // A fresh view keeps hitRadius at 0 for zombies that are not thrown, and velocity and
    // acceleration at 0 until AutoplayMotion fills them.
    out = ZombieView();
    // The address is steady from frame to frame, but a pool slot can be used again; AutoplayMotion
    // tells such a newcomer by its jump in position.
    out.id = reinterpret_cast<uintptr_t>(&z);
    out.motion = MotionOf(z);
    out.position = z.GetPosition();
    out.hitHeight = z.GetCollisionHeight();
    out.hitRise = HitRise(z);
    if (out.motion == EZombieMotion::THROWN) out.hitRadius = z.GetThrowingZombieRadius();
    out.bodyBottom = z.bodyBottom;
    out.bodyTop = z.bodyTop;
    out.groundY = z.GetOnGroundPositionY();
    out.touchdownY = out.groundY + z.GetSizeY();
}

void ReadZombies(const PlayPools& pools, AutoplayView& view) {
    view.zombieCount = 0;
    for (auto it = pools.Get<Zombie>().activeList.GetHead(); it; it = it->next) {
        // Zombies past the fixed array's 64 are left out of the view.
        if (view.zombieCount == AutoplayView::kMaxZombies) break;
        ReadZombie(*it->value, view.zombies[size_t(view.zombieCount++)]);
    }
}

void ReadLayer(PlayLayer& layer, AutoplayView& view) {
    const PlayLayerView v = layer.View();
    const PlaySession& session = v.session;
    view.time = session.time;
    view.takesTouches = layer.isVisible() && !layer.IsHouseAdShowing();
    view.playing = session.playState == PLAY_STATE_PLAYING;
    view.gameOver = session.playState == PLAY_STATE_GAME_OVER;
    view.tutorial = session.showingTutorial || session.showingGrenadeTutorial;
    view.tutorialDelay = session.tutorialDelay;
    view.pauseMenu = session.menu == MENU_PAUSE;
    view.paused = layer.IsGamePaused();
    view.pauseBox = NodeBox(v.hud.pauseButton);
    view.grenadeIcon = NodeBox(v.hud.grenadeIcon);
    view.grenadeArea = GrenadeArea(v.hud.grenadeIcon);
    view.resumeBox = ButtonBox(v.hud.resumeButton);
    // Without a player the shell counts stay 0, so the plan neither reloads nor has a shot ready.
    if (v.player) ReadPlayer(*v.player, view);
    ReadZombies(v.pools, view);
}

void ReadMainMenu(MainMenuLayer& layer, MenuView& menu) {
    menu.panel = layer.GetPanel();
    // NodeBox asks the item itself whether it is visible, so the menu holding it has to be checked
    // here.
    if (menu.panel == PANEL_MAIN && layer.itemMenu && layer.itemMenu->isVisible())
        menu.playBox = NodeBox(layer.playItem);
    if (menu.panel == PANEL_CONTINUE) menu.yesBox = ButtonBox(layer.yesButton);
}

void ReadSelectStage(SelectStageMenuLayer& layer, GameManager& manager, MenuView& menu) {
    menu.musicsShown = layer.IsMusicsShown();
    for (int stage = 1; stage <= MenuView::kStages; ++stage) {
        const engine::Rect area = layer.GetStageArea(stage);
        menu.stageBoxes[size_t(stage - 1)] = {area.origin.x, area.origin.y, area.size.width,
                                              area.size.height};
        // Stage 1 counts as open without asking the manager, the same rule as in the demo's stage
        // choice.
        menu.stageUnlocked[size_t(stage - 1)] = stage == 1 || manager.IsStageUnlocked(stage);
    }
}

void ReadMenu(GameManager& manager, MenuView& menu) {
    MenuScene* scene = manager.GetMenuScene();
    if (!scene) return;
    menu.layer = scene->GetCurrentMenu();
    MenuLayer* layer = scene->GetMenuLayer(menu.layer);
    if (!layer || !layer->isVisible()) {
        // Back to -1, so a menu that is current but hidden gets no taps.
        menu.layer = -1;
        return;
    }
    if (menu.layer == MENU_LAYER_MAIN) {
        // If the cast fails the boxes stay empty, and the plan finds nothing to tap.
        if (auto* main = dynamic_cast<MainMenuLayer*>(layer)) ReadMainMenu(*main, menu);
    } else if (menu.layer == MENU_LAYER_SELECT_STAGE) {
        if (auto* select = dynamic_cast<SelectStageMenuLayer*>(layer))
            ReadSelectStage(*select, manager, menu);
    }
}

Screen ScreenOf(int sceneId) {
    if (sceneId == SCENE_MENU) return Screen::Menu;
    if (sceneId == SCENE_GAME) return Screen::Game;
    return Screen::Other;
}

} // namespace

void ReadView(AutoplayView& view) {
    // The caller may pass the same view each frame; the reset keeps the last frame's zombies and
    // boxes from lingering.
    view = AutoplayView();
    GameManager* manager = GameManager::InstanceOrNull();
    if (!manager) return;
    view.screen = ScreenOf(manager->GetRunningSceneId());
    view.designWidth = DesignWidth();
    view.designHeight = DesignHeight();
    view.wu = Wu();
    view.sizeScale = manager->GetSizeScaleFactor();
    if (view.screen == Screen::Menu) ReadMenu(*manager, view.menu);
    if (view.screen != Screen::Game) return;
    if (PlayLayer* layer = manager->GetPlayLayer()) ReadLayer(*layer, view);
}

} // namespace host::autoplay
