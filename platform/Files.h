#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Files and folders. Paths use '/' and folder paths end with '/'.
namespace platform {

// The per-user data folder: $XDG_DATA_HOME (else ~/.local/share), then the
// maker and product sub-folders, created when missing; it ends with '/'.
// Overridden by setDataFolderOverride (the --data-dir option); "./AppData/"
// when no home folder is known.
std::string userDataPath(const std::string& maker, const std::string& product);
void setDataFolderOverride(const std::string& folder);

bool createFolders(const std::string& path);
bool fileExists(const std::string& path);
// Whether anything (a file, folder or link, even a dangling one) has this name.
bool pathTaken(const std::string& path);
// Size in bytes, or -1 when missing.
std::int64_t fileSize(const std::string& path);
bool deleteFile(const std::string& path);
bool renameFile(const std::string& from, const std::string& to);
// Names (not paths) of the entries in a folder, sorted; empty when missing.
std::vector<std::string> listFolder(const std::string& path);

// The largest settings or profile file the game reads, or replaces when it
// saves; anything larger is not one of them.
constexpr std::int64_t kMaxOwnFileBytes = 4 << 20;
// The largest file any loader reads (levels, pictures, sounds, scripts).
constexpr std::int64_t kMaxReadBytes = 256 << 20;

// What reading a file on disk found: its bytes, nothing at the path
// (`missing`), or something that is not read, with the reason
// (`problem`: "it is a folder", "Permission denied", ...).
struct FileRead {
    std::optional<std::vector<std::uint8_t>> bytes;
    bool missing = false;
    std::string problem;
};

// Reads a whole regular file of at most `max_bytes`. Folders, pipes and
// devices are refused without being read (a pipe never blocks the game),
// and so is a symbolic link when `follow_links` is false. Never throws.
FileRead readRegularFile(const std::string& path, std::int64_t max_bytes, bool follow_links);

// Whole file ("incbin::" paths are embedded files); nullopt when missing or
// when it is not a readable regular file of at most kMaxReadBytes.
std::optional<std::vector<std::uint8_t>> readFileBytes(const std::string& path);

} // namespace platform
