/*
 * Turns level texts into LevelText grids. The bytes are split into numbered lines; lines starting
 * with '#' are headers that can set the name. Every other line becomes a row whose cells are
 * empty, the single monochrome layer, or a colour index. loadLevelText looks for an embedded copy
 * of a level before reading its file, and both routes print the decoding error and return nothing
 * when a text is refused.
 */
#include "puzzle/LevelText.h"

#include "platform/Embedded.h"
#include "platform/Files.h"
#include "platform/System.h"

#include <algorithm>
#include <cstdio>

namespace {

// Plain level files are a few hundred bytes; anything this large is not one.
constexpr std::int64_t MAX_LEVEL_FILE_BYTES = 64 * 1024;

struct TextLine {
    std::int32_t number; // counted from 1
    std::string text;
};

// Lines end at a line feed or a zero byte; carriage returns are dropped
// wherever they stand. A terminator after the last line opens no new line.
std::vector<TextLine> splitLines(std::span<const std::uint8_t> bytes) {
    std::vector<TextLine> lines;
    std::string current;
    bool open = false;
    for (std::uint8_t b : bytes) {
        if (b == '\n' || b == 0) {
            lines.push_back({static_cast<std::int32_t>(lines.size()) + 1, std::move(current)});
            current.clear();
            open = false;
        } else if (b != '\r') {
            current += static_cast<char>(b);
            open = true;
        }
    }
    if (open) lines.push_back({static_cast<std::int32_t>(lines.size()) + 1, std::move(current)});
    return lines;
}

// A text whose lines end with CR alone (no LF anywhere, but a CR before
// more text) would read as one long line.
bool endsLinesWithCrAlone(std::span<const std::uint8_t> bytes) {
    // "ab\rcd" is caught, while "ab\r" and "ab\r\r" are not, because no text follows their first
    // CR.
    if (std::find(bytes.begin(), bytes.end(), '\n') != bytes.end()) return false;
    const auto cr = std::find(bytes.begin(), bytes.end(), '\r');
    return cr != bytes.end() &&
           std::any_of(cr + 1, bytes.end(), [](std::uint8_t b) { return b != '\r' && b != 0; });
}

bool isHeader(const std::string& line) {
    return !line.empty() && line[0] == '#';
}

std::string describeCharacter(std::uint8_t c) {
    char text[48];
    // Bytes 33 to 126 are printable ASCII and are shown with their character; a space or any other
    // byte is shown by its code only.
    if (c >= 33 && c < 127)
        std::snprintf(text, sizeof text, "'%c' (code %d)", c, c);
    else
        std::snprintf(text, sizeof text, "code %d", c);
    return text;
}

std::string at(std::string_view source, std::int32_t line) {
    return std::string(source) + " line " + std::to_string(line) + ": ";
}

// The "#key:value" header: key "n" names the level.
void readHeader(const std::string& line, LevelText& level) {
    std::string_view rest(line);
    rest.remove_prefix(1);
    const std::size_t colon = rest.find(':');
    if (colon == std::string_view::npos || rest.substr(0, colon) != "n") return;
    std::string_view value = rest.substr(colon + 1);
    // The name ends at the next colon, so "#n:Tower:x" names the level "Tower". "#n:" gives an
    // empty name that still counts as a name. Other keys are ignored, and a later "n" header
    // overwrites an earlier one.
    level.name = std::string(value.substr(0, value.find(':')));
    level.hasName = true;
}

} // namespace

std::vector<std::int32_t> LevelText::layerKeys() const {
    std::vector<std::int32_t> keys;
    // Collects distinct non-empty values in row-major order of first appearance; for example, rows
    // "12" and "21" give the keys 1 and 2.
    for (const auto& row : cells)
        for (std::int32_t v : row)
            if (v != EMPTY && std::find(keys.begin(), keys.end(), v) == keys.end())
                keys.push_back(v);
    return keys;
}

