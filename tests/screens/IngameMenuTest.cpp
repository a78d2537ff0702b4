// The in-game menu: how it opens and closes, what showing it takes from the
// options, what its switches and sliders tell the rest of the game, replay,
// full screen, exit, and that nothing of it outlives the game.
#include "tests/game/GameFixture.h"
#include "tests/support/RunGame.h"

#include "framework/input/AppKeyboard.h"
#include "framework/input/AppMouse.h"
#include "framework/input/KeyClick.h"
#include "framework/input/KeyCode.h"
#include "framework/serialize/TFloatBox.h"
#include "framework/shell/TFullScreenSwitcher.h"
#include "puzzle/game/HideBoard.h"
#include "screens/ingame/DlgIngameMenu.h"
#include "widgets/buttons/ButtonStatesPixmaps.h"
#include "widgets/buttons/ImageButton.h"
#include "widgets/buttons/PowerButton.h"
#include "widgets/buttons/SwitchButton.h"
#include "widgets/hints/ButtonHint.h"
#include "widgets/slider/HorSlider.h"
#include "widgets/text/TTextField.h"

#include <deque>
#include <functional>
#include <sstream>

namespace {

// Counts the raises of an event and keeps the last volume and sender.
struct Raises : ObjectFree {
    std::int32_t count = 0;
    float volume = -1;
    ObjectFree* sender = nullptr;
    std::int32_t onRaise(ObjectFree* data, FEvent*) {
        ++count;
        sender = data;
        if (auto* box = dynamic_cast<TFloatBox*>(data)) volume = box->Unbox();
        return 0;
    }
};

// Stands in for the window switcher: a toggle flips between a window and
// full screen and announces the new mode, as a mode change does.
struct ModeSwitch : ObjectFree {
    std::int32_t toggles = 0;
    ObjectFree* sender = nullptr;
    std::int32_t onToggle(ObjectFree* data, FEvent*) {
        ++toggles;
        sender = data;
        APP::depth = APP::depth ? 0 : 32;
        APP::resize->raise(APP::instance);
        return 0;
    }
};

std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

class IngameMenu : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_EQ(game->playLevel(1, 0), 1);
        step(2000);
        menu = DlgIngameMenu::instance();
        ASSERT_NE(menu, nullptr);
    }

    // The menu is open from the moment it is shown until it is hidden.
    bool isOpen() const { return menu->show.isLocked(); }

    FHandler* watch(FEvent* event, Raises& raises) {
        FHandler* handler = event->bind<&Raises::onRaise>(&raises);
        bound.push_back(handler);
        return handler;
    }

    std::int32_t closedPictureCells() const {
        std::int32_t closed = 0;
        // One picture cell of the bottom row opens.
        for (std::int32_t x = 0; x < board()->NUM_COLS; ++x)
            for (std::int32_t y = 0; y < board()->NUM_ROWS; ++y)
                if (TCell* cell = board()->GetCellAt(x, y); cell && cell->isClosedSome()) ++closed;
        return closed;
    }

    DlgIngameMenu* menu = nullptr;
};

TEST_F(IngameMenu, EscTheStopKeyAndTheOptionsButtonOpenItEscClosesItAndClosingSaves) {
    Raises saves;
    watch(GameEvents::save_options.get(), saves);
    const std::function<void()> openers[] = {
        [] { pressKey(KeyCode::ESC); }, [] { pressKey(KeyCode::NAV_STOP); },
        [this] { sidebar()->bn_options->click->raise(sidebar()->bn_options); }};
    std::int32_t closed = 0;
    for (const auto& open : openers) {
        open();
        step(300);
        ASSERT_TRUE(isOpen());
        EXPECT_EQ(menu->parent, game->lyrGUI);
        EXPECT_EQ(saves.count, closed);
        pressKey(KeyCode::ESC);
        step(300);
        EXPECT_FALSE(isOpen());
        EXPECT_EQ(menu->parent, nullptr);
        EXPECT_EQ(saves.count, ++closed);
    }
    // The closing Esc is the menu's own: it does not open the menu again.
    pressKey(KeyCode::ESC);
    pressKey(KeyCode::ESC);
    step(300);
    EXPECT_FALSE(isOpen());

    // Over the picture view Esc only brings the board back.
    pressKey(KeyCode::TILDE);
    step(300);
    pressKey(KeyCode::ESC);
    step(300);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(board()->_alpha, 1.0f);
}

