// What a player's data folder may hold besides the game's own files: folders,
// links, pipes, unreadable files, absurd or malformed settings, a folder the
// game may not write to. Each case runs the real game into a level and out
// again (which saves the settings and the profile): it must start and end
// normally, say what it skipped, keep everything outside the data folder as
// it was, and never write over a file it could not read.
#include "tests/support/RunGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const std::string SETTINGS = "player = Ann\r\nplayers = Ann, Bob, , , , , , \r\n";
const std::string OUTSIDE_TEXT = "not the game's: must stay as it is\n";

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeText(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// A valid profile: five flags, 160 star counts, no level record.
std::string validProfile() {
    std::string bytes;
    auto put = [&](std::uint32_t v) {
        for (int shift = 0; shift < 32; shift += 8)
            bytes += static_cast<char>(v >> shift);
    };
    for (int i = 0; i < 5; ++i)
        put(1);
    put(160);
    for (int i = 0; i < 160; ++i)
        put(i % 4);
    return bytes;
}

struct Folder {
    fs::path root;    // holds data/ and outside/
    fs::path data;    // the game's data folder
    fs::path outside; // a file outside it that links point to
};

struct HostileCase {
    const char* name;
    // Whether the case needs file permissions to hold (they do not for root).
    bool needs_permissions;
    std::function<void(const Folder&)> plant;
    // Text the game's output must hold: what it skipped.
    std::string said;
    // What must hold afterwards, beyond the checks every case makes.
    std::function<void(const Folder&)> check;
};

void PrintTo(const HostileCase& c, std::ostream* out) {
    *out << c.name;
}

bool isLink(const fs::path& path) {
    return fs::is_symlink(fs::symlink_status(path));
}

const HostileCase CASES[] = {
    {"FolderForTheSettings", false,
     [](const Folder& f) {
         fs::create_directories(f.data / "common.hcd");
         writeText(f.data / "common.hcd" / "inside", "kept");
     },
     "it is a folder",
     [](const Folder& f) {
         EXPECT_EQ(readText(f.data / "common.hcd.bad" / "inside"), "kept");
         EXPECT_TRUE(fs::is_regular_file(f.data / "common.hcd"));
     }},
    {"FolderForAProfile", false,
     [](const Folder& f) {
         writeText(f.data / "common.hcd", SETTINGS);
         fs::create_directories(f.data / "Ann.hgp");
     },
     "it is a folder",
     [](const Folder& f) { EXPECT_TRUE(fs::is_directory(f.data / "Ann.hgp.bad")); }},
    {"UnreadableSettings", true,
     [](const Folder& f) {
         writeText(f.data / "common.hcd", SETTINGS);
         fs::permissions(f.data / "common.hcd", fs::perms::none);
     },
     "Permission denied",
     [](const Folder& f) {
         fs::permissions(f.data / "common.hcd.bad", fs::perms::owner_read);
         EXPECT_EQ(readText(f.data / "common.hcd.bad"), SETTINGS);
     }},
    {"UnreadableProfile", true,
     [](const Folder& f) {
         writeText(f.data / "common.hcd", SETTINGS);
         writeText(f.data / "Ann.hgp", validProfile());
         fs::permissions(f.data / "Ann.hgp", fs::perms::none);
     },
     "Permission denied",
     [](const Folder& f) {
         fs::permissions(f.data / "Ann.hgp.bad", fs::perms::owner_read);
         EXPECT_EQ(readText(f.data / "Ann.hgp.bad"), validProfile());
     }},
    {"SettingsLinkPointingOutside", false,
     [](const Folder& f) { fs::create_symlink(f.outside, f.data / "common.hcd"); },
     "links are not followed",
     [](const Folder& f) {
         EXPECT_TRUE(isLink(f.data / "common.hcd.bad"));
         EXPECT_FALSE(isLink(f.data / "common.hcd"));
     }},
    {"ProfileLinkPointingOutside", false,
     [](const Folder& f) {
         writeText(f.data / "common.hcd", SETTINGS);
         fs::create_symlink(f.outside, f.data / "Ann.hgp");
     },
     "links are not followed", [](const Folder& f) { EXPECT_FALSE(isLink(f.data / "Ann.hgp")); }},
    {"PlantedTemporaryLinks", false,
     [](const Folder& f) {
         writeText(f.data / "common.hcd", SETTINGS);
         fs::create_symlink(f.outside, f.data / "common.hcd.tmp");
         fs::create_symlink(f.outside, f.data / "Ann.hgp.tmp");
         fs::create_symlink(f.outside, f.data / "Ann.hgp.tmp.abc123");
     },
     "left behind by a save that was cut short",
     [](const Folder& f) {
         EXPECT_FALSE(fs::exists(fs::symlink_status(f.data / "common.hcd.tmp")));
         EXPECT_FALSE(isLink(f.data / "common.hcd"));
         EXPECT_NE(readText(f.data / "common.hcd").find("players = Ann, Bob"), std::string::npos);
     }},
    {"ProfileThatIsAPipe", false,
     [](const Folder& f) {
         writeText(f.data / "common.hcd", SETTINGS);
         ASSERT_EQ(::mkfifo((f.data / "Ann.hgp").c_str(), 0600), 0);
     },
     "it is a pipe", nullptr},
    {"ProfileLinkToAnEndlessDevice", false,
     [](const Folder& f) {
         writeText(f.data / "common.hcd", SETTINGS);
         fs::create_symlink("/dev/zero", f.data / "Ann.hgp");
     },
     "links are not followed", nullptr},
    {"TenThousandNamesInTheSettings", false,
     [](const Folder& f) {
         std::string players = "player = P0\r\nplayers = P0";
         for (int i = 1; i < 10000; ++i)
             players += ", P" + std::to_string(i);
         writeText(f.data / "common.hcd", players + "\r\n");
     },
     "unreadable line", [](const Folder& f) { EXPECT_FALSE(fs::exists(f.data / "P0.hgp")); }},
    {"NamesThatAreNotUtf8", false,
     [](const Folder& f) {
         writeText(f.data / "common.hcd",
                   "player = \xff\xfe/../x\r\nplayers = \xff\xfe/../x, \xc3, , , , , , \r\n");
     },
     "emptied", nullptr},
    {"ReadOnlyFolder", true,
     [](const Folder& f) {
         writeText(f.data / "common.hcd", SETTINGS);
         writeText(f.data / "Ann.hgp", validProfile());
         fs::permissions(f.data, fs::perms::owner_read | fs::perms::owner_exec);
     },
     "Can't write",
     [](const Folder& f) {
         EXPECT_EQ(readText(f.data / "common.hcd"), SETTINGS);
         EXPECT_EQ(readText(f.data / "Ann.hgp"), validProfile());
     }},
};

// Every file under a folder with its content (links by their target).
std::map<std::string, std::string> snapshot(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = fs::relative(entry.path(), folder).string();
        if (entry.is_symlink())
            files[name] = "-> " + fs::read_symlink(entry.path()).string();
        else if (entry.is_regular_file())
            files[name] = readText(entry.path());
        else
            files[name] = "(folder)";
    }
    return files;
}

