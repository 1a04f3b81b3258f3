#pragma once
// This game's manager: the design resolution, the persistent progress record with its integrity hash,
// the choice of music, and the links to the play layer.
#include "Common/GameManagerBase.h"

class PlayField;
class PlayLayer;

// Layers of the game scene: tag and z-order.
constexpr int GAME_LAYER_PLAY = 0;
// The larger z-order draws the UI over the play layer.
constexpr int GAME_LAYER_UI = 1;

// Layers of the menu scene.
constexpr int MENU_LAYER_MAIN = 0;
constexpr int MENU_LAYER_SELECT_STAGE = 1;

// This count is stored beside the hash. After raising it, older records still pass, because their
// hash is checked over the number of flags they were saved with; after lowering it they are
// refused and the guarded values start again.
constexpr int STAGE_COUNT = 3;
// Stored and checked like the stage count. PlayGameMusic also builds its sound name from the track
// number, so each track up to this count needs a matching "music_game" sound.
constexpr int MUSIC_TRACK_COUNT = 10;

class GameManager : public GameManagerBase {
public:
    // The lifetime rule of the game's singletons, this one first (Common/AppLifetime.h): the application
    // (GameApp) makes the manager when it is made and destroys it when it goes, before the configuration
    // and the platform helpers. In between, Instance() answers and never null; outside, it stops the
    // program in every build with the caller's place and the situation (before the start, during or after
    // the shutdown), for a frame or a game call without the game is a bug. What may legitimately run
    // without the manager (destructors while the game goes, objects that outlive it, a host's dump at exit)
    // asks InstanceOrNull(), which answers null then.
    static GameManager* Instance(const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
        if (!Singleton) AppLifetime::Missing("GameManager::Instance()", file, line);
        return Singleton;
    }
    static GameManager* InstanceOrNull() { return Singleton; }

    GameManager();
    ~GameManager() override;

    // The pictures a start loads first (the loading picture, the four sheets, the main menu's backdrop),
    // begun on worker threads (engine::ImagePrefetch) so that the host can open its window meanwhile;
    // PreInit, Init and the menus take them. Needs the resource root set.
    static void PrefetchStart();
    void PreInit() override;
    bool Init() override;
    void SaveUserDefault(bool flush) override;
    using GameManagerBase::SaveUserDefault; // with the trace's reason
    bool HasRecord() const override { return recordLoaded; }
    void PlayMenuMusic() override;
    void PlayGameMusic() override;
    void OnApplicationEnterForeground() override;
    bool IsGamePaused() override;
    void MoveToTrash(GameObject* object) override;
    void AddCollisionBox(CollisionBox* box) override;
    float GetUnitScaleFactor() override;
    float GetSizeScaleFactor() override;
    float GetDesignScreenWidth() override;
    float GetDesignScreenHeight() override;
    float GetUserInterfaceStartX() override;
    void OnCloseHouseAd() override;
    void OnAchievementReported(const char* id, float percent) override;

