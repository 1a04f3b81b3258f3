#pragma once
// The gameplay layer of the game scene and the director of a game in progress. It lives for the whole run,
// so a game left for the menus survives there. Its code is split by concern: set-up and activation, frame
// loop and states, pools, waves, touches, HUD and menus, the banner, saves.
#include "Common/GameLayer.h"
#include "Game/objects/ZombieTypes.h"
#include "Game/play/ObjectPool.h"
#include "Game/play/WaveSchedule.h"
#include "engine/core/Color.h"

#include <tuple>

namespace engine {
class LabelBMFont;
class Sprite;
class Touch;
} // namespace engine

class BloodDrop;
class BloodStreak;
class BloodStreak2;
class Bullet;
class Explosion;
class GameObject;
class Grenade;
class Item;
class Molehill;
class Player;
class PlayerExplode;
class ShotgunFX;
class ShotgunShell;
class TextButton;
class Zombie;
class ZombieExplode;
class ZombieHead;

enum EPlayState {
    PLAY_STATE_NONE = 0,
    PLAY_STATE_PLAYING = 1,
    PLAY_STATE_GAME_OVER = 2,
};

// The in-game menus.
constexpr int MENU_NONE = -1;
constexpr int MENU_PAUSE = 0;

// The centre banner: grows in, shakes, then fades out while it grows on.
enum EMessageState {
    MESSAGE_STATE_GROW = 0,
    MESSAGE_STATE_FADE = 1,
    MESSAGE_STATE_SHAKE = 2,
    MESSAGE_STATE_IDLE = 3,
};

class PlayLayer : public GameLayer {
public:
    static PlayLayer* create();
    bool init() override;
    ~PlayLayer() override;
    // The layer lives for the whole run: leaving the scene must not stop its actions or updates.
    void cleanup() override {}

    // ---- frame loop and play states
    void update(float dt) override;
    // Derived: hidden, house ad, a menu or a tutorial.
    bool IsGamePaused();
    // Freezes or thaws the sounds and the running actions of everything; IsGamePaused stays as it is.
    void PauseGame(bool pause);
    bool IsSomeGameInProgress();
    void BeginPlayState(int state);
    void SetCurrentStage(int stage) { m_currentStage = stage; }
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
    // Points, and the "NEW HIGHSCORE" banner the first time the best score is passed in a game.
    void IncreaseScore(int points);
    void CheckCollisions();

    WaveSchedule m_schedule;
    bool m_cleanStageBonusGiven = false;
    int m_firstWave = 1;
    // ---- end of waves and spawning

    // ---- the end of a game, and the supplies kept when one is left
    void GameOver();
    void Quicksave();
    // At the start of every wave.
    void Autosave();

    // ---- touches and the desktop pointer
    bool touchBegan(engine::Touch* touch) override;
    void OnKeyDown(unsigned short) override {}
    void OnKeyUp(unsigned short) override {}
    void OnMouseMoved(int x, int y) override;
    void OnMouseRightDown(int x, int y) override;
    void OnMouseRightUp(int, int) override {}

    // ---- HUD, menus, tutorial and statistics
    // The menus are hit-tested in the touch handler.
    virtual void MenuCallback(engine::Ref*) {}
    virtual void ShowMenu(int menu);
    virtual void HideMenu();
    void ShowGameOverStats(bool show);
    float GetHUDDeltaY();
    void RefreshHud();
    void ShowTutorial();
    void ShowGrenadeTutorial();
    void DismissTutorial();

    // ---- the centre banner
    // `value` is kept with the banner; it does not change the animation.
    void ShowMessage(const char* text, float value);
    void UpdateMessage(float dt);

    // ---- player, aiming, firing and grenades (PlayLayerFiring.cpp)
    // Aim angle in degrees for a screen point; never behind the player.
    float CalcDirectionAngle(engine::Vec2 point);
    // The player's shot leaves the gun: five pellets and the flash at the muzzle.
    void OnPlayerFire();
    bool IsPlayerTouch(engine::Vec2 point);
    bool IsPauseTouch(engine::Vec2 point);
    // The grenade icon and the count label to its right.
    bool IsGrenadeTouch(engine::Vec2 point);
    // A tap on a grenade still in its first flight detonates it; whether one was hit.
    bool DetonateGrenade(engine::Vec2 touch);
    // Blast damage, more the nearer a zombie is; the number of kills that scored.
    int DamageZombiesInRadius(float x, float y, float radius, float minDamage, float extraDamage,
                              int scorePerKill, Zombie* exclude);
    void OnBulletExitScreen(Bullet* pellet);
    void OnPlayerDead();

