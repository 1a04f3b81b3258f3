/*
 * Checks how progress is saved, loaded at the next start and guarded by a check value. A hash over
 * the unlocks, best results and statistics is stored beside them; when it does not match at
 * launch, those values go back to their first-start state, while tutorials, the saved game and
 * other settings are kept. Most tests launch, fill in progress, save, shut down, change one key in
 * the store and launch again. The edit has to fall between the shutdown and the launch, because
 * the store is read at start.
 */
#include "GameTest.h"
#include "TraceRecorder.h"

#include "Game/app/ProgressRecord.h"

#include <cctype>
#include <vector>

namespace gametest {
namespace {

// Copies the flags into a vector, so a whole array can be compared and printed at once and a copy
// keeps its values when the game changes its own. Index 0 stands for stage or track 1.
std::vector<int> Flags(const bool* flags, int count) {
    return std::vector<int>(flags, flags + count);
}

class ProgressTest : public GameTest {
protected:
    // A player some way into the game: stages and tracks unlocked, statistics, a game in progress.
    void PlayAWhile() {
        GameManager* m = manager();
        // Numbers count from 1 here: stage 2 sets stageUnlocked[1], and tracks 2 and 3 set
        // musicUnlocked[1] and [2]. The Expect functions below repeat these values, so change them
        // together.
        m->SetStageUnlocked(2);
        m->SetMusicUnlocked(2);
        m->SetMusicUnlocked(3);
        m->bestScore = 12500;
        m->bestWavesSurvived = 9;
        m->totalKills = 400;
        m->totalBackKills = 3;
        m->unlockMusicBombieKills = 7;
        m->tutorialDone = true;
        m->tutorialGrenadeDone = true;
        m->lastPlayedMusicTrack = 3;
        m->savegameWave = 5;
        m->savegameScore = 3100;
        m->savegameLives = m->savegameMaxLives = 3; // supplies as a game saves them
        m->savegameBullets = m->savegameMaxBullets = 3;
        m->savegameMaxGrenades = 5;
        m->savegameNewHighscoreMsgDone = true;
        m->houseAdWaves = 2;
        // Writes the fields above together with a hash that matches them, so the next launch
        // accepts them unless a test edits the store.
        m->SaveUserDefault(true);
    }

