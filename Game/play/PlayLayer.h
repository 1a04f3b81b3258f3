#pragma once
// The gameplay layer of the game scene and the director of a game in progress. It lives for the whole run,
// so a game left for the menus survives there. Its state is in parts with one job each, private and shown
// read-only through View(); PlaySetup.h is the one way to write them from outside, a situation at a time:
//   PlayPools.h     the fourteen object pools, the kinds listed once
//   PlaySession.h   play state, menu, tutorial, stage: where the layer stands
//   GameCounters.h  wave, score and kills of the game, with the table that resets, saves and shows them
//   Banner.h        the centre banner's animation and what it announces
//   PlayHud.h       the widgets: HUD, pause menu, tutorial pictures, statistics panel
//   DepthLayers.h   the playfield's depth layers and their z-orders
//   Crosshair.h     the pointer of a game, moved by the mouse or a gamepad
// Its code is split by concern: set-up and activation, frame loop and states, pools, waves, touches, HUD and
// menus, the banner, saves, the kill reports, the keys and the gamepad.
#include "Common/GameLayer.h"
#include "Common/MenuCommands.h"
#include "Common/MenuFocus.h"
#include "Game/objects/PlayField.h"
#include "Game/objects/ZombieTypes.h"
#include "Game/play/Banner.h"
#include "Game/play/Crosshair.h"
#include "Game/play/DepthLayers.h"
#include "Game/play/GameCounters.h"
#include "Game/play/PlayHud.h"
#include "Game/play/PlayPools.h"
#include "Game/play/PlaySession.h"
#include "Game/play/WaveSchedule.h"
#include "engine/core/Color.h"

namespace engine {
class Touch;
} // namespace engine

class GameObject;
class Player;

// The layer's parts, read-only: what the state dump, autoplay, the objects and the tests look at.
struct PlayLayerView {
    const PlaySession& session;
    const GameCounters& counters;
    const ShotTally& shot;
    const PlayPools& pools;
    const PlayHud& hud;
    const Banner& banner;
    const WaveSchedule& schedule;
    Player* player;
    float houseAdDelay;
    float lastCleanStageBonusTime;
    bool cleanStageBonusGiven;
    const Crosshair& crosshair;
    const MenuFocus& pauseFocus;
};

class PlayLayer : public GameLayer, public PlayField {
public:
    static PlayLayer* create();
    bool init() override;
    ~PlayLayer() override;
    // The layer lives for the whole run: leaving the scene must not stop its actions or updates.
    void cleanup() override {}

    PlayLayerView View() const {
        return {m_session,
                m_counters,
                m_shot,
                m_pools,
                m_hud,
                m_banner,
                m_schedule,
                m_pPlayer,
                m_houseAdDelay,
                m_lastCleanStageBonusTime,
                m_cleanStageBonusGiven,
                m_crosshair,
                m_pauseFocus};
    }

    // ---- what the objects read (PlayField)
    Player* GetPlayer() const override { return m_pPlayer; }
    bool IsNewGame() const override { return m_session.newGame; }

    // ---- frame loop and play states
    void update(float dt) override;
    // Derived: hidden, house ad, a menu or a tutorial.
    bool IsGamePaused();
    // Freezes or thaws the sounds and the running actions of everything; IsGamePaused stays as it is.
    void PauseGame(bool pause);
    bool IsSomeGameInProgress();
    void BeginPlayState(EPlayState state);
    void SetCurrentStage(int stage) { m_session.currentStage = stage; }
    void PrepareGameplay();
    void PrepareNewGame();
    void PrepareRestartGame();

    void OnActivated() override;
    void OnDeactivated() override;
    void OnCloseHouseAd() override;
    void OnApplicationEnterBackground() override;
    using GameLayer::ShowHouseAd;
    void ShowHouseAd();

