#include "startup/Program.h"

#include "platform/Embedded.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Headless.h"
#include "platform/Input.h"
#include "platform/System.h"
#include "startup/CommandLine.h"

#include <cstdio>
#include <memory>

namespace {

constexpr const char* kTitle = "Thicket Tales 2";
constexpr const char* kVersion = "1.0.2";

// First look at the platform layer: a window cleared to the start-up colour
// with the icon drawn rotated, tinted and additive.
int runFirstLook(const CommandLine& cl) {
    platform::setWindowTitle(std::string(kTitle) + " | v " + kVersion);
    if (!platform::openGraphics(1024, 768, 0, 60)) return 1;
    platform::setDefaultImageFlags(platform::IMAGE_FILTERED | platform::IMAGE_MIDHANDLE);
    platform::Pixmap icon = platform::loadPixmap("incbin::assets/icon/brinemoss.png");
    platform::setWindowIcon(icon);
    auto image = platform::Image::create(icon);
    platform::setClearColor(0, 53, 101);
    std::int64_t frame = 0;
    float angle = 0;
    while (true) {
        platform::pumpEvents();
        platform::SystemEvent ev;
        while (platform::pollEvent(ev)) {
        }
        bool quit = platform::takeQuitRequest();
        platform::cls();
        if (image) {
            platform::setBlend(platform::ALPHABLEND);
            platform::setAlpha(1);
            platform::setColor(255, 255, 255);
            platform::setRotation(0);
            platform::setScale(2, 2);
            platform::drawImage(*image, 312, 384);
            platform::setRotation(angle);
            platform::setScale(3, 3);
            platform::setColor(255, 200, 120);
            platform::setBlend(platform::LIGHTBLEND);
            platform::setAlpha(0.8f);
            platform::drawImage(*image, 712, 384);
        }
        ++frame;
        bool last = quit || (cl.frames > 0 && frame >= cl.frames);
        if (last && !cl.screenshot.empty())
            platform::savePng(platform::readScreen(), cl.screenshot);
        platform::flip();
        if (last) break;
        angle += 1.5f;
        platform::sleepMs(15);
    }
    return 0;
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
    }
    int rc = runFirstLook(cl);
    platform::shutdownVideo();
    return rc;
}
