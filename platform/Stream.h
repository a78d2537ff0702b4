#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform {

// A little-endian byte stream over an in-memory copy of a file.
//
// Opened for reading, it holds the file's bytes ("incbin::" paths are
// embedded files). Opened for reading and writing, it starts with the old
// file's bytes (or none) and nothing reaches the disk until commit(), which
// writes a fresh temporary file in the same folder, syncs it and renames it
// over the old one: a crash at any moment leaves the old file or the new
// one, never a mix. Saving never follows a link and never replaces
// something it could not read (a folder, a pipe, an unreadable file).
//
// Reading past the end never reads outside the buffer: the missing bytes
// read as 0 and failed() becomes true.
class Stream {
public:
    // nullptr when the file does not exist or cannot be read.
    static std::unique_ptr<Stream> openRead(const std::string& path);
    // Reading and writing without truncation; a missing file starts empty.
    // nullptr for "incbin::" paths (embedded files are read-only) and, with a
    // line on standard output, when something at the path is not a readable
    // regular file of at most kMaxOwnFileBytes.
    static std::unique_ptr<Stream> openReadWrite(const std::string& path);
    // A stream over bytes in memory (no file behind it).
    static std::unique_ptr<Stream> fromBytes(std::vector<std::uint8_t> bytes);

    std::int32_t readInt();
    float readFloat();
    std::uint8_t readByte();
    // Reads up to (not including) the next LF; a CR before it is dropped.
    std::string readLine();
    // Copies `count` bytes (fewer at the end, which sets failed()).
    std::vector<std::uint8_t> readBytes(std::size_t count);

    void writeInt(std::int32_t value);
    void writeFloat(float value);
    void writeByte(std::uint8_t value);
    // Writes the text followed by CR LF.
    void writeLine(const std::string& text);
    void writeBytes(std::span<const std::uint8_t> bytes);
    // Drops every byte from the current position on (for a file that is
    // rewritten from scratch rather than overwritten in place).
    void truncate();

    std::int64_t pos() const { return _pos; }
    void seek(std::int64_t position);
    std::int64_t size() const { return static_cast<std::int64_t>(_bytes.size()); }
    bool eof() const { return _pos >= size(); }
    std::int64_t remaining() const { return eof() ? 0 : size() - _pos; }
    bool failed() const { return _failed; }

    const std::vector<std::uint8_t>& bytes() const { return _bytes; }
    const std::string& path() const { return _path; }

    // Writes the buffer to its file atomically (see above). False, with a
    // line on standard output, when it cannot; the old file is then intact.
    bool commit();
    // The temporary files of commit() are named <file> + kTempMark + six
    // random characters; one left by a killed process is stale.
    static const char* const kTempMark;

    // Test seam: when set, commit() stops after writing this many bytes of
    // the temporary file, as if the process died there.
    static void simulateCrashAfter(std::int64_t bytes);

private:
    Stream() = default;
    bool take(std::size_t count);

    std::string _path;
    std::vector<std::uint8_t> _bytes;
    std::int64_t _pos = 0;
    bool _failed = false;
    bool _writable = false;
};

} // namespace platform
