#include "platform/Files.h"

#include "platform/Embedded.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace fs = std::filesystem;

namespace platform {

namespace {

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
    if (xdg && *xdg == '/') {
        path = withSlash(xdg);
    } else if (home && *home) {
        path = withSlash(home) + ".local/share/";
    } else {
        return "./AppData/";
    }
    if (!maker.empty()) path += maker + "/";
    if (!product.empty()) path += product + "/";
    createFolders(path);
    return path;
}

bool createFolders(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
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
    for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::vector<std::uint8_t>> readFileBytes(const std::string& path) {
    if (isIncbinPath(path)) {
        auto bytes = findEmbedded(path);
        if (!bytes.data()) return std::nullopt;
        return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in),
                                     std::istreambuf_iterator<char>());
}

} // namespace platform
