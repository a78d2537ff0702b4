#include "startup/Program.h"

#include "audio/Sounds.h"
#include "framework/input/AppMouse.h"
#include "framework/shell/APP.h"
#include "framework/shell/StartMode.h"
#include "framework/shell/TFullScreenSwitcher.h"
#include "persist/TOptions.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Headless.h"
#include "platform/Input.h"
#include "platform/System.h"
#include "puzzle/LevelText.h"
#include "puzzle/game/FreePuzzleMaker.h"
#include "startup/CommandLine.h"
#include "startup/Demo.h"
#include "startup/DirectLevel.h"
#include "startup/Monkey.h"
#include "startup/Preloader.h"
#include "startup/PuzzleOption.h"

#include <cstdio>
#include <limits>

namespace {

constexpr const char* kTitle = "Thicket Tales 2";
constexpr const char* kVersion = "1.0.2";

// Starts the game in the fixed start-up order and runs it; with a demo named,
// the demo's scene takes the place of the game.
int startGame(const std::vector<std::string>& demo, std::int32_t level, const std::string& puzzle,
              bool scripted, bool timed) {
    APP::initModule();
    platform::setWindowTitle(std::string(kTitle) + " | v " + kVersion);
    // One game per data folder: a second one would save over the first's
    // settings and profiles.
    const std::string data_folder = APP::userDataPath(TOptions::developer, TOptions::game_title);
    if (!APP::singleInstance(data_folder)) {
        platform::printLine(std::string(kTitle) + " is already running with the data folder \"" +
                            data_folder + "\"; its window was asked to come to the front.");
        return kExitAlreadyRunning;
    }
    // Levels of the player's own go into the data folder's levels/ as well.
    setLevelDataFolder(data_folder);
    // Settings and the current profile; the display settings are read now.
    const TOptions& settings = *TOptions::Create();
    Sounds::create();
    TFullScreenSwitcher* switcher = TFullScreenSwitcher::create(1366, 1024, 768, 60, 32);
    const platform::TGraphicsMode open =
        switcher ? startMode(*switcher, settings.fullscreen != 0, settings.widewin != 0)
                 : platform::TGraphicsMode{};
    if (!open.exists()) {
        platform::messageBox(kTitle, "It's sad, but this game can't find supported resolution :'(");
        return 1;
    }
    switcher->_widewin = settings.widewin;
    const WindowSize stored{settings.window_width, settings.window_height};
    const WindowSize window = startWindowSize(stored, platform::desktopMode());
    if (window != stored && stored != WindowSize{})
        platform::printLine("Settings: the window size " + std::to_string(stored.width) + " x " +
                            std::to_string(stored.height) +
                            " does not fit this screen; the window opens at its normal size.");
    platform::setWindowSize(window.width, window.height);
    if (!openWindow(open.width, open.height, open.hertz, open.depth)) {
        platform::messageBox(kTitle, "It's sad, but this game can't find supported resolution :'(");
        return 1;
    }
    // A scripted pointer is in the window from the start: no window system
    // tells the game that it entered.
    if (scripted) APP::mouse->_is_inside = 1;
    APP::layout_width = switcher->width_max;
    APP::icon("brinemoss");
    switcher->bind();
    if (!demo.empty()) {
        if (!startDemo(demo)) {
            platform::printLine("thicket-tales-2: there is no demo \"" + demo.front() + "\"");
            return 2;
        }
    } else {
        Preloader* loader = Preloader::create();
        // Scripted and timed runs load everything on their first frame, so
        // that frame numbers mean the same on every machine.
        if (scripted || timed) loader->limit_ms = std::numeric_limits<std::int32_t>::max();
        // They also finish a free puzzle within the frame that asks for it.
        FreePuzzleMaker::finish_in_frame = scripted || timed;
        if (level > 0) startStraightIntoLevel(level);
        if (!puzzle.empty()) startStraightIntoPuzzle(puzzle);
    }
    APP::run();
    return 0;
}

// A random-input run: its script (made up from the seed unless one is given
// to replay), a frame limit a little past the script's end, no waiting
// between frames and the hang watchdog.
bool startMonkey(const CommandLine& cl) {
    constexpr std::int64_t kFrameLimitMs = 2000;
    constexpr std::int64_t kFramesAfterLastEvent = 60;
    // Putting a frame on the screen costs most of its time without a graphics
    // card: one a second of game time is shown, while the game's own work,
    // drawing included, runs every frame.
    constexpr std::int64_t kShowEvery = 60;
    std::string text;
    if (cl.input_script.empty()) {
        text = monkey::script(static_cast<std::uint64_t>(cl.monkey), cl.monkey_events);
        std::string error;
        if (!platform::setInputScript(text, &error)) {
            platform::printLine(error);
            return false;
        }
    } else if (auto bytes = platform::readFileBytes(cl.input_script)) {
        text.assign(bytes->begin(), bytes->end());
    }
    if (APP::frame_limit == 0) APP::frame_limit = monkey::lastFrame(text) + kFramesAfterLastEvent;
    platform::setMessageBoxesEnabled(false);
    APP::unpaced = true;
    APP::show_every = kShowEvery;
    APP::frame_done = monkey::frameDone;
    monkey::startRun(kFrameLimitMs);
    return true;
}

} // namespace

int runProgram(int argc, char** argv) {
    CommandLine cl = parseCommandLine(argc, argv);
    if (!cl.error.empty()) {
        std::printf("thicket-tales-2: %s\n\n%s", cl.error.c_str(), usageText().c_str());
        return 2;
    }
    if (cl.help) {
        std::printf("%s", usageText().c_str());
        return 0;
    }
    if (cl.version) {
        std::printf("%s %s\n", kTitle, kVersion);
        return 0;
    }
    if (cl.headless) platform::setHeadless(true);
    if (!cl.data_dir.empty()) platform::setDataFolderOverride(cl.data_dir);
    // Scripted and timed runs never stop at a message box.
    if (cl.frames > 0 || !cl.input_script.empty()) platform::setMessageBoxesEnabled(false);
    if (!platform::initVideo()) return 1;
    if (!cl.input_script.empty()) {
        std::string error;
        if (!platform::loadInputScript(cl.input_script, &error)) {
            platform::printLine(error);
            return 2;
        }
        // A script replays the same game on every machine: the clock counts
        // frames, and random draws follow from it.
        platform::useFrameClock(60);
    }
    APP::frame_limit = cl.frames > 0 ? cl.frames : 0;
    APP::screenshot_path = cl.screenshot;
    const bool monkey = cl.monkey >= 0;
    if (monkey && !startMonkey(cl)) return 2;
    int rc =
        startGame(cl.demo, cl.level, cl.puzzle, monkey || !cl.input_script.empty(), cl.frames > 0);
    if (monkey)
        platform::printLine("monkey: seed " + std::to_string(cl.monkey) + ", " +
                            std::to_string(platform::scriptedEventsFed()) + " of " +
                            std::to_string(platform::scriptedEventsTotal()) + " events fed in " +
                            std::to_string(APP::frames_run) + " frames");
    platform::shutdownVideo();
    return rc;
}
