/*
 * Checks the file layer against a real temporary folder: where the user data folder comes from,
 * basic folder and file calls, and Stream's binary format, bounds handling and commit. Each
 * fixture test gets its own folder under the system temp path, and EnvVar swaps an environment
 * variable for one scope. Data written to a stream reaches disk only through commit(), so every
 * write here is committed before the file is read or measured.
 */
#include "platform/Files.h"
#include "platform/Stream.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace platform;
namespace fs = std::filesystem;

namespace {

// A fresh folder per test, removed afterwards.
class TempFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // The name joins the test name and the process id, so test processes running at once get
        // different folders; the remove_all below clears a folder left by an earlier run with the
        // same id.
        root =
            fs::temp_directory_path() /
            ("tt2-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
             "-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override {
        fs::remove_all(root);
        // Runs after every test, so an override set by one test, as the DataFolder test does, is
        // not seen by the next.
        setDataFolderOverride("");
    }
    std::string path(const std::string& name) const { return (root / name).string(); }
    fs::path root;
};

class EnvVar {
public:
    // Only the name pointer is kept, so the name must outlive the object; the value needs no such
    // care because setenv copies it. A null value unsets the variable.
    EnvVar(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old, _had = true;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    // Puts back the value seen at construction, or unsets the variable if it had none.
    ~EnvVar() { _had ? setenv(_name, _old.c_str(), 1) : unsetenv(_name); }

private:
    const char* _name;
    std::string _old;
    bool _had = false;
};

} // namespace

using DataFolder = TempFolder;

TEST_F(DataFolder, XdgDataHomeThenHomeThenOverride) {
    {
        EnvVar xdg("XDG_DATA_HOME", path("xdg").c_str());
        std::string p = userDataPath("holmvard", "Thicket Tales 2");
        EXPECT_EQ(p, path("xdg") + "/holmvard/Thicket Tales 2/");
        EXPECT_TRUE(fs::is_directory(p));
        EXPECT_EQ(userDataPath("", ""), path("xdg") + "/");
    }
    {
        EnvVar xdg("XDG_DATA_HOME", nullptr);
        EnvVar home("HOME", path("home").c_str());
        EXPECT_EQ(userDataPath("holmvard", "Thicket Tales 2"),
                  path("home") + "/.local/share/holmvard/Thicket Tales 2/");
    }
    {
        // A relative XDG_DATA_HOME is invalid and ignored.
        EnvVar xdg("XDG_DATA_HOME", "relative/dir");
        EnvVar home("HOME", path("home").c_str());
        EXPECT_EQ(userDataPath("m", "p"), path("home") + "/.local/share/m/p/");
    }
    // The override wins even though the environment is back to the process's own values here, and
    // its folder is created.
    setDataFolderOverride(path("chosen"));
    EXPECT_EQ(userDataPath("holmvard", "Thicket Tales 2"), path("chosen") + "/");
    EXPECT_TRUE(fs::is_directory(path("chosen")));
}

TEST_F(TempFolder, FolderOperations) {
    EXPECT_TRUE(createFolders(path("a/b/c")));
    EXPECT_EQ(fileSize(path("a/missing")), -1);
    auto s = Stream::openReadWrite(path("a/b/file"));
    s->writeInt(7);
    ASSERT_TRUE(s->commit());
    // writeInt stores four bytes, so one committed int gives a size of 4.
    EXPECT_EQ(fileSize(path("a/b/file")), 4);
    EXPECT_EQ(listFolder(path("a/b")), (std::vector<std::string>{"c", "file"}));
    EXPECT_TRUE(deleteFile(path("a/b/file")));
    EXPECT_FALSE(fileExists(path("a/b/file")));
    EXPECT_TRUE(listFolder(path("nowhere")).empty());
    // Names starting with incbin:: refer to embedded resources and go through the same calls as
    // disk files.
    EXPECT_TRUE(fileExists("incbin::levels/0001"));
    EXPECT_GT(fileSize("incbin::levels/0001"), 0);
}

TEST_F(TempFolder, StreamRoundTrip) {
    auto out = Stream::openReadWrite(path("data.bin"));
    ASSERT_TRUE(out);
    out->writeInt(-123456);
    out->writeFloat(3.25f);
    out->writeByte(200);
    out->writeLine("first line");
    out->writeLine("");
    out->writeInt(0x01020304);
    ASSERT_TRUE(out->commit());

    auto in = Stream::openRead(path("data.bin"));
    ASSERT_TRUE(in);
    EXPECT_EQ(in->readInt(), -123456);
    EXPECT_EQ(in->readFloat(), 3.25f);
    EXPECT_EQ(in->readByte(), 200);
    EXPECT_EQ(in->readLine(), "first line");
    EXPECT_EQ(in->readLine(), "");
    // The position is taken before the last int so the seek below can come back to that int's
    // first byte.
    std::int64_t at = in->pos();
    EXPECT_EQ(in->readInt(), 0x01020304);
    // eof is set by reaching the end exactly, while failed stays false because no read went past
    // it.
    EXPECT_TRUE(in->eof());
    EXPECT_FALSE(in->failed());
    in->seek(at);
    EXPECT_EQ(in->readByte(), 4); // little-endian
    EXPECT_EQ(in->bytes().size(), static_cast<std::size_t>(in->size()));
}

TEST(Stream, ReadingPastTheEndReadsZeroAndFails) {
    auto s = Stream::fromBytes({1, 2, 3});
    // Three bytes can't hold a four-byte int, so readInt returns 0 and sets both failed and eof.
    EXPECT_EQ(s->readInt(), 0);
    EXPECT_TRUE(s->failed());
    EXPECT_TRUE(s->eof());
    EXPECT_EQ(s->readByte(), 0);
    EXPECT_EQ(s->readLine(), "");
    s->seek(1);
    EXPECT_EQ(s->readBytes(10), (std::vector<std::uint8_t>{2, 3}));
    s->seek(1000);
    EXPECT_EQ(s->readByte(), 0);
    EXPECT_EQ(Stream::openRead("/no/such/file"), nullptr);
    EXPECT_EQ(Stream::openRead("incbin::no/such"), nullptr);
    EXPECT_EQ(Stream::openReadWrite("incbin::levels/0001"), nullptr);
}

TEST_F(TempFolder, WritingKeepsTheTailAndCommitIsAtomic) {
    {
        auto s = Stream::openReadWrite(path("f"));
        for (int i = 0; i < 4; ++i)
            s->writeInt(i + 1);
        ASSERT_TRUE(s->commit());
    }
    // Opened without truncation: overwriting the start keeps the old tail.
    auto s = Stream::openReadWrite(path("f"));
    EXPECT_EQ(s->size(), 16);
    s->writeInt(99);
    // A crash half-way through the save leaves the old file as it was.
    Stream::simulateCrashAfter(6);
    EXPECT_FALSE(s->commit());
    Stream::simulateCrashAfter(-1);
    auto old = Stream::openRead(path("f"));
    EXPECT_EQ(old->readInt(), 1);
    EXPECT_EQ(old->size(), 16);
    ASSERT_TRUE(s->commit());
    auto now = Stream::openRead(path("f"));
    EXPECT_EQ(now->readInt(), 99);
    EXPECT_EQ(now->readInt(), 2);
    EXPECT_EQ(now->size(), 16);
}
