#pragma once

#include "framework/events/FEvent.h"
#include "framework/events/FHandler.h"
#include "framework/input/AppKeyboard.h"
#include "framework/resources/TRes.h"
#include "framework/shell/APP.h"
#include "framework/shell/TDeltaTime.h"
#include "persist/GameEvents.h"
#include "persist/TOptions.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Headless.h"
#include "screens/profiles/DlgConfirmDelete.h"
#include "screens/profiles/DlgConfirmExit.h"
#include "screens/profiles/DlgNameTaken.h"
#include "screens/profiles/DlgNewPlayer.h"
#include "screens/profiles/DlgProfiles.h"
#include "tests/persist/OptionsFixture.h"
#include "widgets/buttons/Button.h"
#include "widgets/text/TextEditing.h"
#include "widgets/text/TextInput.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

// Counts the raises of an event and keeps the last sender.
struct Raised : ObjectFree {
    std::int32_t count = 0;
    ObjectFree* sender = nullptr;
    std::int32_t onRaise(ObjectFree* data, FEvent*) {
        ++count;
        sender = data;
        return 0;
    }
};

// A headless wide screen with the game's art, a data folder of its own
// holding the settings and profiles a test writes, the options store and
// the five profile dialogs, made as the menu makes them (before start-up).
class ProfilesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        platform::setHeadless(true);
        ASSERT_TRUE(platform::initVideo());
        APP::initModule();
        ASSERT_NE(openWindow(1366, 768, 60, 0), nullptr);
        TRes& res = TRes::instance();
        if (!res.image("dlg_640x560")) res.LoadImages("images/");
        if (!res.font("dlg_24")) res.LoadFonts();
    }

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root = std::filesystem::temp_directory_path() /
               ("tt2-profiles-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        data = root / "data";
        std::filesystem::create_directories(data);
        platform::setDataFolderOverride(data.string());
        APP::quit = 0;
    }

    void TearDown() override {
        for (FHandler* handler : bound)
            handler->free();
        bound.clear();
        if (DlgProfiles* dlg = DlgProfiles::instance()) dlg->free();
        if (DlgNewPlayer* dlg = DlgNewPlayer::instance()) dlg->free();
        if (DlgConfirmDelete* dlg = DlgConfirmDelete::instance()) dlg->free();
        if (DlgNameTaken* dlg = DlgNameTaken::instance()) dlg->free();
        if (DlgConfirmExit* dlg = DlgConfirmExit::instance()) dlg->free();
        if (TOptions* options = TOptions::instance()) options->free();
        for (FEvent* e :
             std::initializer_list<FEvent*>{APP::start.get(), APP::update.get(), APP::resize.get(),
                                            APP::root->update.get(), APP::root->check.get()})
            e->clear();
        TextInput::clipboard = &platform::clipboardText;
        APP::quit = 0;
        platform::setDataFolderOverride("");
        std::filesystem::remove_all(root);
    }

    // The settings with these slot names (8 at most, "" for a free slot)
    // and current player.
    void writeSettings(const std::vector<std::string>& slots, const std::string& player) {
        std::string line = "players = ";
        for (std::size_t i = 0; i < 8; ++i)
            line += (i ? ", " : "") + (i < slots.size() ? slots[i] : std::string());
        writeBytesText(file("common.hcd"), "player = " + player + "\r\n" + line + "\r\n");
    }

    // A profile file whose every level holds `stars`.
    void writeProfile(const std::string& player, std::int32_t stars) {
        writeBytes(profileFile(player),
                   profileBytes({1, 1, 1, 1, 0}, std::vector<std::int32_t>(160, stars)));
    }

    // The store, start-up as the game runs it: the dialogs are made first,
    // then the application starts.
    void start() {
        options = TOptions::Create();
        profiles = DlgProfiles::create();
        exit_dialog = DlgConfirmExit::create();
        new_player = DlgNewPlayer::instance();
        confirm = DlgConfirmDelete::instance();
        taken = DlgNameTaken::instance();
        APP::start->raise();
        step(50);
    }

    // Draws a frame (screen positions), then runs `ms` of time in frames of
    // at most 50 ms.
    void step(std::int32_t ms) {
        APP::root->onDraw(nullptr, nullptr);
        do {
            const std::int32_t dt = ms > 50 ? 50 : ms;
            ms -= dt;
            TDeltaTime delta;
            delta.dt_ms = dt;
            APP::update->raise(&delta);
            APP::root->update->raise(&delta);
        } while (ms > 0);
    }

    // A key pressed and released, then the frames a dialog's animation needs.
    void press(std::int32_t code) {
        KeyboardEvent key;
        key.keyCode = code;
        APP::keyboard->dn->raise(&key);
        APP::keyboard->up->raise(&key);
        step(300);
    }

    // Each character of the UTF-8 `text` typed.
    static void type(const std::string& text) {
        for (char32_t c : text_editing::decode(text)) {
            KeyboardEvent key;
            key.charCode = static_cast<std::int32_t>(c);
            APP::keyboard->char_->raise(&key);
        }
    }

    // What a click on a button does.
    void click(Button* button) {
        button->click->raise(button);
        step(300);
    }

    static bool isShown(Atom* atom) { return atom->show.isLocked(); }

    FHandler* watch(FEvent* event, Raised& raised) {
        FHandler* handler = event->bind<&Raised::onRaise>(&raised);
        bound.push_back(handler);
        return handler;
    }

    std::vector<std::string> slots() const { return options->get_profile_names(); }
    std::string file(const std::string& name) const { return (data / name).string(); }
    std::string profileFile(const std::string& player) const { return file(player + ".hgp"); }
    static bool exists(const std::string& path) { return std::filesystem::exists(path); }
    std::string settingsText() const { return readAll(file("common.hcd")); }

    static std::string readAll(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static void writeBytesText(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }

    std::filesystem::path root;
    std::filesystem::path data;
    TOptions* options = nullptr;
    DlgProfiles* profiles = nullptr;
    DlgNewPlayer* new_player = nullptr;
    DlgConfirmDelete* confirm = nullptr;
    DlgNameTaken* taken = nullptr;
    DlgConfirmExit* exit_dialog = nullptr;
    std::vector<FHandler*> bound;
};
