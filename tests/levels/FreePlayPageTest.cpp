// The level selection's Free Play page: New Puzzle and Play start a puzzle
// with the page's choices or the typed code, a malformed code says why and
// starts nothing, the imported puzzles show four to a page, and leaving a
// free puzzle for the level selection comes back to this page.
#include "screens/levels/FreePlayPage.h"
#include "puzzle/freeplay/FreePuzzle.h"
#include "puzzle/game/FreePuzzleMaker.h"
#include "screens/levels/DlgLevels.h"
#include "screens/levels/TabControl.h"
#include "tests/game/GameFixture.h"

namespace {

struct FakeImports : ImportedPuzzleList {
    std::vector<ImportedPuzzleEntry> entries;
    std::vector<ImportedPuzzleEntry> importedPuzzles() const override { return entries; }
};

class FreePlayPageTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        dlg = DlgLevels::create();
        page = dlg->free_play.get();
        FreePuzzleMaker::finish_in_frame = true;
    }

    void TearDown() override {
        FreePuzzleMaker::finish_in_frame = false;
        dlg->free();
        GameTest::TearDown();
    }

    DlgLevels* dlg = nullptr;
    FreePlayPage* page = nullptr;
};

TEST_F(FreePlayPageTest, NewPuzzleMakesOneWithTheChoicesAndLevelsComeBackHere) {
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(game->playLevel(1, 0), 1);
    page->onNewPuzzle();
    step(400);
    const FreePuzzle* puzzle = game->freePuzzle();
    ASSERT_NE(puzzle, nullptr);
    ASSERT_TRUE(puzzle->request);
    EXPECT_EQ(*puzzle->request, page->choices().request(puzzle->request->seed));
    EXPECT_EQ(page->codeText(), puzzle->code);

    dlg->tab_set->selectPageAt(0);
    GameEvents::show_levels->raise();
    step(400);
    EXPECT_TRUE(dlg->isFreePlay());
}

TEST_F(FreePlayPageTest, ATypedCodePlaysAndAMalformedOneSaysWhy) {
    page->setCodeText("c20x15-12h-7kq2p9");
    page->onPlayCode();
    step(400);
    ASSERT_NE(game->freePuzzle(), nullptr);
    EXPECT_EQ(game->freePuzzle()->code, "C20x15-12H-7KQ2P9");
    EXPECT_EQ(page->choices().colorsText(), "12");

    page->setCodeText("C20x15-13H-7KQ2P9");
    page->onPlayCode();
    EXPECT_NE(page->message().find("Not a puzzle code"), std::string::npos) << page->message();
    EXPECT_EQ(game->freePuzzle()->code, "C20x15-12H-7KQ2P9");

    page->setCodeText("");
    page->onPlayCode();
    EXPECT_EQ(page->message(), "Type or paste a puzzle code first");
}

TEST_F(FreePlayPageTest, ImportedPuzzlesShowFourToAPage) {
    EXPECT_EQ(page->entryButtons(), 0);
    FakeImports imports;
    imports.entries = {{"Fox", "fox.txt", 10, 10, true, true, ""},
                       {"Owl", "owl.txt", 15, 10, false, true, ""},
                       {"Hare", "hare.txt", 5, 5, false, true, ""},
                       {"Moth", "moth.txt", 20, 15, false, true, ""},
                       {"Broken", "broken.txt", 0, 0, false, false, "rows differ in length"}};
    page->setImportedPuzzles(&imports);
    EXPECT_EQ(page->entryButtons(), FreePlayPage::ENTRIES_PER_PAGE);
    page->turnEntriesPage(1);
    EXPECT_EQ(page->entriesPage(), 1);
    EXPECT_EQ(page->entryButtons(), 1);
    page->turnEntriesPage(1);
    EXPECT_EQ(page->entriesPage(), 1) << "no page past the last";

    // The one that cannot be played says why instead of starting.
    page->playEntry(4);
    EXPECT_EQ(page->message(), "rows differ in length");
    EXPECT_EQ(game->freePuzzle(), nullptr);
    page->setImportedPuzzles(nullptr);
}

} // namespace
