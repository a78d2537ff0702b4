// The level selection: which levels a profile opens, the tabs the keys pick,
// the progress questions the game asks, and the way levels are started and
// opened from it during play.
#include "framework/input/KeyCode.h"
#include "screens/ingame/DlgComplete.h"
#include "screens/ingame/DlgFailed.h"
#include "screens/levels/DlgLevels.h"
#include "screens/levels/LevelButton.h"
#include "screens/levels/TabControl.h"
#include "tests/game/GameFixture.h"
#include "widgets/buttons/ImageButton.h"
#include "widgets/buttons/PN_Button.h"
#include "widgets/buttons/PowerButton.h"
#include "widgets/buttons/TabButton.h"
#include "widgets/hints/ButtonHint.h"
#include "widgets/text/TTextField.h"

#include <numeric>

namespace {

// A node counts as shown exactly while it has a parent, so a hidden dialog is one taken off the
// display list; the tests step the clock past the hide animation before asking.
bool isShown(DisplayObject* node) {
    return node->parent != nullptr;
}

// Fixture that gives each test a fresh level dialog inside the running game; its helpers set the
// profile's stars, show the dialog through its request event, and read or click its buttons.
class LevelSelection : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Built after the base set-up and freed before the base tear-down, so the dialog never
        // outlives the game it is shown in.
        dlg = DlgLevels::create();
    }

    void TearDown() override {
        // Counters are unbound before anything is freed, so no event raised during tear-down can
        // write to an EventCount that lived in the finished test.
        unbindCounters();
        dlg->free();
        GameTest::TearDown();
    }

    // The profile's best stars, monochrome levels first, then loaded anew.
    // (Without a saved level the game then offers level 1001.)
    void loadStars(const std::vector<std::int32_t>& mono,
                   const std::vector<std::int32_t>& color = {}) {
        setStars(mono, color);
        // Raising load_profile, rather than calling the dialog's handler, lets every listener
        // react as it would to a freshly loaded profile, the game included.
        TOptions::instance()->load_profile.raise(TOptions::instance());
    }

    static void setStars(const std::vector<std::int32_t>& mono,
                         const std::vector<std::int32_t>& color) {
        TOptions* options = TOptions::instance();
        // Every slot is zeroed first, so stars from an earlier call never survive past the end of
        // shorter new lists. The colour list starts at index NUM_MONO_LEVELS, so color {3} gives
        // level 1001 three stars.
        options->levels.assign(TOptions::NUM_LEVELS, 0);
        std::copy(mono.begin(), mono.end(), options->levels.begin());
        std::copy(color.begin(), color.end(), options->levels.begin() + TOptions::NUM_MONO_LEVELS);
    }

    void showDialog() {
        GameEvents::show_levels->raise();
        // 400 ms of game time covers the show animation before the dialog is checked as attached.
        step(400);
        ASSERT_TRUE(isShown(dlg));
    }

    // Mono levels are numbered from 1 and colour levels from 1001.
    LevelButton* button(std::int32_t level) const { return dlg->buttonOf(level); }

    // The levels of a set whose buttons are open, as their numbers.
    std::vector<std::int32_t> openLevels(const std::vector<LevelButton*>& set) const {
        // Buttons are walked in set order, so the result compares directly with an ascending list
        // such as upTo(1, 26).
        std::vector<std::int32_t> open;
        for (const LevelButton* b : set)
            if (b->isOpen()) open.push_back(b->chosenLevel());
        return open;
    }

    // A click on a level button, as its plug reports it.
    static void click(LevelButton* b) { b->_button->click.raise(b->_picture); }

    DlgLevels* dlg = nullptr;
};

