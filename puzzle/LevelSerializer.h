#pragma once

#include "framework/pools/PArray.h"
#include "framework/pools/Pool.h"
#include "framework/serialize/BasicSerializer.h"

#include <cstdint>
#include <vector>

// The running game as the saved level record sees it. The game controller
// answers these queries (from itself, the star bar, the sidebar and the
// board) when the profile is saved.
class LevelStateSource {
public:
    struct OpenedCell {
        std::int32_t _ix = 0;
        std::int32_t _iy = 0;
        std::int32_t _filled = 0;
    };

    virtual ~LevelStateSource() = default;

    // Game controller.
    virtual std::int32_t levelNum() const = 0;  // the level in play
    virtual std::int32_t nextLevel() const = 0; // the level after it
    virtual std::int32_t levelEnd() const = 0;  // 1 once it was won or lost
    virtual std::int32_t isShown() const = 0;   // 1 while the game screen shows
    // Star bar.
    virtual std::int32_t isStarExist(std::int32_t index) const = 0;
    // Sidebar.
    virtual std::int32_t mistakes_capacity() const = 0;
    virtual std::int32_t isMistake(std::int32_t index) const = 0;
    virtual std::int32_t hints_capacity() const = 0;
    virtual std::int32_t isHintAvailable(std::int32_t index) const = 0;
    // Board.
    virtual std::int32_t layerCount() const = 0;
    // The opened cells of a layer, in the order the layer lists them.
    virtual std::vector<OpenedCell> openedCells(std::int32_t layer) const = 0;
    virtual std::int32_t layerIndex() const = 0; // the selected layer
};

// The saved unfinished level: the last record of every profile file.
//
// Binary record (little-endian): int32 magic 0xBB11AADD, int32 level,
// int32 star count and a byte per star, int32 lantern count and a byte per
// lantern, int32 fairy count and a byte per fairy, one byte layer count,
// then per layer an int32 cell count and three bytes per opened cell
// (column, row, filled), and last one byte for the selected layer.
//
// A record that ends too early is discarded whole: the record becomes empty
// and nothing of it is applied.
class LevelSerializer : public BasicSerializer {
public:
    static constexpr std::int32_t MAGIC = static_cast<std::int32_t>(0xBB11AADDu);
    static constexpr std::int32_t EMPTY_LEVEL = 1001;
    // The level numbers a record may name: those of the level files
    // (levels/0001 to levels/9999); a record naming any other is dropped.
    static constexpr std::int32_t FIRST_LEVEL = 1;
    static constexpr std::int32_t LAST_LEVEL = 9999;
    static constexpr std::int32_t STAR_COUNT = 3;

    // A record from the pool, naming no level (-1) and holding nothing;
    // free() gives it back. Bound into a profile serializer, that serializer
    // frees it with itself. `game` may be null: a save then keeps the stored
    // record.
    static LevelSerializer* create(const LevelStateSource* game);

    void setSource(const LevelStateSource* game) { _game = game; }

    // Level 1001, layer 0, no arrays.
    void reset() override;
    // Empties the record, forgets the game and hands it back to its pool.
    void teardown() override;
    // Captures the running game without writing anything.
    void load_game_state();
    // Writes the record at the stream's position, or, when no level is in
    // play and none has ended, re-reads the stored one and leaves its bytes
    // as they are. 1 when it kept the stored record, else 0.
    std::int32_t write_bin(platform::Stream* stream) override;
    // Reads the record at the stream's position; always 0.
    std::int32_t read_bin(platform::Stream* stream) override;
    // The record has no text form; both raise "Not implemented yet".
    void from_str(const std::string& text) override;
    std::string to_str() override;

    // Level 1001 with nothing captured or read: what a discarded record becomes.
    bool isEmpty() const;
    // The bytes write_bin stores for what the record holds now.
    std::vector<std::uint8_t> recordBytes() const;

    const std::int32_t id = MAGIC;
    std::int32_t _level_num = -1;
    PArray* _stars = nullptr;    // TIntBox: 1 while the star is held
    PArray* _mistakes = nullptr; // TIntBox: the lantern's mistake flag
    PArray* _hints = nullptr;    // TIntBox: 1 while the fairy is available
    PArray* _layers = nullptr;   // per layer a PArray of IntRect(column, row, filled, 0)
    std::int32_t _layer_index = 0;

private:
    void capture();
    void writeRecord(platform::Stream& stream) const;

    const LevelStateSource* _game = nullptr;
};

using PoolOfLevelSerializer = Pool<LevelSerializer>;
