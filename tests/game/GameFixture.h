#pragma once

#include "framework/display/DisplayObjectContainer.h"
#include "framework/events/FEvent.h"
#include "framework/events/FHandler.h"
#include "framework/input/AppKeyboard.h"
#include "framework/pools/PArray.h"
#include "framework/pools/TKeyValue.h"
#include "framework/resources/TRes.h"
#include "framework/serialize/OptionalInt.h"
#include "framework/serialize/TIntBox.h"
#include "framework/shell/APP.h"
#include "framework/shell/TDeltaTime.h"
#include "persist/GameEvents.h"
#include "persist/TLevelScore.h"
#include "persist/TOptions.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Headless.h"
#include "platform/Input.h"
#include "platform/Stream.h"
#include "puzzle/LevelSerializer.h"
#include "puzzle/board/BoardLayer.h"
#include "puzzle/board/MarkingTools.h"
#include "puzzle/board/TBoard.h"
#include "puzzle/board/TCell.h"
#include "puzzle/board/TToolLMB.h"
#include "puzzle/game/BarErrors.h"
#include "puzzle/game/BarHints.h"
#include "puzzle/game/BarStars.h"
#include "puzzle/game/GameModule.h"
#include "puzzle/game/Sidebar.h"
#include "puzzle/game/TGame.h"
#include "screens/ingame/IngameDialogs.h"
#include "widgets/text/TTextField.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

// The dialogs over the game in play (made by every game the tests open).
inline IngameDialogs* ingameDialogs() {
    return static_cast<IngameDialogs*>(TGame::instance()->dialogs());
}

// Counts the raises of an event and keeps the last level number or score.
struct EventCount : ObjectFree {
    std::int32_t raised = 0;
    std::int32_t level = 0;
    std::int32_t stars = -1;
    std::int32_t onRaise(ObjectFree* data, FEvent*) {
        ++raised;
        if (auto* box = dynamic_cast<TIntBox*>(data)) level = box->Unbox();
        if (auto* score = dynamic_cast<TLevelScore*>(data)) {
            level = score->level;
            stars = score->stars;
        }
        return 0;
    }
};

