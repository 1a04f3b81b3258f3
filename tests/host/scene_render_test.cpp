// Scenes of real nodes drawn by the software target and sampled at known pixels, and how the renderer
// batches them. The frame is 200x100 and so is the output: output (x, y) shows frame (x, 100 - y).
#include "FixtureSheet.h"
#include "HostTest.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/ResourceCaches.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/support/TempFolder.h"

using engine::Color4B;
using engine::Sprite;
using engine::Vec2;
using namespace hosttest;

namespace {

class SceneRender : public HostTest {
protected:
    void SetUp() override {
        sheet = writeFixtureSheet(fixtures.path());
        engine::FileUtils::instance().setResourceRoot(GF_RESOURCE_DIR);
        engine::FileUtils::instance().setSearchPaths({"desktop/graphics"});
        director.setFrameSize({200, 100});
        scene = engine::Scene::create();
        director.runWithScene(scene);
        std::string error;
        target = engine::OffscreenTarget::create(200, 100, error);
        ASSERT_TRUE(target) << error;
    }
    void TearDown() override {
        HostTest::TearDown();
        target.reset();
        engine::purgeCaches();
    }
    Sprite* add(Sprite* sprite, Vec2 position, float scale) {
        sprite->setPosition(position);
        sprite->setScale(scale);
        scene->addChild(sprite);
        return sprite;
    }
    void draw() {
        director.step(0);
        target->getRenderer().render(director.getDrawList(), director.getFrameSize());
    }
    const std::vector<engine::SdlRenderer::GeometryCall>& calls() const {
        return target->getRenderer().getLastCalls();
    }

    engine::Director& director = engine::Director::instance();
    testsupport::TempFolder fixtures{"gf-scene"};
    std::string sheet;
    engine::Scene* scene = nullptr;
    std::unique_ptr<engine::OffscreenTarget> target;
};

// Four points of a 32x32 quad centred on output (cx, cy): its top left, top right, bottom left and
// bottom right quarters.
void expectQuarters(const engine::OffscreenTarget& out, int cx, int cy, Color4B tl, Color4B tr, Color4B bl,
                    Color4B br) {
    EXPECT_PIXEL(out, cx - 8, cy - 8, tl);
    EXPECT_PIXEL(out, cx + 8, cy - 8, tr);
    EXPECT_PIXEL(out, cx - 8, cy + 8, bl);
    EXPECT_PIXEL(out, cx + 8, cy + 8, br);
}

// Draws a filled polygon through the draw list, as the debug outline does.
class PolygonNode : public engine::Node {
public:
    static PolygonNode* create(std::vector<Vec2> points, engine::Color4F color) {
        auto* node = engine::createAutoreleased<PolygonNode>();
        node->points = std::move(points);
        node->color = color;
        return node;
    }
    void draw(engine::DrawList& list) override {
        list.addSolidPolygon(points.data(), int(points.size()), color);
    }

private:
    std::vector<Vec2> points;
    engine::Color4F color;
};

} // namespace

