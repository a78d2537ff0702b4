/*
 * Gives each persistence test its own empty data folder under the system temp directory, points
 * the platform's data-folder override at it and initialises the app module before any store is
 * opened, then closes the store, disarms any simulated crash and deletes the folder afterwards.
 * Tests open the store only through openStore, which frees a live TOptions first because a second
 * Create throws; reopenStore relies on this to reload everything from the files. The remaining
 * helpers build paths inside the data folder, read and write raw text or bytes, list the whole
 * tree for exact file-set checks, and compose settings text and profile bytes in the layouts the
 * tests assert.
 */
#pragma once

#include "framework/shell/APP.h"
#include "persist/TOptions.h"
#include "platform/Files.h"
#include "platform/Stream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

// A fresh data folder per test (the options store reads and writes only
// there), removed afterwards together with the store.
class OptionsFolder : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Suite, test name and process id keep runs apart, e.g.
        // "tt2-options-Players-NameQueries-4242", so parallel processes never share a folder.
        root = std::filesystem::temp_directory_path() /
               ("tt2-options-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" +
                std::to_string(::getpid()));
        // Clears anything a previous run with the same name and pid left, so allFiles sees only
        // what this test creates.
        std::filesystem::remove_all(root);
        data = root / "data";
        std::filesystem::create_directories(data);
        // Must come before openStore, since the store reads and writes only in the overridden
        // folder.
        platform::setDataFolderOverride(data.string());
        APP::initModule();
    }
    void TearDown() override {
        // The store goes first, while the override still points into root, and only then is the
        // folder removed.
        closeStore();
        // -1 disarms a crash a test may have armed, so it cannot cut short saves in the next test.
        platform::Stream::simulateCrashAfter(-1);
        platform::setDataFolderOverride("");
        std::filesystem::remove_all(root);
    }

    TOptions* openStore() {
        // A second TOptions::Create while one is live throws "Double create TOptions", so any open
        // store is freed first.
        closeStore();
        return TOptions::Create();
    }
    void closeStore() {
        // instance() is null when no store is open, in which case this does nothing.
        if (TOptions* options = TOptions::instance()) options->free();
    }
    // Closes the store and opens it again from the files.
    TOptions* reopenStore() { return openStore(); }

    std::string file(const std::string& name) const { return (data / name).string(); }
    // The file name is the player name plus ".hgp" with no escaping, which is why the tests insist
    // hostile names are refused.
    std::string profileFile(const std::string& player) const { return file(player + ".hgp"); }

    static bool exists(const std::string& path) { return std::filesystem::exists(path); }
    static std::string readText(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        // A missing file leaves the stream failed, so the result is an empty string.
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static void writeText(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    // Every entry of the test's folder tree, relative to it.
    std::vector<std::string> allFiles() const {
        std::vector<std::string> names;
        // Directories are listed too, so the data folder shows up as "data" and its files as
        // "data/<name>".
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
            names.push_back(std::filesystem::relative(entry.path(), root).string());
        // Sorting makes the result independent of directory iteration order, so it can be compared
        // with a literal list.
        std::sort(names.begin(), names.end());
        return names;
    }

    // A settings file naming the players, the first one current.
    void writeSettings(const std::vector<std::string>& names) {
        std::string line = "players = ";
        // Always writes exactly eight slots, padding with empty names and dropping any past eight;
        // {"Ann","Bob"} gives "players = Ann, Bob, , , , , , ".
        for (std::size_t i = 0; i < 8; ++i)
            line += (i ? ", " : "") + (i < names.size() ? names[i] : std::string());
        // An empty list writes "player = " with nothing after it; lines end in CRLF like the saved
        // layout.
        writeText(file("common.hcd"), "player = " + (names.empty() ? std::string() : names[0]) +
                                          "\r\n" + line + "\r\n");
    }

    std::filesystem::path root;
    std::filesystem::path data;
};

// Little-endian profile bytes: the five flags, the star counts and whatever
// follows them.
inline std::vector<std::uint8_t> profileBytes(std::vector<std::int32_t> flags,
                                              const std::vector<std::int32_t>& stars,
                                              std::vector<std::uint8_t> tail = {}) {
    std::vector<std::uint8_t> out;
    // Each value goes out as four bytes, lowest first, through an unsigned cast; 2 becomes 02 00
    // 00 00 and -1 becomes FF FF FF FF.
    auto put = [&](std::int32_t value) {
        for (int shift = 0; shift < 32; shift += 8)
            out.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> shift));
    };
    for (std::int32_t flag : flags)
        put(flag);
    // The star counts are preceded by their count, 160 for a complete profile.
    put(static_cast<std::int32_t>(stars.size()));
    for (std::int32_t value : stars)
        put(value);
    // The tail is appended as is, e.g. a saved level record.
    out.insert(out.end(), tail.begin(), tail.end());
    return out;
}

inline std::vector<std::uint8_t> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in),
                                     std::istreambuf_iterator<char>());
}

inline void writeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}
