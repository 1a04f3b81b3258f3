#pragma once
// The cross-promotion panel: another of the studio's games on a dark backdrop, with a close button and a
// store badge. The game manager attaches it to the running scene to show it.
#include "engine/scene/Layer.h"

#include <vector>

namespace engine {
class Sprite;
}

class HouseAdLayer : public engine::Layer {
public:
    static HouseAdLayer* create();
    bool init() override;
    void registerWithTouchDispatcher() override;
    // Claims touches on the banner and the close button; the close button hides the panel.
    bool touchBegan(engine::Touch* touch) override;
    void update(float dt) override;

    // Picks a banner other than the last one and blocks input for a second, so a tap meant for the game
    // underneath does not close it.
    virtual void Show();
    virtual void Hide();

    // Banner ids 1..9 to rotate through; the build fills it.
    std::vector<int>& GetAdIds() { return adIds; }
    int GetCurrentAdId() const { return currentAdId; }
    float GetInputBlockTimer() const { return inputBlockTimer; }
    engine::Sprite* GetBannerSprite() const { return bannerSprite; }
    engine::Sprite* GetCloseButton() const { return closeButton; }
    engine::Sprite* GetStoreBadge() const { return storeBadge; }
    // The banner file of an id, or null outside 1..9.
    static const char* BannerFile(int id);

private:
    void PickBanner();
    void PlaceButtons();

    std::vector<int> adIds;
    int previousAdId = 0;
    int currentAdId = 0;
    float inputBlockTimer = 0;
    engine::Sprite* bannerSprite = nullptr;
    engine::Sprite* closeButton = nullptr;
    engine::Sprite* storeBadge = nullptr;
};
