/*
 * Turns the bytes of a .non file into a NonPuzzle, or into the first ImportProblem found.
 * readNonFile refuses oversized input, drops a leading byte order mark, splits the text into
 * numbered lines and checks every line's characters before any key is read. Reader then walks the
 * lines once through the shared cursor _next. readLine handles each key, while the clue and goal
 * sections pull their own lines forward through that cursor, so those lines are never read again
 * as keys. A problem is thrown as Stop from wherever it is found and caught in readNonFile, so
 * reading ends at the first one.
 */
#include "puzzle/freeplay/NonFile.h"

#include "puzzle/LevelText.h"

#include <algorithm>
#include <string_view>

namespace {

using Kind = ImportProblem::Kind;

// The reader stops at the first problem; this carries it out of the
// nested reading functions.
struct Stop {
    ImportProblem problem;
};

// Never returns: it unwinds every nested reader call up to the catch in readNonFile.
[[noreturn]] void fail(Kind kind, std::int32_t line, const std::string& what) {
    throw Stop{ImportProblem::at(kind, line, what)};
}

struct TextLine {
    std::int32_t number; // counted from 1
    std::string_view text;
};

// Lines end with LF, CR LF or CR alone; a line end after the last line opens
// no new line.
std::vector<TextLine> splitLines(std::string_view text) {
    std::vector<TextLine> lines;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '\n' || text[i] == '\r') {
            lines.push_back(
                {static_cast<std::int32_t>(lines.size()) + 1, text.substr(start, i - start)});
            // A CR followed directly by an LF is one line end, so the LF is skipped here and does
            // not open an empty line.
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            start = ++i;
        } else {
            ++i;
        }
    }
    // Text after the last line end is the last line; when the text ends with a line end, start
    // equals the size and nothing is added.
    if (start < text.size())
        lines.push_back({static_cast<std::int32_t>(lines.size()) + 1, text.substr(start)});
    return lines;
}

// Runs on every line before any parsing, so a control byte anywhere, even in a comment or an
// ignored key, refuses the file. Tab is the only byte below 0x20 let through, since isSpace treats
// it as spacing.
void checkCharacters(const TextLine& line) {
    if (line.text.size() > NonFileLimits::MAX_LINE_BYTES)
        fail(Kind::Malformed, line.number,
             "longer than " + std::to_string(NonFileLimits::MAX_LINE_BYTES) + " characters");
    for (char c : line.text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && byte != '\t') || byte == 0x7F)
            fail(Kind::Malformed, line.number,
                 "holds the control character " + std::to_string(byte) +
                     ", which no text line holds");
    }
}

bool isSpace(char c) {
    return c == ' ' || c == '\t';
}

