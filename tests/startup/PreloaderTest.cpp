// The start-up loader: the time-sliced loading and its progress, the moment
// the game becomes ready, and the splash picture (where it is found, its
// fades, and a picture that cannot be read).
#include "startup/Preloader.h"
#include "framework/display/TSprite.h"
#include "framework/events/FEvent.h"
#include "framework/resources/TRes.h"
#include "framework/shell/APP.h"
#include "framework/shell/TDeltaTime.h"
#include "platform/Graphics.h"
#include "platform/Headless.h"
#include "platform/Pixmap.h"
#include "startup/LoadList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The loader's clock: every reading moves it on by `step` milliseconds.
std::int32_t clock_now = 0;
std::int32_t clock_step = 0;
std::int32_t fakeClock() {
    clock_now += clock_step;
    return clock_now;
}

// A 24-bit BMP of `width` x `height` whose header is whole; its pixels are
// there only for the default 2 x 1 picture (red, then blue).
std::vector<char> tinyBmp(std::uint32_t width = 2, std::uint32_t height = 1) {
    std::vector<char> bytes(62, 0);
    const auto put32 = [&](std::size_t at, std::uint32_t value) {
        for (std::size_t i = 0; i < 4; ++i)
            bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    bytes[0] = 'B', bytes[1] = 'M';
    put32(2, 62);  // file size
    put32(10, 54); // where the pixels start
    put32(14, 40); // info header size
    put32(18, width);
    put32(22, height);
    bytes[26] = 1; // planes
    bytes[28] = 24;
    put32(34, 8); // pixel bytes
    // The one row in blue-green-red order, padded to four bytes.
    const unsigned char row[8] = {0, 0, 255, 255, 0, 0, 0, 0};
    for (std::size_t i = 0; i < 8; ++i)
        bytes[54 + i] = static_cast<char>(row[i]);
    return bytes;
}

} // namespace

class PreloaderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        platform::setHeadless(true);
        ASSERT_TRUE(platform::initVideo());
        APP::initModule();
        ASSERT_NE(openWindow(1366, 768, 60, 0), nullptr);
    }

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = std::filesystem::temp_directory_path() /
                 ("tt2-preload-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        clock_now = 0;
        clock_step = 0;
        APP::ready = 1;
    }

    void TearDown() override {
        for (FEvent* e : std::initializer_list<FEvent*>{APP::preload.get(), APP::update.get()})
            e->clear();
        Preloader::destroy();
        APP::top_layer->clear();
        APP::layer->clear();
        std::filesystem::remove_all(folder);
    }

    // A preloader over `count` small pictures of the game that counts the
    // times it builds the screens.
    Preloader* makeLoader(std::int32_t count) {
        Preloader* loader = Preloader::create(folder.string());
        std::vector<load_list::Item> items = load_list::gameItems();
        items.resize(static_cast<std::size_t>(count));
        loader->setItems(items);
        loader->setClock(fakeClock);
        loader->setScreenMaker([this] { ++screens_made; });
        return loader;
    }

    // One frame of `ms` milliseconds on the application's update.
    static void frame(std::int32_t ms = 20) {
        TDeltaTime delta;
        delta.dt_ms = ms;
        APP::update->raise(&delta);
    }

    // Frames until the game is ready (at most `limit`); how many it took.
    static std::int32_t framesUntilReady(std::int32_t limit, std::int32_t ms = 20) {
        std::int32_t frames = 0;
        while (!APP::ready && frames < limit) {
            frame(ms);
            ++frames;
        }
        return frames;
    }

    void writeFile(const std::string& name, const std::vector<char>& bytes) {
        std::ofstream(folder / name, std::ios::binary).write(bytes.data(), bytes.size());
    }

    void writePicture(const std::string& name, int width, int height) {
        platform::Pixmap pixels(width, height);
        pixels.fill(0xFF336699);
        ASSERT_TRUE(platform::savePng(pixels, (folder / name).string()));
    }

    std::filesystem::path folder;
    std::int32_t screens_made = 0;
};