TEST_F(LevelSelection, AProfileOpensLevelsUpToTheFirstWithoutAStar) {
    struct Case {
        const char* name;
        std::vector<std::int32_t> mono, color;
        std::vector<std::int32_t> open_mono, open_color;
        std::int32_t mono_tab, color_tab;
    };
    std::vector<std::int32_t> first25(25, 1), first59(59, 2), first45(45, 3);
    // The range is inclusive: upTo(1, 26) holds 26 numbers, the 25 passed levels plus the first
    // one without a star.
    const auto upTo = [](std::int32_t first, std::int32_t last) {
        std::vector<std::int32_t> levels(static_cast<std::size_t>(last - first + 1));
        std::iota(levels.begin(), levels.end(), first);
        return levels;
    };
    // The expected tab is the one holding the first level without a star; for example, 59 passed
    // levels open level 60, which lies on mono tab 2.
    const Case cases[] = {
        {"new profile", {}, {}, {1}, {1001}, 0, 0},
        // Level 4's star lies beyond the gap: it stays locked.
        {"stars 3 2 0 1", {3, 2, 0, 1}, {}, {1, 2, 3}, {1001}, 0, 0},
        {"last passed 25", first25, {}, upTo(1, 26), {1001}, 1, 0},
        {"last passed 59", first59, {}, upTo(1, 60), {1001}, 2, 0},
        {"colour levels to 1045", {}, first45, {1}, upTo(1001, 1046), 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EventCount ranks;
        count(GameEvents::rank_changed.get(), ranks);
        // The dialog alone: the game would then show the tab of the level
        // it offers.
        setStars(c.mono, c.color);
        // The handler is called directly, with the options store as sender, so only the dialog
        // reacts and the expected tabs are the dialog's own choice.
        dlg->onLoadProfile(TOptions::instance(), nullptr);
        EXPECT_EQ(openLevels(dlg->btns_mono_level), c.open_mono);
        EXPECT_EQ(openLevels(dlg->btns_color_level), c.open_color);
        EXPECT_EQ(dlg->tab_mono_levels->index(), c.mono_tab);
        EXPECT_EQ(dlg->tab_color_levels->index(), c.color_tab);
        EXPECT_EQ(ranks.raised, 0) << "a profile sets the stars silently";
        // Each case's counter is a loop local, so it is unbound before the next pass binds a new
        // one.
        unbindCounters();
    }
}

TEST_F(LevelSelection, ButtonsShowTheirStateAndStars) {
    // Stars {3, 1} pass levels 1 and 2 and open level 3 as the first without a star; level 4 stays
    // locked.
    loadStars({3, 1});
    const LevelButton* done = button(1);
    // State frame 1 is the passed look and frame 0 the locked one. A star frame is 1 when lit, so
    // three stars light all three and one star lights only the first.
    EXPECT_EQ(done->stateFrame(), 1);
    EXPECT_EQ(done->rank(), 3);
    for (std::int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(done->starFrame(i), 1);
    const LevelButton* one = button(2);
    EXPECT_EQ(one->starFrame(0), 1);
    EXPECT_EQ(one->starFrame(1), 0);
    const LevelButton* locked = button(4);
    EXPECT_FALSE(locked->isOpen());
    EXPECT_EQ(locked->stateFrame(), 0);
    EXPECT_FALSE(showsText(locked, "4")) << "a locked button shows no number";
    // Four passed colour levels open every colour level up to 1005, the fifth colour button.
    loadStars({3, 1}, {3, 3, 3, 3});
    ASSERT_TRUE(button(1005)->isOpen());
    EXPECT_TRUE(showsText(button(1005), "5")) << "colour buttons count from 1";
}

TEST_F(LevelSelection, KeysPickTheNumberedTabOfTheShownMode) {
    struct Case {
        bool colour;
        std::int32_t from, key, tab;
    };
    // Read from the table: digit n picks tab n - 1, and 0 or a digit past the last tab picks the
    // last. From the first tab, PAGE_UP, END and UP reach the last; from the last, PAGE_DOWN, HOME
    // and DOWN reach the first. LEFT and RIGHT step one tab and stop at either end, and other keys
    // change nothing.
    const Case cases[] = {
        {false, 0, KeyCode::C7, 2},        {false, 0, KeyCode::C0, 2},
        {false, 0, KeyCode::C2, 1},        {false, 2, KeyCode::NUM_1, 0},
        {false, 0, KeyCode::NUM_0, 2},     {false, 0, KeyCode::PAGE_UP, 2},
        {false, 0, KeyCode::END_, 2},      {false, 0, KeyCode::UP, 2},
        {false, 2, KeyCode::PAGE_DOWN, 0}, {false, 2, KeyCode::HOME, 0},
        {false, 2, KeyCode::DOWN, 0},      {false, 0, KeyCode::LEFT, 0},
        {false, 2, KeyCode::RIGHT, 2},     {false, 1, KeyCode::LEFT, 0},
        {false, 1, KeyCode::RIGHT, 2},     {false, 1, KeyCode::A, 1},
        {true, 0, KeyCode::C4, 3},         {true, 0, KeyCode::C9, 4},
        {true, 4, KeyCode::RIGHT, 4},      {true, 0, KeyCode::END_, 4},
    };
    showDialog();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.colour ? "colour" : "mono") + " from tab " +
                     std::to_string(c.from) + ", key " + std::to_string(c.key));
        // The mode is chosen before the tab, so the key goes to that mode's tab control; a step
        // runs between the selection and the key press.
        dlg->tab_set->selectPageAt(c.colour ? 1 : 0);
        TabControl* tabs = c.colour ? dlg->tab_color_levels : dlg->tab_mono_levels;
        tabs->selectPageAt(c.from);
        step(100);
        pressKey(c.key);
        EXPECT_EQ(tabs->index(), c.tab);
        EXPECT_EQ(dlg->tab_set->index(), c.colour ? 1 : 0) << "the mode stays";
    }
}

