/*
 * Times the Serializer on two inputs, a whole profile and a settings text, both in memory. The
 * profile has five options, 160 level values and a level record drawn from a full colour board.
 * Profile::bind fixes the order of its fields, and LevelSerializer reads the board through the
 * LevelStateSource overrides of FullBoard, all of which return fixed values. One save before the
 * timed loop sizes the stream. Each iteration then rewinds, saves and loads, and the operator-new
 * allocations counted over the loop are reported per iteration.
 */
#include "AllocationCounter.h"
#include "framework/serialize/Serializer.h"
#include "platform/Stream.h"
#include "puzzle/LevelSerializer.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

void reportAllocations(benchmark::State& state, std::uint64_t before) {
    state.counters["allocs_per_iter"] =
        benchmark::Counter(static_cast<double>(AllocationCounter::count() - before),
                           benchmark::Counter::kAvgIterations);
}

// A colour level in progress: 20 x 15 cells spread over 12 layers, all open.
struct FullBoard : LevelStateSource {
    std::int32_t levelNum() const override { return 1050; }
    std::int32_t nextLevel() const override { return 1051; }
    std::int32_t levelEnd() const override { return 0; }
    std::int32_t isShown() const override { return 1; }
    std::int32_t isStarExist(std::int32_t) const override { return 1; }
    std::int32_t mistakes_capacity() const override { return 5; }
    // Of the five mistake slots, the first two are set.
    std::int32_t isMistake(std::int32_t i) const override { return i < 2; }
    std::int32_t hints_capacity() const override { return 5; }
    // Every hint slot except slot 0 is available.
    std::int32_t isHintAvailable(std::int32_t i) const override { return i > 0; }
    std::int32_t layerCount() const override { return 12; }
    std::vector<OpenedCell> openedCells(std::int32_t layer) const override {
        std::vector<OpenedCell> cells;
        // Layer L gets cells L, L+12, L+24 and so on below 300, which is 25 cells per layer.
        // Together the 12 layers cover each of the 300 cells once. Cell i sits at column i % 20
        // and row i / 20, so 27 is (7, 1).
        for (std::int32_t i = layer; i < 300; i += 12)
            cells.push_back({i % 20, i / 20, 1});
        return cells;
    }
    std::int32_t layerIndex() const override { return 3; }
};

// The profile file: five option ints, 160 star counts, the level record.
struct Profile {
    std::int32_t options[5] = {1, 1, 1, 1, 0};
    std::vector<std::int32_t> levels = std::vector<std::int32_t>(160, 2);

    // Fields are bound in file order: the five options, all under the key "option", then the 160
    // level values (default zeros), then the level record last. The serializer is returned for
    // further chaining.
    Serializer* bind(Serializer* s, LevelSerializer* record) {
        for (std::int32_t& option : options)
            s->bindInt(&option, "option", TIntBox::Create(1));
        return s->bindIntArray(&levels, "levels", std::vector<std::int32_t>(160, 0))
            ->bindCustomSerializer(record);
    }
};

} // namespace

// Saving and loading a whole profile with a full board in memory (the file
// itself is left out: its cost is the disk's).
static void BM_ProfileSaveLoad(benchmark::State& state) {
    FullBoard board;
    LevelSerializer* record = LevelSerializer::create(&board);
    Profile profile;
    Serializer* s = profile.bind(Serializer::create("", 1), record);
    // Starts empty and grows on the first save.
    auto stream = platform::Stream::fromBytes({});
    // This save runs before the allocation count is taken, so growing the stream is not counted,
    // and it gives the size reported as file_bytes.
    s->save_to(stream.get());
    const auto size = stream->size();
    const auto before = AllocationCounter::count();
    for (auto _ : state) {
        // Each save and each load rewinds first. Without the rewind, the load would start where
        // the save ended.
        stream->seek(0);
        s->save_to(stream.get());
        stream->seek(0);
        s->load_from(stream.get());
    }
    reportAllocations(state, before);
    state.counters["file_bytes"] = static_cast<double>(size);
    s->free();
}
BENCHMARK(BM_ProfileSaveLoad);

// Loading the settings file in the key-value layout.
static void BM_SettingsLoad(benchmark::State& state) {
    std::string player;
    // Eight entries, matching the eight comma-separated fields of the players line: three names
    // and five empty ones.
    std::vector<std::string> players(8);
    std::int32_t ints[4] = {};
    float volumes[2] = {};
    Serializer* s = Serializer::create("", 4);
    s->bindString(&player, "player", "")->bindStringArray(&players, "players", {});
    // The four ints share the key "flag" and the two floats share "vol", matching the four flag
    // lines and two vol lines of the text in order.
    for (std::int32_t& value : ints)
        s->bindInt(&value, "flag", TIntBox::Create(1));
    for (float& value : volumes)
        s->bindFloat(&value, "vol", TFloatBox::Create(0.5f));
    const std::string text = "player = Ann\r\nplayers = Ann, Bo, Cy, , , , , \r\nflag = 1\r\n"
                             "flag = 0\r\nflag = 1\r\nflag = 1\r\nvol = 0.500000000\r\n"
                             "vol = 0.250000000\r\n";
    // Built once from the text, then rewound before every load.
    auto stream = platform::Stream::fromBytes(std::vector<std::uint8_t>(text.begin(), text.end()));
    for (auto _ : state) {
        stream->seek(0);
        s->load_from(stream.get());
    }
    benchmark::DoNotOptimize(players);
    s->free();
}
BENCHMARK(BM_SettingsLoad);
