/*
 * Checks the geometry that a draw list collects: vertices moved by the current transform, triangle
 * indices, and batches that group neighbouring quads. Most tests fill a list by hand and read its
 * buffers back. The last one lets the director draw a small node tree and reads the list it
 * filled, so node transforms and drawing are covered together.
 */
#include "EngineTest.h"

#include "engine/render/DrawList.h"
#include "engine/resources/Texture2D.h"

using namespace engine;
using namespace enginetest;

namespace {

// Two textures, because batches are split by which texture a quad uses. Their single pixels are
// not looked at.
class DrawListTest : public EngineTest {
protected:
    void SetUp() override {
        texA = Texture2D::createWithPixels(1, 1, {255, 255, 255, 255});
        texB = Texture2D::createWithPixels(1, 1, {0, 0, 0, 255});
    }
    const Texture2D* texA = nullptr;
    const Texture2D* texB = nullptr;
};

void quad(DrawList& list, const Texture2D* tex, BlendMode blend) {
    // Unit square, texture corners flipped to the texture's y-down rows.
    const DrawVertex corners[4] = {
        {{0, 0}, {}, 0, 1}, {{1, 0}, {}, 1, 1}, {{1, 1}, {}, 1, 0}, {{0, 1}, {}, 0, 0}};
    list.addQuad(tex, blend, corners);
}

TEST_F(DrawListTest, QuadsTransformCornersAndMergeIntoBatchesByTextureAndBlend) {
    DrawList list;
    list.pushTransform(AffineTransform::translation(10, 20));
    list.pushTransform(AffineTransform::scale(2, 3));
    quad(list, texA, BlendMode::Alpha);
    list.popTransform();
    // The transform pushed last applies first: corner (1, 1) is scaled to (2, 3), then moved by
    // (10, 20) to (12, 23).
    EXPECT_EQ(list.getVertices()[2].position, Vec2(12, 23));
    EXPECT_EQ(list.getVertices()[2].u, 1);

    // Drawn after the pop, yet it joins the first batch, because positions are already transformed
    // when stored and the transform does not split batches.
    quad(list, texA, BlendMode::Alpha);
    quad(list, texA, BlendMode::Additive);
    quad(list, texB, BlendMode::Additive);
    quad(list, texB, BlendMode::Additive);
    EXPECT_EQ(list.quadCount(), 5u);
    const std::vector<DrawBatch>& b = list.getBatches();
    // Five quads of 6 indices each: two with texA and Alpha (12), one with texA and Additive (6),
    // two with texB and Additive (12). A change of blend or texture alone starts a new batch.
    ASSERT_EQ(b.size(), 3u);
    EXPECT_EQ(b[0].indexCount, 12u);
    EXPECT_EQ(b[1].firstIndex, 12u);
    EXPECT_EQ(b[1].blend, BlendMode::Additive);
    EXPECT_EQ(b[2].texture, texB);
    EXPECT_EQ(b[2].indexCount, 12u);
    // The second quad's indices point at its own vertices, 4 to 7, as two triangles sharing the
    // diagonal from 4 to 6.
    EXPECT_EQ(std::vector<uint32_t>(list.getIndices().begin() + 6, list.getIndices().begin() + 12),
              (std::vector<uint32_t>{4, 5, 6, 4, 6, 7}));
}

TEST_F(DrawListTest, SolidPolygonsAreUntexturedFans) {
    DrawList list;
    const Vec2 pentagon[5] = {{0, 0}, {2, 0}, {3, 1}, {1, 2}, {-1, 1}};
    list.addSolidPolygon(pentagon, 5, {1.0f, 0.2f, 0.2f, 0.4f});
    // A polygon of n corners gives n - 2 triangles around its first corner, here 3 triangles and 9
    // indices.
    EXPECT_EQ(list.getIndices(), (std::vector<uint32_t>{0, 1, 2, 0, 2, 3, 0, 3, 4}));
    ASSERT_EQ(list.getBatches().size(), 1u);
    EXPECT_EQ(list.getBatches()[0].texture, nullptr);
    // Float channels become bytes: 0.2 × 255 = 51 and 0.4 × 255 = 102.
    EXPECT_EQ(list.getVertices()[0].color, (Color4B{255, 51, 51, 102}));
    EXPECT_EQ(list.quadCount(), 0u);
    list.addSolidPolygon(pentagon, 2, {}); // not a polygon: nothing
    EXPECT_EQ(list.getIndices().size(), 9u);
}

TEST_F(DrawListTest, ClearKeepsCapacitySoASteadyFrameReusesTheBuffers) {
    DrawList list;
    auto frame = [&] {
        list.clear();
        // Alternating textures stop the quads from merging, so the batch buffer grows to 100
        // entries and is tested as hard as the others.
        for (int i = 0; i < 100; ++i)
            quad(list, i % 2 ? texA : texB, BlendMode::Alpha);
    };
    frame();
    const DrawVertex* vertices = list.getVertices().data();
    const uint32_t* indices = list.getIndices().data();
    const DrawBatch* batches = list.getBatches().data();
    frame();
    // Equal data pointers show that the second, equally large frame did not reallocate.
    EXPECT_EQ(list.getVertices().data(), vertices);
    EXPECT_EQ(list.getIndices().data(), indices);
    EXPECT_EQ(list.getBatches().data(), batches);
    EXPECT_EQ(list.currentTransform(), AffineTransform::identity());
}

// Draws its content box as a solid polygon, in node space.
struct Box : Node {
    void draw(DrawList& list) override {
        const Vec2 corners[4] = {
            {0, 0}, {contentSize.width, 0}, {contentSize.width, contentSize.height}, {0, contentSize.height}};
        list.addSolidPolygon(corners, 4, {});
    }
};

TEST_F(DrawListTest, NodesDrawInFramePixelsThroughTheirParents) {
    Scene* scene = runScene();
    Node* layer = Node::create();
    layer->setScale(2);
    scene->addChild(layer);
    auto* box = createAutoreleased<Box>();
    box->setContentSize({10, 5});
    box->setAnchorPoint({0.5f, 0.5f});
    box->setPosition(100, 50);
    layer->addChild(box);
    director.step(0);
    const auto& v = director.getDrawList().getVertices();
    // Four vertices mean that the box alone has drawn; the scene and the layer add nothing.
    ASSERT_EQ(v.size(), 4u);
    // The anchor puts the box's corner at (100 - 5, 50 - 2.5) = (95, 47.5) in the layer, and the
    // layer's scale doubles that. The opposite corner goes from (105, 52.5) to (210, 105).
    EXPECT_EQ(v[0].position, Vec2(190, 95));
    EXPECT_EQ(v[2].position, Vec2(210, 105));
}

} // namespace
