/*
 * Support for the serialize tests: a fixture that gives each test its own temporary folder with
 * whole-file read and write helpers, a builder for little-endian byte records, and a handle that
 * frees a Serializer when it leaves scope.
 */
#pragma once

#include "framework/serialize/Serializer.h"
#include "platform/Stream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

// A fresh folder per test, removed afterwards, with helpers to read and
// write whole files.
class SerializeFolder : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Suite name, test name and process id make the folder unique, so tests and concurrent
        // runs do not share files; removing it first clears anything left by an earlier run.
        root = std::filesystem::temp_directory_path() /
               ("tt2-serial-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" +
                std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
    }
    void TearDown() override {
        platform::Stream::simulateCrashAfter(-1);
        std::filesystem::remove_all(root);
    }

    std::string path(const std::string& name) const { return (root / name).string(); }

    static std::string readText(const std::string& file) {
        // Binary mode keeps \r\n as written; a missing file reads as an empty string.
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static std::vector<std::uint8_t> readBytes(const std::string& file) {
        const std::string text = readText(file);
        return std::vector<std::uint8_t>(text.begin(), text.end());
    }
    static void writeText(const std::string& file, const std::string& text) {
        // The temporary stream truncates the file and closes it by the end of the statement, so
        // the file is complete before the next line reads it.
        std::ofstream(file, std::ios::binary) << text;
    }
    static void writeBytes(const std::string& file, const std::vector<std::uint8_t>& bytes) {
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }

    std::filesystem::path root;
};

// Little-endian record bytes built piece by piece.
class Bytes {
public:
    Bytes& i32(std::int32_t value) {
        // Shifts of 0, 8, 16 and 24 push the low byte first: 0x12345678 becomes 78 56 34 12, and
        // -1 becomes four FF bytes.
        for (int shift = 0; shift < 32; shift += 8)
            _bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> shift));
        return *this;
    }
    Bytes& u8(std::uint8_t value) {
        _bytes.push_back(value);
        return *this;
    }
    Bytes& text(const std::string& value) {
        _bytes.insert(_bytes.end(), value.begin(), value.end());
        return *this;
    }
    const std::vector<std::uint8_t>& get() const { return _bytes; }
    // Lets a Bytes chain initialize, or compare with, a byte vector directly.
    operator std::vector<std::uint8_t>() const { return _bytes; }

private:
    std::vector<std::uint8_t> _bytes;
};

// A serializer that is freed with the test.
struct SerializerHandle {
    explicit SerializerHandle(Serializer* s) : s(s) {}
    // Freeing the serializer also frees a LevelSerializer bound into it, as the pool test shows.
    ~SerializerHandle() { s->free(); }
    SerializerHandle(const SerializerHandle&) = delete;
    SerializerHandle& operator=(const SerializerHandle&) = delete;
    Serializer* operator->() const { return s; }
    Serializer* s;
};
