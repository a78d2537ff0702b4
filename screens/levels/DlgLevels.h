#pragma once

#include "framework/display/ModalNode.h"
#include "framework/events/Binding.h"
#include "framework/input/KeyClick.h"
#include "framework/pools/Pool.h"
#include "framework/pools/Pooled.h"
#include "puzzle/LevelTitle.h"
#include "puzzle/game/LevelLocation.h"
#include "puzzle/game/LevelProgress.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class BitmapFont;
class Button;
class FHandler;
class FreePlayPage;
class KeyboardEvent;
class PuzzleFolderList;
class LevelButton;
class TSprite;
class TTextField;
class TabButton;
class TabControl;
class TweenMaker;
namespace platform {
class Image;
}

// The level selection ("SELECT LEVEL"): three mode pages, "Classic Picross"
// (60 monochrome levels) and "Color Mosaic" (100 colour levels), each with a
// row of numbered tabs of twenty level buttons, and "Free Play" (generated
// and imported puzzles, see FreePlayPage). Levels open one after
// another as the player wins them; the level offered next sparkles.
//
// One dialog exists (create() makes it once, over every screen in the
// application's dialog layer). It answers the game controller's questions
// about progress (LevelProgress) from its buttons. Buttons: Continue (Enter)
// plays the level offered, Menu leaves the game screen for the main menu,
// Cancel (Esc) closes. Keys on a mode page: digits and keypad digits pick a
// tab, Page Up / End / Up the last, Page Down / Home / Down the first, Left
// and Right the neighbours; Tab cycles the three modes. The level selection
// asked for while a free puzzle is in play opens on Free Play.
//
// While shown it takes all input; the screens below keep animating.
class DlgLevels : public ModalNode, public LevelProgress {
public:
    static constexpr std::int32_t NUM_MONO_LEVELS = 60;
    static constexpr std::int32_t NUM_COLOR_LEVELS = 100;
    static constexpr std::int32_t LEVELS_PER_TAB = 20;
    static constexpr std::int32_t FIRST_COLOR_LEVEL = level_title::FIRST_COLOR_LEVEL;

    // The dialog, made on the first call (the resources must be loaded).
    static DlgLevels* create();
    static DlgLevels* instance() { return _instance; }
    // Takes the dialog down (tests, end of run).
    void teardown() override;

    // --- handlers
    std::int32_t onClickLevelButton(ObjectFree* button, FEvent* event);
    std::int32_t onLoadProfile(ObjectFree* sender, FEvent* event);
    std::int32_t onKeyDown(KeyboardEvent* key, FEvent* event);
    std::int32_t onBnLevels();
    std::int32_t onBnContinue();
    std::int32_t onBnMenu();
    std::int32_t onShowLevelsSet(ObjectFree* page, FEvent* event);
    std::int32_t onBnCancel();
    std::int32_t onKeyTAB();
    std::int32_t onShow(ObjectFree* sender, FEvent* event) override;

    // --- progress (the shown set is the mode page shown)
    std::int32_t isLevelsCompleted() const;
    std::int32_t isLevelsPass() const override;
    std::int32_t isAllLevelsCompleted() const override;
    std::int32_t isAllLevelsPass() const;
    std::int32_t getLastMonoLevel() const override { return NUM_MONO_LEVELS; }
    std::int32_t getFirstColorLevel() const override { return FIRST_COLOR_LEVEL; }
    std::int32_t getFirstUncompletedLevel() const override;
    std::int32_t getFirstUnpassedLevel() const override;
    // Makes the level `index` + 1 the one offered (index 1000 and up: colour
    // level index - 999): its mode and tab are shown and it sparkles. An
    // index outside both sets changes nothing.
    void selectLevel(std::int32_t index) override;
    void noteScore(std::int32_t level, std::int32_t stars) override;
    std::int32_t isColored() const;
    // Whether the Free Play page is shown.
    bool isFreePlay() const;
    // (page, slot) of a level identifier: twenty to a page, colour pages
    // after the three monochrome ones.
    static LevelLocation getLocationIndex(std::int32_t level);

    // The button of a level number, or null.
    LevelButton* buttonOf(std::int32_t level) const;

    // --- fields
    platform::Image* _img_dlg = nullptr;
    BitmapFont* _font = nullptr;
    TTextField* _caption_fld = nullptr;
    platform::Image* _img_bn_tab_bonus_locked = nullptr;
    platform::Image* _img_tab_mode_lt = nullptr;
    platform::Image* _img_tab_mode_rt = nullptr;
    platform::Image* _img_tab_mode_mid = nullptr;
    platform::Image* _img_tab_button = nullptr;
    BitmapFont* _fnt_tab_btn = nullptr;
    platform::Image* _img_bn_big = nullptr;
    platform::Image* _img_bn_mid = nullptr;
    BitmapFont* _fnt_bn_big = nullptr;
    BitmapFont* _fnt_bn_mid = nullptr;
    BitmapFont* _fnt_tab_sm = nullptr;
    static inline const std::array<std::string, 10> rome_nums = {"I",  "II",  "III",  "IV", "V",
                                                                 "VI", "VII", "VIII", "IX", "X"};
    TSprite* _backing = nullptr;
    BitmapFont* _fnt_popup_title = nullptr;
    BitmapFont* _fnt_popup_text = nullptr;
    TweenMaker* _tw = nullptr;
    Button* bn_continue = nullptr;
    Button* bn_menu = nullptr;
    Button* bn_cancel = nullptr;
    TabButton* bn_mono = nullptr;
    TabButton* bn_color = nullptr;
    TabButton* bn_free = nullptr;
    // The imported puzzles the free-play page lists; it outlives the page.
    std::unique_ptr<PuzzleFolderList> puzzle_folder;
    std::unique_ptr<FreePlayPage> free_play;
    TabControl* tab_set = nullptr;
    TabControl* tab_mono_levels = nullptr;
    TabControl* tab_color_levels = nullptr;
    std::vector<LevelButton*> btns_mono_level;
    std::vector<LevelButton*> btns_color_level;
    const std::vector<LevelButton*>* levels_bnts = &btns_mono_level;
    LevelButton* current_level_btn = nullptr;

private:
    void buildWindow();
    void buildModes();
    TabButton* modeTab(platform::Image* image, float x, float y);
    void labelModeTab(TabButton* tab, const std::string& label);
    void buildLevelTabs(TabControl* tabs, std::int32_t count, bool colored,
                        std::vector<LevelButton*>& buttons);
    void buildButtons();
    void openFromProfile(std::vector<LevelButton*>& buttons, TabControl* tabs,
                         std::int32_t first_star_index);
    const std::vector<LevelButton*>& otherSet() const;
    // The first level of the shown set, then of the other, with fewer
    // stars than `limit`; 1 when there is none.
    std::int32_t firstBelow(std::int32_t limit) const;
    static std::int32_t allAtLeast(const std::vector<LevelButton*>& buttons, std::int32_t stars);

    static inline DlgLevels* _instance = nullptr;
    TSprite* _window = nullptr;
    Bindings _bindings;
    std::vector<Pooled<KeyClick>> _keys;
};

using PoolOfDlgLevels = Pool<DlgLevels>;
