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
// Size in bytes, or -1 when missing.
std::int64_t fileSize(const std::string& path);
bool deleteFile(const std::string& path);
bool renameFile(const std::string& from, const std::string& to);
// Names (not paths) of the entries in a folder, sorted; empty when missing.
std::vector<std::string> listFolder(const std::string& path);

// Whole file ("incbin::" paths are embedded files); nullopt when missing.
std::optional<std::vector<std::uint8_t>> readFileBytes(const std::string& path);

} // namespace platform