TEST_F(PreloaderTest, TheFirstItemsLoadAtOnceAndTheGameIsReadyOnTheFrameTheLastOneLoads) {
    Preloader* loader = makeLoader(12);
    EXPECT_EQ(loader->progress(), 0.0f);
    APP::preload->raise();
    EXPECT_EQ(APP::ready, 0);
    EXPECT_FLOAT_EQ(loader->progress(), 7.0f / 12.0f);
    // What the loading screen shows is there before its first frame.
    EXPECT_NE(TRes::instance().image("title"), nullptr);
    EXPECT_NE(TRes::instance().font("dlg_24"), nullptr);
    EXPECT_EQ(screens_made, 0);

    frame();
    EXPECT_EQ(loader->progress(), 1.0f);
    EXPECT_EQ(APP::ready, 1);
    EXPECT_EQ(screens_made, 1);
    frame();
    EXPECT_EQ(screens_made, 1);
}

TEST_F(PreloaderTest, EachFrameLoadsWithinItsBudgetButAlwaysAtLeastOneItem) {
    struct Case {
        std::int32_t items;          // 7 of them load before the first frame
        std::int32_t ms_per_reading; // of the loader's clock
        std::int32_t frames;         // until the game is ready
    };
    const Case cases[] = {
        // Four items overrun the 33 ms, the fifth and last fits the next frame.
        {12, 10, 2},
        // The frame that loads the last item overruns: the next one builds.
        {11, 10, 2},
        // Every item overruns the budget: still one a frame.
        {12, 100, 6},
        {12, 0, 1},
    };
    for (const Case& c : cases) {
        Preloader* loader = makeLoader(c.items);
        clock_step = c.ms_per_reading;
        APP::preload->raise();
        float last = loader->progress();
        std::int32_t frames = 0;
        while (!APP::ready && frames < 50) {
            frame();
            ++frames;
            if (last < 1.0f) {
                EXPECT_GT(loader->progress(), last) << c.items << "/" << c.ms_per_reading;
            }
            last = loader->progress();
        }
        EXPECT_EQ(frames, c.frames) << c.items << "/" << c.ms_per_reading;
        EXPECT_EQ(loader->progress(), 1.0f);
        EXPECT_EQ(screens_made, 1);
        TearDown();
        SetUp();
        screens_made = 0;
    }
}

