#pragma once
// The studio's common game manager: scenes, screen metrics, music and sound switches, the pool of floating
// texts, and the routing of platform input and house-ad events to the running scene. The game derives its
// own manager from it; there is exactly one.
#include "Common/AppLifetime.h"
#include "Common/GamepadInput.h"
#include "Common/List.h"
#include "engine/core/Geometry.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {
class Node;
class Scene;
} // namespace engine

class CollisionBox;
class GameObject;
class GameScene;
class HouseAdLayer;
class LoadingScene;
class MenuItem;
class MenuScene;
class TextMessage;

// Scenes, switched only through RunSceneWithId.
constexpr int SCENE_LOADING = 0;
constexpr int SCENE_MENU = 1;
constexpr int SCENE_GAME = 2;

// Which size factor a hit test multiplies by.
enum EScaleFactor {
    SCALE_FACTOR_GAME = 0,
    SCALE_FACTOR_IPAD = 1,
};

class GameManagerBase {
public:
    // The one manager, for the common library (the game reaches it as GameManager::Instance()), from the
    // moment the game's manager is made to the moment it starts to go (Common/AppLifetime.h). Outside that,
    // Instance() stops the program naming the caller, and InstanceOrNull() answers null.
    static GameManagerBase* Instance(const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
        if (!Current) AppLifetime::Missing("GameManagerBase::Instance()", file, line);
        return Current;
    }
    static GameManagerBase* InstanceOrNull() { return Current; }

    GameManagerBase();

    virtual void PreInit();
    virtual bool Init();
    virtual void SaveUserDefault(bool flush);
    // The same, and the trace's "save" event with its reason ("autosave", "quicksave", "gameover",
    // "unlock", "quit", "init" or "switch"). Every save the game makes goes through here.
    void SaveUserDefault(bool flush, const char* reason);
    // Whether there is a record to save: none before it has been read from the store, when writing one
    // would put an empty record over the player's.
    virtual bool HasRecord() const { return true; }
    virtual void RunSceneWithId(int id);
    virtual void PlayMenuMusic() = 0;
    virtual void PlayGameMusic() = 0;
    virtual TextMessage* CreateTextMessage(const char* text, engine::Vec2 position, float lifeTime,
                                           engine::Node* parent, int z);
    virtual void FreeTextMessage(TextMessage* message);
    virtual void FreeAllTextMessages();
    virtual void OnApplicationEnterBackground();
    virtual void OnApplicationEnterForeground();
    virtual bool IsGamePaused() = 0;
    virtual void MoveToTrash(GameObject* object) = 0;
    virtual void AddCollisionBox(CollisionBox* box) = 0;
    virtual float GetDeviceUnitScaleFactor() { return deviceUnitScaleFactor; }
    virtual float GetUnitScaleFactor() = 0;
    virtual float GetSizeScaleFactor() = 0;
    virtual float GetDesignScreenWidth() = 0;
    virtual float GetDesignScreenHeight() = 0;
    virtual float GetUserInterfaceStartX() = 0;
    virtual float GetUserInterfaceEndX();
    // What the screen shows, in design units: (0, 0, design width, design height) when the screen has the
    // frame's shape, reaching past it on one axis when not (the pictures fill the rest, the HUD and the
    // menus keep their widgets at these edges).
    engine::Rect GetVisibleScreenRect();
    virtual void ShowHouseAd(int z);
    virtual void HideHouseAd();
    virtual void OnCloseHouseAd();
    virtual void OnLocalPlayerAuthenticationChanged() {}
    virtual void OnAchievementReported(const char* id, float percent);
    virtual void OnLeaderboardDismissed() {}
    virtual void OnAchievementsDismissed() {}
    virtual void OnGamepadButtonDown(EGamepadInputIdentifier button);
    virtual void OnGamepadButtonUp(EGamepadInputIdentifier button);
    virtual void OnGamepadJoystick(EGamepadInputIdentifier stick, engine::Vec2 direction);
    virtual void OnFullscreenStateChanged(bool fullscreen);
    virtual void OnKeyDown(unsigned short key);
    virtual void OnKeyUp(unsigned short key);
    virtual void OnMouseMoved(int x, int y);
    virtual void OnMouseRightDown(int x, int y);
    virtual void OnMouseRightUp(int x, int y);
    virtual ~GameManagerBase();
    virtual void OnMusicEnabledStateChanged();
    virtual void OnSoundsEnabledStateChanged() {}