TEST_F(IngameMenu, ShowingTakesTheOptionsWithoutRaisingAnyOptionEvent) {
    std::vector<Raises> raises(10);
    FEvent* const events[] = {GameEvents::music_on.get(),      GameEvents::music_off.get(),
                              GameEvents::sound_on.get(),      GameEvents::sound_off.get(),
                              GameEvents::auto_cross_on.get(), GameEvents::auto_cross_off.get(),
                              GameEvents::sound_vol.get(),     GameEvents::music_vol.get(),
                              APP::toggle_fullscreen.get(),    GameEvents::save_options.get()};
    for (std::size_t i = 0; i < raises.size(); ++i)
        watch(events[i], raises[i]);

    struct Case {
        std::int32_t music, sound, auto_cross;
        float sound_vol, music_vol;
    };
    TOptions* options = TOptions::instance();
    for (const Case& c :
         {Case{0, 0, 0, 0.25f, 0.75f}, Case{1, 1, 1, 1.0f, 0.0f}, Case{0, 1, 0, 0.5f, 0.5f}}) {
        options->music = c.music;
        options->sound = c.sound;
        options->auto_cross = c.auto_cross;
        options->sound_vol = c.sound_vol;
        options->music_vol = c.music_vol;
        menu->show.raise();
        step(300);
        EXPECT_EQ(menu->bn_music->isOn(), c.music);
        EXPECT_EQ(menu->bn_sound->isOn(), c.sound);
        EXPECT_EQ(menu->bn_autocross->isOn(), c.auto_cross);
        EXPECT_EQ(menu->vol_sound->value(), c.sound_vol);
        EXPECT_EQ(menu->vol_music->value(), c.music_vol);
        for (std::size_t i = 0; i < raises.size(); ++i)
            EXPECT_EQ(raises[i].count, 0) << events[i]->name;
        // The options are as they were.
        EXPECT_EQ(options->music, c.music);
        EXPECT_EQ(options->sound_vol, c.sound_vol);
        menu->hide.raise();
        step(300);
        raises.back().count = 0;
    }
}

TEST_F(IngameMenu, EachSwitchAndSliderTellsTheOptionsAndClosingWritesThem) {
    TOptions* options = TOptions::instance();
    std::deque<Raises> raises;
    pressKey(KeyCode::ESC);
    step(300);
    struct SwitchCase {
        SwitchButton* DlgIngameMenu::*control;
        FEvent* on;
        FEvent* off;
        std::int32_t TOptions::*field;
    };
    for (const SwitchCase& c :
         {SwitchCase{&DlgIngameMenu::bn_music, GameEvents::music_on.get(),
                     GameEvents::music_off.get(), &TOptions::music},
          SwitchCase{&DlgIngameMenu::bn_sound, GameEvents::sound_on.get(),
                     GameEvents::sound_off.get(), &TOptions::sound},
          SwitchCase{&DlgIngameMenu::bn_autocross, GameEvents::auto_cross_on.get(),
                     GameEvents::auto_cross_off.get(), &TOptions::auto_cross}}) {
        // Bound until the end of the test, so kept as long.
        Raises& on = raises.emplace_back();
        Raises& off = raises.emplace_back();
        watch(c.on, on);
        watch(c.off, off);
        SwitchButton* control = menu->*c.control;
        ASSERT_EQ(control->isOn(), 1) << c.on->name;
        control->toggle();
        EXPECT_EQ(off.count, 1) << c.off->name;
        EXPECT_EQ(on.count, 0) << c.on->name;
        EXPECT_EQ(options->*c.field, 0) << c.off->name;
        control->toggle();
        EXPECT_EQ(on.count, 1) << c.on->name;
        EXPECT_EQ(off.count, 1) << c.off->name;
        EXPECT_EQ(options->*c.field, 1) << c.on->name;
    }

    struct SliderCase {
        HorSlider* DlgIngameMenu::*control;
        FEvent* event;
        float TOptions::*field;
        float value;
    };
    for (const SliderCase& c : {SliderCase{&DlgIngameMenu::vol_sound, GameEvents::sound_vol.get(),
                                           &TOptions::sound_vol, 0.25f},
                                SliderCase{&DlgIngameMenu::vol_music, GameEvents::music_vol.get(),
                                           &TOptions::music_vol, 0.75f}}) {
        Raises& raised = raises.emplace_back();
        watch(c.event, raised);
        (menu->*c.control)->SetValue(c.value);
        EXPECT_EQ(raised.count, 1) << c.event->name;
        EXPECT_EQ(raised.volume, c.value) << c.event->name;
        EXPECT_EQ(options->*c.field, c.value) << c.event->name;
    }
    // The music switch goes off for good; closing writes the settings.
    menu->bn_music->toggle();
    pressKey(KeyCode::ESC);
    step(300);
    const std::string common = fileText(root / "data" / "common.hcd");
    EXPECT_NE(common.find("music = 0\r\n"), std::string::npos) << common;
    EXPECT_NE(common.find("sound_vol = 0.250000000\r\n"), std::string::npos) << common;
    EXPECT_NE(common.find("music_vol = 0.750000000\r\n"), std::string::npos) << common;
}

