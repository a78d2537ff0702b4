// Free puzzles on the game screen: they play like levels but leave the
// profile's stars and its saved unfinished level alone, show their code with
// a Copy button and their own background, announce their win on an event of
// their own, and NEXT makes another one with the same choices.
#include "GameFixture.h"

#include "persist/FreePlayProgress.h"
#include "persist/FreePuzzleScore.h"
#include "platform/System.h"
#include "puzzle/freeplay/FreePuzzle.h"
#include "puzzle/game/FreePuzzleLabel.h"
#include "puzzle/game/FreePuzzleMaker.h"
#include "puzzle/game/GameBackgrounds.h"
#include "puzzle/generator/PuzzleCode.h"

#include <map>

namespace {

// On a bad code, this records a test failure with the parser's message and returns a default
// request, so the calling test can still continue.
PuzzleRequest requestOf(const std::string& code) {
    std::string error;
    const auto request = parsePuzzleCode(code, error);
    EXPECT_TRUE(request) << error;
    return request.value_or(PuzzleRequest{});
}

// Keeps the last free-puzzle score.
struct FreeScores : ObjectFree {
    std::int32_t raised = 0;
    std::string puzzle;
    // This starts at -1 so that an event that never arrived differs from a score of 0 stars.
    std::int32_t stars = -1;
    std::int32_t onRaise(FreePuzzleScore* score, FEvent*) {
        ++raised;
        puzzle = score->puzzle;
        stars = score->stars;
        return 0;
    }
};

class FreePuzzleTest : public GameTest {
protected:
    // Every file of the data folder but the common settings, by name.
    std::map<std::string, std::string> profileFiles() const {
        // Maps each path to its full contents. Comparing two snapshots therefore catches any file
        // that changed, appeared or vanished.
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "data")) {
            // The free-play record is the one file a free win writes.
            if (!entry.is_regular_file() || entry.path().filename() == "common.hcd" ||
                entry.path().extension() == ".hfp")
                continue;
            std::ifstream in(entry.path(), std::ios::binary);
            // {} is the end-of-stream iterator, so the whole file is read.
            files[entry.path().string()] = {std::istreambuf_iterator<char>(in), {}};
        }
        return files;
    }

    void playCode(const std::string& code) {
        ASSERT_EQ(game->playFreePuzzle(freePuzzleOf(requestOf(code))), 1);
        step(400);
    }
};

TEST_F(FreePuzzleTest, AWinLeavesTheProfileAndItsUnfinishedLevelAsTheyWere) {
    ASSERT_EQ(game->playLevel(1, 0), 1);
    fill(1, 0);
    // Starting the free puzzle saves the unfinished level first.
    playCode("M5x5-E-0A1B2C");
    // The snapshot is taken after the free puzzle has started, so the save of level 1 that happens
    // on starting is already included in it.
    const auto before = profileFiles();
    ASSERT_FALSE(before.empty());

    EventCount complete;
    count(GameEvents::level_complete.get(), complete);
    FreeScores scores;
    bound.push_back(GameEvents::free_puzzle_complete->bind<&FreeScores::onRaise>(&scores));
    testing::internal::CaptureStdout();
    solveSelectedLayer();
    step(100);
    TOptions::instance()->_save_profile();
    const std::string out = testing::internal::GetCapturedStdout();

    EXPECT_EQ(complete.raised, 1);
    EXPECT_EQ(complete.level, 0) << "a free puzzle's score names no level";
    EXPECT_EQ(scores.raised, 1);
    EXPECT_EQ(scores.puzzle, "M5x5-E-0A1B2C");
    EXPECT_EQ(scores.stars, 3);
    EXPECT_NE(out.find("Puzzle \"M5x5-E-0A1B2C\" complete: 3 stars"), std::string::npos) << out;
    EXPECT_EQ(out.find("no place in the profile"), std::string::npos) << out;
    EXPECT_EQ(profileFiles(), before);
    // The win is recorded only in the .hfp file, which profileFiles skips.
    EXPECT_EQ(FreePlayProgress::loadFrom((root / "data" / "Tester.hfp").string())
                  .solvedCount(FreePuzzleKind::Monochrome, 5, 5),
              1);
    for (std::int32_t level : {1, 1001})
        EXPECT_EQ(TOptions::instance()->starsOf(level), 0);

    // Level 1 comes back as it was left.
    ASSERT_EQ(game->playLevel(1, 0), 1);
    EXPECT_EQ(game->freePuzzle(), nullptr);
    // Cell (1, 0), filled before the free puzzle started, is still open on return.
    EXPECT_TRUE(board()->GetCellAt(1, 0)->IsOpen());
}

TEST_F(FreePuzzleTest, ALossKeepsTheSavedLevelToo) {
    ASSERT_EQ(game->playLevel(1, 0), 1);
    fill(1, 0);
    playCode("M10x10-M-7KQ2P9");
    const auto before = profileFiles();
    testing::internal::CaptureStdout();
    for (int i = 0; i < 6; ++i)
        wrongMark();
    step(100);
    TOptions::instance()->_save_profile();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Puzzle \"M10x10-M-7KQ2P9\" lost: 0 stars"), std::string::npos) << out;
    EXPECT_EQ(profileFiles(), before);
}

