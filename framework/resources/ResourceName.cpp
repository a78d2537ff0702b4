/*
 * Derives the parts of a resource path that the registry files by, and lists the files of an
 * embedded or on-disk folder. The name functions look only past the last '/' or '\', so dots and
 * '@' in folder names are ignored. The disk walk uses error codes, so a failure ends it without
 * throwing.
 */
#include "framework/resources/ResourceName.h"

#include "platform/Embedded.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <system_error>

// Only the last dot is cut: "a/x.tar.png" gives "x.tar", and ".png" gives an empty name.
std::string_view resourceBaseName(std::string_view path) {
    const auto slash = path.find_last_of("/\\");
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const auto dot = name.rfind('.');
    return dot == std::string_view::npos ? name : name.substr(0, dot);
}

std::string resourceKey(std::string_view path) {
    std::string_view name = resourceBaseName(path);
    // Without '@', find gives npos and the whole base name is kept.
    return std::string(name.substr(0, name.find('@')));
}

std::string resourceExtension(std::string_view path) {
    const auto slash = path.find_last_of("/\\");
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const auto dot = name.rfind('.');
    if (dot == std::string_view::npos) return {};
    std::string extension(name.substr(dot + 1));
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

std::string withExtension(std::string_view path, std::string_view extension) {
    const auto slash = path.find_last_of("/\\");
    // A dot counts only after the last separator: "dir.v2/file" becomes "dir.v2/file.txt", not
    // "dir.txt".
    const auto dot = path.rfind('.');
    const bool hasDot =
        dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash);
    std::string result(hasDot ? path.substr(0, dot) : path);
    result += '.';
    result += extension;
    return result;
}

namespace {

// Reads a positive decimal number at the front of `text` and drops it.
bool takeNumber(std::string_view& text, std::int32_t& value) {
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    // A stop equal to the start means no digits were read. A leading '+' is not parsed, a '-'
    // fails the > 0 test, and too large a number sets error.
    if (error != std::errc() || stop == text.data() || value <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(stop - text.data()));
    return true;
}

bool takeSeparator(std::string_view& text) {
    if (text.empty() || text.front() != 'x') return false;
    text.remove_prefix(1);
    return true;
}

} // namespace

FrameGeometry frameGeometry(std::string_view path) {
    std::string_view name = resourceBaseName(path);
    const auto at = name.find('@');
    FrameGeometry geometry;
    if (at == std::string_view::npos) return geometry;
    std::string_view text = name.substr(at + 1);
    FrameGeometry parsed;
    if (takeNumber(text, parsed.width) && takeSeparator(text) && takeNumber(text, parsed.height) &&
        takeSeparator(text) && takeNumber(text, parsed.count) && text.empty()) {
        parsed.valid = true;
        return parsed;
    }
    return geometry;
}

std::vector<std::string> listResourceFiles(const std::string& folder, bool recursive) {
    std::vector<std::string> files;
    if (platform::isIncbinPath(folder)) {
        std::string prefix(platform::stripIncbin(folder));
        if (!prefix.empty() && prefix.back() != '/') prefix += '/';
        for (const std::string& path : platform::listEmbedded(prefix)) {
            // Without recursion, a path with another '/' after the folder prefix lies in a
            // sub-folder and is left out.
            if (!recursive && path.find('/', prefix.size()) != std::string::npos) continue;
            files.push_back(std::string(platform::kIncbinPrefix) + path);
        }
        return files;
    }
    namespace fs = std::filesystem;
    std::error_code error;
    auto collect = [&](auto iterator) {
        // A folder that cannot be opened yields an end iterator, so the loop does not run; an
        // error while walking stops it and keeps the files found so far.
        for (auto end = decltype(iterator)(); iterator != end; iterator.increment(error)) {
            if (error) break;
            if (iterator->is_regular_file(error))
                files.push_back(iterator->path().generic_string());
        }
    };
    if (recursive)
        collect(fs::recursive_directory_iterator(folder, error));
    else
        collect(fs::directory_iterator(folder, error));
    // Sorting makes the load order, and so which of two disk files with one key is filed last,
    // independent of directory order.
    std::sort(files.begin(), files.end());
    return files;
}
