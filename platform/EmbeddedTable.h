#pragma once

// One embedded file: its path relative to the source tree and its bytes.
// The table itself is generated at build time (see cmake/Embed.cmake).
namespace platform {

struct EmbeddedEntry {
    const char* path;
    const unsigned char* begin;
    const unsigned char* end;
};

extern const EmbeddedEntry kEmbeddedEntries[];
extern const int kEmbeddedCount;

} // namespace platform