    // ---- waves and spawning (PlayLayerWaves.cpp, PlayLayerSpawning.cpp), the score, hits
    void PrepareWave(int wave, bool quickHouseAd);
    // The schedule's channels, the items, the clean-stage bonus, the wave's end and the house-ad timer.
    void Think(float dt);
    // Type and speed from the walking channel, then one zombie of the entry kind.
    void SpawnZombieWalking(EWalkingZombieType kind);
    void SpawnZombieFalling() { SpawnZombieWalking(WALKING_ZOMBIE_FALLING); }
    void SpawnZombieBombie() { SpawnZombieWalking(WALKING_ZOMBIE_BOMBIE); }
    void SpawnZombieRising() { SpawnZombieWalking(WALKING_ZOMBIE_RISING); }
    void SpawnZombieThrowing();
    // Zombies in play that are not dead: dying ones still on the field do not count.
    int GetLiveZombiesCount();
    Zombie* CreateZombieWalking(EZombieType type, int layer);
    Zombie* CreateZombieFalling(EZombieType type, int layer, float x);
    Zombie* CreateZombieBombie(EZombieType type, int layer);
    Zombie* CreateZombieRising(EZombieType type, int layer, float x, bool facingPlayer);
    // Always on depth layer 0: it flies at the player.
    Zombie* CreateZombieThrowing(EZombieType type, bool variant);
    // For the trace: a pellet collected the item (the hit test calls this), or it retired unhit.
    void OnItemCollected(Item* item);
    void OnItemLost(Item* item);
    // Developer start: the next new game begins at this wave instead of wave 1.
    void SetFirstWaveOfNextGame(int wave) { m_firstWave = wave; }
    int GetFirstWaveOfNextGame() const { return m_firstWave; }
    // The run's play time goes on from game to game (the clean-stage bonus's spacing counts on it): a
    // recorded game starts again where its own began.
    void SetPlayTime(float time) { m_session.time = time; }
    // Points, and the "NEW HIGHSCORE" banner the first time the best score is passed in a game.
    void IncreaseScore(int points);
    void CheckCollisions();
    // ---- end of waves and spawning

    // ---- saves, continuing, the end of a game and unlocks (PlayLayerSaves.cpp, PlayLayerGameOver.cpp,
    // PlayLayerUnlocks.cpp)
    // At the start of every wave: the whole game, to be continued from the start of that wave.
    void Autosave();
    // QUIT: only the player's supplies; wave, score and kills stay as the wave's start left them.
    void Quicksave();
    // The main menu's two ways of continuing: the live game left through QUIT, or the saved one rebuilt,
    // which starts its wave again.
    void PrepareResumeGameInProgress();
    void PrepareResumeGame();
    // A game that was only watched: nothing of it is left to continue, end or save.
    void AbandonGame();
    // The tap that ends the game-over screen: the best score, leaderboards, achievements, no saved game.
    void GameOver();
    // Before the app's last save: a game whose player died is over, even without its game-over tap.
    void OnApplicationQuit();
    // For the kill handlers, after they count into the lifetime totals: the music check after headshot,
    // legshot and (once track 5 is unlocked) bombie and falling kills, the stage check after throwing kills.
    void CheckForMusicUnlock();
    void CheckForStageUnlock();

    // ---- touches and the desktop pointer
    bool touchBegan(engine::Touch* touch) override;
    void OnMouseMoved(int x, int y) override;
    void OnMouseRightDown(int x, int y) override;
    void OnMouseRightUp(int, int) override {}
    // The desktop pointer aims and reloads only while a game runs unpaused; then the crosshair shows and
    // the system arrow does not.
    bool TakesPointer();

    // ---- keys and the gamepad (PlayLayerKeys.cpp)
    // Running: Escape and P pause, R reloads, G and Space throw a grenade. In the pause menu: Escape and P
    // resume, arrows and Tab walk, Enter presses. Enter also ends a tutorial and the game-over screen.
    void OnKeyDown(unsigned short key) override;
    void OnKeyUp(unsigned short) override {}
    // Running: A and the right trigger fire at the crosshair, X and the left shoulder reload, Y and the
    // left trigger throw a grenade, Start pauses; the left stick and the d-pad aim. In the pause menu
    // Start and B resume, the d-pad and stick walk, A presses; A and Start end a tutorial or game over.
    void OnGamepadButtonDown(EGamepadInputIdentifier button) override;
    void OnGamepadButtonUp(EGamepadInputIdentifier button) override;
    void OnGamepadJoystick(EGamepadInputIdentifier stick, engine::Vec2 direction) override;

    // ---- HUD, menus, tutorial and statistics
    // The menus are hit-tested in the touch handler.
    virtual void MenuCallback(engine::Ref*) {}
    virtual void ShowMenu(EMenu menu);
    virtual void HideMenu();
    void ShowGameOverStats(bool show);
    float GetHUDDeltaY();
    void RefreshHud();
    void ShowTutorial();
    void ShowGrenadeTutorial();
    void DismissTutorial();

    // ---- the centre banner
    // `value` is kept with the banner; it does not change the animation.
    void ShowMessage(const char* text, float value, EBannerKind kind = BANNER_PLAIN);
    void UpdateMessage(float dt);

