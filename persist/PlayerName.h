#pragma once

#include <optional>
#include <string>
#include <string_view>

// Player names become file names ("<name>.hgp" in the data folder) and are
// listed in the settings file, so a name is accepted only when it can do
// both safely and come back unchanged:
//   - not empty and at most MAX_PLAYER_NAME_BYTES bytes of valid UTF-8;
//   - no control characters (C0, DEL, C1) and no U+FFFD;
//   - no path or file-name specials: / \ : * ? " < > |
//   - no "=" (the settings file would cut the name there);
//   - no leading "." (covers "." and "..": no hidden files, no way up);
//   - no white space at either end (the settings file trims it away).
// The file name is the name's own UTF-8 bytes, letters of every script
// included: file names here are byte strings, so each valid name has exactly
// one file and names saved by older versions keep theirs.
namespace player_name {

constexpr std::size_t MAX_PLAYER_NAME_BYTES = 64;

// Why `name` cannot be a player name, or nothing when it can.
std::optional<std::string> problem(std::string_view name);

inline bool isValid(std::string_view name) {
    return !problem(name).has_value();
}

// True when the two names differ at most in letter case, in any script
// ("ZOË" and "zoë", "Łukasz" and "łukasz", "ЁЖ" and "ёж"), or in how a
// letter is spelled in code points (composed "ë" or "e" with a combining
// diaeresis).
bool sameIgnoringCase(std::string_view a, std::string_view b);

} // namespace player_name
