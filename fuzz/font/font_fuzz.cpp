// Bitmap fonts (.fnt): labels in the font are laid out (wrapped, aligned, changed) and drawn, turned and
// scaled, to the software target. Part of the text comes from the input, so that its glyphs are reached.
#include "engine/core/Ref.h"
#include "engine/resources/BMFont.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Node.h"
#include "fuzz/drawing/DrawingHarness.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzdraw::LinkGenerated("font.png");     // the page of the generated font in the corpus
    fuzzdraw::WritePage("page.png", 64, 32); // the page of the hand-made ones
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzdraw::WriteInput("fuzz.fnt", data, size);
    const uint64_t h = fuzzdraw::Hash(data, size);
    const size_t tail = std::min<size_t>(size, 24);
    const std::string fromInput(reinterpret_cast<const char*>(data + size - tail), tail);
    const struct {
        std::string text;
        float width;
        engine::TextAlignment alignment;
    } labels[] = {
        {"SCORE 12345", 0, engine::TextAlignment::Center},
        {"WAVE 7\nDOUBLE KILL +50", float(h % 300), engine::TextAlignment::Left},
        {"AaBbCc \xe2\x82\xac\xe4\xb8\xad \xff\xfe broken", float((h >> 9) % 80),
         engine::TextAlignment::Right},
        {fromInput, float((h >> 17) % 120), engine::TextAlignment::Center},
    };
    engine::Node* root = engine::Node::create();
    root->retain();
    for (const auto& l : labels) {
        engine::LabelBMFont* label = engine::LabelBMFont::create(l.text, "fuzz.fnt", l.width, l.alignment);
        root->addChild(label);
    }
    // A change of text and width lays the label out again.
    auto* again = static_cast<engine::LabelBMFont*>(root->getChildren().front());
    again->setString(fromInput + " " + labels[1].text);
    again->setWidth(float((h >> 25) % 200));
    fuzzdraw::DrawVaried(root, h);
    root->release();
    engine::BMFont::purgeCache(); // the next input reads its own font; the pages stay cached
    engine::AutoreleasePool::instance().clear();
    return 0;
}
