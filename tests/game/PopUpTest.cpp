// Which pop-up a fairy button offers: the star warning until the first fairy
// of the level is called, the plain text after it, the "gone" text once the
// fairies are used up, and the "still here" text for a resumed level.
#include "GameFixture.h"

#include "puzzle/game/BarHints.h"
#include "widgets/hints/ButtonHint.h"
#include "widgets/text/TTextField.h"

#include <initializer_list>

namespace {

// "title|text" of the one hint of `hints` that is offered now; "none" or
// "several" when not exactly one is.
std::string offered(std::initializer_list<ButtonHint*> hints) {
    std::string found = "none";
    for (ButtonHint* hint : hints) {
        if (!hint || !hint->offered()) continue;
        if (found != "none") return "several";
        found = hint->text1() + "|" + hint->text2();
    }
    return found;
}

class PopUpTest : public GameTest {
protected:
    BarHints* fairies() const { return sidebar()->bar_hints; }
    std::string single(std::size_t i) const {
        return offered({fairies()->_hint_first[i], fairies()->_hint_after[i]});
    }
    std::string shared() const {
        return offered({fairies()->_hint_crowd_first, fairies()->_hint_crowd_remains,
                        fairies()->_hint_crowd_nomo});
    }
};

const std::string FAIRY_WARNS = "Fairy is here.|Click to call her.\nBut you will lose a star.";
const std::string FAIRY_PLAIN = "Fairy is here.|Click to call her.";
const std::string FAIRIES_WARN =
    "Fairies are here.|Click to call one of them.\nBut you will lose a star.";
const std::string FAIRIES_REMAIN = "Fairies are still here.|Click to call one of them.";
const std::string FAIRIES_NONE = "No more fairies here.|";

TEST_F(PopUpTest, SingleFairiesWarnAboutTheStarUntilTheFirstCall) {
    ASSERT_EQ(game->playLevel(1, 0), 1);
    EXPECT_EQ(single(1), FAIRY_WARNS);
    fairies()->callFairy(0);
    step(1500);
    EXPECT_EQ(single(1), FAIRY_PLAIN);
    EXPECT_EQ(single(0), "none"); // the called fairy offers only "was here"

    // A new start of the level warns again.
    ASSERT_EQ(game->replayLevel(), 1);
    EXPECT_EQ(single(0), FAIRY_WARNS);
    EXPECT_EQ(single(1), FAIRY_WARNS);
}

TEST_F(PopUpTest, SharedFairiesCountDownToNone) {
    ASSERT_EQ(game->playLevel(1001, 1), 1);
    EXPECT_EQ(shared(), FAIRIES_WARN);
    fairies()->callFairy(-1);
    step(1500);
    EXPECT_EQ(shared(), FAIRIES_REMAIN);
    for (int i = 0; i < 4; ++i) {
        fairies()->callFairy(-1);
        step(1500);
    }
    EXPECT_EQ(fairies()->clicksLeft(), 0);
    EXPECT_EQ(shared(), FAIRIES_NONE);
}

TEST_F(PopUpTest, AResumedLevelWithAFairyUsedNoLongerWarns) {
    saveRecord(1001, {1, 1, 0}, {1, 1, 1, 1, 1}, {0, 1, 1, 1, 1});
    ASSERT_EQ(game->playLevel(1001, 1), 1);
    EXPECT_EQ(fairies()->clicksLeft(), 4);
    EXPECT_EQ(shared(), FAIRIES_REMAIN);
}

} // namespace
