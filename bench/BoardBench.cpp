#include "AllocationCounter.h"

#include "framework/display/Node.h"
#include "framework/input/AppMouse.h"
#include "framework/pools/PArray.h"
#include "framework/resources/TRes.h"
#include "framework/serialize/OptionalInt.h"
#include "framework/serialize/TIntBox.h"
#include "framework/shell/APP.h"
#include "framework/shell/TDeltaTime.h"
#include "framework/tweens/TweenMaker.h"
#include "persist/GameEvents.h"
#include "puzzle/board/BoardGame.h"
#include "puzzle/board/BoardLayer.h"
#include "puzzle/board/TBoard.h"
#include "puzzle/board/TCell.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A full-size picture: 20 x 15 cells in 12 colours (as the colour level
// "Cottage By The Lake"), and the same shape as a monochrome level.
const std::vector<std::string> kLargest = {
    "FFFFFFFFFFFFFFF878FF", "FFFF<<<FFFFFFF87778F", "FFF<<=<<FFFFFFF878FF", "FF<<===<<FFFFFFFFFFF",
    "FF<=====<FFFFF000FFF", "FFF<<=<<FFFF0000000F", "FFFFF6FFFFF000000000", "FFFFF6FFFFFYYYYYYYYF",
    "aaaaa6aaaaaYWWYYKKYa", "aaaa666aaaaYWWYYKKYa", "aaaaaaaaaaaYWWYYYYYa", "cccccccccccccccccccc",
    "KKKKKKKKaaaaaaaaaaaa", "KKKKKKKKKKaaaaaaaaaa", "KKKKKKKKKKKKaaaaaaaa"};

class BenchGame : public ObjectFree, public BoardGame {
public:
    Event<TCell>* correctEvent() override { return &correct; }
    Event<TCell>* wrongEvent() override { return &wrong; }
    FEvent* failedEvent() override { return &failed; }
    TweenMaker* tweener() override { return tm; }
    TweenMaker* tweener2() override { return tm2; }
    std::int32_t levelNumber() const override { return 1; }
    std::int32_t starsLeft() const override { return 3; }

    Event<TCell> correct{"correct"}, wrong{"wrong"};
    FEvent failed{"failed"}, ends{"ends"};
    UpdateEvent update;
    TweenMaker* tm = nullptr;
    TweenMaker* tm2 = nullptr;
};

// A board under a root of its own, with the game's fonts, and the two grids.
struct Bench {
    Bench() {
        APP::initModule();
        TRes::instance().LoadFonts();
        APP::mouse = AppMouse::Create(1366, 768);
        root = Node::createRoot(&move, &up, &dn, &key_up, &key_dn, &key_char);
        game.tm = TweenMaker::create(&game.update)->AddFree(&game.ends);
        game.tm2 = TweenMaker::create(&game.update)->AddFree(&game.ends);
        board = TBoard::create(root.get(), nullptr, &game);
        for (int i = 0; i <= 60; ++i)
            colours.push_back(OptionalInt::newSome(i));
        none = OptionalInt::newNone();
        empty = TIntBox::Create(0);
        filled = TIntBox::Create(1);
        colour_grid = PArray::Strong();
        mono_grid = PArray::Strong();
        for (const std::string& text : kLargest) {
            PArray* colour_row = PArray::Weak();
            PArray* mono_row = PArray::Weak();
            for (std::size_t x = 0; x < text.size(); ++x) {
                colour_row->add(colours[text[x] - '0']);
                // A monochrome picture with runs of every length.
                mono_row->add((x * 7 + text[x]) % 3 ? filled : empty);
            }
            colour_grid->add(colour_row);
            mono_grid->add(mono_row);
        }
    }

    void reset(const PArray* grid) {
        game.ends.raise();
        TIntBox* number = TIntBox::Create(1);
        GameEvents::level_reset->raise(number);
        number->free();
        board->loadLevel(grid);
    }

    void settle() {
        TDeltaTime delta;
        delta.dt_ms = 16;
        for (int i = 0; i < 40; ++i)
            game.update.raise(&delta);
    }

    NodeMouseEvent move, up, dn;
    NodeKeyEvent key_up, key_dn, key_char;
    std::unique_ptr<Node> root;
    BenchGame game;
    TBoard* board = nullptr;
    std::vector<OptionalInt*> colours;
    OptionalInt* none = nullptr;
    TIntBox* empty = nullptr;
    TIntBox* filled = nullptr;
    PArray* colour_grid = nullptr;
    PArray* mono_grid = nullptr;
};

Bench& bench() {
    static Bench* made = new Bench(); // kept for the whole benchmark run
    return *made;
}

void allocationsPerIteration(benchmark::State& state, std::uint64_t before) {
    state.counters["allocs_per_iter"] =
        benchmark::Counter(static_cast<double>(AllocationCounter::count() - before),
                           benchmark::Counter::kAvgIterations);
}

// Building every layer, cell, clue number and panel of a full-size level.
void BM_LoadLargestColourLevel(benchmark::State& state) {
    Bench& b = bench();
    b.reset(b.colour_grid);
    const std::uint64_t before = AllocationCounter::count();
    for (auto _ : state)
        b.reset(b.colour_grid);
    allocationsPerIteration(state, before);
    state.counters["layers"] = b.board->layerCount();
}
BENCHMARK(BM_LoadLargestColourLevel)->Unit(benchmark::kMicrosecond);

void BM_LoadLargestMonoLevel(benchmark::State& state) {
    Bench& b = bench();
    b.reset(b.mono_grid);
    const std::uint64_t before = AllocationCounter::count();
    for (auto _ : state)
        b.reset(b.mono_grid);
    allocationsPerIteration(state, before);
}
BENCHMARK(BM_LoadLargestMonoLevel)->Unit(benchmark::kMicrosecond);

// Every picture cell of the full-size monochrome level opened one by one, as
// the player does: each opening scans its row and column, crosses settled
// clues and, with auto-cross, marks the empty cells around them.
void BM_SolveLargestMonoLevel(benchmark::State& state) {
    Bench& b = bench();
    std::int64_t opened = 0;
    for (auto _ : state) {
        state.PauseTiming();
        b.reset(b.mono_grid);
        state.ResumeTiming();
        for (std::int32_t y = 0; y < b.board->NUM_ROWS; ++y)
            for (std::int32_t x = 0; x < b.board->NUM_COLS; ++x)
                if (TCell* cell = b.board->GetCellAt(x, y); cell && cell->isClosedSome()) {
                    cell->_set(1);
                    ++opened;
                }
        b.settle();
    }
    state.counters["cells_per_solve"] =
        benchmark::Counter(static_cast<double>(opened), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SolveLargestMonoLevel)->Unit(benchmark::kMicrosecond);

// The per-frame hover check while the mouse rests on a cell.
void BM_HoverCheckWithoutChange(benchmark::State& state) {
    Bench& b = bench();
    b.reset(b.mono_grid);
    // As after the entry animation: the board hears the mouse again.
    b.board->inputUnlock();
    APP::mouse->x = b.board->_x + 38 * 5;
    APP::mouse->y = b.board->_y + 38 * 5;
    b.root->check->raise();
    const std::uint64_t before = AllocationCounter::count();
    for (auto _ : state)
        b.root->check->raise();
    allocationsPerIteration(state, before);
}
BENCHMARK(BM_HoverCheckWithoutChange);

} // namespace