TEST_F(SceneRender, SpritesLabelsAndPolygonsLandWhereTheyShould) {
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet);
    engine::Texture2D* white = makeSolid(4, kWhite);
    engine::Texture2D* quadrants = makeQuadrants(16, kRed, kGreen, kBlue, kWhite);

    // A tinted, half-transparent quad over black: frame (5..25, 75..95).
    Sprite* tinted = add(Sprite::createWithTexture(white), {15, 85}, 5);
    tinted->setColor({0, 255, 0});
    tinted->setOpacity(128);
    // Mirrored left to right, anchor and position kept: frame (34..66, 64..96).
    add(Sprite::createWithTexture(quadrants), {50, 80}, 2)->setFlipX(true);
    // A frame stored turned in its sheet draws upright: frame (84..116, 72..88).
    add(Sprite::createWithSpriteFrameName("rot.png"), {100, 80}, 2);
    // Node rotation turns clockwise on screen: frame (134..166, 64..96).
    add(Sprite::createWithTexture(quadrants), {150, 80}, 2)->setRotation(90);
    // A rect far larger than its texture clamps to a solid quad: frame (10..70, 10..30).
    Sprite* solid = add(Sprite::createWithTexture(white, engine::Rect(0, 0, 60, 20)), {10, 10}, 1);
    solid->setAnchorPoint({0, 0});
    solid->setColor({0, 0, 255});
    // A filled polygon in node space: the triangle (120, 40) (160, 40) (140, 70).
    auto* triangle = PolygonNode::create({{0, 0}, {40, 0}, {20, 30}}, {1, 0, 1, 1});
    triangle->setPosition(120, 40);
    scene->addChild(triangle);
    // A yellow "I" from the game's font, centred on frame (90, 45).
    engine::LabelBMFont* label = engine::LabelBMFont::create("I", "font.fnt");
    ASSERT_TRUE(label);
    label->setColor({255, 255, 0});
    label->setPosition(90, 45);
    scene->addChild(label);
    draw();

    EXPECT_PIXEL(*target, 15, 15, (Color4B{0, 128, 0, 255}));
    expectQuarters(*target, 50, 20, kGreen, kRed, kWhite, kBlue);
    EXPECT_PIXEL(*target, 90, 16, kRed);
    EXPECT_PIXEL(*target, 110, 16, kGreen);
    EXPECT_PIXEL(*target, 90, 24, kBlue);
    EXPECT_PIXEL(*target, 110, 24, kWhite);
    expectQuarters(*target, 150, 20, kBlue, kRed, kWhite, kGreen);
    EXPECT_PIXEL(*target, 12, 88, kBlue);
    EXPECT_PIXEL(*target, 68, 72, kBlue);
    EXPECT_PIXEL(*target, 75, 80, kBlack);
    EXPECT_PIXEL(*target, 140, 50, (Color4B{255, 0, 255, 255}));
    EXPECT_PIXEL(*target, 125, 35, kBlack);
    EXPECT_PIXEL(*target, 90, 55, (Color4B{255, 255, 0, 255}));
    EXPECT_PIXEL(*target, 106, 55, kBlack);
}

TEST_F(SceneRender, FiveHundredSpritesOfOneTextureAreOneCall) {
    engine::Texture2D* atlas = makeQuadrants(16, kRed, kGreen, kBlue, kWhite);
    for (int i = 0; i < 500; ++i)
        add(Sprite::createWithTexture(atlas, engine::Rect(float(i % 2) * 8, 0, 8, 8)),
            {float(i % 200), float(i % 100)}, 1);
    draw();
    ASSERT_EQ(calls().size(), 1u);
    EXPECT_EQ(calls()[0].texture, atlas);
    EXPECT_EQ(calls()[0].indexCount, 500 * 6);
}

// Consecutive quads with the same texture and blend mode share a call; any change starts the next one.
TEST_F(SceneRender, BatchesFollowTextureAndBlendRuns) {
    const struct {
        const char* sprites; // A, B: two textures; a: texture A drawn additively
        std::vector<std::pair<char, int>> runs;
    } cases[] = {
        {"ABABAB", {{'A', 1}, {'B', 1}, {'A', 1}, {'B', 1}, {'A', 1}, {'B', 1}}},
        {"AAABBA", {{'A', 3}, {'B', 2}, {'A', 1}}},
        {"AAaaA", {{'A', 2}, {'a', 2}, {'A', 1}}},
        {"BBBB", {{'B', 4}}},
    };
    engine::Texture2D* a = makeSolid(4, kRed);
    engine::Texture2D* b = makeSolid(4, kBlue);
    a->retain(), b->retain(); // past the first frame's pool drain
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sprites);
        scene->removeAllChildrenWithCleanup(true);
        for (const char* s = c.sprites; *s; ++s) {
            Sprite* sprite = add(Sprite::createWithTexture(*s == 'B' ? b : a), {10, 10}, 1);
            if (*s == 'a') sprite->setBlendMode(engine::BlendMode::Additive);
        }
        draw();
        ASSERT_EQ(calls().size(), c.runs.size());
        for (size_t i = 0; i < c.runs.size(); ++i) {
            const char kind = c.runs[i].first;
            EXPECT_EQ(calls()[i].texture, kind == 'B' ? b : a);
            EXPECT_EQ(calls()[i].blend, kind == 'a' ? engine::BlendMode::Additive : engine::BlendMode::Alpha);
            EXPECT_EQ(calls()[i].indexCount, c.runs[i].second * 6);
        }
    }
    a->release(), b->release();
}
