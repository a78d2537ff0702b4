// What the game screen and its dialogs pass on to the application's events,
// for the sound and the music that never see the game.
#include "tests/game/GameFixture.h"

#include "screens/ingame/DlgComplete.h"

namespace {

using GameReportsTest = GameTest;

// Each case makes a cell with the first argument of TCell::create set to `filled`, raises the
// game's `correct` event with it, and expects exactly one of the three application events. For
// example, Case{1, 1} is a picture cell that the player marked empty, so only mark_wrong is
// raised; Case{0, 0} is an empty cell left unmarked, so only mark_empty is raised.
TEST_F(GameReportsTest, ALandedMarkIsReportedByItsKind) {
    struct Case {
        std::int32_t filled, wrong;
        FEvent* expected;
    };
    for (const Case& c :
         {Case{1, 0, GameEvents::mark_filled.get()}, Case{0, 0, GameEvents::mark_empty.get()},
          Case{0, 1, GameEvents::mark_wrong.get()}, Case{1, 1, GameEvents::mark_wrong.get()}}) {
        // Fresh counters are bound for each case and unbound again before the checks, so raises
        // from one case never add to the counts of the next.
        EventCount filled, empty, wrong;
        count(GameEvents::mark_filled.get(), filled);
        count(GameEvents::mark_empty.get(), empty);
        count(GameEvents::mark_wrong.get(), wrong);
        TCell* cell = TCell::create(c.filled, 0, 0);
        // The player's wrong choice: the other mark than the cell has.
        if (c.wrong) c.filled ? cell->MarkNone(1) : cell->MarkFilled();
        game->correct.raise(cell);
        // The counts are read only after the cell is freed, so the report has to happen inside
        // raise() itself and not on a later frame.
        cell->free();
        unbindCounters();
        // Exactly one of these three is 1 and the others are 0; for Case{1, 1} they come out as 0,
        // 0, 1.
        const std::int32_t expected_filled = c.expected == GameEvents::mark_filled.get();
        const std::int32_t expected_empty = c.expected == GameEvents::mark_empty.get();
        const std::int32_t expected_wrong = c.expected == GameEvents::mark_wrong.get();
        EXPECT_EQ(filled.raised, expected_filled) << "filled " << c.filled << " wrong " << c.wrong;
        EXPECT_EQ(empty.raised, expected_empty) << "filled " << c.filled << " wrong " << c.wrong;
        EXPECT_EQ(wrong.raised, expected_wrong) << "filled " << c.filled << " wrong " << c.wrong;
    }
}

// Each source event of the game, the board or the completion dialog is raised once without data,
// and the event the application hears must then be raised exactly once. The dialog has to exist
// before the loop, because its events are among the sources.
TEST_F(GameReportsTest, PlayAndDialogMomentsReachTheApplication) {
    DlgComplete* complete = ingameDialogs()->complete();
    ASSERT_NE(complete, nullptr);
    struct Case {
        FEvent* from;
        FEvent* to;
    };
    for (const Case& c : {Case{&game->hint, GameEvents::hint_called.get()},
                          Case{&game->lose_star, GameEvents::star_lost.get()},
                          Case{&board()->layer_selected, GameEvents::layer_selected.get()},
                          Case{&complete->star_a_show, GameEvents::score_star_1.get()},
                          Case{&complete->star_b_show, GameEvents::score_star_2.get()},
                          Case{&complete->star_c_show, GameEvents::score_star_3.get()},
                          Case{&complete->firework, GameEvents::fireworks.get()}}) {
        EventCount reached;
        count(c.to, reached);
        c.from->raise();
        unbindCounters();
        // The source's name appears in the failure message, so a failing case shows which source
        // did not come through.
        EXPECT_EQ(reached.raised, 1) << c.from->name;
    }
}

// After the game is closed and made again, one hint raise gives a count of exactly one. A count of
// two would mean the taken-down game still forwards its events.
TEST_F(GameReportsTest, AGameMadeAgainReportsOnceAndTheOldOneNoMore) {
    closeGame();
    openGame();
    EventCount hints;
    count(GameEvents::hint_called.get(), hints);
    game->hint.raise();
    EXPECT_EQ(hints.raised, 1);
    unbindCounters();

    // Taking the game down says so once: the music knows no level is in play.
    EventCount ends;
    // This counter is bound directly rather than through count(), because closeGame() unbinds the
    // counted handlers before it destroys the game and would miss the report.
    FHandler* on_ends = GameEvents::game_ends->bind<&EventCount::onRaise>(&ends);
    closeGame();
    on_ends->free();
    EXPECT_EQ(ends.raised, 1);
    // A game is opened again so that TearDown, which closes the game, has one to close.
    openGame();
}

} // namespace
