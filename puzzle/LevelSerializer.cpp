/*
 * Saves and restores the unfinished level as the profile's last record. capture copies the running
 * game's stars, lantern and fairy flags, opened cells and selected layer into pooled arrays.
 * writeRecord turns these into the binary layout, and read_bin parses that layout back, checking
 * all of it before applying any of it. write_bin chooses between writing a fresh record, writing a
 * zero marker and re-reading the stored record.
 */
#include "puzzle/LevelSerializer.h"

#include "framework/pools/IntRect.h"
#include "framework/serialize/RecordReader.h"
#include "framework/serialize/TIntBox.h"
#include "platform/Stream.h"
#include "platform/System.h"

#include <array>
#include <stdexcept>

namespace {

// Each flag becomes a TIntBox in a new strong array, in the stored order.
PArray* flagsArray(const std::vector<std::uint8_t>& flags) {
    PArray* array = PArray::Strong();
    for (const std::uint8_t flag : flags)
        array->add(TIntBox::Create(flag));
    return array;
}

void addFlags(PArray* array, std::int32_t count, std::int32_t value) {
    for (std::int32_t i = 0; i < count; ++i)
        array->add(TIntBox::Create(value));
}

std::int32_t lengthOf(const PArray* array) {
    return array ? array->length() : 0;
}

// An int count comes first, then one byte per flag, so a null array writes only a zero count.
void writeFlags(platform::Stream& stream, const PArray* flags) {
    stream.writeInt(lengthOf(flags));
    for (std::int32_t i = 0; i < lengthOf(flags); ++i)
        stream.writeByte(static_cast<std::uint8_t>(flags->ItemAs<TIntBox>(i)->_value));
}

// The counterpart of writeFlags: an int count, then that many bytes, kept as plain values until
// read_bin decides to apply them.
std::vector<std::uint8_t> readFlags(RecordReader& reader) {
    const std::int32_t count = reader.readCount(1);
    std::vector<std::uint8_t> flags;
    flags.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i)
        flags.push_back(reader.readByte());
    return flags;
}

} // namespace

LevelSerializer* LevelSerializer::create(const LevelStateSource* game) {
    LevelSerializer* record = PoolOfLevelSerializer::instance().pop();
    // A reused record starts as a new one does: no level until one is read
    // (an emptied record names level 1001, which a game could take for a
    // saved one).
    record->_level_num = -1;
    record->name = "level_state";
    record->_game = game;
    return record;
}

// This is the state isEmpty tests for; its level 1001 differs from the -1 that create sets.
void LevelSerializer::reset() {
    _level_num = EMPTY_LEVEL;
    _layer_index = 0;
    freeAndNull(_stars);
    freeAndNull(_mistakes);
    freeAndNull(_hints);
    freeAndNull(_layers);
}

void LevelSerializer::teardown() {
    reset();
    _game = nullptr;
    PoolOfLevelSerializer::instance().push(this);
}

void LevelSerializer::capture() {
    // The arrays are created even when there is no game, so after a capture they are never null.
    reset();
    _stars = PArray::Strong();
    _mistakes = PArray::Strong();
    _hints = PArray::Strong();
    _layers = PArray::Strong();
    if (!_game) return;
    const LevelStateSource& game = *_game;
    // The level is still in play: every flag and opened cell is copied from the game, and each
    // cell is stored as IntRect(column, row, filled, 0).
    if (game.levelEnd() == 0) {
        _level_num = game.levelNum();
        for (std::int32_t i = 0; i < STAR_COUNT; ++i)
            _stars->add(TIntBox::Create(game.isStarExist(i)));
        for (std::int32_t i = 0; i < game.mistakes_capacity(); ++i)
            _mistakes->add(TIntBox::Create(game.isMistake(i)));
        for (std::int32_t i = 0; i < game.hints_capacity(); ++i)
            _hints->add(TIntBox::Create(game.isHintAvailable(i)));
        for (std::int32_t layer = 0; layer < game.layerCount(); ++layer) {
            PArray* cells = PArray::Strong();
            for (const auto& cell : game.openedCells(layer))
                cells->add(IntRect::Create(cell._ix, cell._iy, cell._filled, 0));
            _layers->add(cells);
        }
        _layer_index = game.layerIndex();
    } else if (game.levelNum() != 0) {
        // The level ended: the record becomes a fresh start of the next one.
        _level_num = game.nextLevel();
        // A next level below 1 leaves the flag arrays empty; in that case write_bin writes the
        // zero marker instead of this record.
        if (_level_num >= 1) {
            addFlags(_stars, STAR_COUNT, 1);
            addFlags(_mistakes, game.mistakes_capacity(), 1);
            addFlags(_hints, game.hints_capacity(), 1);
        }
    }
}

void LevelSerializer::load_game_state() {
    capture();
}