class HostileFolder : public ::testing::TestWithParam<HostileCase> {
protected:
    void SetUp() override {
        folder.root = gameTempPath(std::string("hostile-") + GetParam().name);
        fs::remove_all(folder.root);
        folder.data = folder.root / "data";
        folder.outside = folder.root / "outside" / "victim.txt";
        fs::create_directories(folder.data);
        fs::create_directories(folder.outside.parent_path());
        writeText(folder.outside, OUTSIDE_TEXT);
    }
    void TearDown() override {
        // Give back every permission a case took away, so the folder can go.
        std::error_code ec;
        fs::permissions(folder.data, fs::perms::owner_all, fs::perm_options::add, ec);
        for (const auto& entry : fs::recursive_directory_iterator(folder.root, ec))
            if (!entry.is_symlink())
                fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(folder.root, ec);
    }
    Folder folder;
};

TEST_P(HostileFolder, GameStartsSaysWhatItSkippedAndWritesOnlyItsOwnFiles) {
    const HostileCase& c = GetParam();
    if (c.needs_permissions && ::geteuid() == 0)
        GTEST_SKIP() << "running as root: file permissions do not stop reading or writing";
    c.plant(folder);
    const auto outside_before = snapshot(folder.outside.parent_path());

    const ::GameRun run =
        runGame("--headless --data-dir '" + folder.data.string() + "' --level 1 --frames 20");
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_NE(run.output.find(c.said), std::string::npos) << run.output;
    EXPECT_EQ(snapshot(folder.outside.parent_path()), outside_before);
    EXPECT_EQ(readText(folder.outside), OUTSIDE_TEXT);
    // Nothing new beside the data folder either.
    std::vector<std::string> top;
    for (const auto& entry : fs::directory_iterator(folder.root))
        top.push_back(entry.path().filename().string());
    std::sort(top.begin(), top.end());
    EXPECT_EQ(top, (std::vector<std::string>{"data", "outside"}));
    // No temporary file of a save is left.
    for (const auto& entry : fs::directory_iterator(folder.data))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
    if (c.check) c.check(folder);
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileFolder, ::testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
