/*
 * Wraps std::filesystem and POSIX calls for the game's file access, using error_code overloads so
 * that failures come back as return values. fileExists, fileSize and readFileBytes serve
 * "incbin::" paths from the embedded table. readRegularFile opens the path first and then checks
 * the open descriptor, so its kind and size checks apply to the file actually read. userDataPath
 * uses the folder set by setDataFolderOverride ahead of the environment.
 */
#include "platform/Files.h"

#include "platform/Embedded.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace platform {

namespace {

// Empty when there is no override; otherwise it ends with '/'.
std::string g_override;

std::string withSlash(std::string path) {
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

} // namespace

void setDataFolderOverride(const std::string& folder) {
    g_override = folder.empty() ? std::string() : withSlash(folder);
}

std::string userDataPath(const std::string& maker, const std::string& product) {
    std::string path;
    if (!g_override.empty()) {
        // The override is the final folder itself.
        createFolders(g_override);
        return g_override;
    }
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // Only an absolute XDG_DATA_HOME is used; a relative or empty one falls back to HOME.
    if (xdg && *xdg == '/') {
        path = withSlash(xdg);
    } else if (home && *home) {
        path = withSlash(home) + ".local/share/";
    } else {
        // This relative fallback is returned without creating the folder.
        return "./AppData/";
    }
    // For example, HOME=/home/u with maker "M" and product "P" gives "/home/u/.local/share/M/P/".
    if (!maker.empty()) path += maker + "/";
    if (!product.empty()) path += product + "/";
    createFolders(path);
    return path;
}

bool createFolders(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    // create_directories reports false for a folder that already exists, so the result is whether
    // a folder now stands at the path.
    return fs::is_directory(path, ec);
}

bool fileExists(const std::string& path) {
    if (isIncbinPath(path)) return findEmbedded(path).data() != nullptr;
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

std::int64_t fileSize(const std::string& path) {
    if (isIncbinPath(path)) {
        auto bytes = findEmbedded(path);
        return bytes.data() ? static_cast<std::int64_t>(bytes.size()) : -1;
    }
    std::error_code ec;
    auto size = fs::file_size(path, ec);
    return ec ? -1 : static_cast<std::int64_t>(size);
}

bool deleteFile(const std::string& path) {
    std::error_code ec;
    return fs::remove(path, ec);
}

bool renameFile(const std::string& from, const std::string& to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    return !ec;
}

std::vector<std::string> listFolder(const std::string& path) {
    std::vector<std::string> names;
    std::error_code ec;
    // The loop stops at the first error and keeps the names already gathered; a missing folder
    // yields an empty list.
    for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().string());
    // Directory order is unspecified, hence the sort.
    std::sort(names.begin(), names.end());
    return names;
}

bool pathTaken(const std::string& path) {
    struct stat info {};
    // lstat does not follow links, so a dangling link still counts as taken.
    return ::lstat(path.c_str(), &info) == 0;
}

namespace {

std::string kindProblem(mode_t mode) {
    if (S_ISDIR(mode)) return "it is a folder";
    if (S_ISFIFO(mode)) return "it is a pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device";
    if (S_ISSOCK(mode)) return "it is a socket";
    return "it is not a regular file";
}

std::string tooLarge(std::int64_t max_bytes) {
    return "it is larger than the " + std::to_string(max_bytes) + " bytes such a file may hold";
}

// Closes the descriptor when the read is over, however it ends.
class OpenFile {
public:
    explicit OpenFile(int fd) : _fd(fd) {}
    ~OpenFile() {
        if (_fd >= 0) ::close(_fd);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int fd() const { return _fd; }

private:
    int _fd;
};

} // namespace

FileRead readRegularFile(const std::string& path, std::int64_t max_bytes, bool follow_links) {
    FileRead result;
    // Non-blocking: opening a pipe must not wait for a writer.
    int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    // With O_NOFOLLOW a link as the last path component makes open fail with ELOOP, which is
    // reported below.
    if (!follow_links) flags |= O_NOFOLLOW;
    OpenFile file(::open(path.c_str(), flags));
    if (file.fd() < 0) {
        const int error = errno;
        struct stat info {};
        // ENOENT can also come from a dangling link; lstat tells the two apart, and only an empty
        // path counts as missing.
        if (error == ENOENT && ::lstat(path.c_str(), &info) != 0) {
            result.missing = true;
        } else if (error == ELOOP && !follow_links) {
            result.problem = "it is a link, and links are not followed";
        } else {
            result.problem = std::strerror(error);
        }
        return result;
    }
    struct stat info {};
    // fstat checks the opened descriptor, not the path, so the checks cannot be fooled by the path
    // being replaced after the open.
    if (::fstat(file.fd(), &info) != 0) {
        result.problem = std::strerror(errno);
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.problem = kindProblem(info.st_mode);
        return result;
    }
    if (info.st_size > max_bytes) {
        result.problem = tooLarge(max_bytes);
        return result;
    }
    // The size may change while the file is read: read until the end, but
    // never past the limit.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(info.st_size));
    std::size_t done = 0;
    for (;;) {
        if (done == bytes.size()) {
            // One byte past the limit is enough to prove the file too large. For example, with max
            // 100 KiB and a file that grows, the buffer grows in 64 KiB steps capped at 100 KiB +
            // 1.
            if (static_cast<std::int64_t>(bytes.size()) >= max_bytes + 1) break;
            bytes.resize(std::min<std::size_t>(bytes.size() + 65536,
                                               static_cast<std::size_t>(max_bytes) + 1));
        }
        const ssize_t n = ::read(file.fd(), bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            result.problem = std::strerror(errno);
            return result;
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    // The file grew past the limit while it was being read.
    if (static_cast<std::int64_t>(done) > max_bytes) {
        result.problem = tooLarge(max_bytes);
        return result;
    }
    // This trims the growth that the read did not fill.
    bytes.resize(done);
    result.bytes = std::move(bytes);
    return result;
}

std::optional<std::vector<std::uint8_t>> readFileBytes(const std::string& path) {
    if (isIncbinPath(path)) {
        auto bytes = findEmbedded(path);
        if (!bytes.data()) return std::nullopt;
        return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
    }
    // The reason for a failure is dropped here; only the bytes or nullopt remain.
    return readRegularFile(path, kMaxReadBytes, true).bytes;
}

} // namespace platform
