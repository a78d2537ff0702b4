// The help pages, the credits and the secret: which help page F1 and the
// help buttons open, the first-time help of each kind per profile, Esc on
// every dialog, the hints over a dialog, and the code on the clipboard.
#include "tests/help/DialogFixture.h"

#include "screens/profiles/DlgConfirmExit.h"

#include "framework/input/KeyCode.h"
#include "platform/System.h"
#include "widgets/buttons/PowerButton.h"
#include "widgets/text/TGlyph.h"

#include <functional>

class HelpDialogs : public DialogTest {
protected:
    // Plays `level` with both first-time helps already seen.
    void playQuietly(std::int32_t level) {
        TOptions* options = TOptions::instance();
        options->help_mono = options->help_color = 0;
        ASSERT_EQ(game->playLevel(level, 1), 1);
        step(300);
    }
    void close(ModalDialog* dialog) {
        dialog->hide.raise();
        step(300);
    }
};

TEST_F(HelpDialogs, F1AndTheHelpButtonsOpenThePageOfTheKindInPlay) {
    struct Case {
        std::int32_t level;
        bool game_shown;
        std::function<void()> ask;
        bool colour;
    };
    const auto f1 = [] { pressKey(KeyCode::F1); };
    const auto button = [] { GameEvents::show_help->raise(); };
    const Case cases[] = {{1, true, f1, false},
                          {1001, true, f1, true},
                          {1001, true, button, true},
                          // Back on the menu the monochrome rules come first.
                          {1001, false, button, false}};
    for (const Case& c : cases) {
        playQuietly(c.level);
        if (!c.game_shown) {
            game->hide.raise();
            step(400);
        }
        c.ask();
        step(300);
        EXPECT_EQ(isOpen(help_color), c.colour) << c.level << " " << c.game_shown;
        EXPECT_EQ(isOpen(help_mono), !c.colour) << c.level << " " << c.game_shown;
        close(c.colour ? static_cast<ModalDialog*>(help_color) : help_mono);
        if (!c.game_shown) {
            game->show.raise();
            step(400);
        }
    }
}

TEST_F(HelpDialogs, EachKindOpensByItselfOncePerProfile) {
    TOptions* options = TOptions::instance();
    ASSERT_EQ(options->help_color, 1);
    ASSERT_EQ(options->help_mono, 1);
    struct Step {
        std::int32_t level;
        ModalDialog* opens; // null: none
    };
    const auto play = [&](const Step& s) {
        ASSERT_EQ(game->playLevel(s.level, 1), 1);
        step(300);
        for (ModalDialog* page :
             {static_cast<ModalDialog*>(help_mono), static_cast<ModalDialog*>(help_color)})
            EXPECT_EQ(isOpen(page), page == s.opens) << s.level;
        if (s.opens) close(s.opens);
    };
    for (const Step& s :
         {Step{1001, help_color}, Step{1002, nullptr}, Step{1, help_mono}, Step{2, nullptr}})
        play(s);
    EXPECT_EQ(options->help_color, 0);
    EXPECT_EQ(options->help_mono, 0);

    // A new player is shown both again; the first keeps what it has seen.
    ASSERT_GE(options->addPlayer("Newbie"), 0);
    options->setPlayer("Newbie");
    play({1003, help_color});
    play({3, help_mono});
    options->setPlayer("Tester");
    play({1004, nullptr});
    play({4, nullptr});
}

TEST_F(HelpDialogs, EscClosesEveryDialogAndNothingBehindIt) {
    for (const auto& [event, dialog] :
         {std::pair<FEvent*, ModalDialog*>{GameEvents::show_mono_help.get(), help_mono},
          {GameEvents::show_color_help.get(), help_color},
          {GameEvents::show_credits.get(), about},
          {GameEvents::show_secret.get(), roar},
          {GameEvents::show_options.get(), options_dlg}}) {
        event->raise();
        step(300);
        ASSERT_TRUE(isOpen(dialog)) << event->name;
        EXPECT_EQ(dialog->parent, APP::layer) << event->name;
        pressKey(KeyCode::ESC);
        step(300);
        EXPECT_FALSE(isOpen(dialog)) << event->name;
        EXPECT_EQ(dialog->parent, nullptr) << event->name;
        // The game's menu behind did not take the Esc.
        EXPECT_FALSE(ingameDialogs()->menu()->show.isLocked()) << event->name;
    }
}