void LevelSerializer::writeRecord(platform::Stream& stream) const {
    const std::int32_t layer_count = lengthOf(_layers);
    // The layer count is stored in one byte. A record with more than 255 layers raises
    // runtime_error before any byte is written.
    if (layer_count > 255)
        throw std::runtime_error("Too many layers for the saved level record: " +
                                 std::to_string(layer_count));
    stream.writeInt(id);
    stream.writeInt(_level_num);
    stream.writeInt(STAR_COUNT);
    // Exactly STAR_COUNT bytes follow the count; any star missing from the array is written as 0.
    for (std::int32_t i = 0; i < STAR_COUNT; ++i)
        stream.writeByte(i < lengthOf(_stars)
                             ? static_cast<std::uint8_t>(_stars->ItemAs<TIntBox>(i)->_value)
                             : 0);
    writeFlags(stream, _mistakes);
    writeFlags(stream, _hints);
    stream.writeByte(static_cast<std::uint8_t>(layer_count));
    for (std::int32_t layer = 0; layer < layer_count; ++layer) {
        const PArray* cells = _layers->ItemAs<PArray>(layer);
        stream.writeInt(lengthOf(cells));
        for (std::int32_t i = 0; i < lengthOf(cells); ++i) {
            const IntRect* cell = cells->ItemAs<IntRect>(i);
            // Column, row and filled flag are each cut to one byte, so values above 255 wrap
            // around.
            stream.writeByte(static_cast<std::uint8_t>(cell->_x));
            stream.writeByte(static_cast<std::uint8_t>(cell->_y));
            stream.writeByte(static_cast<std::uint8_t>(cell->_w));
        }
    }
    stream.writeByte(static_cast<std::uint8_t>(_layer_index));
}

bool LevelSerializer::isEmpty() const {
    return _level_num == EMPTY_LEVEL && _layer_index == 0 && !_stars && !_mistakes && !_hints &&
           !_layers;
}

std::vector<std::uint8_t> LevelSerializer::recordBytes() const {
    // Writes into an in-memory stream that starts with no bytes, and returns what that stream then
    // holds.
    auto stream = platform::Stream::fromBytes({});
    writeRecord(*stream);
    return stream->bytes();
}

std::int32_t LevelSerializer::write_bin(platform::Stream* stream) {
    if (!stream) return 0;
    // No game at all, or a game that is neither showing nor finished, counts as nothing in play.
    const bool nothing_in_play = !_game || (_game->isShown() == 0 && _game->levelEnd() == 0);
    if (nothing_in_play) {
        // Keep the stored record: read past it, leaving its bytes as they are.
        stream->seek(stream->pos());
        read_bin(stream);
        return 1;
    }
    // A level number of 0 or less writes nothing at all.
    if (_game->levelNum() <= 0) return 0;
    capture();
    // Example: after the last level is won, nextLevel is 0, so only the int 0 is written. A later
    // read_bin then resets on the magic mismatch.
    if (_game->levelEnd() != 0 && _game->nextLevel() < 1) {
        // No next level: a zero where the magic belongs reads as no record.
        stream->writeInt(0);
        return 0;
    }
    writeRecord(*stream);
    return 0;
}

std::int32_t LevelSerializer::read_bin(platform::Stream* stream) {
    // At or past the end of the stream there is no record, so the object becomes empty.
    if (!stream || stream->pos() >= stream->size()) {
        reset();
        return 0;
    }
    // Everything is read before anything is applied, so a record that ends
    // too early changes nothing but emptying the record.
    RecordReader reader(*stream);
    const std::int32_t magic = reader.readInt();
    // The magic is compared only when it was actually read. A stream that is too short falls
    // through and is caught at the ok() check below.
    if (reader.ok() && magic != id) {
        reset();
        return 0;
    }
    const std::int32_t level = reader.readInt();
    const auto stars = readFlags(reader);
    const auto mistakes = readFlags(reader);
    const auto hints = readFlags(reader);
    const std::uint8_t layer_count = reader.readByte();
    std::vector<std::vector<std::array<std::uint8_t, 3>>> layers;
    // Adding layers stops once a read fails, so a truncated record ends the loop early.
    for (std::int32_t layer = 0; layer < layer_count && reader.ok(); ++layer) {
        const std::int32_t cell_count = reader.readCount(3);
        auto& cells = layers.emplace_back();
        cells.reserve(static_cast<std::size_t>(cell_count));
        // Inside braces the three readByte calls run left to right, so column, row and filled come
        // out in their stored order.
        for (std::int32_t i = 0; i < cell_count; ++i)
            cells.push_back({reader.readByte(), reader.readByte(), reader.readByte()});
    }
    const std::uint8_t layer_index = reader.readByte();
    // The old arrays are released before either rejection below, so a rejected record leaves the
    // object empty.
    reset();
    if (!reader.ok()) {
        platform::printLine("TStreamException");
        return 0;
    }
    // This check runs on a complete, well-formed record: for example, a record naming level 0 or
    // 10000 is still dropped.
    if (level < FIRST_LEVEL || level > LAST_LEVEL) {
        platform::printLine("The saved level record names level " + std::to_string(level) +
                            ", which no level has; it is dropped.");
        return 0;
    }
    _level_num = level;
    _stars = flagsArray(stars);
    _mistakes = flagsArray(mistakes);
    _hints = flagsArray(hints);
    _layers = PArray::Strong();
    for (const auto& cells : layers) {
        PArray* opened = PArray::Strong();
        for (const auto& cell : cells)
            opened->add(IntRect::Create(cell[0], cell[1], cell[2], 0));
        _layers->add(opened);
    }
    _layer_index = layer_index;
    return 0;
}

void LevelSerializer::from_str(const std::string&) {
    throw std::runtime_error(SE_NOT_IMPLEMENTED);
}

std::string LevelSerializer::to_str() {
    throw std::runtime_error(SE_NOT_IMPLEMENTED);
}