TEST_F(LevelSelection, TabCyclesTheThreeModesAndTheShownSetFollows) {
    showDialog();
    dlg->tab_set->selectPageAt(0);
    EXPECT_EQ(dlg->isColored(), 0);
    EXPECT_EQ(dlg->levels_bnts, &dlg->btns_mono_level);
    // TAB moves from mono to colour, and both the shown set and the highlighted mode button
    // follow.
    pressKey(KeyCode::TAB);
    EXPECT_EQ(dlg->isColored(), 1);
    EXPECT_EQ(dlg->levels_bnts, &dlg->btns_color_level);
    EXPECT_TRUE(dlg->bn_color->isSelected());
    EXPECT_FALSE(dlg->bn_mono->isSelected());
    pressKey(KeyCode::TAB);
    // In Free Play isColored reports 0, as in mono, so only isFreePlay tells the two apart.
    EXPECT_TRUE(dlg->isFreePlay());
    EXPECT_EQ(dlg->isColored(), 0);
    EXPECT_TRUE(dlg->bn_free->isSelected());
    // Free Play asks nothing of the level sets: the shown set stays.
    EXPECT_EQ(dlg->levels_bnts, &dlg->btns_color_level);
    // The digit keys pick no level tab there.
    const std::int32_t colour_tab = dlg->tab_color_levels->index();
    pressKey(KeyCode::C3);
    EXPECT_EQ(dlg->tab_color_levels->index(), colour_tab);
    // The third TAB closes the cycle back on mono.
    pressKey(KeyCode::TAB);
    EXPECT_EQ(dlg->isColored(), 0);
    EXPECT_FALSE(dlg->isFreePlay());
    EXPECT_TRUE(dlg->bn_mono->isSelected());
    EXPECT_FALSE(dlg->bn_color->isSelected());
}

