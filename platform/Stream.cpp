/*
 * Keeps a whole file in a byte vector with one cursor, so reads and writes are little-endian
 * operations on memory and only commit() touches the disk. Reads check bounds through take(),
 * which on a shortfall sets the failure flag and parks the cursor at the end, while writes grow
 * the vector as needed. commit() writes the buffer to a fresh temporary file, syncs it, renames it
 * over the path and then syncs the folder. A process-wide crash limit, set by simulateCrashAfter,
 * is shared by writeAll and commit and stays in force until it is set to a negative value again.
 */
#include "platform/Stream.h"

#include "platform/Embedded.h"
#include "platform/Files.h"
#include "platform/System.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Negative means no simulated crash; otherwise it is the number of bytes commit() writes before
// stopping.
std::int64_t g_crash_after = -1;

// Writes all bytes to a file descriptor, stopping early when a simulated
// crash is armed.
bool writeAll(int fd, const std::uint8_t* data, std::size_t size) {
    // With the limit at 10 and 64 bytes to write, only 10 are written and false is returned; a
    // limit at or above the size writes everything.
    std::size_t limit = size;
    if (g_crash_after >= 0 && static_cast<std::size_t>(g_crash_after) < size) limit = g_crash_after;
    std::size_t done = 0;
    while (done < limit) {
        ssize_t n = ::write(fd, data + done, limit - done);
        // A write that returns zero or an error ends the loop as a failure instead of retrying
        // forever.
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return limit == size;
}

} // namespace

std::unique_ptr<Stream> Stream::openRead(const std::string& path) {
    std::unique_ptr<Stream> s(new Stream);
    s->_path = path;
    if (isIncbinPath(path)) {
        auto bytes = findEmbedded(path);
        // An embedded path with no match gives a null data pointer and so no stream.
        if (!bytes.data()) return nullptr;
        s->_bytes.assign(bytes.begin(), bytes.end());
        return s;
    }
    auto bytes = readFileBytes(path);
    if (!bytes) return nullptr;
    s->_bytes = std::move(*bytes);
    return s;
}

std::unique_ptr<Stream> Stream::openReadWrite(const std::string& path) {
    if (isIncbinPath(path) || path.empty()) return nullptr;
    // What is replaced must have been read: a folder, pipe, link or
    // unreadable file at the path is left alone.
    FileRead old = readRegularFile(path, kMaxOwnFileBytes, false);
    // A file that does not exist is accepted and starts an empty buffer; any other read problem
    // refuses the stream.
    if (!old.bytes && !old.missing) {
        printLine("Can't write \"" + path + "\": " + old.problem + "; it is left as it is.");
        return nullptr;
    }
    std::unique_ptr<Stream> s(new Stream);
    s->_path = path;
    s->_writable = true;
    if (old.bytes) s->_bytes = std::move(*old.bytes); // a missing file starts empty
    return s;
}

std::unique_ptr<Stream> Stream::fromBytes(std::vector<std::uint8_t> bytes) {
    std::unique_ptr<Stream> s(new Stream);
    s->_bytes = std::move(bytes);
    return s;
}

bool Stream::take(std::size_t count) {
    // The cursor is moved to the end on failure, so every later read also fails and returns 0.
    if (_pos < 0 || _pos + static_cast<std::int64_t>(count) > size()) {
        _failed = true;
        _pos = size();
        return false;
    }
    return true;
}

std::int32_t Stream::readInt() {
    if (!take(4)) return 0;
    std::uint32_t v = 0;
    // Bytes are combined from the highest address down, so 01 02 03 04 in the buffer reads as
    // 0x04030201.
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | _bytes[_pos + i];
    _pos += 4;
    return static_cast<std::int32_t>(v);
}

float Stream::readFloat() {
    return std::bit_cast<float>(readInt());
}

std::uint8_t Stream::readByte() {
    if (!take(1)) return 0;
    return _bytes[_pos++];
}

