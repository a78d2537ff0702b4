#pragma once

#include "platform/Stream.h"

#include <cstdint>
#include <string>

// Reads one binary record without ever reading past the end of the stream.
//
// A read that needs more bytes than are left, or a count that cannot be
// right (negative, or more items than the bytes left could hold), marks the
// record as cut short and moves the stream to its end, so that every later
// record reads as absent too. After that every read returns 0 or "".
class RecordReader {
public:
    explicit RecordReader(platform::Stream& stream) : _stream(stream) {}

    bool ok() const { return _ok; }

    std::int32_t readInt();
    float readFloat();
    std::uint8_t readByte();
    // An int32 count of items that take at least `bytes_per_item` bytes each.
    std::int32_t readCount(std::int64_t bytes_per_item);
    // `count` bytes as a string (one byte per character).
    std::string readText(std::int32_t count);
    void skip(std::int64_t count);

private:
    bool available(std::int64_t count);

    platform::Stream& _stream;
    bool _ok = true;
};