TEST_F(LevelSelection, ProgressQuestionsSearchTheShownSetFirst) {
    // Levels 1 to 3 are passed (any star), but level 3 is not completed (fewer than three), so the
    // first unpassed level is 4 and the first uncompleted is 3.
    loadStars({3, 3, 1}, {3});
    dlg->tab_set->selectPageAt(0);
    EXPECT_EQ(dlg->getFirstUnpassedLevel(), 4);
    EXPECT_EQ(dlg->getFirstUncompletedLevel(), 3);
    EXPECT_EQ(dlg->isLevelsPass(), 0);
    // In colour only 1001 has stars, three of them, so both questions answer 1002.
    dlg->tab_set->selectPageAt(1);
    EXPECT_EQ(dlg->getFirstUnpassedLevel(), 1002);
    EXPECT_EQ(dlg->getFirstUncompletedLevel(), 1002);

    // All 60 mono and 100 colour levels get three stars except the last colour level, which gets
    // one: every level is passed, but not every one is completed.
    std::vector<std::int32_t> all(60, 3), colours(100, 3);
    colours[99] = 1;
    loadStars(all, colours);
    EXPECT_EQ(dlg->isAllLevelsPass(), 1);
    EXPECT_EQ(dlg->isAllLevelsCompleted(), 0);
    // With mono shown and complete, the search moves on to the colour set and finds 1100.
    dlg->tab_set->selectPageAt(0);
    EXPECT_EQ(dlg->isLevelsCompleted(), 1);
    EXPECT_EQ(dlg->getFirstUncompletedLevel(), 1100) << "then the other set";
    colours[99] = 3;
    loadStars(all, colours);
    EXPECT_EQ(dlg->isAllLevelsCompleted(), 1);
    // With nothing unpassed in either set, the answer falls back to level 1.
    EXPECT_EQ(dlg->getFirstUnpassedLevel(), 1) << "none left";
}

TEST_F(LevelSelection, LocationsOfLevelIdentifiers) {
    struct Case {
        std::int32_t level, page, slot;
    };
    // Worked from the table: level 45 is slot 5 of page 2 and level 1 is slot 1 of page 0. Colour
    // pages follow the mono ones, so 1045 is on page 5 and 1099 on page 7, slot 19.
    for (const Case& c :
         {Case{1045, 5, 5}, Case{45, 2, 5}, Case{1, 0, 1}, Case{1000, 3, 0}, Case{1099, 7, 19}}) {
        EXPECT_EQ(DlgLevels::getLocationIndex(c.level), (LevelLocation{c.page, c.slot})) << c.level;
    }
}

