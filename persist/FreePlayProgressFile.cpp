/*
 * Turns free-play progress (the last choices, a solved count for each kind and size, and the best
 * stars for each imported puzzle's key) into a byte record and reads it back. encode writes the
 * magic, the version, five choice ints, then a count-prefixed list of solved entries and a
 * count-prefixed list of star entries, each in map key order. decode reads the same fields in the
 * same order and checks every value's range and every key for repeats as it goes. It fills local
 * maps and copies them into the progress only after the whole record has passed, so any failure
 * returns a reason and leaves the progress as it was.
 */
#include "persist/FreePlayProgressFile.h"

#include "persist/FreePlayProgress.h"
#include "platform/Stream.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace {

// decode rejects a record whose first four bytes differ from these or whose version is not exactly
// this one, so no other version is converted.
constexpr char kMagic[4] = {'T', 'T', 'F', 'P'};
constexpr std::int32_t kVersion = 1;
// Every kind and size once.
constexpr std::int32_t kMaxSizes = 2 * FreePlayProgress::MAX_WIDTH * FreePlayProgress::MAX_HEIGHT;

// Both bounds are inclusive.
bool inRange(std::int32_t value, std::int32_t low, std::int32_t high) {
    return value >= low && value <= high;
}

// Kinds are 0 or 1 only, which is why decode may cast an accepted kind straight to FreePuzzleKind.
bool validSize(std::int32_t kind, std::int32_t width, std::int32_t height) {
    return inRange(kind, 0, 1) && inRange(width, 1, FreePlayProgress::MAX_WIDTH) &&
           inRange(height, 1, FreePlayProgress::MAX_HEIGHT);
}

} // namespace

std::vector<std::uint8_t> FreePlayProgressFile::encode(const FreePlayProgress& progress) {
    auto stream = platform::Stream::fromBytes({});
    stream->writeBytes({reinterpret_cast<const std::uint8_t*>(kMagic), sizeof kMagic});
    stream->writeInt(kVersion);
    const SavedFreePlayChoices& c = progress._choices;
    for (std::int32_t value :
         {static_cast<std::int32_t>(c.kind), c.width, c.height, c.colors, c.difficulty})
        stream->writeInt(value);
    // Each map is written in sorted key order, so the same progress always gives the same bytes.
    stream->writeInt(static_cast<std::int32_t>(progress._solved.size()));
    for (const auto& [size, count] : progress._solved) {
        stream->writeInt(std::get<0>(size));
        stream->writeInt(std::get<1>(size));
        stream->writeInt(std::get<2>(size));
        stream->writeInt(count);
    }
    stream->writeInt(static_cast<std::int32_t>(progress._stars.size()));
    for (const auto& [key, stars] : progress._stars) {
        // The length is counted in bytes, not characters; decode reads back exactly this many
        // bytes.
        stream->writeInt(static_cast<std::int32_t>(key.size()));
        stream->writeBytes({reinterpret_cast<const std::uint8_t*>(key.data()), key.size()});
        stream->writeInt(stars);
    }
    return stream->bytes();
}

std::optional<std::string> FreePlayProgressFile::decode(std::span<const std::uint8_t> bytes,
                                                        FreePlayProgress& progress) {
    auto stream = platform::Stream::fromBytes({bytes.begin(), bytes.end()});
    const std::vector<std::uint8_t> magic = stream->readBytes(sizeof kMagic);
    if (stream->failed() || !std::equal(magic.begin(), magic.end(), kMagic))
        return "it does not start like a free-play record";
    if (const std::int32_t version = stream->readInt(); version != kVersion)
        return "it is of version " + std::to_string(version) + ", not " + std::to_string(kVersion);

    SavedFreePlayChoices choices;
    const std::int32_t kind = stream->readInt();
    choices.width = stream->readInt();
    choices.height = stream->readInt();
    choices.colors = stream->readInt();
    choices.difficulty = stream->readInt();
    if (!validSize(kind, choices.width, choices.height) ||
        !inRange(choices.colors, 1, FreePlayProgress::MAX_COLORS) ||
        !inRange(choices.difficulty, 0, 2))
        return "its last choices are out of range";
    // The cast comes only after validSize has accepted the kind.
    choices.kind = static_cast<FreePuzzleKind>(kind);

    std::map<std::tuple<std::int32_t, std::int32_t, std::int32_t>, std::int32_t> solved;
    const std::int32_t sizes = stream->readInt();
    // Each (kind, width, height) may appear only once, so a list longer than kMaxSizes must repeat
    // one. The limit also stops a damaged count from driving a huge loop.
    if (!inRange(sizes, 0, kMaxSizes)) return "it lists " + std::to_string(sizes) + " sizes";
    for (std::int32_t i = 0; i < sizes; ++i) {
        const std::int32_t k = stream->readInt();
        const std::int32_t w = stream->readInt();
        const std::int32_t h = stream->readInt();
        const std::int32_t count = stream->readInt();
        // The loop stops at the first failed read, so a truncated record is reported as cut short
        // at the end rather than as an entry out of range.
        if (stream->failed()) break;
        // emplace returns false in second when the tuple is already in the map, which catches a
        // repeated size. A count of 0 is rejected, so only sizes solved at least once are stored.
        if (!validSize(k, w, h) || count < 1 || !solved.emplace(std::tuple(k, w, h), count).second)
            return "solved entry " + std::to_string(i) + " is out of range or repeated";
    }

    std::map<std::string, std::int32_t> stars;
    const std::int32_t keys = stream->readInt();
    if (!inRange(keys, 0, static_cast<std::int32_t>(FreePlayProgress::MAX_IMPORTED)))
        return "it lists " + std::to_string(keys) + " imported puzzles";
    for (std::int32_t i = 0; i < keys && !stream->failed(); ++i) {
        const std::int32_t length = stream->readInt();
        // The length is checked before readBytes, so a damaged length never asks for an oversized
        // read. An empty key is rejected.
        if (!inRange(length, 1, static_cast<std::int32_t>(FreePlayProgress::MAX_KEY_BYTES)))
            return "imported puzzle " + std::to_string(i) + " has a key of " +
                   std::to_string(length) + " bytes";
        const std::vector<std::uint8_t> key = stream->readBytes(static_cast<std::size_t>(length));
        const std::int32_t best = stream->readInt();
        if (stream->failed()) break;
        if (!inRange(best, 0, FreePlayProgress::MAX_STARS) ||
            !stars.emplace(std::string(key.begin(), key.end()), best).second)
            return "imported puzzle " + std::to_string(i) + " is out of range or repeated";
    }
    // This catches failed reads from anywhere above, including those that ended a loop through its
    // break.
    if (stream->failed()) return "it is cut short";
    // Bytes left after a complete record make the whole record invalid.
    if (!stream->eof()) return std::to_string(stream->remaining()) + " bytes follow the record";

    // This is the first write to progress, so an early return anywhere above leaves it untouched.
    progress._choices = choices;
    progress._solved = std::move(solved);
    progress._stars = std::move(stars);
    return std::nullopt;
}