TEST_F(FreePuzzleTest, TheCodeShowsWithACopyButtonOnlyWhileAFreePuzzlePlays) {
    FreePuzzleLabel* label = game->puzzleLabel();
    ASSERT_NE(label, nullptr);
    ASSERT_EQ(game->playLevel(1, 0), 1);
    EXPECT_FALSE(label->isShown());

    playCode("C15x10-6H-7KQ2P9");
    EXPECT_TRUE(label->isShown());
    EXPECT_EQ(label->text(), "Puzzle C15x10-6H-7KQ2P9");
    EXPECT_EQ(game->levelTitle(), "Puzzle C15x10-6H-7KQ2P9");
    EXPECT_EQ(game->isMono(), 0);
    // The background shows the puzzle's page on top.
    const std::int32_t page =
        freePuzzleBackgroundPage(*game->freePuzzle(), TGame::BACKGROUND_PAGES);
    const TSprite* backgrounds = game->lyrBackground;
    EXPECT_EQ(backgrounds->getChildAt(backgrounds->numChildren() - 1)->_img,
              TRes::instance().image("bgn_" + std::to_string(page)));

    testing::internal::CaptureStdout();
    // Copying is checked through the logged message rather than through the clipboard.
    label->onCopy();
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Copied \"C15x10-6H-7KQ2P9\""),
              std::string::npos);

    ASSERT_EQ(game->playLevel(1, 0), 1);
    EXPECT_FALSE(label->isShown());
    EXPECT_EQ(game->levelTitle(), "Level 1: Tree");
}

TEST_F(FreePuzzleTest, ReplayPlaysTheSamePuzzleAndNextOneWithTheSameChoices) {
    // This flag is static, so it is set back to false once the part of the test that needs it is
    // over.
    FreePuzzleMaker::finish_in_frame = true;
    playCode("M10x5-H-0A1B2C");
    const auto first = grid();
    wrongMark();
    ASSERT_EQ(game->replayLevel(), 1);
    step(400);
    EXPECT_EQ(game->freePuzzle()->code, "M10x5-H-0A1B2C");
    // Replaying rebuilds the very same grid from the same code.
    EXPECT_EQ(grid(), first);
    EXPECT_EQ(sidebar()->bar_errors->remains, 5);

    solveSelectedLayer();
    step(100);
    ASSERT_EQ(game->playOnAfterWin(), 1);
    step(400);
    ASSERT_NE(game->freePuzzle(), nullptr);
    const PuzzleRequest next = game->freePuzzle()->request.value();
    PuzzleRequest same = requestOf("M10x5-H-0A1B2C");
    // The next puzzle must have a new seed. Once the seed is copied over, the two requests must
    // otherwise be equal.
    EXPECT_NE(next.seed, same.seed);
    same.seed = next.seed;
    EXPECT_EQ(next, same);
    FreePuzzleMaker::finish_in_frame = false;

    // The level selection and the main menu's Play go on with the levels.
    ASSERT_EQ(game->playNextLevel(), 1);
    EXPECT_EQ(game->freePuzzle(), nullptr);
    EXPECT_EQ(game->levelNum(), 1);
}

TEST_F(FreePuzzleTest, TheMakerPlaysTheLatestRequestOnceItIsMade) {
    FreePuzzleMaker* maker = game->puzzleMaker();
    ASSERT_NE(maker, nullptr);
    // Two requests are made back to back, and only the later one may end up being played.
    maker->make(requestOf("C20x15-12H-7KQ2P9"));
    maker->make(requestOf("M5x5-E-0A1B2C"));
    EXPECT_TRUE(maker->busy());
    // Each round advances 16 ms of frames and sleeps 5 ms of real time, for at most 200 rounds,
    // until the maker is no longer busy.
    for (int i = 0; i < 200 && maker->busy(); ++i) {
        step(16);
        platform::sleepMs(5);
    }
    EXPECT_FALSE(maker->busy());
    EXPECT_FALSE(maker->waitingShown());
    ASSERT_NE(game->freePuzzle(), nullptr);
    EXPECT_EQ(game->freePuzzle()->code, "M5x5-E-0A1B2C");
}

TEST_F(FreePuzzleTest, APuzzleWithoutPictureChangesNothing) {
    ASSERT_EQ(game->playLevel(1, 0), 1);
    FreePuzzle empty;
    empty.file = "empty.txt";
    empty.level.width = empty.level.height = 5;
    // Every cell is EMPTY, so playFreePuzzle refuses the puzzle, returns 0, and level 1 stays
    // current.
    empty.level.cells.assign(5, std::vector<std::int32_t>(5, LevelText::EMPTY));
    testing::internal::CaptureStdout();
    EXPECT_EQ(game->playFreePuzzle(empty), 0);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("has no picture"), std::string::npos);
    EXPECT_EQ(game->freePuzzle(), nullptr);
    EXPECT_EQ(game->levelNum(), 1);
}

} // namespace