    // Progress accessors; the setters change memory only, the caller saves.
    virtual bool getTutorialDone() { return tutorialDone; }
    virtual void setTutorialDone(bool value) { tutorialDone = value; }
    virtual bool getTutorialGrenadeDone() { return tutorialGrenadeDone; }
    virtual void setTutorialGrenadeDone(bool value) { tutorialGrenadeDone = value; }
    virtual int getPlayMusicTrack() { return playMusicTrack; }
    // A request for the next PlayGameMusic only. 0 leaves the choice to chance, and so does a
    // number beyond the unlocked tracks.
    virtual void setPlayMusicTrack(int value) { playMusicTrack = value; }
    virtual int getBestScore() { return bestScore; }
    virtual void setBestScore(int value) { bestScore = value; }
    virtual int getBestWavesSurvived() { return bestWavesSurvived; }
    virtual void setBestWavesSurvived(int value) { bestWavesSurvived = value; }
    // From here to getUnlockMusicBombieKills there are getters only; code that counts works on the
    // public fields.
    virtual int getTotalKills() { return totalKills; }
    virtual int getTotalHeadshotKills() { return totalHeadshotKills; }
    virtual int getTotalBodyshotKills() { return totalBodyshotKills; }
    virtual int getTotalLegshotKills() { return totalLegshotKills; }
    virtual int getTotalThrowingKills() { return totalThrowingKills; }
    virtual int getTotalFallingKills() { return totalFallingKills; }
    virtual int getTotalBombieKills() { return totalBombieKills; }
    virtual int getTotalRisingHeadKills() { return totalRisingHeadKills; }
    virtual int getTotalHeadKills() { return totalHeadKills; }
    virtual int getTotalMultiKills() { return totalMultiKills; }
    virtual int getTotalChainKills() { return totalChainKills; }
    virtual int getTotalCriticalKills() { return totalCriticalKills; }
    virtual int getTotalHeadJuggleKills() { return totalHeadJuggleKills; }
    virtual int getTotalHeadBowlingKills() { return totalHeadBowlingKills; }
    virtual int getTotalBackKills() { return totalBackKills; }
    virtual int getUnlockMusicFallingKills() { return unlockMusicFallingKills; }
    virtual int getUnlockMusicBombieKills() { return unlockMusicBombieKills; }
    virtual int getSavegameWave() { return savegameWave; }
    virtual void setSavegameWave(int value) { savegameWave = value; }
    virtual int getSavegameScore() { return savegameScore; }
    virtual void setSavegameScore(int value) { savegameScore = value; }
    virtual int getSavegameStage() { return savegameStage; }
    virtual void setSavegameStage(int value) { savegameStage = value; }
    virtual int getSavegameLives() { return savegameLives; }
    virtual void setSavegameLives(int value) { savegameLives = value; }
    virtual int getSavegameMaxLives() { return savegameMaxLives; }
    virtual void setSavegameMaxLives(int value) { savegameMaxLives = value; }
    virtual int getSavegameBullets() { return savegameBullets; }
    virtual void setSavegameBullets(int value) { savegameBullets = value; }
    virtual int getSavegameMaxBullets() { return savegameMaxBullets; }
    virtual void setSavegameMaxBullets(int value) { savegameMaxBullets = value; }
    virtual int getSavegameGrenades() { return savegameGrenades; }
    virtual void setSavegameGrenades(int value) { savegameGrenades = value; }
    virtual int getSavegameMaxGrenades() { return savegameMaxGrenades; }
    virtual void setSavegameMaxGrenades(int value) { savegameMaxGrenades = value; }
    virtual int getSavegameKills() { return savegameKills; }
    virtual void setSavegameKills(int value) { savegameKills = value; }
    virtual int getSavegameHeadshotKills() { return savegameHeadshotKills; }
    virtual void setSavegameHeadshotKills(int value) { savegameHeadshotKills = value; }
    virtual int getSavegameBodyshotKills() { return savegameBodyshotKills; }
    virtual void setSavegameBodyshotKills(int value) { savegameBodyshotKills = value; }
    virtual int getSavegameLegshotKills() { return savegameLegshotKills; }
    virtual void setSavegameLegshotKills(int value) { savegameLegshotKills = value; }
    virtual int getSavegameThrowingKills() { return savegameThrowingKills; }
    virtual void setSavegameThrowingKills(int value) { savegameThrowingKills = value; }
    virtual int getSavegameFallingKills() { return savegameFallingKills; }
    virtual void setSavegameFallingKills(int value) { savegameFallingKills = value; }
    virtual int getSavegameBombieKills() { return savegameBombieKills; }
    virtual void setSavegameBombieKills(int value) { savegameBombieKills = value; }
    virtual int getSavegameCriticalKills() { return savegameCriticalKills; }
    virtual void setSavegameCriticalKills(int value) { savegameCriticalKills = value; }
    virtual int getSavegameHeadJuggleKills() { return savegameHeadJuggleKills; }
    virtual void setSavegameHeadJuggleKills(int value) { savegameHeadJuggleKills = value; }
    virtual int getSavegameHeadBowlingKills() { return savegameHeadBowlingKills; }
    virtual void setSavegameHeadBowlingKills(int value) { savegameHeadBowlingKills = value; }
    virtual int getSavegameFallingKillsInRow() { return savegameFallingKillsInRow; }
    virtual void setSavegameFallingKillsInRow(int value) { savegameFallingKillsInRow = value; }
    virtual bool getSavegameNewHighscoreMsgDone() { return savegameNewHighscoreMsgDone; }
    virtual void setSavegameNewHighscoreMsgDone(bool value) { savegameNewHighscoreMsgDone = value; }
    virtual int getHouseAdWaves() { return houseAdWaves; }
    virtual void setHouseAdWaves(int value) { houseAdWaves = value; }

