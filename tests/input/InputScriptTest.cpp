// Input through the real platform path: a scripted run of the input demo,
// which prints what its screen node and its dialog receive.
#include "tests/support/RunGame.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Splits the run's output at each newline; the newline characters are not kept.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

// Counts the lines that contain part. A line counts once even if part occurs in it twice.
int count(const std::vector<std::string>& all, const std::string& part) {
    int n = 0;
    for (const std::string& line : all)
        n += line.find(part) != std::string::npos ? 1 : 0;
    return n;
}

TEST(InputScript, EventsReachTheScreenAndADialogTakesThemOver) {
    const std::string script = gameTempPath("input-script.txt");
    // Each script line is a frame number and a command; lines that start with # are comments. The
    // script quits at frame 31, well before the 200-frame limit.
    std::ofstream(script) << "1 move 683 384\n"
                             "# two buttons pressed in the same frame\n"
                             "3 down left\n3 down right\n5 up left\n5 up right\n"
                             "7 key Space\n"
                             "9 keydown Escape\n10 keyup Escape\n11 key Backspace\n"
                             "13 text hi\n"
                             "# D shows the dialog; Space and a click then go to it\n"
                             "17 key D\n19 key Space\n21 down left\n22 up left\n"
                             "# Escape closes it and the screen hears again\n"
                             "23 key Escape\n25 key Space\n"
                             "# a quick tap that comes with a move counts from the\n"
                             "# next frame, once the pointer is over its target\n"
                             "27 move 700 400\n27 down left\n27 up left\n"
                             "31 quit\n";
    GameRun run = runGame("--demo input --frames 200 --input-script '" + script + "'");
    // The script is removed before any assertion, so a failed ASSERT does not leave it behind.
    std::filesystem::remove(script);
    ASSERT_EQ(run.code, 0) << run.output;
    const std::vector<std::string> out = lines(run.output);

    // Only two presses reach the screen: the two buttons of frame 3, reported as one event, and
    // the tap at 27. The press at 21 goes to the dialog.
    EXPECT_EQ(count(out, "screen mouse dn"), 2) << run.output;
    // The fields after "dn" show both left and right down in one report, although the script gives
    // them on separate lines.
    EXPECT_EQ(count(out, "frame 3 screen mouse dn 1 1 0"), 1) << run.output;
    EXPECT_EQ(count(out, "screen mouse up"), 2) << run.output;
    // The tap given with a move at frame 27 shows as down at 28 and up at 29, one frame after its
    // move.
    EXPECT_EQ(count(out, "frame 28 screen mouse dn 1 0 0"), 1) << run.output;
    EXPECT_EQ(count(out, "frame 29 screen mouse up"), 1) << run.output;
    // The key command at frame 7 is reported as a click at frame 8.
    EXPECT_EQ(count(out, "frame 8 screen click space"), 1) << run.output;
    // Escape and Backspace are keys only, never typed characters.
    EXPECT_EQ(count(out, "screen key dn 27"), 1) << run.output;
    EXPECT_EQ(count(out, "screen key dn 8"), 1) << run.output;
    EXPECT_EQ(count(out, "char 27"), 0) << run.output;
    EXPECT_EQ(count(out, "char 8"), 0) << run.output;
    // "text hi" at frame 13 types 104 and 105, the codes of h and i.
    EXPECT_EQ(count(out, "frame 13 screen char 104"), 1) << run.output;
    EXPECT_EQ(count(out, "frame 13 screen char 105"), 1) << run.output;

    EXPECT_EQ(count(out, "frame 17 dialog shown"), 1) << run.output;
    EXPECT_EQ(count(out, "frame 19 dialog key dn 32"), 1) << run.output;
    // While the dialog is up, nothing at frame 19 reaches the screen.
    EXPECT_EQ(count(out, "frame 19 screen"), 0) << run.output;
    EXPECT_EQ(count(out, "frame 21 dialog mouse dn 1 0 0"), 1) << run.output;
    EXPECT_EQ(count(out, "frame 24 dialog hidden"), 1) << run.output;
    EXPECT_EQ(count(out, "frame 26 screen click space"), 1) << run.output;
    // Only frames 8 and 26 give the screen a click; the Space at 19 went to the dialog.
    EXPECT_EQ(count(out, "screen click space"), 2) << run.output;
}

// A text line of 40 stray continuation bytes used to stop the game for good
// while it cut the text into pieces; each bad byte now types U+FFFD and the
// rest of the line still arrives.
TEST(InputScript, TextOfBadBytesEndsAndTypesTheRest) {
    const std::string script = gameTempPath("input-script-bad-text.txt");
    // Binary mode writes the 40 bytes of 0x80 unchanged, followed by "ok".
    std::ofstream(script, std::ios::binary) << "3 text " << std::string(40, '\x80') << "ok\n"
                                            << "8 quit\n";
    GameRun run = runGame("--demo input --frames 60 --input-script '" + script + "'");
    std::filesystem::remove(script);
    ASSERT_EQ(run.code, 0) << run.output;
    const std::vector<std::string> out = lines(run.output);
    // Each of the 40 bad bytes types 65533, U+FFFD. The 'o' (111) and 'k' (107) after them still
    // arrive in the same frame.
    EXPECT_EQ(count(out, "frame 3 screen char 65533"), 40) << run.output;
    EXPECT_EQ(count(out, "frame 3 screen char 111"), 1) << run.output;
    EXPECT_EQ(count(out, "frame 3 screen char 107"), 1) << run.output;
}

// "key 1" presses the digit key 1, as a player does.
TEST(InputScript, DigitKeysAreTheDigits) {
    const std::string script = gameTempPath("input-script-digits.txt");
    // "key 1" and "key 9" must press the digit keys, whose codes are 49 and 57.
    std::ofstream(script) << "3 key 1\n5 key 9\n8 quit\n";
    GameRun run = runGame("--demo input --frames 60 --input-script '" + script + "'");
    std::filesystem::remove(script);
    ASSERT_EQ(run.code, 0) << run.output;
    const std::vector<std::string> out = lines(run.output);
    EXPECT_EQ(count(out, "frame 3 screen key dn 49"), 1) << run.output;
    EXPECT_EQ(count(out, "frame 5 screen key dn 57"), 1) << run.output;
}

} // namespace