TEST_F(IngameMenu, TheFullscreenSwitchTogglesOnceEitherWayAndShowsTheNewMode) {
    ModeSwitch modes;
    bound.push_back(APP::toggle_fullscreen->bind<&ModeSwitch::onToggle>(&modes));
    pressKey(KeyCode::ESC);
    step(300);
    ASSERT_EQ(menu->bn_fullscreen->isOn(), 0);
    menu->bn_fullscreen->toggle();
    EXPECT_EQ(modes.toggles, 1);
    EXPECT_EQ(modes.sender, menu->bn_fullscreen);
    EXPECT_NE(APP::depth, 0);
    EXPECT_EQ(menu->bn_fullscreen->isOn(), 1);
    menu->bn_fullscreen->toggle();
    EXPECT_EQ(modes.toggles, 2);
    EXPECT_EQ(APP::depth, 0);
    EXPECT_EQ(menu->bn_fullscreen->isOn(), 0);
    // A mode changed by the keys shows on the open menu, with no toggle.
    APP::depth = 32;
    APP::resize->raise(APP::instance);
    EXPECT_EQ(menu->bn_fullscreen->isOn(), 1);
    EXPECT_EQ(modes.toggles, 2);
    APP::depth = 0;
    APP::resize->raise(APP::instance);
}

TEST_F(IngameMenu, InFullScreenTheWideWindowSwitchOnlyChoosesTheWindowForLater) {
    const bool had_switcher = TFullScreenSwitcher::current() != nullptr;
    TFullScreenSwitcher* switcher = TFullScreenSwitcher::create(1366, 1024, 768, 60, 32);
    ASSERT_NE(switcher, nullptr);
    switcher->_widewin = 1;
    APP::depth = 32;
    pressKey(KeyCode::ESC);
    step(300);
    ASSERT_EQ(menu->bn_widewindow->isOn(), 1);
    const std::int32_t width = APP::width;
    TOptions* options = TOptions::instance();
    for (std::int32_t wide : {0, 1}) {
        menu->bn_widewindow->toggle();
        EXPECT_EQ(switcher->_widewin, wide);
        EXPECT_EQ(menu->bn_widewindow->isOn(), wide);
        // Kept with the settings, though no mode change announces it.
        EXPECT_EQ(options->widewin, wide);
        EXPECT_EQ(APP::width, width);
    }
    APP::depth = 0;
    if (!had_switcher) TFullScreenSwitcher::destroy();
}

TEST_F(IngameMenu, ReplayByF5OrItsButtonStartsTheLevelFromAnEmptyBoard) {
    const std::int32_t all = closedPictureCells();
    ASSERT_GT(all, 1);
    const std::function<void()> replays[] = {
        [] { pressKey(KeyCode::F5); }, [this] { menu->bn_replay->click->raise(menu->bn_replay); }};
    for (const auto& replay : replays) {
        // One picture cell of the bottom row opens.
        for (std::int32_t x = 0; x < board()->NUM_COLS; ++x)
            if (TCell* cell = board()->GetCellAt(x, board()->NUM_ROWS - 1);
                cell && cell->isClosedSome()) {
                fill(x, board()->NUM_ROWS - 1);
                break;
            }
        ASSERT_EQ(closedPictureCells(), all - 1);
        pressKey(KeyCode::ESC);
        step(300);
        ASSERT_TRUE(isOpen());
        replay();
        step(2000);
        EXPECT_FALSE(isOpen());
        EXPECT_EQ(closedPictureCells(), all);
        EXPECT_EQ(game->levelNum(), 1);
    }
}

