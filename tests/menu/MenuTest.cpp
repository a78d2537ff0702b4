// The main menu: showing at start, the greeting and the first player, the
// requests its buttons and keys raise, Play and the way back from the game
// screen, and the hidden dragon.
#include "tests/game/GameFixture.h"

#include "framework/input/AppMouse.h"
#include "framework/input/KeyCode.h"
#include "persist/LevelChoice.h"
#include "screens/help/DlgAbout.h"
#include "screens/help/DlgHelp.h"
#include "screens/help/DlgRoar.h"
#include "screens/ingame/DlgFailed.h"
#include "screens/ingame/DlgIngameMenu.h"
#include "screens/levels/DlgLevels.h"
#include "screens/menu/MenuBackground.h"
#include "screens/menu/TMenu.h"
#include "screens/options/DlgOptions.h"
#include "screens/profiles/DlgConfirmDelete.h"
#include "screens/profiles/DlgConfirmExit.h"
#include "screens/profiles/DlgNameTaken.h"
#include "screens/profiles/DlgNewPlayer.h"
#include "screens/profiles/DlgProfiles.h"
#include "widgets/buttons/ImageButton.h"
#include "widgets/buttons/PowerButton.h"
#include "widgets/gui/TGui.h"
#include "widgets/text/TTextField.h"

#include <functional>

// The game as it starts: the options store, the widget factory, the menu and
// then the game screen (which binds the menu's Play), and the start event.
// With `players` false the data folder is empty: a first start.
class MenuTest : public GameTest {
protected:
    void SetUp() override { start(true); }

    void start(bool players) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root = std::filesystem::temp_directory_path() /
               ("tt2-menu-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "data");
        std::filesystem::create_directories(root / "levels");
        old_cwd = std::filesystem::current_path();
        std::filesystem::current_path(root);
        platform::setDataFolderOverride((root / "data").string());
        if (players)
            std::ofstream(root / "data" / "common.hcd", std::ios::binary)
                << "player = Tester\r\nplayers = Tester, , , , , , , \r\n";
        TOptions::Create();
        TGui::create();
        TMenu::showAtStart(true);
        menu = TMenu::create();
        game = TGame::create(std::make_unique<IngameDialogs>());
        APP::start->raise();
        // The player has seen both help pages: a level starts without them.
        TOptions::instance()->help_mono = 0;
        TOptions::instance()->help_color = 0;
    }

    // Closes whatever dialog a request opened, so the next request meets the
    // menu again.
    void closeDialogs() {
        Node* const dialogs[] = {DlgLevels::instance(),   DlgHelpMono::instance(),
                                 DlgOptions::instance(),  DlgConfirmExit::instance(),
                                 DlgProfiles::instance(), DlgNewPlayer::instance(),
                                 DlgRoar::instance()};
        for (Node* dialog : dialogs)
            if (dialog && dialog->show.isLocked()) dialog->hide.raise(dialog);
        step(400);
    }

    void TearDown() override {
        unbindCounters();
        TMenu::destroy();
        // The dialogs the menu made live on their own (for the whole run in
        // the game): later tests must not meet them, so they go here.
        Node* const dialogs[] = {
            DlgLevels::instance(),    DlgHelpMono::instance(),  DlgHelpColor::instance(),
            DlgAbout::instance(),     DlgOptions::instance(),   DlgConfirmExit::instance(),
            DlgProfiles::instance(),  DlgNewPlayer::instance(), DlgConfirmDelete::instance(),
            DlgNameTaken::instance(), DlgRoar::instance()};
        for (Node* dialog : dialogs)
            if (dialog) dialog->free();
        GameTest::TearDown();
    }

    // The menu takes input and updates from when it starts showing until it
    // starts hiding.
    bool menuShown() const { return menu->show.isLocked(); }
    bool gameShown() const { return game->show.isLocked(); }

    TMenu* menu = nullptr;
};

TEST_F(MenuTest, ShowsAtStartWithTheRibbonAndBarSlidingInAndGreetsThePlayer) {
    EventCount new_player;
    count(GameEvents::show_new_player.get(), new_player);
    EXPECT_TRUE(menuShown());
    EXPECT_EQ(menu->parent, APP::layer);
    step(200);
    EXPECT_GT(menu->_alpha, 0.0f);
    EXPECT_LT(menu->_alpha, 1.0f);
    EXPECT_LT(menu->ribbon->_y, TMenu::RIBBON_Y);
    step(400);
    EXPECT_EQ(menu->_alpha, 1.0f);
    EXPECT_EQ(menu->ribbon->_y, TMenu::RIBBON_Y);
    EXPECT_EQ(menu->panel_btm->_y, menu->barY());
    // The bar's foot is on the bottom of the screen.
    EXPECT_EQ(menu->panel_btm->_y + menu->imgBottom->height() * 0.5f,
              static_cast<float>(APP::height));
    EXPECT_EQ(menu->fldWelcome->getText(), "Welcome, Tester");
    EXPECT_EQ(new_player.raised, 0);

    // Another player: the greeting follows the options store.
    TOptions* options = TOptions::instance();
    ASSERT_GE(options->addPlayer("Bob"), 0);
    options->setPlayer("Bob");
    EXPECT_EQ(menu->fldWelcome->getText(), "Welcome, Bob");
}

