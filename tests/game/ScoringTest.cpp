// The score of a level: three stars, the no-mistake star lost at the first
// wrong mark, the no-fairy star at the first fairy, five lanterns and the
// sixth mistake losing the level (once, and with every star); the stars the
// profile keeps.
#include "GameFixture.h"

#include "widgets/buttons/SwitchButton.h"
#include "widgets/text/TTextField.h"

namespace {

TEST_F(GameTest, CleanWinScoresThreeStarsAndTheProfileKeepsThem) {
    ASSERT_EQ(game->playLevel(1, 0), 1);
    EventCount complete;
    count(GameEvents::level_complete.get(), complete);
    // Stdout is captured around the solve and a brief step so that the result line printed when
    // the level completes can be searched for below.
    testing::internal::CaptureStdout();
    solveSelectedLayer();
    step(100);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(complete.raised, 1);
    EXPECT_EQ(complete.stars, 3);
    EXPECT_NE(out.find("Level 1 \"Tree\" complete: 3 stars"), std::string::npos) << out;
    EXPECT_EQ(TOptions::instance()->starsOf(1), 3);
    EXPECT_EQ(game->levelEnd(), 1);
    EXPECT_EQ(game->isShown(), 0);
}

TEST_F(GameTest, FirstMistakeCostsTheNoMistakeStarOnce) {
    ASSERT_EQ(game->playLevel(1, 0), 1);
    BarStars* stars = sidebar()->bar_stars;
    BarErrors* lanterns = sidebar()->bar_errors;
    EventCount lost;
    // The counter is bound before the first mistake so that it sees every lose_star raised during
    // the rest of the test, and the second mistake can be shown to raise none.
    count(&game->lose_star, lost);
    wrongMark();
    EXPECT_EQ(stars->remains(), 2);
    EXPECT_EQ(stars->isStarExist(1), 0);
    EXPECT_EQ(lanterns->remains, 4);
    EXPECT_EQ(lanterns->is_error_at(0), 0);
    // Lantern 0 goes out first: after one mistake it reads 0 while lantern 1 is still lit.
    EXPECT_EQ(lanterns->is_error_at(1), 1);
    wrongMark();
    EXPECT_EQ(stars->remains(), 2);
    EXPECT_EQ(lost.raised, 1);
    EXPECT_EQ(lanterns->num_errors(), 2);

    EventCount complete;
    count(GameEvents::level_complete.get(), complete);
    solveSelectedLayer();
    EXPECT_EQ(complete.stars, 2);
    EXPECT_EQ(TOptions::instance()->starsOf(1), 2);
}

// How many times `part` occurs in `text`.
int occurrences(const std::string& text, const std::string& part) {
    int n = 0;
    // The next search starts one character after the last match, so overlapping matches count:
    // "aa" occurs twice in "aaa". With an empty `part`, find matches at every position, giving
    // text.size() + 1.
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// Whether the lanterns look as `remains` says: five lanterns on a
// monochrome level (lantern 0 goes out first), one lantern and a counter on
// a colour level.
void expectLanternsShow(const BarErrors* lanterns, std::int32_t remains) {
    if (lanterns->panelShown() == BarErrors::Panel::full) {
        // On the full panel, lantern i is lit exactly when i >= CAPACITY - remains. With five
        // lanterns and remains 3, lanterns 2, 3 and 4 are lit and lanterns 0 and 1 are out.
        for (std::int32_t i = 0; i < BarErrors::CAPACITY; ++i)
            EXPECT_EQ(lanterns->error_signs[static_cast<std::size_t>(i)]->isOn(),
                      i >= BarErrors::CAPACITY - remains ? 1 : 0)
                << "lantern " << i;
    } else {
        // The short panel has one counter and one sign. The counter shows the number left, and the
        // sign is lit while any remain.
        EXPECT_EQ(lanterns->label_remain->getText(), std::to_string(remains));
        EXPECT_EQ(lanterns->sign->isOn(), remains > 0 ? 1 : 0);
    }
}

TEST_F(GameTest, SixthMistakeLosesTheLevelAndPutsOutEveryStar) {
    struct Case {
        std::int32_t level;
        const char* text;
        BarErrors::Panel panel;
    } cases[] = {{90, "*\n*\n*\n*\n*****\n", BarErrors::Panel::full},
                 {7090, "0\n0\n0\n0\n00000\n", BarErrors::Panel::short_}};
    // Both cases are written as one-layer levels. Level 90 is monochrome and level 7090 is colour,
    // so the same rule is checked on both panels.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        writeLevel(c.level, c.text);
        // A number above LAST_MONO_NUMBER is played in colour mode (second argument 1).
        ASSERT_EQ(game->playLevel(c.level, c.level > TGame::LAST_MONO_NUMBER ? 1 : 0), 1);
        BarErrors* lanterns = sidebar()->bar_errors;
        ASSERT_EQ(lanterns->panelShown(), c.panel);
        expectLanternsShow(lanterns, 5);
        EventCount failed, lost_stars;
        count(&game->failed, failed);
        count(&game->lose_star, lost_stars);
        for (std::int32_t mistake = 1; mistake <= 5; ++mistake) {
            SCOPED_TRACE(mistake);
            wrongMark();
            EXPECT_EQ(lanterns->remains, 5 - mistake);
            for (std::int32_t i = 0; i < BarErrors::CAPACITY; ++i)
                EXPECT_EQ(lanterns->is_error_at(i), i >= mistake ? 1 : 0) << i;
            expectLanternsShow(lanterns, 5 - mistake);
            EXPECT_EQ(failed.raised, 0);
        }
        EXPECT_EQ(lost_stars.raised, 1) << "only the no-mistake star so far";
        testing::internal::CaptureStdout();
        wrongMark();
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(failed.raised, 1);
        // A lost level scores nothing: the other two stars drop as well.
        EXPECT_EQ(sidebar()->bar_stars->remains(), 0);
        // Three stars lost in all: one at the first mistake and the remaining two when the level
        // is lost.
        EXPECT_EQ(lost_stars.raised, 3);
        EXPECT_EQ(game->levelEnd(), 1);
        EXPECT_EQ(game->isShown(), 0);
        // A written level is titled by its own number, and the line must appear exactly once, so
        // losing the level reports it a single time.
        EXPECT_EQ(occurrences(out, "Level " + std::to_string(c.level) + " \"" +
                                       std::to_string(c.level) + "\" lost: 0 stars"),
                  1)
            << out;
        EXPECT_EQ(TOptions::instance()->starsOf(c.level), 0);
        // The counters are local to this iteration, so they are unbound before the next case
        // plays.
        unbindCounters();
    }
}

TEST_F(GameInputTest, OneStrokeOverManyWrongCellsLosesTheLevelOnce) {
    // The top row of "Mountain" holds one picture cell (x 4) in ten: a fill
    // stroke along it makes nine mistakes, and the sixth (x 6) loses.
    ASSERT_EQ(game->playLevel(4, 0), 1);
    step(1000);
    EventCount failed, wrong;
    count(&game->failed, failed);
    count(&game->wrong, wrong);
    testing::internal::CaptureStdout();
    // The pointer is pressed on cell (0, 0), dragged to (9, 0) and released, so a single stroke
    // covers the whole top row.
    inputFrame("move " + onScreen(0, 0));
    inputFrame("down left");
    inputFrame("move " + onScreen(9, 0));
    inputFrame("up left");
    step(600);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(wrong.raised, 6);
    EXPECT_EQ(failed.raised, 1);
    EXPECT_EQ(occurrences(out, "lost"), 1) << out;
    EXPECT_NE(out.find("Level 4 \"Mountain\" lost: 0 stars"), std::string::npos) << out;
    std::string row;
    for (std::int32_t x = 0; x < board()->NUM_COLS; ++x)
        row += board()->GetCellAt(x, 0)->IsOpen() ? 'o' : '-';
    // Cells 0 to 3 are mistakes 1 to 4, cell 4 is the picture cell, and cells 5 and 6 are mistakes
    // 5 and 6. Nothing after that is opened, which also keeps `wrong` at 6 rather than 9.
    EXPECT_EQ(row, "ooooooo---") << "nothing after the sixth mistake is judged";
    EXPECT_EQ(sidebar()->bar_stars->remains(), 0);
    EXPECT_EQ(sidebar()->bar_errors->remains, 0);
}

TEST_F(GameTest, FairyRevealsACellAndCostsTheNoFairyStarOnce) {
    ASSERT_EQ(game->playLevel(1, 0), 1);
    BarHints* fairies = sidebar()->bar_hints;
    ASSERT_EQ(fairies->panelShown(), BarHints::Panel::full);
    EventCount hint, correct;
    count(&game->hint, hint);
    count(&game->correct, correct);
    const std::int32_t closed_before = board()->pictureCellsLeft();
    fairies->callFairy(0);
    EXPECT_EQ(hint.raised, 1);
    EXPECT_EQ(fairies->isHintUsed(0), 1);
    EXPECT_EQ(sidebar()->bar_stars->isStarExist(2), 0);
    // The fairy is still in flight right after the call, and the step lets it land before the cell
    // count is checked.
    EXPECT_EQ(fairies->flightsInAir(), 1);
    step(1500);
    EXPECT_EQ(fairies->flightsInAir(), 0);
    // A 5 x 5 board: one cell per fairy, opened as a correct mark.
    EXPECT_EQ(board()->pictureCellsLeft(), closed_before - 1);
    EXPECT_EQ(correct.raised, 1);

    fairies->callFairy(3);
    step(1500);
    EXPECT_EQ(fairies->num_used(), 2);
    // A second fairy takes no further star: the no-fairy star is lost only once.
    EXPECT_EQ(sidebar()->bar_stars->remains(), 2);
    EXPECT_EQ(sidebar()->isHintAvailable(3), 0);
    // A used fairy is no longer available, while an unused one still is.
    EXPECT_EQ(sidebar()->isHintAvailable(4), 1);

    EventCount complete;
    count(GameEvents::level_complete.get(), complete);
    solveSelectedLayer();
    EXPECT_EQ(complete.stars, 2);
}

TEST_F(GameTest, FairyWithNothingToRevealStaysAndCostsNothing) {
    ASSERT_EQ(game->playLevel(1, 0), 1);
    solveSelectedLayer();
    // Every picture cell is already open, so the fairy below has nothing to reveal.
    ASSERT_EQ(board()->IsHaveClosedFilledCellML(), 0);
    // The won level stays on the screen (as under the result dialog).
    game->show.raise();
    BarHints* fairies = sidebar()->bar_hints;
    EventCount hint;
    count(&game->hint, hint);
    fairies->callFairy(1);
    EXPECT_EQ(hint.raised, 0);
    EXPECT_EQ(sidebar()->bar_stars->remains(), 3);
    // Even after a short step the fairy is not marked used, and no hint event or star loss
    // happened.
    step(50);
    EXPECT_EQ(fairies->isHintUsed(1), 0);
}

TEST(FairyCells, DependOnTheBoardSize) {
    struct Case {
        std::int32_t cols, rows, cells;
    } cases[] = {{5, 5, 1},   {10, 5, 1},  {10, 10, 2}, {15, 10, 3}, {10, 15, 3},
                 {15, 15, 4}, {20, 15, 5}, {20, 5, 3},  {5, 20, 3}};
    for (const Case& c : cases)
        EXPECT_EQ(BarHints::cellsPerHint(c.cols, c.rows), c.cells) << c.cols << "x" << c.rows;
}

TEST_F(GameTest, SharedFairiesOfAColourLevelCountDown) {
    ASSERT_EQ(game->playLevel(1001, 1), 1);
    BarHints* fairies = sidebar()->bar_hints;
    ASSERT_EQ(fairies->panelShown(), BarHints::Panel::short_);
    EXPECT_EQ(sidebar()->bar_errors->panelShown(), BarErrors::Panel::short_);
    for (int i = 0; i < 3; ++i)
        fairies->callFairy(-1);
    step(1500);
    EXPECT_EQ(fairies->clicksLeft(), 2);
    EXPECT_EQ(fairies->label_hints->getText(), "2");
    for (std::int32_t i = 0; i < BarHints::NUM_HINTS; ++i)
        EXPECT_EQ(fairies->isHintUsed(i), i >= 2 ? 1 : 0) << i;
    // Three fairies, like one, cost just the single no-fairy star.
    EXPECT_EQ(sidebar()->bar_stars->remains(), 2);
}

TEST_F(GameTest, FairyQueriesOutsideTheBarAreProgrammingErrors) {
    BarHints* fairies = sidebar()->bar_hints;
    EXPECT_THROW(
        {
            try {
                fairies->isHintUsed(0);
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "No active panels");
                throw;
            }
        },
        std::runtime_error);
    ASSERT_EQ(game->playLevel(1, 0), 1);
    // -1 names the shared fairies for callFairy, but for isHintUsed it is out of bounds, just like
    // 5.
    for (std::int32_t index : {-1, 5}) {
        try {
            fairies->isHintUsed(index);
            // This line is reached only if the query did not throw.
            ADD_FAILURE() << index;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Index out of bounds in BarHints::isHintUsed");
        }
    }
}

} // namespace
