#pragma once

#include "framework/pools/Pool.h"
#include "screens/help/ModalDialog.h"

#include <cstdint>

class BitmapFont;
class HorSlider;
class ImageButton;
class PowerButton;
class SwitchButton;

// The settings dialog of the main menu: switches for music, sound,
// automatic crossing of empty cells, full screen and the window width, the
// two volume sliders, and buttons for help, credits, closing and leaving the
// game. It keeps nothing itself: the switches and sliders raise the option
// events that the options store, the audio, the board and the window
// switcher listen to. Closing it (Close, Esc) asks the options store to save.
//
// One dialog exists; the show-options event opens it.
class DlgOptions : public ModalDialog {
public:
    // The dialog, made on the first call (the resources must be loaded).
    static DlgOptions* create();
    // The dialog made by create(), null before and after free().
    static DlgOptions* instance();
    void teardown() override;

    // The switches and sliders take the stored options without raising
    // anything.
    std::int32_t onShow(ObjectFree* sender, FEvent* event) override;
    // Closing saves the options.
    std::int32_t onHide(ObjectFree* sender, FEvent* event) override;
    // The full-screen and wide-window switches follow the display mode.
    std::int32_t onDisplayMode();

    std::int32_t onBnContinue();
    std::int32_t onBnHelp();
    std::int32_t onBnCredits();
    std::int32_t onBnExit();
    std::int32_t onBnMusicOn();
    std::int32_t onBnMusicOff();
    std::int32_t onBnSoundOn();
    std::int32_t onBnSoundOff();
    std::int32_t onBnAutoCrossOn();
    std::int32_t onBnAutoCrossOff();
    std::int32_t onBnFullscreenOn();
    std::int32_t onBnFullscreenOff();
    std::int32_t onBnWideWindowOn();
    std::int32_t onBnWideWindowOff();
    std::int32_t onMusicVolume(HorSlider* slider);
    std::int32_t onSoundVolume(HorSlider* slider);

    BitmapFont* _fnt_label = nullptr;
    SwitchButton* bn_autocross = nullptr;
    SwitchButton* bn_fullscreen = nullptr;
    SwitchButton* bn_widewindow = nullptr;
    SwitchButton* bn_sound = nullptr;
    SwitchButton* bn_music = nullptr;
    ImageButton* bn_help = nullptr;
    PowerButton* bn_continue = nullptr;
    ImageButton* bn_credits = nullptr;
    ImageButton* bn_exit = nullptr;
    HorSlider* vol_sound = nullptr;
    HorSlider* vol_music = nullptr;

private:
    void build();
    void buildSwitches();
    void buildSliders();
    void buildButtons();
    void buildHints();

    // Set while the switches and sliders take the options (no events) and
    // while the dialog is taken down (no saving).
    bool _quiet = false;
    bool _freeing = false;
};

using PoolOfDlgOptions = Pool<DlgOptions>;
