// Which pop-up a fairy button offers: the star warning until the first fairy
// of the level is called, the plain text after it, the "gone" text once the
// fairies are used up, and the "still here" text for a resumed level.
#include "GameFixture.h"

#include "puzzle/game/BarHints.h"
#include "widgets/hints/ButtonHint.h"
#include "widgets/text/TTextField.h"

#include <string>
#include <vector>

namespace {

// "title|text" of the one pop-up offered; "none" or "several" when not
// exactly one is.
std::string offered(const std::vector<const ButtonHint*>& hints) {
    if (hints.empty()) return "none";
    if (hints.size() > 1) return "several";
    return hints[0]->text1() + "|" + hints[0]->text2();
}

class PopUpTest : public GameTest {
protected:
    BarHints* fairies() const { return sidebar()->bar_hints; }
    std::string single(std::int32_t i) const { return offered(fairies()->offeredHints(i)); }
    std::string shared() const { return offered(fairies()->offeredHints(-1)); }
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