    // Stages 1..3 and tracks 1..10; other numbers are locked and cannot be unlocked.
    bool IsStageUnlocked(int stage);
    // Changes the flag in memory only. A save must follow to keep the unlock and to bring the
    // stored hash in line with it.
    void SetStageUnlocked(int stage);
    bool IsMusicUnlocked(int track);
    // Unlock in order: PlayGameMusic counts the flags that are set and plays 1 up to that count.
    // Setting track 5 with only track 1 open would make track 2 playable and leave 5 out.
    void SetMusicUnlocked(int track);

    // The hash text over the protected part of the record (counts are clamped to the flags there are).
    const char* GetImportantDataHash(int stageCount, int musicCount);
    // Clears the unlocks, except the first stage and track, and every hashed value. Savegame and
    // tutorial values stay, and nothing is saved.
    void ResetImportantData();
    void PreloadSoundEffects();

    PlayLayer* GetPlayLayer();
    // The same layer as the objects see it: what they report to and read from.
    PlayField* GetPlayField();
    // The record read again from the store, as loading reads it (after a watched game's sandbox).
    void ReloadRecord() { LoadUserDefault(); }

    // The progress record. The play layer's kill handlers count straight into the totals.
    bool stageUnlocked[STAGE_COUNT] = {};
    bool musicUnlocked[MUSIC_TRACK_COUNT] = {};
    int lastPlayedMusicTrack = 0;
    bool recordLoaded = false; // read from the store by Init
    // The game scene's play layer (the scene keeps it), so that every object's update finds it without a
    // search or a cast.
    PlayLayer* playLayer = nullptr;
    bool tutorialDone = false;
    bool tutorialGrenadeDone = false;
    // Not stored; loading sets it back to 0, a random pick.
    int playMusicTrack = 0;
    // The fields from here to unlockMusicBombieKills are hashed. Their place in the hash text
    // comes from the table rows, so reordering these declarations changes nothing in a record.
    int bestScore = 0;
    int bestWavesSurvived = 0;
    int totalKills = 0;
    int totalHeadshotKills = 0;
    int totalBodyshotKills = 0;
    int totalLegshotKills = 0;
    int totalThrowingKills = 0;
    int totalFallingKills = 0;
    int totalBombieKills = 0;
    int totalRisingHeadKills = 0;
    int totalHeadKills = 0;
    int totalMultiKills = 0;
    int totalChainKills = 0;
    int totalCriticalKills = 0;
    int totalHeadJuggleKills = 0;
    int totalHeadBowlingKills = 0;
    int totalBackKills = 0;
    int unlockMusicFallingKills = 0;
    int unlockMusicBombieKills = 0;
    // From here on the values are stored but not hashed, so they can change without the hash and
    // survive a reset of the guarded part.
    int savegameWave = 0;
    int savegameScore = 0;
    int savegameStage = 0;
    int savegameLives = 0;
    int savegameMaxLives = 0;
    int savegameBullets = 0;
    int savegameMaxBullets = 0;
    int savegameGrenades = 0;
    int savegameMaxGrenades = 0;
    int savegameKills = 0;
    int savegameHeadshotKills = 0;
    int savegameBodyshotKills = 0;
    int savegameLegshotKills = 0;
    int savegameThrowingKills = 0;
    int savegameFallingKills = 0;
    int savegameBombieKills = 0;
    int savegameCriticalKills = 0;
    int savegameHeadJuggleKills = 0;
    int savegameHeadBowlingKills = 0;
    int savegameFallingKillsInRow = 0;
    bool savegameNewHighscoreMsgDone = false;
    // A field added to the record needs a table row to be loaded and saved. An unhashed row reads
    // as 0 from older records; a hashed one lengthens the hash text, so older records no longer
    // match and lose their guarded values.
    int houseAdWaves = 0;

private:
    static GameManager* Singleton;

    // Reads the record and checks its hash: a match is saved back at once, a mismatch resets the
    // protected part.
    void LoadUserDefault();
};