TEST_F(IngameMenu, NothingOfTheMenuOutlivesItOrTheGame) {
    const auto inUse = [] {
        return std::vector<std::size_t>{
            PoolOfDlgIngameMenu::instance().created() - PoolOfDlgIngameMenu::instance().count(),
            PoolOfPowerButton::instance().created() - PoolOfPowerButton::instance().count(),
            PoolOfImageButton::instance().created() - PoolOfImageButton::instance().count(),
            PoolOfSwitchButton::instance().created() - PoolOfSwitchButton::instance().count(),
            PoolOfHorSlider::instance().created() - PoolOfHorSlider::instance().count(),
            PoolOfKeyClick::instance().created() - PoolOfKeyClick::instance().count(),
            PoolOfButtonHint::instance().created() - PoolOfButtonHint::instance().count(),
            PoolOfTTextField::instance().created() - PoolOfTTextField::instance().count(),
            PoolOfSprite::instance().created() - PoolOfSprite::instance().count(),
            PoolOfFHandler::instance().created() - PoolOfFHandler::instance().count()};
    };
    // A second menu, freed open and half-way through its show, gives back
    // everything it took, handlers included. Pooled objects keep their own
    // handlers for their next use, so the first rounds fill the pools: two
    // of them, as each round flips the music switch, and a hint balloon
    // under the pointer is laid out (its letters taken from their pool) only
    // when it shows, the switch's on and off hints each with their own text.
    const auto round = [this] {
        DlgIngameMenu* second = DlgIngameMenu::create(game);
        second->show.raise();
        second->bn_music->toggle();
        step(100);
        second->free();
    };
    round();
    round();
    const std::vector<std::size_t> before = inUse();
    round();
    round();
    EXPECT_EQ(inUse(), before);

    // The game's own menu goes with the game, open or not.
    pressKey(KeyCode::ESC);
    step(100);
    closeGame();
    menu = nullptr;
    EXPECT_EQ(DlgIngameMenu::instance(), nullptr);
    EXPECT_EQ(PoolOfDlgIngameMenu::instance().created(), PoolOfDlgIngameMenu::instance().count());
}

// The exit button ends the main loop: the run stops long before its last
// frame, whose screenshot is therefore never taken.
TEST(IngameMenuRun, TheExitButtonEndsTheGame) {
    const std::string folder = gameTempPath("menu-exit");
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder + "/data");
    std::ofstream(folder + "/data/common.hcd", std::ios::binary)
        << "player = Tester\r\nplayers = Tester, , , , , , , \r\n";
    const std::string script = folder + "/input.txt";
    // The first Esc closes the help a fresh profile meets on its first level,
    // the second opens the in-game menu, whose exit button sits 248 px right
    // of and 176 px below the screen centre.
    std::ofstream(script) << "20 key Esc\n50 key Esc\n80 move " << 683 + 248 << " " << 384 + 176
                          << "\n82 click left\n";
    const std::string shot = folder + "/last.png";
    const GameRun run =
        runGame("--headless --data-dir '" + folder + "/data' --level 1 --frames 400 " +
                "--input-script '" + script + "' --screenshot '" + shot + "'");
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_FALSE(std::filesystem::exists(shot)) << run.output;
    std::filesystem::remove_all(folder);
}

TEST_F(IngameMenu, ItNamesTheLevelInPlay) {
    const std::pair<std::int32_t, const char*> cases[] = {
        {1, "Level 1: Tree"}, {1005, "Color level 5: The Mage"}, {4, "Level 4: Mountain"}};
    for (const auto& [level, title] : cases) {
        ASSERT_EQ(game->playLevel(level, 0), 1);
        step(2000);
        pressKey(KeyCode::ESC);
        step(300);
        ASSERT_TRUE(isOpen());
        EXPECT_TRUE(showsText(menu, title));
        pressKey(KeyCode::ESC);
        step(300);
    }
}