    // ---- player, aiming, firing and grenades (PlayLayerFiring.cpp)
    // Aim angle in degrees for a screen point; never behind the player.
    float CalcDirectionAngle(engine::Vec2 point);
    // The player's shot leaves the gun: five pellets and the flash at the muzzle.
    void OnPlayerFire() override;
    bool IsPlayerTouch(engine::Vec2 point);
    bool IsPauseTouch(engine::Vec2 point);
    // The grenade icon and the count label to its right.
    bool IsGrenadeTouch(engine::Vec2 point);
    void OnPlayerDead() override;

    // ---- hit resolution and area damage (PlayLayerHits.cpp, PlayLayerBlasts.cpp)
    // What of each kind a pellet hits, or null; `hit` and `distance` are written only when one is found.
    Zombie* GetZombieToDamage(Bullet* pellet, engine::Vec2& hit, float& distance);
    ZombieHead* GetZombieHeadToDamage(Bullet* pellet, engine::Vec2& hit, float& distance);
    Item* GetItemToDamage(Bullet* pellet, float& distance);
    // A pellet's hit, counted for its shot's multi-kill; `pellet` may be null.
    void DamageZombie(Zombie* zombie, Bullet* pellet, const engine::Vec2& hit);
    void OnBulletExitScreen(Bullet* pellet) override;
    // Blast damage, more the nearer a zombie is; the number of kills that scored.
    int DamageZombiesInRadius(float x, float y, float radius, float minDamage, float extraDamage,
                              int scorePerKill, Zombie* exclude) override;
    // A rising zombie's head bursts: its neighbours, not itself.
    void OnZombieRisingHeadExplode(Zombie* zombie) override;
    // A severed head's burst: five head radii around it, 25 a kill; the kills that scored.
    int DamageZombiesAroundHead(ZombieHead* head);
    // A tap on a grenade still in its first flight detonates it; whether one was hit.
    bool DetonateGrenade(engine::Vec2 touch);
    // A small text floating up from the spot, such as "+10".
    void ShowBonusMessage(const char* text, engine::Vec2 position);
    // Points won at a spot: scored, and shown there as "+N".
    void ScoreAt(int points, engine::Vec2 position);
    // The banner of points won, "TITLE +N".
    void AnnouncePoints(const char* title, int points, float value);
    // Two or more kills of one shot or one blast: the bigger the count, the bigger the bonus.
    void CheckForMultiKill(int kills);
    // A pellet kill close to the player, or of a thrown zombie at the end of its flight; whether it was.
    bool CheckForCriticalKill(Zombie* zombie);
    // Falling zombies shot in the air in a row, bonused every fifth; true at the fortieth, which restarts it.
    bool CheckForChainKill(int chain);
    // ---- end of hit resolution

    // ---- reports from the zombies
    void OnThrowingZombieDamagePlayer() override;
    void OnZombieFallingOnGround(Zombie* zombie) override;
    void OnZombieJumpingInOnGround(Zombie* zombie) override;

    // ---- kill reports from the zombies (PlayLayerKills.cpp)
    // One per kill, chosen by the zombie; OnZombieBackKill comes besides the kill of a zombie walking away.
    void OnZombieKill(Zombie* zombie) override; // also a bombie's
    void OnZombieHeadshotKill(Zombie* zombie) override;
    void OnZombieBodyshotKill(Zombie* zombie) override;
    void OnZombieLegshotKill(Zombie* zombie) override;
    void OnZombieBackKill(Zombie* zombie) override;
    void OnZombieFallingKill(Zombie* zombie) override;
    void OnZombieJumpingInKill(Zombie* zombie) override;
    void OnZombieRisingKill(Zombie* zombie) override;
    void OnZombieRisingHeadKill(Zombie* zombie) override;
    void OnZombieThrowingKill(Zombie* zombie) override;

    // ---- reports from the severed heads
    // A head burst: the kill.
    void OnZombieHeadKilled(ZombieHead* head) override;
    // The burst's blast round the head, and the juggle by its ground contacts when it was off the ground.
    void OnZombieHeadExplode(ZombieHead* head) override;
    // A burst that counts as bowling.
    void OnZombieHeadBowlingKill(ZombieHead* head) override;

    // ---- object pools (PlayLayerPools.cpp), the kinds in PlayPools.h
    static int GetZOrderForLayer(int layer) { return ::GetZOrderForLayer(layer); }

    // Retires an object from inside its own update.
    // By the object's kind, into its pool; objects of other kinds are ignored.
    void MoveToTrash(GameObject* object);