    // Audio (file names by platform, paths through the engine's file lookup).
    void PreloadSound(const char* name);
    int PlaySound(const char* name, bool loop = false);
    void PlayMusic(const char* name, bool loop);
    void StopMusic();
    void PauseMusic();
    void ResumeMusic();
    void SetMusicOn(bool on);
    void SetSoundsOn(bool on);
    bool IsMusicOn() const { return musicOn; }
    bool IsSoundsOn() const { return soundsOn; }

    TextMessage* GetTextMessageFromFreeList();

    // Game services and device queries (through the platform side).
    static void UpdateAchievement(const char* id, float percent, bool onlyWhenComplete);
    static void UpdateAchievement(const char* id, int current, int target, bool onlyWhenComplete);
    static bool IsTablet();
    // A screen played by touch alone (a phone's browser): no mouse words in what the game shows.
    static bool IsTouchScreen();

    // Screen metrics used by the house-ad panel.
    float GetDesignScreenWidthIPad();
    float GetDesignScreenHeightIPad();
    float GetSizeScaleFactorIPad();

    // `point` in frame pixels; meant for direct children of a game layer. Hidden nodes never hit.
    bool IsPointInSprite(engine::Vec2 point, engine::Node* node, EScaleFactor factor);
    bool IsPointInMenuItem(engine::Vec2 point, MenuItem* item, EScaleFactor factor);

    // Decimal digits grouped by three with "." between the groups; `size` bytes of the buffer are cleared.
    static void FormatScoreText(int value, char* buffer, int size);

    bool IsInitialized() const { return initialized; }
    // Where the mouse was last moved to, in frame pixels, whichever scene it moved over; none before it has.
    const std::optional<engine::Vec2>& GetLastPointer() const { return lastPointer; }
    LoadingScene* GetLoadingScene() const { return loadingScene; }
    MenuScene* GetMenuScene() const { return menuScene; }
    GameScene* GetGameScene() const { return gameScene; }
    HouseAdLayer* GetHouseAdLayer() const { return houseAdLayer; }
    // The id of the scene the engine runs, or -1 when it runs none of the three.
    int GetRunningSceneId() const;
    const List<TextMessage*>& GetActiveTextMessages() const { return activeTextMessages; }
    const List<TextMessage*>& GetFreeTextMessages() const { return freeTextMessages; }

protected:
    bool IsRunning(const engine::Scene* scene) const;
    // Whether `scene` runs from the next frame on: a switch asked for waits for a frame that animates,
    // and none does while the application is in the background.
    bool IsRunningNext(const engine::Scene* scene) const;

    bool initialized = false;
    bool musicOn = true;
    bool soundsOn = true;
    // Between the background and the foreground callbacks: no music starts or resumes.
    bool inBackground = false;
    float deviceUnitScaleFactor = 1.0f;
    std::optional<engine::Vec2> lastPointer;
    List<TextMessage*> activeTextMessages;
    List<TextMessage*> freeTextMessages;
    LoadingScene* loadingScene = nullptr; // retained
    MenuScene* menuScene = nullptr;       // retained
    GameScene* gameScene = nullptr;       // retained
    HouseAdLayer* houseAdLayer = nullptr; // retained

private:
    // The full path of an effect by its bare name, looked up once: playing a sound touches no file.
    const std::string& EffectPath(const char* name);

    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const noexcept {
            return std::hash<std::string_view>{}(name);
        }
    };
    std::unordered_map<std::string, std::string, NameHash, std::equal_to<>> effectPaths;

    static GameManagerBase* Current;
};
