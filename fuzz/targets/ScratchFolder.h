#pragma once

#include <cstdint>
#include <span>
#include <string>

// A private folder for targets that read files by path (the settings, the
// profile, the font descriptor, the input script). It is emptied before each
// input, so one input never sees what another left behind.
namespace fuzz_targets {

class ScratchFolder {
public:
    static ScratchFolder& get();
    // Removes everything inside; the folder itself stays.
    void clear();
    // Writes `bytes` as `name` inside the folder; its full path.
    std::string write(const std::string& name, std::span<const std::uint8_t> bytes);
    // The folder's path, ending in '/'.
    const std::string& path() const { return _path; }

private:
    ScratchFolder();
    std::string _path;
};

} // namespace fuzz_targets
