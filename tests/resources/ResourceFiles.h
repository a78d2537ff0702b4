#pragma once

#include "platform/Pixmap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

// A fresh folder for the files a test writes, removed with the object.
class ResourceFiles {
public:
    ResourceFiles() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        _root = std::filesystem::temp_directory_path() /
                ("tt2-res-" + std::string(test->test_suite_name()) + "-" + test->name() + "-" +
                 std::to_string(::getpid()));
        std::filesystem::remove_all(_root);
        std::filesystem::create_directories(_root);
    }
    ~ResourceFiles() { std::filesystem::remove_all(_root); }

    std::string root() const { return _root.generic_string() + "/"; }
    std::string path(const std::string& name) const { return (_root / name).generic_string(); }

    std::string text(const std::string& name, const std::string& content) const {
        const auto file = _root / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
        return file.generic_string();
    }

    std::string png(const std::string& name, const platform::Pixmap& pixmap) const {
        const auto file = _root / name;
        std::filesystem::create_directories(file.parent_path());
        EXPECT_TRUE(platform::savePng(pixmap, file.string()));
        return file.generic_string();
    }

    void copy(const std::string& from, const std::string& name) const {
        const auto file = _root / name;
        std::filesystem::create_directories(file.parent_path());
        std::filesystem::copy_file(from, file);
    }

private:
    std::filesystem::path _root;
};

// A small grid font: two columns of 4 x 3 cells, glyphs "A" (3 wide, red),
// "B" (2 wide, blue) and "Ж" (U+0416, 4 wide, green) in cells 0, 1 and 2,
// space 5, spacing -1. Pixel (1, 1) of "A" is transparent.
namespace test_font {

constexpr std::uint32_t RED = 0xFFFF0000, BLUE = 0xFF0000FF, GREEN = 0xFF00FF00;
constexpr const char* DESCRIPTOR = "holmvdbfg1\r\n2\r\n4\r\n3\r\n5\r\n-1\r\n"
                                   "65\r\n3\r\n66\r\n2\r\n1046\r\n4\r\n";

inline platform::Pixmap sheet() {
    platform::Pixmap sheet(8, 6);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x)
            sheet.writePixel(x, y, RED);
        for (int x = 4; x < 6; ++x)
            sheet.writePixel(x, y, BLUE);
    }
    for (int y = 3; y < 6; ++y)
        for (int x = 0; x < 4; ++x)
            sheet.writePixel(x, y, GREEN);
    sheet.writePixel(1, 1, 0);
    return sheet;
}

// Writes "<name>.png" and "<name>.txt"; returns the sheet's path.
inline std::string write(const ResourceFiles& files, const std::string& name,
                         const std::string& descriptor = DESCRIPTOR) {
    files.text(name + ".txt", descriptor);
    return files.png(name + ".png", sheet());
}

} // namespace test_font