TEST_F(LevelSelection, TheOfferedLevelSparklesAndItsModeAndTabAreShown) {
    // Thirty passed levels open level 31, which the game is then told to offer.
    loadStars(std::vector<std::int32_t>(30, 1));
    game->setNextLevel(31);
    // Offering a level picks its button and switches the dialog to its mode and tab (31 lies on
    // mono tab 1) before the dialog is even shown.
    EXPECT_EQ(dlg->current_level_btn, button(31));
    EXPECT_EQ(dlg->isColored(), 0);
    EXPECT_EQ(dlg->tab_mono_levels->index(), 1);
    // The child count before showing is the baseline for the sparkle particles added later.
    const std::int32_t children = button(31)->numChildren();
    showDialog();
    // Counts sparkling buttons across both sets, so a sparkle left behind in the set not shown is
    // also caught.
    const auto sparkling = [this] {
        std::int32_t n = 0;
        for (const auto* set : {&dlg->btns_mono_level, &dlg->btns_color_level})
            for (const LevelButton* b : *set)
                n += b->isSparkling() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(sparkling(), 1);
    EXPECT_GT(button(31)->numChildren(), children) << "sparkles rise from the button";

    // Offering 1001 switches to colour and moves the sparkle at once, while the old button's
    // particles need the 1000 ms step to disappear.
    game->setNextLevel(1001);
    EXPECT_EQ(dlg->isColored(), 1);
    EXPECT_TRUE(button(1001)->isSparkling());
    EXPECT_FALSE(button(31)->isSparkling());
    EXPECT_EQ(sparkling(), 1);
    step(1000);
    EXPECT_EQ(button(31)->numChildren(), children) << "its sparkles have gone";
}

TEST_F(LevelSelection, ClickingAnOpenLevelStartsItInTheGame) {
    // One star on level 1 opens levels 1 and 2; level 3 stays locked.
    loadStars({1});
    showDialog();
    click(button(3));
    step(400);
    EXPECT_TRUE(isShown(dlg)) << "a locked level does nothing";
    EXPECT_EQ(game->isShown(), 0);

    // Clicking open level 2 hides the dialog, starts the level in the game and makes its button
    // the dialog's current one.
    click(button(2));
    step(400);
    EXPECT_FALSE(isShown(dlg));
    EXPECT_EQ(game->levelNum(), 2);
    EXPECT_EQ(game->isShown(), 1);
    EXPECT_EQ(dlg->current_level_btn, button(2));
}

TEST_F(LevelSelection, EnterPlaysTheOfferedLevelAndEscCloses) {
    loadStars({2});
    game->setNextLevel(2);
    EventCount chosen;
    // Counting level_button raises tells a chosen level apart from a plain close.
    count(GameEvents::level_button.get(), chosen);
    showDialog();
    pressKey(KeyCode::ESC);
    step(400);
    EXPECT_FALSE(isShown(dlg));
    EXPECT_EQ(chosen.raised, 0);
    EXPECT_EQ(game->isShown(), 0);

    showDialog();
    // ENTER chooses the offered level, raising level_button once.
    pressKey(KeyCode::ENTER);
    step(400);
    EXPECT_FALSE(isShown(dlg));
    EXPECT_EQ(chosen.raised, 1);
    EXPECT_EQ(game->levelNum(), 2);
    EXPECT_EQ(game->isShown(), 1);
}

TEST_F(LevelSelection, WinningOpensTheNextLevelWhenTheResultDialogCloses) {
    // An empty profile opens only level 1.
    loadStars({});
    click(button(1));
    step(400);
    ASSERT_EQ(game->levelNum(), 1);
    // Only the button of the level being played awaits completion.
    EXPECT_TRUE(button(1)->awaitsCompletion());
    EXPECT_FALSE(button(2)->awaitsCompletion());
    EventCount ranks;
    count(GameEvents::rank_changed.get(), ranks);
    // Solving the board wins level 1; 2000 ms covers the play up to the result dialog.
    solveSelectedLayer();
    step(2000);
    ASSERT_TRUE(isShown(ingameDialogs()->complete()));
    EXPECT_EQ(button(1)->rank(), 3);
    // A win raises rank_changed once, unlike a loaded profile, which sets stars silently.
    EXPECT_EQ(ranks.raised, 1);
    EXPECT_FALSE(button(1)->awaitsCompletion());
    EXPECT_FALSE(button(2)->isOpen()) << "not while the result is on the screen";
    EXPECT_EQ(dlg->current_level_btn, button(2)) << "the game offers level 2";

    // ENTER closes the result dialog; only then does level 2 open and start, while level 3 stays
    // locked.
    pressKey(KeyCode::ENTER);
    step(600);
    EXPECT_TRUE(button(2)->isOpen());
    EXPECT_FALSE(button(3)->isOpen());
    EXPECT_EQ(game->levelNum(), 2);
    EXPECT_TRUE(button(2)->awaitsCompletion());
}

TEST_F(LevelSelection, LevelsFromTheCompleteDialogShowsTheNextLevelOpen) {
    loadStars({});
    click(button(1));
    step(400);
    solveSelectedLayer();
    step(2000);
    ASSERT_TRUE(isShown(ingameDialogs()->complete()));
    // Levels from the result dialog: when the level dialog shows, level 2 is already open.
    ingameDialogs()->complete()->bn_levels->click->raise();
    step(400);
    EXPECT_TRUE(isShown(dlg));
    EXPECT_TRUE(button(2)->isOpen());
    // ENTER plays level 2 and closes both dialogs.
    pressKey(KeyCode::ENTER);
    step(600);
    EXPECT_FALSE(isShown(dlg));
    EXPECT_FALSE(isShown(ingameDialogs()->complete()));
    EXPECT_EQ(game->levelNum(), 2);
}

TEST_F(LevelSelection, OverALostLevelCancelReturnsToTheResultAndMenuLeavesTheGame) {
    loadStars({});
    // playLevel returns 1 when the level starts.
    ASSERT_EQ(game->playLevel(1, 0), 1);
    step(400);
    // Six wrong marks lose the level and bring up the failed dialog.
    for (int i = 0; i < 6; ++i)
        wrongMark();
    step(400);
    DlgFailed* failed = ingameDialogs()->failed();
    ASSERT_TRUE(isShown(failed));
    failed->bn_levels->click->raise();
    step(400);
    ASSERT_TRUE(isShown(dlg));

    // ESC on the level dialog goes back to the failed dialog, not to the board.
    pressKey(KeyCode::ESC);
    step(400);
    EXPECT_FALSE(isShown(dlg));
    EXPECT_TRUE(isShown(failed)) << "the lost board is not left to play on";

    failed->bn_levels->click->raise();
    step(400);
    EventCount game_hides;
    // Counting the game screen's hide event shows that the menu button leaves the game exactly
    // once.
    count(&game->hide, game_hides);
    dlg->bn_menu->click->raise();
    step(400);
    EXPECT_FALSE(isShown(dlg));
    EXPECT_EQ(game_hides.raised, 1);
}

// The balloon's two lines as "caption|detail" ("|" when no balloon fits them).
std::string hintLines(const LevelButton* b) {
    ButtonHint* hint = b->hint();
    if (!hint) return "no hint";
    if (!hint->balloon()) return "|";
    return hint->text1() + "|" + hint->text2();
}

TEST_F(LevelSelection, HintsNameTheLevelItsSizeAndBestStars) {
    // Stars {3, 1} plus four colour levels on two stars give passed, unpassed, locked and colour
    // cases.
    loadStars({3, 1}, {2, 2, 2, 2});
    struct Case {
        std::int32_t level;
        const char* lines;
    };
    const Case cases[] = {
        {1, "1 \u00B7 Tree \u00B7 5 \u00D7 5|Best: 3 stars"},
        {2, "2 \u00B7 Woodpecker \u00B7 5 \u00D7 10|Best: 1 star"},
        {3, "3 \u00B7 Branch \u00B7 10 \u00D7 5|Not won yet"},
        // A locked level keeps its name (its picture) to itself.
        {12, "12 \u00B7 10 \u00D7 15|Win level 11 to open it"},
        // Colour levels count from 1, as their buttons do.
        {1005, "5 \u00B7 The Mage \u00B7 15 \u00D7 15|Not won yet"},
        // The longest name of all still finds a balloon.
        {1003, "3 \u00B7 The Entrance To The Forest \u00B7 10 \u00D7 10|Best: 2 stars"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hintLines(button(c.level)), c.lines) << "level " << c.level;
}

TEST_F(LevelSelection, HintsFollowTheButtonsStateAndScore) {
    loadStars({3, 1});
    // noteScore records a new best of 2 for level 3, and the hint follows without a profile
    // reload.
    dlg->noteScore(3, 2);
    EXPECT_EQ(hintLines(button(3)), "3 \u00B7 Branch \u00B7 10 \u00D7 5|Best: 2 stars");
    // Opening level 4 directly reveals its name in the hint.
    button(4)->open();
    EXPECT_EQ(hintLines(button(4)), "4 \u00B7 Mountain \u00B7 10 \u00D7 10|Not won yet");
    // Another profile locks it again.
    loadStars({3});
    EXPECT_EQ(hintLines(button(4)), "4 \u00B7 10 \u00D7 10|Win level 3 to open it");
}

} // namespace
