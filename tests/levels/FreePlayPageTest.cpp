// The level selection's Free Play page: New Puzzle and Play start a puzzle
// with the page's choices or the typed code, a malformed code says why and
// starts nothing, the imported puzzles show four to a page, and leaving a
// free puzzle for the level selection comes back to this page.
#include "screens/levels/FreePlayPage.h"
#include "persist/FreePuzzleScore.h"
#include "puzzle/freeplay/FreePuzzle.h"
#include "puzzle/game/FreePuzzleMaker.h"
#include "screens/levels/DlgLevels.h"
#include "screens/levels/TabControl.h"
#include "tests/game/GameFixture.h"
#include "widgets/buttons/ImageButton.h"

namespace {

// Imported puzzles that the test lists itself instead of reading a folder.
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
        // Set so that making a free puzzle finishes within the steps the test runs; TearDown
        // clears it again.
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
    // The puzzle made matches what the page's choices request for the same seed, and the page then
    // shows that puzzle's code.
    EXPECT_EQ(*puzzle->request, page->choices().request(puzzle->request->seed));
    EXPECT_EQ(page->codeText(), puzzle->code);

    // Even with the first tab selected, showing the level selection after a free puzzle comes back
    // to the Free Play page.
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
    // The typed lower-case code is played in its upper-case form, and the colours choice follows
    // the code: 12 from "12H".
    EXPECT_EQ(game->freePuzzle()->code, "C20x15-12H-7KQ2P9");
    EXPECT_EQ(page->choices().colorsText(), "12");

    page->setCodeText("C20x15-13H-7KQ2P9");
    page->onPlayCode();
    // With 13 in place of 12 the code is refused with a reason, and the puzzle already in play
    // stays.
    EXPECT_NE(page->message().find("Not a puzzle code"), std::string::npos) << page->message();
    EXPECT_EQ(game->freePuzzle()->code, "C20x15-12H-7KQ2P9");

    page->setCodeText("");
    page->onPlayCode();
    EXPECT_EQ(page->message(), "Type or paste a puzzle code first");
}

TEST_F(FreePlayPageTest, ImportedPuzzlesShowFourToAPage) {
    EXPECT_EQ(page->entryButtons(), 0);
    FakeImports imports;
    // Five entries: the first four can be played, the last cannot and carries its reason.
    imports.entries = {
        {"Fox", "fox.txt", 10, 10, true, true, "", std::nullopt},
        {"Owl", "owl.txt", 15, 10, false, true, "", std::nullopt},
        {"Hare", "hare.txt", 5, 5, false, true, "", std::nullopt},
        {"Moth", "moth.txt", 20, 15, false, true, "", std::nullopt},
        {"Broken", "broken.txt", 0, 0, false, false, "rows differ in length", std::nullopt}};
    page->setImportedPuzzles(&imports);
    // Four buttons on the first page and one on the second. Turning past the last page stays on
    // it.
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
    // Cleared so that the page keeps no pointer to imports once imports goes out of scope.
    page->setImportedPuzzles(nullptr);
}

TEST_F(FreePlayPageTest, ThePuzzlesFolderIsListedWhenThePageShowsAndAGoodFilePlays) {
    // Dropped in after the level selection was made: listed at the next show.
    const auto folder = root / "data" / "puzzles";
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(std::string(TT2_TEST_DATA) + "/puzzles/heart.non",
                               folder / "heart.non");
    // A 2 x 2 puzzle whose rows and columns each have a single 1 fits both diagonals, so it has
    // more than one picture and cannot be played.
    std::ofstream(folder / "two.non", std::ios::binary)
        << "width 2\nheight 2\nrows\n1\n1\ncolumns\n1\n1\n";
    // The folder is read only on refresh; until then the page lists nothing.
    EXPECT_TRUE(page->entries().empty());
    page->refresh();
    ASSERT_EQ(page->entries().size(), 2u);
    const ImportedPuzzleEntry& heart = page->entries()[0];
    EXPECT_EQ(heart.name, "Heart");
    EXPECT_EQ(heart.width, 5);
    EXPECT_TRUE(heart.playable);
    EXPECT_FALSE(heart.solved);
    const ImportedPuzzleEntry& two = page->entries()[1];
    // The unplayable file is listed by its file name, while heart.non shows "Heart".
    EXPECT_EQ(two.name, "two.non");
    EXPECT_FALSE(two.playable);
    EXPECT_NE(two.reason.find("more than one picture"), std::string::npos) << two.reason;

    page->playEntry(1);
    EXPECT_EQ(page->message(), two.reason);
    EXPECT_EQ(game->freePuzzle(), nullptr);
    page->playEntry(0);
    step(400);
    const FreePuzzle* playing = game->freePuzzle();
    ASSERT_NE(playing, nullptr);
    EXPECT_EQ(playing->title, "Heart");
    EXPECT_EQ(playing->level.width, 5);
    ASSERT_FALSE(playing->key.empty());

    // Won: the player's record keeps its stars and the page marks it solved.
    FreePuzzleScore* score = FreePuzzleScore::create(playing->label(), true, 5, 5, 2);
    score->key = playing->key;
    GameEvents::free_puzzle_complete->raise(score);
    score->free();
    EXPECT_EQ(TOptions::instance()->freePlay().importedStars(playing->key), 2);
    page->refresh();
    EXPECT_TRUE(page->entries()[0].solved);
}

TEST_F(FreePlayPageTest, ChoicesStartFromTheRecordAndNewPuzzleStoresThem) {
    FreePlayProgress& record = TOptions::instance()->freePlay();
    // The record's last choices, Color, 15 x 10, 6 colours and difficulty 2, appear on the page,
    // with 2 shown as "Hard". The one Color 15 x 10 solve gives "Solved: 1".
    record.setLastChoices({FreePuzzleKind::Color, 15, 10, 6, 2});
    record.noteSolved(FreePuzzleKind::Color, 15, 10);
    page->setProgress(&record);
    EXPECT_EQ(page->choices().kindText(), "Color");
    EXPECT_EQ(page->choices().sizeText(), "15 x 10");
    EXPECT_EQ(page->choices().colorsText(), "6");
    EXPECT_EQ(page->choices().difficultyText(), "Hard");
    EXPECT_EQ(page->solvedLine(), "Solved: 1");

    // One step of size forward gives 15 x 15, the size stored below, and no puzzle of that size
    // has been solved.
    page->onStep(page->sizeForwardButton(), nullptr);
    EXPECT_EQ(page->solvedLine(), "Solved: 0");
    page->onNewPuzzle();
    step(400);
    // Reading the record back from its file shows that New Puzzle wrote the choices it used.
    const SavedFreePlayChoices saved = FreePlayProgress::loadFrom(record.path()).lastChoices();
    EXPECT_EQ(saved, (SavedFreePlayChoices{FreePuzzleKind::Color, 15, 15, 6, 2}));
}

} // namespace
