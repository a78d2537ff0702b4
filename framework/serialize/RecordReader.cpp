/*
 * Bounds-checked reads for one binary record. Each read asks available first, and once that check
 * fails _ok stays false, so every later read of the record returns 0 or "" without moving the
 * stream.
 */
#include "framework/serialize/RecordReader.h"

bool RecordReader::available(std::int64_t count) {
    if (_ok && count >= 0 && count <= _stream.remaining()) return true;
    _ok = false;
    _stream.seek(_stream.size());
    return false;
}

std::int32_t RecordReader::readInt() {
    return available(4) ? _stream.readInt() : 0;
}

float RecordReader::readFloat() {
    return available(4) ? _stream.readFloat() : 0.0f;
}

std::uint8_t RecordReader::readByte() {
    return available(1) ? _stream.readByte() : 0;
}

std::int32_t RecordReader::readCount(std::int64_t bytes_per_item) {
    const std::int32_t count = readInt();
    if (!_ok) return 0;
    // The product is taken in 64 bits, so a count near the int32 maximum times 4 cannot overflow;
    // a count of 3 at 4 bytes each needs 12 bytes left.
    if (count < 0 || !available(static_cast<std::int64_t>(count) * bytes_per_item)) {
        _ok = false;
        _stream.seek(_stream.size());
        return 0;
    }
    return count;
}

std::string RecordReader::readText(std::int32_t count) {
    if (!available(count)) return {};
    const auto bytes = _stream.readBytes(static_cast<std::size_t>(count));
    return std::string(bytes.begin(), bytes.end());
}

void RecordReader::skip(std::int64_t count) {
    if (available(count)) _stream.seek(_stream.pos() + count);
}
