/*
 * Turns a PuzzleRequest into a three-part code and reads one back. formatPuzzleCode writes the
 * kind and size, then the colour count (colour codes only) and the difficulty letter, then the
 * seed as six base-32 letters with the most significant first. parsePuzzleCode first upper-cases
 * and trims the input. It then splits the input at exactly two dashes and checks each part in
 * turn, stopping at the first problem with a message from fail. A request within PuzzleRequest's
 * limits, with a seed below SEED_LIMIT, reads back field for field from its own code.
 */
#include "puzzle/generator/PuzzleCode.h"

#include <cctype>
#include <charconv>
#include <string>

namespace {

// Letters that cannot be mistaken for one another when read aloud or copied
// by hand: no I, L, O or U.
constexpr std::string_view SEED_ALPHABET = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
// The alphabet has 32 symbols, so each letter carries exactly 5 bits and six letters hold 30.
constexpr std::size_t SEED_LETTERS = 6;

constexpr std::string_view FORMAT_HINT =
    "a puzzle code looks like C15x10-6H-7KQ2P9 (colour) or M20x15-E-7KQ2P9 (monochrome)";

char difficultyLetter(PuzzleRequest::Difficulty d) {
    switch (d) {
    case PuzzleRequest::Difficulty::Easy:
        return 'E';
    case PuzzleRequest::Difficulty::Hard:
        return 'H';
    default:
        return 'M';
    }
}

std::string upper(std::string_view text) {
    std::string out;
    for (char c : text)
        out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

// A whole decimal number of one or two digits.
bool readNumber(std::string_view text, std::int32_t& out) {
    // Anything empty or longer than two digits is rejected before parsing, so "015" fails;
    // from_chars must also use every character, so "1A" fails too.
    if (text.empty() || text.size() > 2) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Always returns nullopt, so callers can write return fail(...) in one step; every message ends
// with the format hint.
std::optional<PuzzleRequest> fail(std::string& error, const std::string& why) {
    error = "Not a puzzle code: " + why + " (" + std::string(FORMAT_HINT) + ").";
    return std::nullopt;
}

} // namespace

std::string formatPuzzleCode(const PuzzleRequest& r) {
    std::string code(1, r.isColor ? 'C' : 'M');
    code += std::to_string(r.width) + "x" + std::to_string(r.height) + "-";
    if (r.isColor) code += std::to_string(r.colors);
    code += difficultyLetter(r.difficulty);
    code += '-';
    std::string seed(SEED_LETTERS, '0');
    std::uint32_t v = r.seed;
    // Letters are filled from the last one backwards, taking the low 5 bits each time. For
    // example, seed 33 gives index 1, then 1, then zeros, which is "000011".
    for (std::size_t i = SEED_LETTERS; i-- > 0; v >>= 5)
        seed[i] = SEED_ALPHABET[v & 31u];
    return code + seed;
}

std::optional<PuzzleRequest> parsePuzzleCode(std::string_view text, std::string& error) {
    error.clear();
    const std::string code = upper(trimmed(text));
    if (code.empty()) return fail(error, "the code is empty");

    const std::size_t dash1 = code.find('-');
    // dash2 stays npos when there is no first dash, so this single test rejects zero dashes, one
    // dash and more than two.
    const std::size_t dash2 = dash1 == std::string::npos ? dash1 : code.find('-', dash1 + 1);
    if (dash2 == std::string::npos || code.find('-', dash2 + 1) != std::string::npos)
        return fail(error, "it needs three parts joined by \"-\"");
    const std::string_view shape = std::string_view(code).substr(0, dash1);
    const std::string_view choice = std::string_view(code).substr(dash1 + 1, dash2 - dash1 - 1);
    const std::string_view seed = std::string_view(code).substr(dash2 + 1);

    PuzzleRequest r;
    if (shape.empty() || (shape[0] != 'C' && shape[0] != 'M'))
        return fail(error, "it starts with C (colour) or M (monochrome)");
    r.isColor = shape[0] == 'C';

    // The size follows the kind letter, as in "15X10"; the X is upper-case because the whole code
    // was upper-cased.
    const std::string_view size = shape.substr(1);
    const std::size_t x = size.find('X');
    if (x == std::string_view::npos || !readNumber(size.substr(0, x), r.width) ||
        !readNumber(size.substr(x + 1), r.height))
        return fail(error, "the size is written as width x height, like 15x10");
    if (r.width < PuzzleRequest::MIN_WIDTH || r.width > PuzzleRequest::MAX_WIDTH ||
        r.height < PuzzleRequest::MIN_HEIGHT || r.height > PuzzleRequest::MAX_HEIGHT)
        return fail(error, "the size " + std::to_string(r.width) + "x" + std::to_string(r.height) +
                               " is outside 5x5 to 20x15");

    if (choice.empty()) return fail(error, "the difficulty E, M or H is missing");
    // The last letter of the middle part is the difficulty and anything before it is the colour
    // count: "6H" gives 6 colours, Hard, and "12E" gives 12, Easy.
    switch (choice.back()) {
    case 'E':
        r.difficulty = PuzzleRequest::Difficulty::Easy;
        break;
    case 'M':
        r.difficulty = PuzzleRequest::Difficulty::Medium;
        break;
    case 'H':
        r.difficulty = PuzzleRequest::Difficulty::Hard;
        break;
    default:
        return fail(error, "the difficulty is E (easy), M (medium) or H (hard)");
    }
    const std::string_view colors = choice.substr(0, choice.size() - 1);
    if (!r.isColor) {
        // For a monochrome code the middle part must be the letter alone, and colors is set to 1.
        if (!colors.empty()) return fail(error, "a monochrome code names no colours");
        r.colors = 1;
    } else if (!readNumber(colors, r.colors) || r.colors < PuzzleRequest::MIN_COLORS ||
               r.colors > PuzzleRequest::MAX_COLORS) {
        return fail(error, "a colour code names 2 to 12 colours before the difficulty");
    }

    if (seed.size() != SEED_LETTERS)
        return fail(error, "the last part has " + std::to_string(SEED_LETTERS) + " letters");
    r.seed = 0;
    for (char c : seed) {
        const std::size_t digit = SEED_ALPHABET.find(c);
        // A letter or digit outside the alphabet (I, L, O or U) gets a message naming it; any
        // other character gets the general message.
        if (digit == std::string_view::npos && !std::isalnum(static_cast<unsigned char>(c)))
            return fail(error, "the last part holds only 0-9 and A-Z");
        if (digit == std::string_view::npos)
            return fail(error, std::string("the last part cannot hold \"") + c + "\"");
        // Each letter shifts in 5 more bits, so "000011" reads back as (1 << 5) | 1 = 33; six
        // letters fill only 30 bits.
        r.seed = (r.seed << 5) | static_cast<std::uint32_t>(digit);
    }
    return r;
}