    // A reset is not all zeros: stage 1 and track 1 stay open, as on a first start.
    void ExpectProtectedDataReset() {
        GameManager* m = manager();
        EXPECT_EQ(Flags(m->stageUnlocked, 3), (std::vector<int>{1, 0, 0}));
        EXPECT_EQ(Flags(m->musicUnlocked, 10), (std::vector<int>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
        EXPECT_EQ(m->bestScore, 0);
        EXPECT_EQ(m->bestWavesSurvived, 0);
        EXPECT_EQ(m->totalKills, 0);
        EXPECT_EQ(m->totalBackKills, 0);
        EXPECT_EQ(m->unlockMusicBombieKills, 0);
    }

    void ExpectProtectedDataKept() {
        GameManager* m = manager();
        EXPECT_EQ(Flags(m->stageUnlocked, 3), (std::vector<int>{1, 1, 0}));
        EXPECT_EQ(Flags(m->musicUnlocked, 10), (std::vector<int>{1, 1, 1, 0, 0, 0, 0, 0, 0, 0}));
        EXPECT_EQ(m->bestScore, 12500);
        EXPECT_EQ(m->totalKills, 400);
        EXPECT_EQ(m->unlockMusicBombieKills, 7);
    }

    // These values lie outside the hash, so they must survive both a reset and a matching check.
    // The saved score is left out because one of the edit cases changes it.
    void ExpectUnprotectedDataKept() {
        GameManager* m = manager();
        EXPECT_TRUE(m->tutorialDone);
        EXPECT_TRUE(m->tutorialGrenadeDone);
        EXPECT_EQ(m->lastPlayedMusicTrack, 3);
        EXPECT_EQ(m->savegameWave, 5);
        EXPECT_TRUE(m->savegameNewHighscoreMsgDone);
        EXPECT_EQ(m->houseAdWaves, 2);
    }
};

TEST_F(ProgressTest, FirstStartHasStageOneAndTrackOneOnlyAndSavesAMatchingHash) {
    Launch();
    GameManager* m = manager();
    ExpectProtectedDataReset();
    for (const ProgressField& f : StoredProgressFields()) {
        // A field of the table points to either an int or a bool member of the manager; a null
        // intField means the bool one is in use.
        if (f.intField)
            EXPECT_EQ(m->*f.intField, 0) << f.field;
        else
            EXPECT_FALSE(m->*f.boolField) << f.field;
    }
    EXPECT_FALSE(m->tutorialDone);
    EXPECT_EQ(m->lastPlayedMusicTrack, 0);
    EXPECT_EQ(ReadStore("ImpSC"), "") << "a failed check saves nothing";

    // 3 stages and 10 tracks are the counts the hash covers; they are stored next to it as ImpSCS
    // and ImpSCM.
    const std::string defaultHash = m->GetImportantDataHash(3, 10);
    m->SaveUserDefault(true);
    EXPECT_EQ(ReadStore("ImpSC"), defaultHash);
    EXPECT_EQ(ReadStore("ImpSCS"), "3");
    EXPECT_EQ(ReadStore("ImpSCM"), "10");
    EXPECT_EQ(ReadStore("Version"), "100");
    EXPECT_EQ(ReadStore("ImportDone"), "true");
    // The keys count from 0, so StageUnlocked0 is stage 1 and MusicUnlocked9 is track 10.
    EXPECT_EQ(ReadStore("StageUnlocked0"), "true");
    EXPECT_EQ(ReadStore("MusicUnlocked9"), "false");
    for (const ProgressField& f : StoredProgressFields())
        EXPECT_NE(ReadStore(f.key), "") << f.key;
}

TEST_F(ProgressTest, HashIsFortyHexDigitsAndCoversEveryProtectedValue) {
    Launch();
    GameManager* m = manager();
    const std::string base = m->GetImportantDataHash(3, 10);
    EXPECT_EQ(base.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(base.size(), 40u);
    // Each new hash is compared with all the earlier ones. As the four fields take the same value
    // in turn, this also shows that the hash depends on which field holds it.
    std::vector<std::string> seen{base};
    for (int* value :
         {&m->bestScore, &m->bestWavesSurvived, &m->totalHeadKills, &m->unlockMusicFallingKills}) {
        *value = -5; // negative values hash with their sign
        const std::string changed = m->GetImportantDataHash(3, 10);
        for (const std::string& s : seen)
            EXPECT_NE(changed, s);
        seen.push_back(changed);
        *value = 0;
    }
    // With the fields back at 0 the hash is the first one again, so it rests on the values and not
    // on earlier calls.
    EXPECT_EQ(m->GetImportantDataHash(3, 10), base);
    // 99 stages count as 3 and -4 tracks as 0, which keeps the hash from reading past the flag
    // arrays.
    const std::string clamped = m->GetImportantDataHash(99, -4);
    EXPECT_EQ(clamped, m->GetImportantDataHash(3, 0)) << "counts stay inside the flags";
}

// Stores written by earlier builds must still pass: the hashed values and their order are fixed.
TEST_F(ProgressTest, HashTakesTheValuablePartInItsStoredOrder) {
    std::vector<std::string> hashed;
    for (const ProgressField& f : StoredProgressFields()) {
        if (f.hashed) hashed.push_back(f.key);
        // Says that a hashed field must be an int field; the bool ones may be in the table, but
        // not hashed from it.
        EXPECT_TRUE(!f.hashed || f.intField) << f.key;
    }
    const std::vector<std::string> expected = {"BestScore",
                                               "BestWavesSurvived",
                                               "TotalKills",
                                               "TotalHeadshotKills",
                                               "TotalBodyshotKills",
                                               "TotalLegshotKills",
                                               "TotalThrowingKills",
                                               "TotalFallingKills",
                                               "TotalBombieKills",
                                               "TotalRisingHeadKills",
                                               "TotalHeadKills",
                                               "TotalMultiKills",
                                               "TotalChainKills",
                                               "TotalCriticalKills",
                                               "TotalHeadJuggleKills",
                                               "TotalHeadBowlingKills",
                                               "TotalBackKills",
                                               "UnlockMusicFallingKills",
                                               "UnlockMusicBombieKills"};
    // Comparing vectors checks the order too. A row moved or added among the hashed ones would
    // change the hash of every existing store, and players would lose their progress at the next
    // start.
    EXPECT_EQ(hashed, expected);
}

TEST_F(ProgressTest, ASavedGameLoadsBackWhole) {
    Launch();
    PlayAWhile();
    Restart();
    ExpectProtectedDataKept();
    ExpectUnprotectedDataKept();
    EXPECT_EQ(manager()->savegameScore, 3100);
    // Track 3 is remembered as the last one played, yet the track to play starts again at 0.
    EXPECT_EQ(manager()->playMusicTrack, 0);
}

// A player edits one value of the save with the sqlite3 tool between two runs.
struct EditCase {
    const char* key;
    const char* type;
    const char* value;
    // Whether the edit must make the check fail at the next launch.
    bool resets;
};
// GoogleTest finds this by the argument's namespace and uses it to show a failing case as
// key=value instead of raw bytes, so it has to stay in the same namespace as EditCase.
void PrintTo(const EditCase& c, std::ostream* os) {
    *os << c.key << "=" << c.value;
}

// ProgressTest is already a test fixture, so only the parameter interface is added to it, which
// supplies GetParam.
class ProgressEditTest : public ProgressTest, public ::testing::WithParamInterface<EditCase> {};

// A reset says so in one line (it did not before); a first start, with nothing to reset, says nothing.
TEST_P(ProgressEditTest, ProtectedEditsResetTheValuableDataOnly) {
    const EditCase& c = GetParam();
    ::testing::internal::CaptureStderr();
    Launch();
    const std::string firstStart = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(firstStart.find("progress:"), std::string::npos) << firstStart;
    PlayAWhile();
    Shutdown();
    EditStore(c.key, c.type, c.value);
    // The recorder is set after the first run has ended, so it sees the second launch alone.
    TraceRecorder trace;
    Trace::SetSink(&trace);
    ::testing::internal::CaptureStderr();
    Launch();
    const std::string notices = ::testing::internal::GetCapturedStderr();
    // The recorder is a local object; the sink is cleared before it goes out of scope, or Trace
    // would keep a pointer to a dead object.
    Trace::SetSink(nullptr);
    EXPECT_EQ(trace.Named("progressreset").size(), c.resets ? 1u : 0u) << "the trace shows the reset";
    if (c.resets)
        ExpectProtectedDataReset();
    else
        ExpectProtectedDataKept();
    ExpectUnprotectedDataKept();
    const std::string notice = "progress: the saved unlocks and statistics in " + StoreFile() +
                               " do not match their check value; they start again from zero\n";
    EXPECT_EQ(notices.find(notice) != std::string::npos, c.resets) << notices;
    // First and last match are at the same place when the text occurs once, and also when it is
    // absent, as both searches then give npos.
    EXPECT_EQ(notices.find("progress:"), notices.rfind("progress:")) << "one line: " << notices;
}

// The hash itself and its two counts are edited as well as the values it covers. The hash limits
// large counts to 3 and 10, so a stored 4 or 11 has to fail by something other than the hash. The
// Savegame keys are not covered and are taken as edited.
INSTANTIATE_TEST_SUITE_P(
    Keys, ProgressEditTest,
    ::testing::Values(EditCase{"BestScore", "int", "999999", true},
                      EditCase{"TotalBackKills", "int", "4", true},
                      EditCase{"UnlockMusicBombieKills", "int", "70", true},
                      EditCase{"StageUnlocked2", "bool", "true", true},
                      EditCase{"MusicUnlocked9", "bool", "true", true}, EditCase{"ImpSC", "string", "", true},
                      EditCase{"ImpSCS", "int", "2", true}, EditCase{"ImpSCS", "int", "4", true},
                      EditCase{"ImpSCM", "int", "11", true}, EditCase{"ImpSCM", "int", "-1", true},
                      EditCase{"SavegameScore", "int", "99999", false},
                      EditCase{"SavegameStage", "int", "2", false},
                      // Stage 1 is forced open before the check, so this edit changes nothing.
                      EditCase{"StageUnlocked0", "bool", "false", false}),
    [](const auto& info) {
        // GoogleTest wants unique names of letters, digits and underscores, so other characters
        // are replaced: ImpSCM with -1 becomes ImpSCM__1. The cast is needed because isalnum is
        // undefined for negative char values.
        std::string name = std::string(info.param.key) + "_" + info.param.value;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST_F(ProgressTest, HandEditedSavegameScoreIsTakenAsItIs) {
    Launch();
    PlayAWhile();
    Shutdown();
    EditStore("SavegameScore", "int", "99999");
    Launch();
    EXPECT_EQ(manager()->savegameScore, 99999);
}

TEST_F(ProgressTest, ASaveAfterAResetPassesTheNextCheck) {
    Launch();
    PlayAWhile();
    Shutdown();
    EditStore("BestScore", "int", "999999");
    Launch();
    // After the reset this save stores a new hash along with the new score. Without it the old
    // mismatch would still be in the store and the restart would bring the score back to 0.
    manager()->bestScore = 77;
    manager()->SaveUserDefault(true);
    Restart();
    EXPECT_EQ(manager()->bestScore, 77);
    EXPECT_EQ(ReadStore("BestScore"), "77");
}

TEST_F(ProgressTest, AMatchingCheckRewritesTheStoreAtOnce) {
    Launch();
    PlayAWhile();
    Shutdown();
    // Neither key is covered by the hash, so the check still matches, and the launch then saves
    // everything without being asked. A failed check, by contrast, leaves the store as it is.
    EditStore("Version", "int", "7");
    EditStore("ImportDone", "bool", "false");
    Launch();
    EXPECT_EQ(ReadStore("Version"), "100");
    EXPECT_EQ(ReadStore("ImportDone"), "true");
}

TEST_F(ProgressTest, StageAndTrackNumbersOutsideTheirRangesAreLocked) {
    Launch();
    GameManager* m = manager();
    const std::vector<int> stagesBefore = Flags(m->stageUnlocked, 3);
    const std::vector<int> musicBefore = Flags(m->musicUnlocked, 10);
    // The numbers just outside 1 to 3 and 1 to 10; used as they are, they would write before or
    // past the flag arrays.
    for (int n : {-1, 0, 4})
        m->SetStageUnlocked(n);
    for (int n : {-1, 0, 11})
        m->SetMusicUnlocked(n);
    EXPECT_EQ(Flags(m->stageUnlocked, 3), stagesBefore);
    EXPECT_EQ(Flags(m->musicUnlocked, 10), musicBefore);
    const std::pair<int, bool> stages[] = {{0, false}, {1, true}, {2, false}, {3, false}, {4, false}};
    for (auto [stage, unlocked] : stages)
        EXPECT_EQ(m->IsStageUnlocked(stage), unlocked) << stage;
    // The last valid numbers, 3 and 10, must still work, so the range checks cannot be one too
    // strict.
    m->SetStageUnlocked(3);
    m->SetMusicUnlocked(10);
    EXPECT_TRUE(m->IsStageUnlocked(3));
    EXPECT_TRUE(m->IsMusicUnlocked(10));
    EXPECT_FALSE(m->IsMusicUnlocked(11));
    EXPECT_FALSE(m->IsMusicUnlocked(0));
}

TEST_F(ProgressTest, SwitchesAreStoredWithoutAFlushAndReadAtStart) {
    Launch();
    manager()->SaveUserDefault(true);
    manager()->SetSoundsOn(false);
    // The default passed is true, so a false answer can only come from the value just set. It is
    // in memory so far, while ReadStore still finds the store without it.
    EXPECT_FALSE(engine::UserDefault::instance().getBoolForKey("SoundsOn", true));
    EXPECT_NE(ReadStore("SoundsOn"), "false") << "the switch waits for the next flush";
    manager()->SetMusicOn(false);
    // One flush writes both switches; it has to come before the restart, which reads them back.
    engine::UserDefault::instance().flush();
    Restart();
    EXPECT_FALSE(manager()->IsSoundsOn());
    EXPECT_FALSE(manager()->IsMusicOn());
    EXPECT_EQ(MusicName(), "") << "the menus start silent with music off";
}

} // namespace
} // namespace gametest