std::string Stream::readLine() {
    std::string line;
    // Reading at the end counts as a failure even though an empty string is returned, which tells
    // a last empty line apart from running out of data.
    if (eof()) {
        _failed = true;
        return line;
    }
    while (_pos < size()) {
        char c = static_cast<char>(_bytes[_pos++]);
        if (c == '\n') break;
        line += c;
    }
    // Only one trailing CR is removed, so LF and CR LF line ends read the same.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

std::vector<std::uint8_t> Stream::readBytes(std::size_t count) {
    std::size_t available = static_cast<std::size_t>(remaining());
    // A short read returns what is left and sets failed(); the cursor ends at the end of the
    // buffer.
    if (count > available) {
        _failed = true;
        count = available;
    }
    std::vector<std::uint8_t> out(_bytes.begin() + _pos, _bytes.begin() + _pos + count);
    _pos += static_cast<std::int64_t>(count);
    return out;
}

void Stream::writeBytes(std::span<const std::uint8_t> bytes) {
    if (_pos < 0) _pos = 0;
    std::size_t end = static_cast<std::size_t>(_pos) + bytes.size();
    // Writing past the end grows the buffer, and a gap left by seeking beyond the end reads back
    // as zero bytes.
    if (end > _bytes.size()) _bytes.resize(end);
    std::memcpy(_bytes.data() + _pos, bytes.data(), bytes.size());
    _pos = static_cast<std::int64_t>(end);
}

void Stream::writeInt(std::int32_t value) {
    auto v = static_cast<std::uint32_t>(value);
    // Lowest byte first, the same order readInt expects.
    const std::uint8_t b[4] = {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
                               static_cast<std::uint8_t>(v >> 16),
                               static_cast<std::uint8_t>(v >> 24)};
    writeBytes(b);
}

void Stream::writeFloat(float value) {
    writeInt(std::bit_cast<std::int32_t>(value));
}

void Stream::writeByte(std::uint8_t value) {
    writeBytes({&value, 1});
}

void Stream::writeLine(const std::string& text) {
    writeBytes({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    const std::uint8_t crlf[2] = {'\r', '\n'};
    writeBytes(crlf);
}

void Stream::truncate() {
    // Nothing changes when the cursor is at or past the end.
    if (_pos < size()) _bytes.resize(static_cast<std::size_t>(std::max<std::int64_t>(_pos, 0)));
}

void Stream::seek(std::int64_t position) {
    // Positions beyond the end are kept as given: a later read then fails, while a later write
    // grows the buffer.
    if (position < 0) position = 0;
    _pos = position;
}

void Stream::simulateCrashAfter(std::int64_t bytes) {
    g_crash_after = bytes;
}

namespace {

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
}

// Makes a finished rename survive a power cut.
void syncFolder(const std::string& path) {
    // O_DIRECTORY makes the open fail when the folder part is not a folder, and then no sync is
    // attempted.
    const int fd = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

const char* const Stream::kTempMark = ".tmp.";

bool Stream::commit() {
    if (!_writable) return false;
    // A new file of a name nobody could have foreseen, created by this call
    // alone (never an existing file or a link planted under that name).
    std::string tmp = _path + kTempMark + "XXXXXX";
    // mkostemp replaces the six X characters in place and creates the file exclusively, returning
    // an open descriptor.
    int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0) {
        printLine("Can't write \"" + _path + "\": " + std::strerror(errno));
        return false;
    }
    bool ok = writeAll(fd, _bytes.data(), _bytes.size());
    // Whenever a crash limit is set, commit returns false after the partial write, even when the
    // limit covered every byte.
    if (g_crash_after >= 0) {
        // The simulated crash leaves the half-written temporary file behind,
        // exactly as a dead process would, and never reaches the rename.
        ::close(fd);
        return false;
    }
    ok = ok && ::fsync(fd) == 0;
    // The close is attempted even after an earlier failure, so the descriptor is closed on every
    // path, and its own error also counts.
    ok = (::close(fd) == 0) && ok;
    // The rename replaces whatever name is at the path, never what a link
    // there points to.
    if (ok) ok = std::rename(tmp.c_str(), _path.c_str()) == 0;
    if (ok) syncFolder(_path);
    // On any failure the temporary file is removed, and the old file at the path is left as it
    // was.
    if (!ok) {
        printLine("Can't write \"" + _path + "\": " + std::strerror(errno));
        std::remove(tmp.c_str());
    }
    return ok;
}

} // namespace platform