    Zombie* GetZombieFromFreeList();
    void ReleaseZombie(Zombie* object);
    ZombieExplode* GetZombieExplodeFromFreeList();
    ZombieExplode* CreateZombieExplode(float x, float y, float directionX, EZombieType type,
                                       int layer) override;
    ZombieExplode* CreateZombieExplode2(float x, float y, float directionX, EZombieType type,
                                        int layer) override;
    ZombieExplode* CreateZombieExplode3(float x, float y, float directionX, EZombieType type,
                                        int layer) override;
    void ReleaseZombieExplode(ZombieExplode* object);
    ZombieHead* GetZombieHeadFromFreeList();
    ZombieHead* CreateZombieHead(float x, float y, float rotation, engine::Vec2 direction, int type,
                                 int layer) override;
    void ReleaseZombieHead(ZombieHead* object);
    PlayerExplode* GetPlayerExplodeFromFreeList();
    PlayerExplode* CreatePlayerExplode(float x, float y, float directionX) override;
    void ReleasePlayerExplode(PlayerExplode* object);
    ShotgunShell* GetShotgunShellFromFreeList();
    ShotgunShell* CreateShotgunShell() override;
    void ReleaseShotgunShell(ShotgunShell* object);
    ShotgunFX* GetShotgunFXFromFreeList();
    ShotgunFX* CreateShotgunFX(float x, float y, float angle);
    void ReleaseShotgunFX(ShotgunFX* object);
    Molehill* GetMolehillFromFreeList();
    Molehill* CreateMolehill(float x, float y, int layer);
    void ReleaseMolehill(Molehill* object);
    Bullet* GetBulletFromFreeList();
    Bullet* CreateBullet(float x, float y);
    void ReleaseBullet(Bullet* object);
    Grenade* GetGrenadeFromFreeList();
    Grenade* CreateGrenade(int layer) override;
    void ReleaseGrenade(Grenade* object);
    BloodStreak* GetBloodStreakFromFreeList();
    BloodStreak* CreateBloodStreak(float x, float y, float angle, float size) override;
    void ReleaseBloodStreak(BloodStreak* object);
    BloodStreak2* GetBloodStreak2FromFreeList();
    BloodStreak2* CreateBloodStreak2(float x, float y, float angle, float groundY) override;
    void ReleaseBloodStreak2(BloodStreak2* object);
    BloodDrop* GetBloodDropFromFreeList();
    BloodDrop* CreateBloodDrop(float x, float y, float angle, float groundY) override;
    void ReleaseBloodDrop(BloodDrop* object);
    Item* GetItemFromFreeList();
    Item* CreateItem(int kind);
    void ReleaseItem(Item* object);
    Explosion* GetExplosionFromFreeList();
    Explosion* CreateExplosion(float x, float y, int kind, int layer) override;
    void ReleaseExplosion(Explosion* object);

    // Cleans `object` up and moves it from the active to the free list (lists unchanged when it is not
    // active).
    template <class T> static void FreeGameObject(T* object, List<T*>& freeList, List<T*>& activeList) {
        ::FreeGameObject(object, freeList, activeList);
    }
    template <class T> static void FreeAllGameObjects(List<T*>& activeList, List<T*>& freeList) {
        ::FreeAllGameObjects(activeList, freeList);
    }
    // Sends every active object of every kind to its free list; before every game.
    void FreeAllObjects();

private:
    friend class PlaySetup; // the way tests and developer starts put a game in a state

    // ---- the parts
    Player* m_pPlayer = nullptr; // retained; not pooled
    PlayPools m_pools;
    PlaySession m_session;
    GameCounters m_counters;
    ShotTally m_shot; // the latest shot
    Banner m_banner;
    PlayHud m_hud;
    // The wave's schedule and the timers beside it.
    WaveSchedule m_schedule;
    bool m_cleanStageBonusGiven = false;
    float m_houseAdDelay = 0;
    float m_lastCleanStageBonusTime = 0;
    int m_firstWave = 1; // the developer start's wave for the next new game