TEST_F(MenuTest, AFirstStartGreetsANewcomerAndAsksForANameOnceTheMenuHasShown) {
    TearDown();
    EventCount new_player;
    count(GameEvents::show_new_player.get(), new_player);
    start(false);
    EXPECT_EQ(menu->fldWelcome->getText(), "Welcome, Newcomer");
    step(300);
    EXPECT_EQ(new_player.raised, 0);
    step(300);
    EXPECT_EQ(new_player.raised, 1);

    // The new-player dialog's answer makes the first profile.
    menu->onFirstPlayer("Anna");
    TOptions* options = TOptions::instance();
    EXPECT_EQ(options->getPlayerName(), "Anna");
    EXPECT_TRUE(options->isPlayerExist("Anna"));
    EXPECT_EQ(menu->fldWelcome->getText(), "Welcome, Anna");

    // Coming back to the menu does not ask again.
    menu->hide.raise();
    step(600);
    menu->show.raise();
    step(600);
    EXPECT_EQ(new_player.raised, 1);

    // A name the store refuses changes nothing.
    menu->onFirstPlayer("bad/name");
    EXPECT_EQ(options->getPlayerName(), "Anna");
    EXPECT_EQ(menu->fldWelcome->getText(), "Welcome, Anna");
}

TEST_F(MenuTest, ButtonsKeysAndTheGreetingRaiseTheirRequests) {
    step(600);
    struct Case {
        const char* what;
        FEvent* request;
        std::function<void()> act;
    };
    const auto click = [](Button* button) { return [button] { button->click->raise(button); }; };
    const Case cases[] = {
        {"Levels", GameEvents::show_levels.get(), click(menu->bn_levels)},
        {"HELP", GameEvents::show_help.get(), click(menu->bn_help)},
        {"F1", GameEvents::show_help.get(), [] { pressKey(KeyCode::F1); }},
        {"Options", GameEvents::show_options.get(), click(menu->bn_options)},
        {"Esc", GameEvents::show_options.get(), [] { pressKey(KeyCode::ESC); }},
        {"Exit", GameEvents::confirm_exit.get(), click(menu->bn_exit)},
        {"profiles button", GameEvents::show_profiles.get(), click(menu->bn_profiles)},
        {"greeting", GameEvents::show_profiles.get(),
         [this] {
             TTextField* greeting = menu->fldWelcome;
             APP::mouse->x = greeting->fieldX() + greeting->fieldWidth() * 0.5f;
             APP::mouse->y = greeting->fieldY() + greeting->fieldHeight() * 0.5f;
             APP::mouse->dn->raise(APP::mouse);
         }},
    };
    FEvent* const requests[] = {GameEvents::show_levels.get(),   GameEvents::show_help.get(),
                                GameEvents::show_options.get(),  GameEvents::confirm_exit.get(),
                                GameEvents::show_profiles.get(), GameEvents::show_secret.get()};
    for (const Case& c : cases) {
        std::vector<EventCount> counts(std::size(requests));
        for (std::size_t i = 0; i < counts.size(); ++i)
            count(requests[i], counts[i]);
        c.act();
        for (std::size_t i = 0; i < counts.size(); ++i)
            EXPECT_EQ(counts[i].raised, requests[i] == c.request ? 1 : 0)
                << c.what << " -> " << requests[i]->name;
        unbindCounters();
        closeDialogs();
        EXPECT_TRUE(menuShown()) << c.what;
    }

    // A press beside the greeting is not a request.
    EventCount profiles;
    count(GameEvents::show_profiles.get(), profiles);
    APP::mouse->x = menu->fldWelcome->fieldX() - 20;
    APP::mouse->dn->raise(APP::mouse);
    EXPECT_EQ(profiles.raised, 0);
}