TEST_F(HelpDialogs, ADialogOpenedFromAnotherClosesFirst) {
    GameEvents::show_options->raise();
    step(300);
    pressKey(KeyCode::F1);
    step(300);
    ASSERT_TRUE(isOpen(help_mono));
    pressKey(KeyCode::ESC);
    step(300);
    EXPECT_FALSE(isOpen(help_mono));
    EXPECT_TRUE(isOpen(options_dlg));
    pressKey(KeyCode::ESC);
    step(300);
    EXPECT_FALSE(isOpen(options_dlg));
}

// The balloons wait and fade on the root's update, which must go on while
// a dialog of the whole application is up: the credits, and the exit
// confirmation of the profile dialogs, whose balloons go into its window.
TEST_F(HelpDialogs, AButtonOfAnOpenDialogShowsItsHint) {
    DlgConfirmExit* exit_dialog = DlgConfirmExit::create();
    struct Case {
        const char* what;
        FEvent* request;
        Button* button;
        DisplayObjectContainer* dialog;
        const char* hint;
    };
    const Case cases[] = {
        {"credits", GameEvents::show_credits.get(), about->bn_continue, about, "Press Esc key"},
        {"exit", GameEvents::confirm_exit.get(), exit_dialog->bn_continue, exit_dialog,
         "Exit game"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.request->raise();
        step(300);
        EXPECT_FALSE(showsText(c.dialog, c.hint));
        moveTo(c.button->_x, c.button->_y);
        frame();
        step(1600);
        frame();
        EXPECT_TRUE(showsText(c.dialog, c.hint));
        pressKey(KeyCode::ESC);
        step(300);
    }
    exit_dialog->free();
}

TEST_F(HelpDialogs, CopyPutsTheCodeAloneOnTheClipboard) {
    EXPECT_NE(DlgRoar::message().find("Please, store this secret code:\nQELMORTUXB\nYou can use"),
              std::string::npos);
    platform::setClipboardText("something else");
    GameEvents::show_secret->raise();
    step(300);
    roar->bn_copy->click->raise(roar->bn_copy);
    EXPECT_EQ(platform::clipboardText(), "QELMORTUXB");
    EXPECT_TRUE(isOpen(roar));
    roar->bn_close->click->raise(roar->bn_close);
    step(300);
    EXPECT_FALSE(isOpen(roar));
}

TEST_F(HelpDialogs, CreateMakesEachDialogOnce) {
    EXPECT_EQ(DlgOptions::create(), options_dlg);
    EXPECT_EQ(DlgHelpMono::create(), help_mono);
    EXPECT_EQ(DlgHelpColor::create(), help_color);
    EXPECT_EQ(DlgAbout::create(), about);
    EXPECT_EQ(DlgRoar::create(), roar);
}

namespace {
// Glyph sprites anywhere under `node`.
int glyphSprites(DisplayObjectContainer* node) {
    int count = 0;
    for (std::int32_t i = 0; i < node->numChildren(); ++i) {
        DisplayObject* child = node->getChildAt(i);
        if (dynamic_cast<TGlyph*>(child)) ++count;
        if (auto* container = dynamic_cast<DisplayObjectContainer*>(child))
            count += glyphSprites(container);
    }
    return count;
}
} // namespace

TEST_F(HelpDialogs, TheExplanationsAreOnePictureEachNotHundredsOfGlyphs) {
    for (ModalDialog* page : std::initializer_list<ModalDialog*>{help_mono, help_color}) {
        page->show.raise(page);
        step(300);
        // What is left is the caption "HELP".
        EXPECT_LE(glyphSprites(page), 4);
        close(page);
    }
}