// Only spaces and tabs are removed; these are the same two characters that separate keys, values
// and clue numbers.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// ASCII letters only, so "Width" and "WIDTH" match the key "width" and other bytes are kept as
// they are.
std::string lowered(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// The start of a piece of the file, in quotes, for a message.
std::string quoted(std::string_view text) {
    std::string out = "\"";
    // At most 24 bytes are shown, followed by "..." when the text is cut, so a long line cannot
    // flood the message.
    out += text.substr(0, 24);
    if (text.size() > 24) out += "...";
    out += '"';
    return out;
}

// Quotes are removed only as a pair at both ends; a lone quote stays part of the value.
std::string_view unquoted(std::string_view value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        return value.substr(1, value.size() - 2);
    return value;
}

// A number of at most MAX_DIGITS digits; anything else stops the reader.
std::int32_t readNumber(std::string_view token, std::int32_t line, const char* what) {
    // Only plain digits pass: a sign, a space or an empty token fails. The digit count is checked
    // before converting, so the sum cannot overflow: six digits give at most 999999.
    if (token.empty() || !std::all_of(token.begin(), token.end(), isDigit))
        fail(Kind::Malformed, line, quoted(token) + " is not " + what);
    if (token.size() > NonFileLimits::MAX_DIGITS)
        fail(Kind::Malformed, line,
             "the number " + std::string(token.substr(0, 24)) + (token.size() > 24 ? "..." : "") +
                 " is far too large for " + what);
    std::int32_t value = 0;
    for (char c : token)
        value = value * 10 + (c - '0');
    return value;
}

// "3,1,2", "3 1 2", "0" or nothing.
std::vector<std::int32_t> readClue(std::string_view text, std::int32_t line) {
    std::vector<std::int32_t> groups;
    // A 0 is not stored as a group, so this remembers that one was seen. Example: "3, 1 2" gives
    // {3,1,2}; "0" or "" gives {}; "0,2" fails.
    bool zero = false;
    std::size_t i = 0;
    while (i < text.size()) {
        if (isSpace(text[i]) || text[i] == ',') {
            ++i;
            continue;
        }
        std::size_t end = i;
        // A token runs to the next space, tab or comma, so "3,,1" reads the same as "3,1".
        while (end < text.size() && !isSpace(text[end]) && text[end] != ',')
            ++end;
        const std::int32_t value = readNumber(text.substr(i, end - i), line, "a clue number");
        if (value == 0)
            zero = true;
        else
            groups.push_back(value);
        i = end;
    }
    if (zero && !groups.empty())
        fail(Kind::Malformed, line, "a 0 among other clue numbers (0 stands alone)");
    return groups;
}

// A goal may be spaced out ("0110 1001") to show its rows.
std::string withoutSpaces(std::string_view text) {
    std::string out;
    for (char c : text)
        if (!isSpace(c)) out += c;
    return out;
}

bool isComment(std::string_view text) {
    return !text.empty() && text.front() == '#';
}

class Reader {
public:
    // Takes the whole line list; read() then consumes it once, moving the puzzle out at the end.
    explicit Reader(std::vector<TextLine> lines) : _lines(std::move(lines)) {}

    NonPuzzle read() {
        while (_next < _lines.size()) {
            const TextLine& line = _lines[_next++];
            readLine(line);
        }
        finish();
        return std::move(_puzzle);
    }

private:
    // The key is everything up to the first space or tab, lowered; the value is the trimmed rest.
    // Example: "Title  \"Cat\"" gives the key "title" and the value "\"Cat\"".
    void readLine(const TextLine& line) {
        const std::string_view text = trimmed(line.text);
        if (text.empty() || isComment(text)) return;
        std::size_t keyEnd = 0;
        while (keyEnd < text.size() && !isSpace(text[keyEnd]))
            ++keyEnd;
        const std::string key = lowered(text.substr(0, keyEnd));
        const std::string_view value = trimmed(text.substr(keyEnd));

        if (key == "width") {
            readSize(_puzzle.width, _widthLine, line.number, value, "width");
        } else if (key == "height") {
            readSize(_puzzle.height, _heightLine, line.number, value, "height");
        } else if (key == "rows") {
            readClues(_puzzle.rows, _puzzle.height, _heightLine, "height", line.number, "rows",
                      "row");
        } else if (key == "columns") {
            readClues(_puzzle.columns, _puzzle.width, _widthLine, "width", line.number, "columns",
                      "column");
        } else if (key == "goal") {
            readGoal(line.number, value);
        } else if (key == "title") {
            _puzzle.title = std::string(unquoted(value));
        } else if (key == "by") {
            _puzzle.author = std::string(unquoted(value));
        } else if (key == "copyright") {
            _puzzle.copyright = std::string(unquoted(value));
        } else if (key == "catalogue") {
            _puzzle.catalogue = std::string(unquoted(value));
        } else if (isDigit(key.front())) {
            fail(Kind::Malformed, line.number,
                 "a clue line outside \"rows\" and \"columns\" (more clue lines than the grid "
                 "has lines?)");
        }
        // Any other key belongs to another program: ignored.
    }

    void readSize(std::int32_t& size, std::int32_t& sizeLine, std::int32_t line,
                  std::string_view value, const char* key) {
        // A second line for the same side is refused, with a message that names the line of the
        // first.
        if (sizeLine > 0)
            fail(Kind::Malformed, line,
                 std::string("a second \"") + key + "\" (the first is on line " +
                     std::to_string(sizeLine) + ")");
        // Accepts 0 to 999999; the allowed range is judged by checkSize.
        size = readNumber(value, line, "a number of cells");
        sizeLine = line;
        // One side alone is judged when a section needs it: then "21 x 16"
        // can be named whole.
        if (_widthLine > 0 && _heightLine > 0) checkSize(line);
    }

    // Checks the grid size known so far: both sides once both are read, else
    // the one that is.
    void checkSize(std::int32_t line) const {
        // Example: "width 0" followed by "columns" before any height fails here with "a grid of 0
        // columns has no cell to fill".
        const std::int32_t w = _puzzle.width;
        const std::int32_t h = _puzzle.height;
        const std::string board =
            std::to_string(LevelText::MAX_COLS) + " x " + std::to_string(LevelText::MAX_ROWS);
        if (_widthLine > 0 && _heightLine > 0) {
            const std::string grid = std::to_string(w) + " x " + std::to_string(h);
            if (w < 1 || h < 1)
                fail(Kind::WrongSize, line, "a grid of " + grid + " cells has no cell to fill");
            if (w > LevelText::MAX_COLS || h > LevelText::MAX_ROWS)
                fail(Kind::WrongSize, line,
                     "a grid of " + grid + " cells is larger than the board's " + board);
            return;
        }
        // Callers reach this branch only when one side is known: readClues and readGoal have
        // already required the side they need.
        const bool wide = _widthLine > 0;
        const std::int32_t size = wide ? w : h;
        const std::int32_t most = wide ? LevelText::MAX_COLS : LevelText::MAX_ROWS;
        const std::string what = wide ? " columns" : " rows";
        if (size < 1) fail(Kind::WrongSize, line, "a grid of 0" + what + " has no cell to fill");
        if (size > most)
            fail(Kind::WrongSize, line,
                 "a grid of " + std::to_string(size) + what + " is larger than the board's " +
                     board);
    }

    // The next line that is not a comment, or nullptr at the end of the text.
    const TextLine* nextContentLine() {
        // Comment lines are skipped, but blank lines are not: a blank line is returned, so it
        // counts as an empty clue or as a goal row.
        while (_next < _lines.size()) {
            const TextLine& line = _lines[_next++];
            if (!isComment(trimmed(line.text))) return &line;
        }
        return nullptr;
    }

    void readClues(std::vector<NonPuzzle::Clue>& clues, std::int32_t count, std::int32_t countLine,
                   const char* countKey, std::int32_t line, const char* section, const char* one) {
        // The size line gives the number of clue lines, so it has to be read first.
        if (countLine == 0)
            fail(Kind::Malformed, line,
                 std::string("\"") + section + "\" before \"" + countKey +
                     "\", which says how many clue lines follow");
        if (!clues.empty())
            fail(Kind::Malformed, line, std::string("a second \"") + section + "\" section");
        // The size is judged before the loop, so an oversized count fails at once instead of
        // consuming the rest of the file.
        checkSize(line);
        for (std::int32_t i = 0; i < count; ++i) {
            const TextLine* clueLine = nextContentLine();
            if (!clueLine)
                fail(Kind::Malformed, _lines.empty() ? 0 : _lines.back().number,
                     "the file ends after " + std::to_string(i) + " of " + std::to_string(count) +
                         " " + one + " clues");
            const std::string_view text = trimmed(clueLine->text);
            // A clue that does not start with a digit is a key where a clue belongs, for example
            // "columns" after too few row clues.
            if (!text.empty() && !isDigit(text.front()))
                fail(Kind::Malformed, clueLine->number,
                     quoted(text) + " where the clue of " + one + " " + std::to_string(i + 1) +
                         " of " + std::to_string(count) + " belongs");
            clues.push_back({readClue(text, clueLine->number), clueLine->number});
        }
    }

    void readGoal(std::int32_t line, std::string_view value) {
        if (_puzzle.goal)
            fail(Kind::Malformed, line,
                 "a second \"goal\" (the first is on line " + std::to_string(_puzzle.goalLine) +
                     ")");
        // First the goal on the key line itself, quoted or bare, with its spaces dropped.
        std::string goal = withoutSpaces(unquoted(value));
        if (goal.empty()) {
            // The picture on the lines that follow: row by row, or all of it
            // on the first.
            if (_heightLine == 0)
                fail(Kind::Malformed, line,
                     "\"goal\" rows before \"height\", which says how many follow");
            checkSize(line);
            // When the width is not yet known, cells is 0 and exactly `height` content lines are
            // read. Example: for a 5 x 3 grid, cells is 15; if the first line holds
            // "010101111100000", the loop stops at y = 1.
            const std::size_t cells =
                _widthLine > 0 ? static_cast<std::size_t>(_puzzle.width) * _puzzle.height : 0;
            for (std::int32_t y = 0; y < _puzzle.height; ++y) {
                if (cells > 0 && goal.size() >= cells) break;
                const TextLine* row = nextContentLine();
                // The text cannot be empty here, because the "goal" line itself is one of its
                // lines.
                if (!row)
                    fail(Kind::Malformed, _lines.back().number,
                         "the file ends after " + std::to_string(y) + " of " +
                             std::to_string(_puzzle.height) + " goal rows");
                goal += withoutSpaces(unquoted(trimmed(row->text)));
            }
        }
        // Whichever form the goal took, every character must be 0 or 1.
        for (char c : goal)
            if (c != '0' && c != '1')
                fail(Kind::Malformed, line,
                     "the goal holds \"" + std::string(1, c) +
                         "\"; it is made of 0 (empty) and 1 (picture)");
        _puzzle.goal = std::move(goal);
        _puzzle.goalLine = line;
    }

    // Runs after the last line, so missing parts are reported at the last line's number, or at 0
    // for an empty file.
    void finish() {
        const std::int32_t last = _lines.empty() ? 0 : _lines.back().number;
        if (_widthLine == 0) fail(Kind::Malformed, last, "no \"width\" line");
        if (_heightLine == 0) fail(Kind::Malformed, last, "no \"height\" line");
        checkSize(last);
        // A section that was read holds `count` clues and count is at least 1 after checkSize, so
        // an empty list means the section is missing.
        if (_puzzle.rows.empty()) fail(Kind::Malformed, last, "no \"rows\" section");
        if (_puzzle.columns.empty()) fail(Kind::Malformed, last, "no \"columns\" section");
        if (_puzzle.goal) {
            const std::size_t cells = static_cast<std::size_t>(_puzzle.width) * _puzzle.height;
            // Example: a 5 x 3 grid with a 14-character goal fails on the goal's own line.
            if (_puzzle.goal->size() != cells)
                fail(Kind::Malformed, _puzzle.goalLine,
                     "the goal holds " + std::to_string(_puzzle.goal->size()) +
                         " cells; a grid of " + std::to_string(_puzzle.width) + " x " +
                         std::to_string(_puzzle.height) + " has " + std::to_string(cells));
        }
    }

    std::vector<TextLine> _lines;
    // Index of the next line to read; shared by read, readClues and readGoal.
    std::size_t _next = 0;
    NonPuzzle _puzzle;
    // The line of "width", or 0 while none has been read; line numbers start at 1, so 0 is free to
    // mean "not yet".
    std::int32_t _widthLine = 0;
    std::int32_t _heightLine = 0;
};

} // namespace

std::variant<NonPuzzle, ImportProblem> readNonFile(std::span<const std::uint8_t> bytes) {
    // The size is judged before anything is decoded.
    if (bytes.size() > NonFileLimits::MAX_BYTES)
        return ImportProblem::at(Kind::Unreadable, 0,
                                 "it is larger than the " +
                                     std::to_string(NonFileLimits::MAX_BYTES) +
                                     " bytes a puzzle file may hold");
    // The bytes are viewed as characters in place; the lines point into this same buffer.
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3); // a byte order mark
    try {
        std::vector<TextLine> lines = splitLines(text);
        // All lines are checked before Reader starts, so a bad character fails even where the
        // reader would stop earlier.
        for (const TextLine& line : lines)
            checkCharacters(line);
        return Reader(std::move(lines)).read();
    } catch (const Stop& stop) {
        return stop.problem;
    }
}