TEST_F(MenuTest, EnterPlaysTheOfferedLevelAndLeavingTheGameBringsTheMenuBack) {
    step(600);
    const std::int32_t offered = game->nextLevel();
    pressKey(KeyCode::ENTER);
    EXPECT_TRUE(gameShown());
    EXPECT_FALSE(menuShown());
    EXPECT_EQ(game->levelNum(), offered);
    EXPECT_EQ(game->isShown(), 1);
    step(600);
    EXPECT_EQ(menu->parent, nullptr);

    // MENU of the in-game menu leaves the game screen: the menu comes back.
    pressKey(KeyCode::ESC);
    step(400);
    ASSERT_TRUE(DlgIngameMenu::instance()->show.isLocked());
    DlgIngameMenu::instance()->bn_menu->click->raise(DlgIngameMenu::instance()->bn_menu);
    EXPECT_TRUE(menuShown());
    step(600);
    EXPECT_FALSE(gameShown());
    EXPECT_EQ(game->parent, nullptr);
    EXPECT_EQ(menu->parent, APP::layer);
    EXPECT_EQ(menu->_alpha, 1.0f);
    EXPECT_EQ(menu->ribbon->_y, TMenu::RIBBON_Y);

    // So does MENU of the failed dialog; Play resumes with the level offered.
    menu->bn_play->click->raise(menu->bn_play);
    step(600);
    for (int i = 0; i < 6; ++i)
        wrongMark();
    step(200);
    ASSERT_TRUE(ingameDialogs()->failed()->show.isLocked());
    ingameDialogs()->failed()->bn_menu->click->raise(ingameDialogs()->failed()->bn_menu);
    step(600);
    EXPECT_TRUE(menuShown());
    EXPECT_EQ(game->parent, nullptr);
}

TEST_F(MenuTest, AChosenLevelHidesTheMenuUnlessItCannotBePlayed) {
    step(600);
    LevelChoice missing(59999);
    GameEvents::level_button->raise(&missing);
    EXPECT_TRUE(menuShown());
    EXPECT_FALSE(gameShown());

    LevelChoice chosen(1003);
    GameEvents::level_button->raise(&chosen);
    EXPECT_FALSE(menuShown());
    EXPECT_TRUE(gameShown());
    EXPECT_EQ(game->levelNum(), 1003);
}

TEST_F(MenuTest, TheDragonAnswersOnceAPlayerAndAlwaysWithAShiftKeyHeld) {
    step(600);
    TOptions* options = TOptions::instance();
    ImageButton* dragon = menu->bn_hidden_dragon;
    struct Case {
        std::int32_t shift; // key held, 0 none
        std::int32_t roar_before;
        bool secret;
    };
    const Case cases[] = {
        {0, 0, true},
        {0, 1, false},
        {KeyCode::L_SHIFT, 1, true},
        {KeyCode::R_SHIFT, 1, true},
        {KeyCode::L_CONTROL, 1, false},
    };
    for (const Case& c : cases) {
        options->roar = c.roar_before;
        APP::keyboard->Reset();
        if (c.shift) APP::keyboard->down_array[static_cast<std::size_t>(c.shift)] = 1;
        EventCount secret;
        count(GameEvents::show_secret.get(), secret);
        dragon->click->raise(dragon);
        EXPECT_EQ(secret.raised, c.secret ? 1 : 0) << c.shift << " " << c.roar_before;
        EXPECT_EQ(options->roar, 1);
        unbindCounters();
    }
    APP::keyboard->Reset();
}

TEST_F(MenuTest, TheLakeMovesOnlyWhileTheMenuIsShown) {
    step(600);
    MenuBackground* lake = MenuBackground::instance();
    ASSERT_NE(lake, nullptr);
    // The lake's picture lies at the bottom of the menu's background layer.
    ASSERT_GT(menu->layer_bgn->numChildren(), 0);
    auto* water_layer = dynamic_cast<DisplayObjectContainer*>(menu->layer_bgn->getChildAt(0));
    ASSERT_NE(water_layer, nullptr);
    EXPECT_EQ(water_layer->_y, APP::center_y);
    // Sparks over the water and around Play appear while it is shown...
    const std::int32_t lake_children = menu->layer_bgn->numChildren();
    EXPECT_GT(lake_children, 1);
    EXPECT_GT(menu->panel_btm_gui->numChildren(), 5);
    menu->hide.raise();
    step(600);
    EXPECT_EQ(menu->parent, nullptr);
    // ...and rest while it is hidden.
    const std::int32_t resting = menu->layer_bgn->numChildren();
    const std::int32_t water = water_layer->numChildren();
    step(2000);
    EXPECT_EQ(menu->layer_bgn->numChildren(), resting);
    EXPECT_EQ(water_layer->numChildren(), water);
}