    // Set-up, in build order.
    void BuildHud();
    void BuildPauseMenu();
    void BuildTutorial();
    void BuildStatistics();
    engine::Sprite* AddSprite(const char* frame, engine::Node* parent, int z);
    engine::LabelBMFont* AddLabel(const char* text, engine::Color3B color, engine::Node* parent, int z);
    TextButton* AddMenuButton(const char* text, float y);
    void SetTutorialVisible(bool visible);
    void FillGameOverStats();
    void FollowBannerAd();
    // Widgets kept at the screen's edges or its middle, placed for what the screen shows (design units).
    void OnScreenEdgesChanged(const engine::Rect& visible) override;
    void PlaceScreenWidgets(const engine::Rect& visible);
    void PlaceHudRows(const engine::Rect& visible);
    void PlaceCentredWidgets(const engine::Rect& visible);
    void PlaceTutorialPointers();
    void PulsePausedLabel(float dt);
    void StartAtWaveOne();

    // Waves: Think's steps and the parts of a spawn.
    using SpawnFunction = void (PlayLayer::*)();
    void ThinkWalking(float dt);
    void OnWalkingTick();
    // The walking channel's zombie: a share of them falls from the sky.
    void SpawnWalkingShare();
    void ThinkBurstChannel(BurstChannel& channel, SpawnFunction spawn, const char* name,
                           const char* burstName, float dt);
    void ThinkBursts(BurstSchedule& burst, int& remaining, SpawnFunction spawn, const char* name, float dt);
    void ThinkRising(float dt);
    void ThinkItems(float dt);
    void SpawnItem(int kind);
    bool IsCleanStageBonusDue();
    void CheckCleanStageBonus();
    void CheckWaveEnd();
    void ThinkHouseAd(float dt);
    void PrepareHouseAd(bool quickHouseAd);
    bool HasRoomForZombie() { return GetLiveZombiesCount() < m_schedule.maxLiveZombies; }
    EZombieType ChooseWalkingType(int& speed);
    EZombieType TryFastType(int& speed);
    EZombieType TryToughType(int& speed);
    Zombie* CreateByEntry(EWalkingZombieType kind, EZombieType type, int layer, int& speed);
    Zombie* CreateRisingInFrontOfPlayer(EZombieType type, int layer, int& speed);
    bool TrySprint(Zombie* zombie);
    Zombie* TakeZombie(int layer);
    Zombie* AddZombie(Zombie* zombie);
    bool m_spawningBurst = false; // for the trace

    // Hit resolution's own parts.
    // The y a hit test aims at: where an airborne zombie is drawn, else its position.
    static float GetZombieHitY(Zombie* zombie);
    void CollectItem(Item* item);
    // Zombies that reached the player blow up on him.
    void CheckZombieContact();

    // Touches by situation.
    void OnRunningTouch(engine::Vec2 p);
    void OnPausedTouch(engine::Vec2 p);
    void OpenPauseMenu();
    void ResumeFromPauseMenu();
    // RESUME, RESTART, QUIT by index, as their taps.
    void PressPauseButton(int index);
    // What the grenade button does.
    void ThrowGrenadeOrBuzz();
    // A shot at `p` (screen pixels): a grenade in flight there bursts, else the gun aims there and fires.
    void FireAt(engine::Vec2 p);
    void ContinueFromTutorial();
    void LeaveGameOver();
    // A dead player's game left before its game-over tap (QUIT, the window closed) ends as that tap would.
    void EndDeadPlayersGame();
    void LeaveForMenus();

    // Keys and buttons by situation (PlayLayerKeys.cpp).
    bool InPauseMenu();
    bool InTutorial();
    bool InGameOver();
    void OnRunningKey(unsigned short key);
    void OnRunningButton(EGamepadInputIdentifier button);
    // Enter, A or Start over a tutorial or the game-over screen: what a tap there does.
    void OnContinueKey();
    void OnPauseMenuCommand(EMenuCommand command);
    void RefreshPauseFocus();

    // The crosshair and the system arrow, every frame (PlayLayerPointer.cpp).
    void RefreshPointer(float dt);
    void ShowSystemArrow(bool show);
    void AimAtPointer();
    // Whether the gun can aim at `p` (screen pixels) or stops at its limits short of it.
    bool IsWithinAim(engine::Vec2 p);
    Crosshair m_crosshair;
    MenuFocus m_pauseFocus;
    StickWalker m_pauseStick;
    bool m_arrowHidden = false;

    // The kill inside every zombie report (OnZombieKill's own), scored in the report's trace event.
    void CountZombieKill(Zombie* zombie);
    // A bonus named in the banner ("TITLE +N"): traced, announced, then scored (the caller counts it).
    void AwardBonus(const char* what, const char* title, float value, int points);

    // The pools' references to every pooled object, and the layer's to the player.
    void DestroyPools();

    // The whole game into the record, flushed; `reason` names the save in the trace.
    void SaveGame(const char* reason);
};
