// Every save of the record comes in the trace with why it was made and whether it reached the file: the
// switches write without flushing, so their change reaches the file with the next flushed save.
#include "SavesFixture.h"

namespace gametest {
namespace {

using SaveReasonsTest = SavesFixture;

TEST_F(SaveReasonsTest, TheSwitchesWaitForTheNextFlushAndQuitAndStartFlush) {
    app->OnApplicationQuit(); // a first start saves nothing until then
    sink.events.clear();
    RestartApp(); // the record now checks
    manager()->SetMusicOn(false);
    manager()->SetSoundsOn(false);
    EXPECT_EQ(ReadStore("MusicOn"), "") << "not flushed yet";
    app->OnApplicationQuit();
    EXPECT_EQ(ReadStore("MusicOn"), "false");
    EXPECT_EQ(ReadStore("SoundsOn"), "false");
    const auto saves = Events("save");
    ASSERT_EQ(saves.size(), 4u);
    const std::pair<const char*, bool> expected[] = {
        {"init", true}, {"switch", false}, {"switch", false}, {"quit", true}};
    for (size_t i = 0; i < saves.size(); ++i) {
        EXPECT_EQ(saves[i]["reason"], expected[i].first) << i;
        EXPECT_EQ(saves[i]["flush"], expected[i].second) << i;
    }
}

} // namespace
} // namespace gametest
