#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

class FreePlayProgress;

// The bytes of a free-play record, little-endian:
//   "TTFP", int32 version (1),
//   the last choices: int32 kind, width, height, colours, difficulty,
//   int32 count, then per kind and size solved: int32 kind, width, height, solved,
//   int32 count, then per imported puzzle: int32 key length, the key's bytes, int32 stars.
// Nothing may follow.
struct FreePlayProgressFile {
    static std::vector<std::uint8_t> encode(const FreePlayProgress& progress);
    // Fills `progress` (whose path is kept) from `bytes`; why they are no
    // record, leaving `progress` as it was, when they are not.
    static std::optional<std::string> decode(std::span<const std::uint8_t> bytes,
                                             FreePlayProgress& progress);
};