std::optional<LevelText> decodeLevelText(std::string_view source,
                                         std::span<const std::uint8_t> bytes, std::string& error) {
    error.clear();
    if (endsLinesWithCrAlone(bytes)) {
        error = at(source, 1) + "the lines end with CR alone; level lines end with CR LF";
        return std::nullopt;
    }
    const std::vector<TextLine> lines = splitLines(bytes);

    LevelText level;
    level.source = std::string(source);
    // The kind is settled over the whole text first: a "*" in any row makes
    // it monochrome.
    level.isColor = std::none_of(lines.begin(), lines.end(), [](const TextLine& l) {
        return !isHeader(l.text) && l.text.find('*') != std::string::npos;
    });

    std::int32_t lastLine = 1; // an empty text still has its first line
    bool anyPicture = false;
    for (const TextLine& line : lines) {
        lastLine = line.number;
        if (isHeader(line.text)) {
            readHeader(line.text, level);
            continue;
        }
        // The check fires when one more row arrives after MAX_ROWS, so the error names the first
        // extra line. Header lines never count as rows.
        if (static_cast<std::int32_t>(level.cells.size()) == LevelText::MAX_ROWS) {
            error = at(source, line.number) + "more than " + std::to_string(LevelText::MAX_ROWS) +
                    " rows; the board holds at most " + std::to_string(LevelText::MAX_ROWS);
            return std::nullopt;
        }
        if (static_cast<std::int32_t>(line.text.size()) > LevelText::MAX_COLS) {
            error = at(source, line.number) + "row of " + std::to_string(line.text.size()) +
                    " cells; the board holds at most " + std::to_string(LevelText::MAX_COLS);
            return std::nullopt;
        }
        // A blank line still adds a row, so an empty line, even the last one, counts toward the
        // height and the row limit.
        std::vector<std::int32_t> row;
        row.reserve(line.text.size());
        for (std::size_t x = 0; x < line.text.size(); ++x) {
            const auto c = static_cast<std::uint8_t>(line.text[x]);
            std::int32_t value = LevelText::EMPTY;
            if (c != ' ') {
                // In a monochrome level every non-space character, digits included, goes to the
                // single layer.
                if (!level.isColor) {
                    value = LevelText::MONO_LAYER;
                } else {
                    // The value is the character's code minus '0', so '3' gives 3; a character
                    // below '0' comes out negative and is refused.
                    value = static_cast<std::int32_t>(c) - '0';
                    if (value < 0 || value > LevelText::MAX_COLOR) {
                        error = at(source, line.number) + "column " + std::to_string(x + 1) +
                                " holds " + describeCharacter(c) +
                                ", which is no colour (colours are \"0\" to \"l\")";
                        return std::nullopt;
                    }
                }
                anyPicture = true;
            }
            row.push_back(value);
        }
        level.cells.push_back(std::move(row));
    }
    if (!anyPicture) {
        error = at(source, lastLine) + "the level ends without a single picture cell";
        return std::nullopt;
    }

    level.height = static_cast<std::int32_t>(level.cells.size());
    for (const auto& row : level.cells)
        level.width = std::max(level.width, static_cast<std::int32_t>(row.size()));
    // Width is the length of the longest row. Shorter rows are padded with EMPTY on the right, so
    // every row ends up that long.
    for (auto& row : level.cells)
        row.resize(level.width, LevelText::EMPTY);
    return level;
}

std::string levelFileName(std::int32_t level) {
    char name[32];
    // %04d sets only a minimum width: 12 gives "levels/0012" and 12345 gives "levels/12345". A
    // level of 0 or less falls back to level 1.
    std::snprintf(name, sizeof name, "levels/%04d", level > 0 ? static_cast<int>(level) : 1);
    return name;
}

namespace {

std::optional<LevelText> decodeAndReport(const std::string& source,
                                         std::span<const std::uint8_t> bytes) {
    std::string error;
    auto level = decodeLevelText(source, bytes, error);
    if (!level) platform::printLine(error);
    return level;
}

} // namespace

std::optional<LevelText> loadLevelFile(const std::string& path) {
    const std::int64_t size = platform::fileSize(path);
    // A negative size is taken to mean the file is missing.
    if (size < 0) {
        platform::printLine(path + ": no such level text");
        return std::nullopt;
    }
    // Files larger than 64 KiB are refused before any byte is read.
    if (size > MAX_LEVEL_FILE_BYTES) {
        platform::printLine(path + ": " + std::to_string(size) +
                            " bytes is far too large for a level text");
        return std::nullopt;
    }
    const auto bytes = platform::readFileBytes(path);
    if (!bytes) {
        platform::printLine(path + ": cannot be read");
        return std::nullopt;
    }
    return decodeAndReport(path, *bytes);
}

std::optional<LevelText> loadLevelText(std::int32_t level) {
    const std::string name = levelFileName(level);
    const auto embedded = platform::findEmbedded(std::string(platform::kIncbinPrefix) + name);
    // An empty embedded entry counts as absent, so the file on disk is tried under the same name.
    if (!embedded.empty()) return decodeAndReport(name, embedded);
    return loadLevelFile(name);
}