// A headless wide screen with the game's images and fonts, a data folder of
// its own with the player "Tester", a working folder of its own for plain
// level files, the options store and the game, shown. Everything is taken
// down again afterwards.
class GameTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        platform::setHeadless(true);
        ASSERT_TRUE(platform::initVideo());
        APP::initModule();
        ASSERT_NE(openWindow(1366, 768, 60, 0), nullptr);
        TRes& res = TRes::instance();
        if (!res.image("sidebar")) res.LoadImages("images/");
        if (!res.font("dlg_22")) res.LoadFonts();
    }

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root = std::filesystem::temp_directory_path() /
               ("tt2-game-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "data");
        std::filesystem::create_directories(root / "levels");
        old_cwd = std::filesystem::current_path();
        std::filesystem::current_path(root);
        platform::setDataFolderOverride((root / "data").string());
        std::ofstream(root / "data" / "common.hcd", std::ios::binary)
            << "player = Tester\r\nplayers = Tester, , , , , , , \r\n";
        openGame();
    }

    void TearDown() override {
        closeGame();
        if (TOptions* options = TOptions::instance()) options->free();
        for (FEvent* e :
             std::initializer_list<FEvent*>{APP::start.get(), APP::update.get(), APP::resize.get(),
                                            APP::root->update.get(), APP::root->check.get()})
            e->clear();
        platform::setDataFolderOverride("");
        std::filesystem::current_path(old_cwd);
        std::filesystem::remove_all(root);
    }

    // The options store (when there is none) and a new game, shown.
    void openGame() {
        if (!TOptions::instance()) {
            TOptions::Create();
            // The store binds its event work at start-up.
            APP::start->raise();
        }
        game = TGame::create(std::make_unique<IngameDialogs>());
        game->show.raise();
        step(400);
    }

    // A new run: the options store and the game are made again from the
    // files, and the profile is loaded as at start-up.
    void restartFromFiles() {
        closeGame();
        TOptions::instance()->free();
        openGame();
        TOptions::instance()->load_profile.raise(TOptions::instance());
    }

    // Counters bound to the game's events go first.
    void closeGame() {
        unbindCounters();
        TGame::destroy();
        game = nullptr;
    }

    // Draws a frame (screen positions) and runs `ms` of game time in frames
    // of at most 50 ms.
    void step(std::int32_t ms) {
        do {
            const std::int32_t dt = ms > 50 ? 50 : ms;
            ms -= dt;
            APP::root->onDraw(nullptr, nullptr);
            TDeltaTime delta;
            delta.dt_ms = dt;
            APP::update->raise(&delta);
            APP::root->update->raise(&delta);
        } while (ms > 0);
    }

    void writeLevel(std::int32_t number, const std::string& text) {
        std::ofstream(root / "levels" / TGame::int2str(number, 4), std::ios::binary) << text;
    }

    // Makes the level-state record stand for a saved `level` with these
    // stars, lanterns and fairies (1 = still there) and no opened cell, read
    // from the bytes a profile file keeps, as loading the profile does.
    static void saveRecord(std::int32_t level, const std::vector<int>& stars,
                           const std::vector<int>& mistakes, const std::vector<int>& hints) {
        std::vector<std::uint8_t> bytes;
        const auto int32 = [&bytes](std::int32_t value) {
            for (int shift = 0; shift < 32; shift += 8)
                bytes.push_back(
                    static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> shift));
        };
        const auto flags = [&](const std::vector<int>& values) {
            int32(static_cast<std::int32_t>(values.size()));
            for (int v : values)
                bytes.push_back(static_cast<std::uint8_t>(v));
        };
        int32(LevelSerializer::MAGIC);
        int32(level);
        flags(stars);
        flags(mistakes);
        flags(hints);
        bytes.push_back(0); // no layer
        bytes.push_back(0); // the first layer selected
        auto stream = platform::Stream::fromBytes(std::move(bytes));
        GameModule::level_state->read_bin(stream.get());
    }

    // A key pressed and released on the application's keyboard.
    static void pressKey(std::int32_t code) {
        KeyboardEvent key;
        key.keyCode = code;
        APP::keyboard->dn->raise(&key);
        APP::keyboard->up->raise(&key);
    }

    TBoard* board() const { return TBoard::instance(); }

    // Whether a visible text line in the tree under `root` shows `text`.
    static bool showsText(const DisplayObjectContainer* root, const std::string& text) {
        for (std::int32_t i = 0; i < root->numChildren(); ++i) {
            const DisplayObject* child = root->getChildAt(i);
            if (const auto* field = dynamic_cast<const TTextField*>(child)) {
                if (field->getText() == text && field->_alpha > 0) return true;
            } else if (const auto* inner = dynamic_cast<const DisplayObjectContainer*>(child)) {
                if (showsText(inner, text)) return true;
            }
        }
        return false;
    }
    Sidebar* sidebar() const { return GameModule::sidebar; }

    // The grid on the board as text, one string per row: '.' empty, '#'
    // picture cell of a monochrome level, '0' + the colour of a colour
    // level's cell (its layer's key).
    std::vector<std::string> grid() const {
        std::vector<std::string> rows;
        const TBoard* at = board();
        for (std::int32_t y = 0; y < at->NUM_ROWS; ++y) {
            std::string row;
            for (std::int32_t x = 0; x < at->NUM_COLS; ++x) {
                char shown = '.';
                for (std::int32_t i = 0; i < at->layerCount(); ++i) {
                    const TCell* cell = at->getLayerAt(i)->GetCellAt(x, y);
                    if (cell && cell->isPictureCell())
                        shown =
                            game->isMono()
                                ? '#'
                                : static_cast<char>('0' + std::stoi(at->getLayerKeyValAt(i)->key));
                }
                row += shown;
            }
            rows.push_back(row);
        }
        return rows;
    }

    // Marks a cell of the selected layer as filled, as a fill stroke does,
    // and lets its animation finish.
    void fill(std::int32_t x, std::int32_t y) {
        TCell* cell = board()->GetCellAt(x, y);
        ASSERT_NE(cell, nullptr) << x << "," << y;
        board()->tool_lmb->_fill->OpenCell(cell, 0.0f);
        step(250);
    }

    // Fills every closed picture cell of the selected layer.
    void solveSelectedLayer() {
        for (std::int32_t x = 0; x < board()->NUM_COLS; ++x)
            for (std::int32_t y = 0; y < board()->NUM_ROWS; ++y) {
                TCell* cell = board()->GetCellAt(x, y);
                if (cell && cell->isClosedSome()) fill(x, y);
            }
    }

    // The first closed picture cell of the selected layer.
    TCell* closedPictureCell() const { return firstCellWhere(&TCell::isClosedSome); }

    // The first closed cell of the selected layer that is not a picture cell.
    TCell* closedEmptyCell() const { return firstCellWhere(&TCell::isClosedNone); }

    // The first cell of the selected layer, column by column, for which `is`
    // holds.
    template <class Query> TCell* firstCellWhere(Query is) const {
        for (std::int32_t x = 0; x < board()->NUM_COLS; ++x)
            for (std::int32_t y = 0; y < board()->NUM_ROWS; ++y) {
                TCell* cell = board()->GetCellAt(x, y);
                if (cell && (cell->*is)()) return cell;
            }
        return nullptr;
    }

    void wrongMark() {
        TCell* cell = closedEmptyCell();
        ASSERT_NE(cell, nullptr);
        fill(cell->_ix, cell->_iy);
    }

    FHandler* count(FEvent* event, EventCount& counter) {
        FHandler* handler = event->bind<&EventCount::onRaise>(&counter);
        bound.push_back(handler);
        return handler;
    }

    void unbindCounters() {
        for (FHandler* handler : bound)
            handler->free();
        bound.clear();
    }

    TGame* game = nullptr;
    std::filesystem::path root;
    std::filesystem::path old_cwd;
    std::vector<FHandler*> bound;
};