TEST_F(PreloaderTest, TheSplashIsFoundOnDiskInAnyLetterCaseAndAnEmbeddedOneComesFirst) {
    const std::string dir = folder.string() + "/";
    struct Case {
        std::vector<std::string> files;
        std::string found; // "" none
    };
    const Case cases[] = {
        {{}, ""},
        {{"notes.txt", "splashy.gif", "my-splash.png", "splash"}, ""},
        {{"Splash-Screen.PNG", "zebra.png"}, "Splash-Screen.PNG"},
        {{"SPLASH.Jpg"}, "SPLASH.Jpg"},
        {{"splash.bmp", "SPLASH.BMP"}, "SPLASH.BMP"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        for (const std::string& name : c.files)
            writeFile(name, {'x'});
        const std::vector<std::string> found =
            Preloader::findSplash(dir, [](const std::string&) { return false; });
        if (c.found.empty())
            EXPECT_TRUE(found.empty()) << c.files.size();
        else
            EXPECT_EQ(found, std::vector<std::string>{dir + c.found});
    }
    // A folder named like a splash is not a picture.
    std::filesystem::create_directories(folder / "splash-dir.png");
    EXPECT_EQ(Preloader::findSplash(dir, [](const std::string&) { return false; }),
              std::vector<std::string>{dir + "SPLASH.BMP"});

    // Embedded: png before jpg before bmp, and before any file on disk.
    const auto jpg_and_bmp = [](const std::string& path) {
        return path == "assets/splash.jpg" || path == "assets/splash.bmp";
    };
    EXPECT_EQ(Preloader::findSplash(dir, jpg_and_bmp),
              std::vector<std::string>{"incbin::assets/splash.jpg"});
    // The game ships without one.
    EXPECT_TRUE(Preloader::findSplash(folder.string() + "/nothing-here").empty());
}

TEST_F(PreloaderTest, ASplashFadesInFullyBeforeItFadesOutEvenWhenLoadingIsDoneFirst) {
    writePicture("Splash.png", 40, 30);
    Preloader* loader = makeLoader(8);
    ASSERT_EQ(loader->splashList().size(), 1u);
    ASSERT_EQ(APP::top_layer->numChildren(), 1);
    TSprite* splash = dynamic_cast<TSprite*>(APP::top_layer->getChildAt(0));
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->width(), 40);
    EXPECT_EQ(splash->_alpha, 0.0f);

    APP::preload->raise();
    frame();
    EXPECT_TRUE(loader->isLoaded());
    EXPECT_EQ(screens_made, 1);
    EXPECT_EQ(APP::ready, 0);
    // Half-way in, it keeps coming.
    for (int i = 0; i < 24; ++i)
        frame();
    EXPECT_GT(splash->_alpha, 0.4f);
    EXPECT_LT(splash->_alpha, 0.6f);
    EXPECT_EQ(APP::ready, 0);
    float peak = 0;
    for (int i = 0; i < 50 && !APP::ready; ++i) {
        frame();
        peak = std::max(peak, APP::top_layer->numChildren() ? splash->_alpha : 0.0f);
    }
    EXPECT_EQ(peak, 1.0f);
    EXPECT_EQ(APP::ready, 0);
    // Then out over a second, and the game is ready when it has gone.
    EXPECT_EQ(framesUntilReady(60), 50 - 24 - 1);
    EXPECT_EQ(APP::top_layer->numChildren(), 0);
}

TEST_F(PreloaderTest, ASplashPictureThatCannotBeReadIsReportedAndSkipped) {
    struct Case {
        const char* name;
        std::vector<char> bytes;
        bool shown;
        const char* why = "";
    };
    const Case cases[] = {
        {"splash.jpg", {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c'}, false},
        {"splash.png", {}, false},
        {"Splash.bmp", {'B', 'M', 1, 2, 3}, false},
        // Within what any picture may cost, but far more than any screen.
        {"splash.bmp", tinyBmp(4000, 3000), false, "larger than the screen needs"},
        {"Splash.bmp", tinyBmp(), true},
    };
    for (const Case& c : cases) {
        writeFile(c.name, c.bytes);
        ::testing::internal::CaptureStdout();
        Preloader* loader = makeLoader(8);
        const std::string output = ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(loader->splashList().size(), 1u) << c.name;
        EXPECT_EQ(APP::top_layer->numChildren(), c.shown ? 1 : 0) << c.name;
        if (!c.shown) {
            EXPECT_NE(output.find("splash picture"), std::string::npos) << output;
            EXPECT_NE(output.find(c.name), std::string::npos) << output;
            EXPECT_NE(output.find(c.why), std::string::npos) << output;
            // Without it the game is ready as soon as everything is loaded.
            APP::preload->raise();
            frame();
            EXPECT_EQ(APP::ready, 1) << c.name;
        } else {
            auto* splash = dynamic_cast<TSprite*>(APP::top_layer->getChildAt(0));
            ASSERT_NE(splash, nullptr);
            EXPECT_EQ(splash->width(), 2);
            EXPECT_EQ(splash->height(), 1);
            const platform::Pixmap pixels = splash->pixmap(0);
            EXPECT_EQ(pixels.readPixel(0, 0), 0xFFFF0000u);
            EXPECT_EQ(pixels.readPixel(1, 0), 0xFF0000FFu);
        }
        TearDown();
        SetUp();
    }
}