    Player* m_pPlayer = nullptr; // retained; not pooled
    int m_shotKills = 0;         // zombies killed by the latest shot
    int m_shotPelletsLeft = 0;   // pellets of the latest shot not yet decided
    bool m_newGame = false;      // a brand-new game: the player waits under the tutorial
    engine::Sprite* m_pPauseButton = nullptr; // HUD sprites the touch tests read
    engine::Sprite* m_pGrenadeIcon = nullptr;
    // ---- end of player, aiming, firing and grenades

    // ---- object pools, always handled in this order
    static int GetZOrderForLayer(int layer) { return 73 - 7 * layer; }

    // Retires an object from inside its own update.
    // By the object's kind, into its pool; objects of other kinds are ignored.
    void MoveToTrash(GameObject* object);

    Zombie* GetZombieFromFreeList();
    void ReleaseZombie(Zombie* object);
    ZombieExplode* GetZombieExplodeFromFreeList();
    ZombieExplode* CreateZombieExplode(float x, float y, float directionX, EZombieType type, int layer);
    ZombieExplode* CreateZombieExplode2(float x, float y, float directionX, EZombieType type, int layer);
    ZombieExplode* CreateZombieExplode3(float x, float y, float directionX, EZombieType type, int layer);
    void ReleaseZombieExplode(ZombieExplode* object);
    ZombieHead* GetZombieHeadFromFreeList();
    ZombieHead* CreateZombieHead(float x, float y, float rotation, engine::Vec2 direction, int type, int layer);
    void ReleaseZombieHead(ZombieHead* object);
    PlayerExplode* GetPlayerExplodeFromFreeList();
    PlayerExplode* CreatePlayerExplode(float x, float y, float directionX);
    void ReleasePlayerExplode(PlayerExplode* object);
    ShotgunShell* GetShotgunShellFromFreeList();
    ShotgunShell* CreateShotgunShell();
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
    Grenade* CreateGrenade(int layer);
    void ReleaseGrenade(Grenade* object);
    BloodStreak* GetBloodStreakFromFreeList();
    BloodStreak* CreateBloodStreak(float x, float y, float angle, float size);
    void ReleaseBloodStreak(BloodStreak* object);
    BloodStreak2* GetBloodStreak2FromFreeList();
    BloodStreak2* CreateBloodStreak2(float x, float y, float angle, float groundY);
    void ReleaseBloodStreak2(BloodStreak2* object);
    BloodDrop* GetBloodDropFromFreeList();
    BloodDrop* CreateBloodDrop(float x, float y, float angle, float groundY);
    void ReleaseBloodDrop(BloodDrop* object);
    Item* GetItemFromFreeList();
    Item* CreateItem(int kind);
    void ReleaseItem(Item* object);
    Explosion* GetExplosionFromFreeList();
    Explosion* CreateExplosion(float x, float y, int kind, int layer);
    void ReleaseExplosion(Explosion* object);

    // Cleans `object` up and moves it from the active to the free list (lists unchanged when it is not
    // active).
    template <class T>
    void FreeGameObject(T* object, List<T*>& freeList, List<T*>& activeList);
    template <class T>
    void FreeAllGameObjects(List<T*>& activeList, List<T*>& freeList);
    // Sends every active object of every kind to its free list; before every game.
    void FreeAllObjects();

    // Calls `visit(pool)` on each of the fourteen pools, in the order of the fields below.
    template <class F> void ForEachPool(F&& visit) {
        std::apply([&](auto&... pool) { (visit(pool), ...); }, Pools());
    }
    template <class F> void ForEachPoolReversed(F&& visit) {
        std::apply([&](auto&... pool) { VisitReversed(visit, pool...); }, Pools());
    }

    static constexpr int kStatRows = 10;
    static constexpr int kMaxShellIcons = 10;
    static constexpr int kMaxLifeIcons = 5;

    // ---- fields

    ObjectPool<Zombie> m_zombiePool;
    ObjectPool<ZombieExplode> m_zombieExplodePool;
    ObjectPool<ZombieHead> m_zombieHeadPool;
    ObjectPool<PlayerExplode> m_playerExplodePool;
    ObjectPool<ShotgunShell> m_shotgunShellPool;
    ObjectPool<ShotgunFX> m_shotgunFXPool;
    ObjectPool<Molehill> m_molehillPool;
    ObjectPool<Bullet> m_bulletPool;
    ObjectPool<Grenade> m_grenadePool;
    ObjectPool<BloodStreak> m_bloodStreakPool;
    ObjectPool<BloodStreak2> m_bloodStreak2Pool;
    ObjectPool<BloodDrop> m_bloodDropPool;
    ObjectPool<Item> m_itemPool;
    ObjectPool<Explosion> m_explosionPool;
    int m_wave = 0;

