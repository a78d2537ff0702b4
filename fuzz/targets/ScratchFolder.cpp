/*
 * A scratch folder for the process under the system temp folder, named by process id so that
 * fuzzers running side by side stay apart. It is created on the first get and removed at exit.
 */
#include "fuzz/targets/ScratchFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fuzz_targets {

ScratchFolder& ScratchFolder::get() {
    // A function-local static, built on the first call.
    static ScratchFolder folder;
    return folder;
}

ScratchFolder::ScratchFolder() {
    const auto dir =
        std::filesystem::temp_directory_path() / ("tt2-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    _path = dir.string() + "/";
    // The folder goes with the process, however often it was used.
    static const std::string removed = dir.string();
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(removed, ec);
    });
}

void ScratchFolder::clear() {
    // Errors go into `ec`, so a missing folder or an entry that cannot be removed does not throw.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(_path, ec))
        std::filesystem::remove_all(entry.path(), ec);
}

std::string ScratchFolder::write(const std::string& name, std::span<const std::uint8_t> bytes) {
    const std::string file = _path + name;
    // The temporary stream closes at the end of the statement, so the file is complete before its
    // path is returned.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return file;
}

} // namespace fuzz_targets
