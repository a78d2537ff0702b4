// The sound module wired to a real game screen: which event plays which
// effect, the sidebar's own hover sounds, and a game made anew.
#include "../game/GameFixture.h"
#include "audio/Sounds.h"
#include "platform/Audio.h"
#include "screens/ingame/DlgComplete.h"
#include "screens/ingame/DlgFailed.h"
#include "screens/ingame/DlgIngameMenu.h"
#include "widgets/buttons/PN_Button.h"
#include "widgets/buttons/PN_SwitchBtn.h"
#include "widgets/buttons/PowerButton.h"
#include "widgets/buttons/SwitchButton.h"
#include "widgets/buttons/UIRec.h"

namespace {

class GameSoundsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        if (!platform::openAudio()) GTEST_SKIP() << "no audio output, not even a dummy one";
        sounds = Sounds::create();
        sounds->onStart();
        // As in the game, the sound starts before the game screen is made:
        // its widgets take their sounds when they are made.
        closeGame();
        openGame();
    }
    void TearDown() override {
        Sounds::destroy();
        GameTest::TearDown();
    }
    TSound* named(const char* name) { return TRes::instance().snd(name); }
    Sounds* sounds = nullptr;
};

TEST_F(GameSoundsTest, GameEventsPlayTheirEffects) {
    ASSERT_EQ(game->playLevel(1, 0), 1);
    EXPECT_EQ(sounds->lastPlayed(), named("play_02-a"));
    struct Case {
        FEvent* event;
        ObjectFree* sender;
        const char* sound;
    };
    // The first fairy also costs a star, whose sound follows; the second
    // one is heard alone.
    sidebar()->bar_hints->callFairy(0);
    EXPECT_EQ(sounds->lastPlayed(), named("lose-star-a2"));
    // Each case's effect differs from the one before it, so each is heard anew.
    ObjectFree* fairy = sidebar()->bar_hints->buttons[1];
    for (const Case& c :
         {Case{&game->hint, fairy, "hint-3"}, Case{&game->lose_star, nullptr, "lose-star-a2"},
          Case{&ingameDialogs()->failed()->show, nullptr, "level-failed-2"},
          Case{&ingameDialogs()->complete()->star_b_show, nullptr, "score-star-08-1-c"}}) {
        c.event->raise(c.sender);
        ASSERT_NE(named(c.sound), nullptr) << c.sound;
        EXPECT_EQ(sounds->lastPlayed(), named(c.sound)) << c.event->name;
    }
    ingameDialogs()->complete()->firework.raise();
    const TSound* bang = sounds->lastPlayed();
    EXPECT_TRUE(bang == named("fw-01") || bang == named("fw-02") || bang == named("fw-03"));
    ingameDialogs()->failed()->hide.raise();

    // A correct fill, through the board.
    for (std::int32_t x = 0; x < board()->NUM_COLS; ++x)
        for (std::int32_t y = 0; y < board()->NUM_ROWS; ++y)
            if (TCell* cell = board()->GetCellAt(x, y); cell && cell->isClosedSome()) {
                fill(x, y);
                EXPECT_EQ(sounds->lastPlayed(), named("mark-filled-1"));
                return;
            }
    ADD_FAILURE() << "no picture cell to fill";
}

TEST_F(GameSoundsTest, EachKindOfMarkHasItsSound) {
    struct Case {
        FEvent* event;
        const char* sound;
    };
    for (const Case& c : {Case{GameEvents::mark_filled.get(), "mark-filled-1"},
                          Case{GameEvents::mark_empty.get(), "mark-empty-1"},
                          Case{GameEvents::mark_wrong.get(), "wrong-05-a"}}) {
        ASSERT_NE(named(c.sound), nullptr) << c.sound;
        c.event->raise();
        EXPECT_EQ(sounds->lastPlayed(), named(c.sound)) << c.event->name;
    }
}

TEST_F(GameSoundsTest, SidebarAndMenuButtonsCarryTheirOwnSounds) {
    const BarStars* stars = sidebar()->bar_stars;
    for (std::size_t i = 0; i < stars->_stars.size(); ++i) {
        const PN_SwitchBtn* plug = stars->_stars[i]->_plug;
        EXPECT_EQ(plug->uiOver->snd, named(("over-star-" + std::to_string(i + 1)).c_str()));
        EXPECT_EQ(plug->uiClick->snd, named("empty"));
    }
    EXPECT_EQ(sidebar()->bar_hints->buttons[0]->_plug->uiOver->snd, named("over-fairy"));
    EXPECT_EQ(sidebar()->bar_errors->error_signs[4]->_plug->uiOver->snd, named("over-lamp"));
    EXPECT_EQ(ingameDialogs()->menu()->bn_menu->_pn_button->uiClick->snd, named("switch"));
}

TEST_F(GameSoundsTest, AGameMadeAgainIsHeardAndTheOldOneIsLetGo) {
    closeGame();
    openGame();
    ASSERT_EQ(game->playLevel(1, 0), 1);
    game->lose_star.raise();
    EXPECT_EQ(sounds->lastPlayed(), named("lose-star-a2"));
}

} // namespace