// The game's test world with input played through the platform's scripted
// input, one real frame per command, as the player's mouse and keys reach
// the game.
class GameInputTest : public GameTest {
protected:
    static void SetUpTestSuite() {
        GameTest::SetUpTestSuite();
        // One frame of the real loop sets up the frame clock of inputFrame.
        APP::frame_limit = APP::frames_run + 1;
        APP::run();
        APP::frame_limit = 0;
        APP::quit = 0;
        APP::mouse_enter->clear();
    }

    void TearDown() override {
        // No button stays down for the next test.
        platform::flushMouse();
        GameTest::TearDown();
    }

    // One frame as the game runs it (system input, drawing, check, updates);
    // `command` is a line of an input script without its frame number and
    // goes through the platform's input path at the start of the frame.
    void inputFrame(const std::string& command = "") {
        if (!command.empty()) {
            const std::string script = (root / "input.txt").string();
            std::ofstream(script) << (platform::pumpedFrames() + 1) << " " << command << "\n";
            ASSERT_TRUE(platform::loadInputScript(script));
        }
        APP::frame(false);
    }

    // The screen position of the middle of cell (x, y) of the selected
    // layer, as "X Y" for a scripted move (after a frame has been drawn).
    std::string onScreen(std::int32_t x, std::int32_t y) const {
        return onScreen(board()->GetCellAt(x, y));
    }
    static std::string onScreen(const TCell* cell) {
        if (!cell) return "-1 -1";
        return std::to_string(static_cast<int>(cell->_abs._x)) + " " +
               std::to_string(static_cast<int>(cell->_abs._y));
    }
};
