/*
 * Turns argv into a CommandLine by walking the arguments once from argv[1], setting a field for
 * each known option and taking the next argument as the value of those that need one. The first
 * problem found is stored in `error` and ends the walk, so later arguments are not looked at and
 * fields already set stay as they are. Numbers go through toInt and a range check. --puzzle and
 * --level are checked against each other by whichever of them comes second.
 */
#include "startup/CommandLine.h"

#include <charconv>

namespace {

// Accepts only a string that is one whole base-10 number: "12" gives 12, while "", "12x", "+5" and
// a number beyond int64 all give false.
bool toInt(const std::string& s, std::int64_t& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

} // namespace

CommandLine parseCommandLine(int argc, const char* const* argv) {
    CommandLine cl;
    // Moves i onto the value so the loop skips it; with no argument left it sets the error and
    // returns an empty string, and the error then ends the loop.
    auto value = [&](int& i, const std::string& flag) -> std::string {
        if (i + 1 >= argc) {
            cl.error = flag + " needs a value";
            return {};
        }
        return argv[++i];
    };
    for (int i = 1; i < argc && cl.error.empty(); ++i) {
        std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            cl.help = true;
        } else if (arg == "--version") {
            cl.version = true;
        } else if (arg == "--headless") {
            cl.headless = true;
        } else if (arg == "--data-dir") {
            cl.data_dir = value(i, arg);
            // An explicit empty argument, --data-dir "", is refused here, since an empty data_dir
            // is the default.
            if (cl.error.empty() && cl.data_dir.empty()) cl.error = "--data-dir needs a folder";
        } else if (arg == "--frames") {
            std::string v = value(i, arg);
            // --frames 0 and --frames -5 parse but fail the test; --frames ten fails the parse.
            if (cl.error.empty() && (!toInt(v, cl.frames) || cl.frames < 1))
                cl.error = "--frames needs a whole number of at least 1";
        } else if (arg == "--screenshot") {
            cl.screenshot = value(i, arg);
        } else if (arg == "--input-script") {
            cl.input_script = value(i, arg);
        } else if (arg == "--level") {
            std::string v = value(i, arg);
            std::int64_t n = 0;
            if (cl.error.empty() && (!toInt(v, n) || n < 1 || n > 9999))
                cl.error = "--level needs a level number from 1 to 9999";
            cl.level = static_cast<std::int32_t>(n);
            // Only a --puzzle that came earlier is seen here; a later --puzzle finds level above 0
            // in its own branch below.
            if (cl.error.empty() && !cl.puzzle.empty())
                cl.error = "--puzzle and --level exclude each other";
        } else if (arg == "--puzzle") {
            cl.puzzle = value(i, arg);
            if (cl.error.empty() && cl.puzzle.empty())
                cl.error = "--puzzle needs a puzzle code or a file";
            // level above 0 can only come from an earlier --level, since it starts at 0 and an
            // accepted level is at least 1.
            if (cl.error.empty() && cl.level > 0)
                cl.error = "--puzzle and --level exclude each other";
        } else if (arg == "--monkey") {
            std::string v = value(i, arg);
            // A seed of 0 is allowed; -1 stays the default for no run.
            if (cl.error.empty() && (!toInt(v, cl.monkey) || cl.monkey < 0))
                cl.error = "--monkey needs a seed, a whole number of at least 0";
        } else if (arg == "--monkey-events") {
            std::string v = value(i, arg);
            // "0" and "200000000" parse but are refused by the range check.
            if (cl.error.empty() && (!toInt(v, cl.monkey_events) || cl.monkey_events < 1 ||
                                     cl.monkey_events > 100000000))
                cl.error = "--monkey-events needs a whole number from 1 to 100000000";
        } else if (arg == "--demo") {
            std::string name = value(i, arg);
            if (cl.error.empty()) cl.demo.push_back(name);
            // A demo takes the plain words that follow it.
            while (cl.error.empty() && i + 1 < argc && std::string(argv[i + 1]).rfind("--", 0) != 0)
                cl.demo.push_back(argv[++i]);
        } else {
            // Any other word, including a bare value with no option before it, is an error that
            // names it.
            cl.error = "unknown option \"" + arg + "\"";
        }
    }
    return cl;
}

// Fixed text; nothing links it to the parser above, so an added option needs its line written here
// too.
std::string usageText() {
    return "Usage: thicket-tales-2 [options]\n"
           "\n"
           "  --help               show this text and exit\n"
           "  --version            show the version and exit\n"
           "  --data-dir DIR       keep settings and player profiles in DIR instead of\n"
           "                       ~/.local/share/holmvard/Thicket Tales 2/\n"
           "  --frames N           quit after N frames\n"
           "  --screenshot FILE    save the last frame as a PNG file\n"
           "  --input-script FILE  feed frame-stamped mouse and key events from FILE\n"
           "                       through the normal input path (see README)\n"
           "  --level N            start straight into level N (1-60 monochrome,\n"
           "                       1001-1100 colour, or a levels/NNNN file of your own\n"
           "                       in the working folder or the data folder)\n"
           "  --puzzle CODE|FILE   start straight into a free puzzle: the one a puzzle\n"
           "                       code such as M10x10-E-7KQ2P9 makes, or the one in\n"
           "                       FILE (a .non file, else a level text); a malformed\n"
           "                       code, or a file that is no fair puzzle, is reported\n"
           "                       with the reason and the main menu shows\n"
           "  --monkey SEED        play at random from SEED: moves, clicks, drags, the\n"
           "                       wheel, the game's keys and typed text through the\n"
           "                       normal input path, then quit; a frame that works\n"
           "                       over 2 s of processor time (or waits 30 s) ends\n"
           "                       the run with status 4. With --input-script FILE,\n"
           "                       replays FILE the same way instead (a failing run\n"
           "                       made smaller)\n"
           "  --monkey-events N    events in a --monkey run (default 5000)\n"
           "  --headless           run without a display (also THICKET_HEADLESS=1)\n"
           "  --demo NAME          a visual check instead of the game: \"display\" (nested\n"
           "                       transforms, animation, a dialog), \"input\" (prints the\n"
           "                       input events a screen and a dialog receive), \"widgets\"\n"
           "                       (buttons, switches, tabs, slider, hints), \"text\"\n"
           "                       (text layout and a text input) or \"board LEVEL\" (a\n"
           "                       level on the board, playable; prints mistakes and the\n"
           "                       level's end)\n"
           "\n"
           "One game runs per data folder. A start with a data folder that a running game\n"
           "uses asks that game's window to come to the front and ends.\n"
           "\n"
           "Exit status: 0 normal end, 1 no display or window, 2 wrong command line,\n"
           "3 another game already uses the data folder, 4 a --monkey run hung.\n";
}
