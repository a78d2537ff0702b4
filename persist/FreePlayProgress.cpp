/*
 * A player's free-play record: loading, counting, stars, choices and saving. loadFrom reads the
 * file under a size cap and decodes it. On damage it moves the file aside, or clears `_path` so
 * that save writes nothing. Solved counts are keyed by kind, width and height; stars are kept per
 * imported key; choices are clamped into range. save truncates a read-write stream, writes the
 * encoded record and returns the commit's result.
 */
#include "persist/FreePlayProgress.h"

#include "persist/FreePlayProgressFile.h"
#include "persist/PlayerName.h"
#include "persist/SavedFiles.h"
#include "persist/TOptions.h"
#include "platform/Files.h"
#include "platform/Stream.h"
#include "platform/System.h"

#include <algorithm>

namespace {

bool countedSize(std::int32_t width, std::int32_t height) {
    // Example: 20 × 15 and 1 × 1 are counted, while 21 × 1 and 0 × 5 are not.
    return width >= 1 && width <= FreePlayProgress::MAX_WIDTH && height >= 1 &&
           height <= FreePlayProgress::MAX_HEIGHT;
}

} // namespace

std::string FreePlayProgress::pathFor(const std::string& dataFolder, const std::string& player) {
    // The folder is joined as it is, so it must already end in a separator: "data/" and "Ann" give
    // "data/Ann.hfp".
    return dataFolder + player + file_ext;
}

FreePlayProgress FreePlayProgress::loadForCurrentPlayer() {
    const TOptions* options = TOptions::instance();
    if (!options) return {};
    const std::string& player = options->getPlayerName();
    // Player names keep to the name rules, so the file stays in the data folder.
    if (player.empty() || !player_name::isValid(player)) return {};
    return loadFrom(pathFor(options->data_path, player));
}

FreePlayProgress FreePlayProgress::loadFrom(const std::string& path) {
    FreePlayProgress progress;
    // Set before the read, so a missing file still gives a record that saves to `path`.
    progress._path = path;
    platform::FileRead file = platform::readRegularFile(path, platform::kMaxOwnFileBytes, false);
    if (file.missing) return progress;
    const std::optional<std::string> problem =
        file.bytes ? FreePlayProgressFile::decode(*file.bytes, progress) : file.problem;
    if (!problem) return progress;

    // The damaged file goes out of the way before anything can be saved over
    // it, so what it holds can still be recovered.
    std::string line = "Free-play record \"" + path + "\" is damaged (" + *problem + ")";
    if (const auto aside = saved_files::moveAside(path)) {
        line += "; it was moved aside as \"" + *aside + "\" and the player starts afresh.";
    } else {
        line += "; it could not be moved aside and is not written during this run.";
        // With the path cleared, save() returns false and the unread file is left as it is.
        progress._path.clear();
    }
    platform::printLine(line);
    return progress;
}

void FreePlayProgress::noteSolved(FreePuzzleKind kind, std::int32_t width, std::int32_t height) {
    if (!countedSize(width, height)) return;
    if (kind != FreePuzzleKind::Monochrome && kind != FreePuzzleKind::Color) return;
    // operator[] adds a zero count for a new size before it is raised.
    std::int32_t& count = _solved[{static_cast<std::int32_t>(kind), width, height}];
    // Saturates at INT32_MAX instead of wrapping.
    if (count < INT32_MAX) ++count;
}

std::int32_t FreePlayProgress::solvedCount(FreePuzzleKind kind, std::int32_t width,
                                           std::int32_t height) const {
    const auto found = _solved.find({static_cast<std::int32_t>(kind), width, height});
    return found == _solved.end() ? 0 : found->second;
}

std::int32_t FreePlayProgress::solvedCount(FreePuzzleKind kind) const {
    // Summed in 64 bits and clamped, so many large counts cannot overflow the result.
    std::int64_t total = 0;
    for (const auto& [size, count] : _solved)
        if (std::get<0>(size) == static_cast<std::int32_t>(kind)) total += count;
    return static_cast<std::int32_t>(std::min<std::int64_t>(total, INT32_MAX));
}

bool FreePlayProgress::noteImportedStars(const std::string& key, std::int32_t stars) {
    // An empty key or one over MAX_KEY_BYTES is refused before any lookup.
    if (key.empty() || key.size() > MAX_KEY_BYTES) return false;
    stars = std::clamp(stars, 0, MAX_STARS);
    const auto found = _stars.find(key);
    if (found == _stars.end()) {
        // Once the map is full, only keys already in it can still improve.
        if (_stars.size() >= MAX_IMPORTED) return false;
        _stars.emplace(key, stars);
        return true;
    }
    // Equal or lower stars change nothing and return false.
    if (stars <= found->second) return false;
    found->second = stars;
    return true;
}

std::int32_t FreePlayProgress::importedStars(const std::string& key) const {
    const auto found = _stars.find(key);
    // -1 tells a puzzle never solved apart from one solved with 0 stars.
    return found == _stars.end() ? -1 : found->second;
}

void FreePlayProgress::setLastChoices(const SavedFreePlayChoices& choices) {
    _choices = choices;
    // Any value other than Color, including one outside the enum, becomes Monochrome.
    if (_choices.kind != FreePuzzleKind::Color) _choices.kind = FreePuzzleKind::Monochrome;
    _choices.width = std::clamp(_choices.width, 1, MAX_WIDTH);
    _choices.height = std::clamp(_choices.height, 1, MAX_HEIGHT);
    _choices.colors = std::clamp(_choices.colors, 1, MAX_COLORS);
    // Example: width 0 becomes 1, height 99 becomes 15 and difficulty -3 becomes 0.
    _choices.difficulty = std::clamp(_choices.difficulty, 0, 2);
}

bool FreePlayProgress::save() const {
    // A record kept nowhere writes nothing.
    if (_path.empty()) return false;
    auto stream = platform::Stream::openReadWrite(_path);
    if (!stream) return false;
    // Truncated first, so no tail of a longer old file remains after the new bytes.
    stream->truncate();
    stream->writeBytes(FreePlayProgressFile::encode(*this));
    return stream->commit();
}