    // Layer state.
    int m_playState = PLAY_STATE_NONE;
    int m_menu = MENU_NONE;
    float m_time = 0; // clamped frame times, paused or not
    bool m_ignoreNextTouch = false;
    bool m_gameInProgress = false;
    bool m_showingTutorial = false;
    bool m_showingGrenadeTutorial = false;
    float m_tutorialDelay = 0;
    float m_houseAdDelay = 0;
    int m_currentStage = 0;
    float m_lastCleanStageBonusTime = 0;

    // The current game (with m_wave above).
    int m_score = 0;
    int m_kills = 0;
    int m_headshotKills = 0;
    int m_bodyshotKills = 0;
    int m_legshotKills = 0;
    int m_throwingKills = 0;
    int m_fallingKills = 0;
    int m_bombieKills = 0;
    int m_criticalKills = 0;
    int m_headJuggleKills = 0;
    int m_headBowlingKills = 0;
    int m_fallingKillsInRow = 0;
    bool m_newHighscoreMsgDone = false;

    // Widgets: children of this layer or of the UI layer; the text buttons are retained besides.
    engine::Node* m_pUILayer = nullptr;
    engine::Sprite* m_pBackground = nullptr;
    engine::Sprite* m_pBulletIcons[kMaxShellIcons] = {};
    engine::Sprite* m_pBulletSlotIcons[kMaxShellIcons] = {};
    engine::Sprite* m_pLifeIcons[kMaxLifeIcons] = {};
    engine::Sprite* m_pLifeSlotIcons[kMaxLifeIcons] = {};
    engine::Sprite* m_pScoreIcon = nullptr;
    engine::LabelBMFont* m_pScoreLabel = nullptr;
    engine::LabelBMFont* m_pBestLabel = nullptr;
    engine::LabelBMFont* m_pGrenadeCountLabel = nullptr;
    engine::LabelBMFont* m_pMessageLabel = nullptr;
    engine::Sprite* m_pDimOverlay = nullptr;
    engine::LabelBMFont* m_pPausedLabel = nullptr;
    TextButton* m_pResumeButton = nullptr;
    TextButton* m_pRestartButton = nullptr;
    TextButton* m_pQuitButton = nullptr;
    engine::Sprite* m_pTutorialAmmo = nullptr;
    engine::Sprite* m_pTutorialScore = nullptr;
    engine::Sprite* m_pTutorialLives = nullptr;
    engine::Sprite* m_pTutorialShootTap = nullptr;
    engine::Sprite* m_pTutorialReloadTap = nullptr;
    engine::Sprite* m_pTutorialGrenade = nullptr;
    engine::LabelBMFont* m_pStatValueLabels[kStatRows] = {};
    engine::LabelBMFont* m_pStatNameLabels[kStatRows] = {};
    float m_pausedLabelFadeDir = -1;

    // The banner.
    char m_messageText[32] = {};
    float m_messageValue = 0;
    int m_messageState = MESSAGE_STATE_GROW;
    float m_messageScale = 0;
    float m_messageAlpha = 0;
    float m_messageRotation = 0;
    float m_messageShakeTime = 0;
    float m_messageShakeInterval = 0;

private:
    auto Pools() {
        return std::tie(m_zombiePool, m_zombieExplodePool, m_zombieHeadPool, m_playerExplodePool,
                        m_shotgunShellPool, m_shotgunFXPool, m_molehillPool, m_bulletPool, m_grenadePool,
                        m_bloodStreakPool, m_bloodStreak2Pool, m_bloodDropPool, m_itemPool, m_explosionPool);
    }
    template <class F, class First, class... Rest>
    static void VisitReversed(F& visit, First& first, Rest&... rest) {
        if constexpr (sizeof...(rest) > 0) VisitReversed(visit, rest...);
        visit(first);
    }
    // The layer's references to every pooled object and to the player.
    void DestroyPools();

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
    void PulsePausedLabel(float dt);
    void ResetGameCounters();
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

    // Touches by situation.
    void OnRunningTouch(engine::Vec2 p);
    void OnPausedTouch(engine::Vec2 p);
    // The desktop pointer aims and reloads only while a game runs unpaused.
    bool TakesPointer();
};

template <class T> void PlayLayer::FreeGameObject(T* object, List<T*>& freeList, List<T*>& activeList) {
    object->Cleanup();
    for (auto it = activeList.GetHead(); it; it = it->next) {
        if (it->value != object) continue;
        activeList.Remove(it);
        freeList.AddBack(object);
        return;
    }
}

template <class T> void PlayLayer::FreeAllGameObjects(List<T*>& activeList, List<T*>& freeList) {
    for (auto it = activeList.GetHead(); it; it = it->next)
        it->value->Cleanup();
    while (auto* tail = activeList.GetTail())
        freeList.AddBack(activeList.Remove(tail));
}
