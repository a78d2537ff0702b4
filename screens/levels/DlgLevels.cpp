/*
 * Builds and runs the level-selection dialog. create() makes it once: the window, three mode pages
 * in one tab control, rows of numbered level tabs holding the level buttons, the free-play page
 * and the bottom buttons. It then wires the keys and global events and registers the dialog as the
 * game's level selection and its LevelProgress. A loaded profile opens levels in order from the
 * stored stars. The game's progress questions are answered by scanning the buttons' ranks.
 * teardown() unregisters the dialog, frees what it built and pushes the object back to its pool,
 * so the next create() builds a fresh one.
 */
#include "screens/levels/DlgLevels.h"

#include "framework/display/TSprite.h"
#include "framework/events/FHandler.h"
#include "framework/input/AppKeyboard.h"
#include "framework/input/KeyClick.h"
#include "framework/input/KeyCode.h"
#include "framework/resources/TRes.h"
#include "framework/shell/APP.h"
#include "framework/tweens/BEase.h"
#include "framework/tweens/TweenMaker.h"
#include "persist/GameEvents.h"
#include "persist/TOptions.h"
#include "platform/Graphics.h"
#include "puzzle/freeplay/PuzzleFolder.h"
#include "puzzle/game/GameModule.h"
#include "puzzle/game/TGame.h"
#include "screens/levels/FreePlayPage.h"
#include "screens/levels/LevelButton.h"
#include "screens/levels/PuzzleFolderList.h"
#include "screens/levels/TabControl.h"
#include "widgets/buttons/PN_TabBtn.h"
#include "widgets/buttons/PowerButton.h"
#include "widgets/buttons/TabButton.h"
#include "widgets/gui/TGui.h"
#include "widgets/text/TTextField.h"

#include <algorithm>
#include <cmath>

namespace {

// Dialog coordinates, its centre at the origin.
constexpr float CAPTION_Y = -362.0f;
constexpr float BUTTONS_Y = 304.0f;
constexpr float SIDE_BUTTON_X = 232.0f;
constexpr float MODE_TAB_X = 188.0f;
// Page indices in tab_set: they match the order in which buildModes adds the three tabs, and TAB
// cycles through them modulo MODES.
constexpr std::int32_t MODE_MONO = 0, MODE_COLOR = 1, MODE_FREE = 2, MODES = 3;
// The mode tabs sit this far below the window's top edge.
constexpr float MODE_TAB_BELOW_TOP = 135.0f;
constexpr float MODE_TAB_ALPHA_CHECK = 0.07f;
constexpr float NUM_TAB_Y = -180.0f;
constexpr float NUM_TAB_STEP = 61.0f;
constexpr float NUM_TAB_LABEL_Y = -17.0f;
// Level buttons fill a grid five wide, row by row. For example, slot 7 is column 2, row 1: a
// monochrome button at x = -280 + 2*140 = 0 and y = -90 + 100 = 10.
constexpr std::int32_t GRID_COLS = 5;
constexpr float GRID_Y0 = -90.0f, GRID_DY = 100.0f;
constexpr float MONO_X0 = -280.0f, MONO_DX = 140.0f;
constexpr float COLOR_X0 = -300.0f, COLOR_DX = 150.0f;
// The scale the whole window starts from when the dialog pops in.
constexpr float POP_IN_SCALE = 0.777f;
// How far a level-tab page slides: it comes in from +77 and leaves to -77.
constexpr float PAGE_SLIDE = 77.0f;
// The star count that makes a level completed rather than just passed.
constexpr std::int32_t MAX_STARS = 3;

} // namespace

// A second call returns the existing dialog unchanged. Resources and _tw are fetched before the
// build methods run, because those methods read them.
DlgLevels* DlgLevels::create() {
    if (_instance) return _instance;
    DlgLevels* dlg = FinalNode::create<DlgLevels>(APP::root, APP::layer, 0);
    _instance = dlg;
    const TRes& res = TRes::instance();
    dlg->_img_dlg = res.image("dlg_840x720");
    dlg->_font = res.font("caption_44");
    dlg->_img_bn_tab_bonus_locked = res.image("bn-level-tab-locked");
    dlg->_img_tab_mode_lt = res.image("button-tab-lt-190x42");
    dlg->_img_tab_mode_rt = res.image("button-tab-rt-190x42");
    dlg->_img_tab_mode_mid = res.image("button-tab-mid-190x42");
    dlg->_img_tab_button = res.image("bn-level-tab");
    dlg->_fnt_tab_btn = res.font("button_24");
    dlg->_img_bn_big = res.image("button-a");
    dlg->_img_bn_mid = res.image("button-a-170x42");
    dlg->_fnt_bn_big = res.font("button_36");
    dlg->_fnt_bn_mid = res.font("button_24");
    dlg->_fnt_tab_sm = res.font("button_22");
    dlg->_fnt_popup_title = res.font("button_24");
    dlg->_fnt_popup_text = res.font("solid-glow-16");
    // Page and dialog animations run on the application's update: a hidden
    // page or dialog gets no updates of its own.
    dlg->_tw = TweenMaker::create(APP::update.get());

    // The order matters: buildWindow creates _backing, which the mode tabs and bottom buttons are
    // added to.
    dlg->buildWindow();
    dlg->buildModes();
    dlg->buildButtons();

    // Enter, Esc and TAB go to the same handlers as Continue, Cancel and the mode cycling; every
    // other key reaches onKeyDown.
    dlg->_keys.emplace_back(KeyClick::c<&DlgLevels::onBnContinue>(dlg, KeyCode::ENTER, dlg));
    dlg->_keys.emplace_back(KeyClick::c<&DlgLevels::onBnCancel>(dlg, KeyCode::ESC, dlg));
    dlg->_keys.emplace_back(KeyClick::c<&DlgLevels::onKeyTAB>(dlg, KeyCode::TAB, dlg));
    dlg->_bindings.keep(dlg->keys->dn->bind<&DlgLevels::onKeyDown>(dlg));
    // The buttons follow a new profile before the game picks its level.
    if (TOptions* options = TOptions::instance())
        dlg->_bindings.keep(options->load_profile.bindFirst<&DlgLevels::onLoadProfile>(dlg));
    // A click on any level button closes the dialog.
    dlg->_bindings.keep(GameEvents::level_button->bind<&DlgLevels::onClickLevelButton>(dlg));
    dlg->_bindings.keep(GameEvents::show_levels->bind<&DlgLevels::onBnLevels>(dlg));

    // The first level of each set is opened, so a player with no profile can still start.
    dlg->btns_mono_level.front()->open();
    dlg->btns_color_level.front()->open();
    // The mode page left selected is index 1, the Color Mosaic page.
    dlg->tab_mono_levels->selectPageAt(0);
    dlg->tab_color_levels->selectPageAt(0);
    dlg->tab_set->selectPageAt(0);
    dlg->tab_set->selectPageAt(1);
    // A profile that already exists is applied straight away, through the same handler the
    // load_profile event uses.
    if (TOptions* options = TOptions::instance(); options && !options->haveNoProfiles())
        dlg->onLoadProfile(options, nullptr);

    GameModule::level_selection = dlg;
    if (TGame* game = TGame::instance()) {
        game->setLevelProgress(dlg);
        // The level the game offers now.
        if (game->_next_level > 0) dlg->selectLevel(game->_next_level - 1);
    }
    return dlg;
}

// _backing holds the window and the caption, so scaling _backing scales both about the dialog's
// centre.
void DlgLevels::buildWindow() {
    TGui* gui = TGui::create();
    gui->dlg_background(this);
    _backing = TSprite::create();
    addChild(_backing);
    _window = TSprite::create(_img_dlg);
    _backing->addChild(_window);
    _caption_fld = gui->add_label(_backing, _font, 0, CAPTION_Y, "SELECT LEVEL", 0);
    // Centres the caption on CAPTION_Y: a caption 44 high is placed at -362 - 22 = -384.
    _caption_fld->pos(0, CAPTION_Y - static_cast<float>(_caption_fld->height()) * 0.5f);

    // The pop-in: the window grows out of the dimmed screen while all fades in.
    BTween* show_tween =
        _tw->autoFree(0)
            ->pack()
            ->target(this)
            ->AlphaFromTo(0, 1, 0.25f)
            ->target(_backing)
            ->ScaleFromTo(POP_IN_SCALE, POP_IN_SCALE, 1, 1, 0.25f, QuadOut::instance())
            ->x()
            ->out();
    // The close: the dialog fades out over 0.2 s while the window shrinks slightly to 0.95.
    BTween* hide_tween = _tw->pack()
                             ->target(this)
                             ->AlphaFromTo(1, 0, 0.2f)
                             ->target(_backing)
                             ->ScaleFromTo(1, 1, 0.95f, 0.95f, 0.2f, QuadIn::instance())
                             ->x()
                             ->out();
    _tw->autoFree(1);
    setShowTween(show_tween);
    setHideTween(hide_tween);
}

TabButton* DlgLevels::modeTab(platform::Image* image, float x, float y) {
    TabButton* tab = tab_set->mkButton(x, y);
    // Selected: frame 4 in every state; unselected: normal 0, over 1,
    // pressed out 3, pressed over 2.
    tab->setImagesByFrames(image, {4, 4, 4, 4, 0, 1, 3, 2});
    tab->setAlphaCheckValue(MODE_TAB_ALPHA_CHECK);
    return tab;
}

// Adds one label to each of the tab's eight state pictures; a state that is not a TSprite gets no
// label.
void DlgLevels::labelModeTab(TabButton* tab, const std::string& label) {
    // The label is dimmer on the two resting unselected looks and sinks a
    // pixel on the others.
    const PN_TabBtn* plug = tab->_plug;
    DisplayObject* resting[] = {plug->_imgOf_N, plug->_imgOf_O};
    TGui* gui = TGui::create();
    for (DisplayObject* state : {plug->_imgOn_N, plug->_imgOn_O, plug->_imgOn_D, plug->_imgOn_E,
                                 plug->_imgOf_N, plug->_imgOf_O, plug->_imgOf_D, plug->_imgOf_E}) {
        auto* sprite = dynamic_cast<TSprite*>(state);
        if (!sprite) continue;
        const bool rest = state == resting[0] || state == resting[1];
        TTextField* text = gui->add_label(sprite, _fnt_tab_sm, 0, 0, label, 0);
        // For a label 22 high, the resting looks put it at floor(-11) = -11 and the other looks at
        // -10.
        text->pos(0, std::floor(-static_cast<float>(text->height()) * 0.5f) + (rest ? 0 : 1));
        text->setAlpha(rest ? 0.777f : 0.888f);
    }
}

void DlgLevels::buildModes() {
    tab_set = TabControl::Create(this, _backing);
    // The window picture's handle gives half its height; 360 is used when the picture is missing,
    // half of 720. That puts the tabs at 135 - 360 = -225.
    const float top = _img_dlg ? _img_dlg->handleY() : 360.0f;
    const float tab_y = MODE_TAB_BELOW_TOP - top;
    bn_mono = modeTab(_img_tab_mode_lt, -MODE_TAB_X, tab_y);
    bn_color = modeTab(_img_tab_mode_mid, 0, tab_y);
    bn_free = modeTab(_img_tab_mode_rt, MODE_TAB_X, tab_y);
    // The order of these addTab calls defines MODE_MONO, MODE_COLOR and MODE_FREE.
    Node* mono_page = tab_set->addTab(bn_mono);
    Node* color_page = tab_set->addTab(bn_color);
    Node* free_page = tab_set->addTab(bn_free);

    // The balloons are placed by the tab pictures, before the labels join
    // them.
    TGui* gui = TGui::create();
    gui->btn_hint_left(bn_mono, _backing, "Monochrome", "Press Tab key to switch", 22);
    gui->btn_hint_btm(bn_color, _backing, "Colored", "Press Tab key to switch");
    gui->btn_hint_right(bn_free, _backing, "Endless new puzzles", "Press Tab key to switch", -2);
    labelModeTab(bn_mono, "Classic Picross");
    labelModeTab(bn_color, "Color Mosaic");
    labelModeTab(bn_free, "Free Play");

    // Each page's tweens start from and end at its own tab's position, so the tabs must be placed
    // before this loop runs.
    for (Node* page : {mono_page, color_page, free_page}) {
        const TabButton* tab =
            page == mono_page ? bn_mono : (page == color_page ? bn_color : bn_free);
        // A mode page grows out of its tab and shrinks back into it.
        BTween* show_tween = _tw->autoFree(0)
                                 ->pack()
                                 ->target(page)
                                 ->MoveFromTo(tab->_x, tab->_y, 0, 0, 0.205f, QuadOut::instance())
                                 ->AlphaFromTo(0.16f, 1.0f, 0.205f)
                                 ->ScaleFromTo(0, 0, 1, 1, 0.205f, QuadOut::instance())
                                 ->x()
                                 ->out();
        BTween* hide_tween = _tw->pack()
                                 ->target(page)
                                 ->MoveTo(tab->_x, tab->_y, 0.25f)
                                 ->AlphaTo(0, 0.25f)
                                 ->ScaleTo(0, 0, 0.25f)
                                 ->x()
                                 ->out();
        _tw->autoFree(1);
        page->setShowTween(show_tween);
        page->setHideTween(hide_tween);
        // Tracks which level set is shown, for the progress questions and for keyboard paging.
        _bindings.keep(page->show.bind<&DlgLevels::onShowLevelsSet>(this));
    }

    // 60 / 20 gives three monochrome tabs and 100 / 20 gives five colour tabs.
    tab_mono_levels = TabControl::Create(mono_page);
    buildLevelTabs(tab_mono_levels, NUM_MONO_LEVELS / LEVELS_PER_TAB, false, btns_mono_level);
    tab_color_levels = TabControl::Create(color_page);
    buildLevelTabs(tab_color_levels, NUM_COLOR_LEVELS / LEVELS_PER_TAB, true, btns_color_level);
    // The free-play page is made first. setProgress and setImportedPuzzles each refresh it once
    // the settings store exists.
    free_play = std::make_unique<FreePlayPage>(this, free_page);
    // The player's record and puzzles folder, from the settings store.
    if (TOptions* options = TOptions::instance()) {
        puzzle_folder = std::make_unique<PuzzleFolderList>(puzzlesFolderIn(options->data_path),
                                                           &options->freePlay());
        free_play->setProgress(&options->freePlay());
        free_play->setImportedPuzzles(puzzle_folder.get());
    }
}

void DlgLevels::buildLevelTabs(TabControl* tabs, std::int32_t count, bool colored,
                               std::vector<LevelButton*>& buttons) {
    TGui* gui = TGui::create();
    // Centres the row of tabs on x = 0. With count 5: x0 = -floor(4 * 61 * 0.5) = -122, so the
    // tabs sit at -122, -61, 0, 61 and 122.
    const float x0 = -std::floor(static_cast<float>(count - 1) * NUM_TAB_STEP * 0.5f);
    const float dx = colored ? COLOR_DX : MONO_DX;
    const float gx0 = colored ? COLOR_X0 : MONO_X0;
    for (std::int32_t i = 0; i < count; ++i) {
        TabButton* tab = tabs->mkButton(x0 + NUM_TAB_STEP * static_cast<float>(i), NUM_TAB_Y);
        tab->setImagesByFrames(_img_tab_button, {3, 3, 3, 3, 0, 1, 3, 2});
        // The tab caption is rome_nums[i], which has ten entries, so count must not exceed ten.
        gui->add_label(tab->top_layer, _fnt_tab_btn, 0, NUM_TAB_LABEL_Y,
                       rome_nums[static_cast<std::size_t>(i)], 0);
        Node* levels = tabs->addTab(tab);
        // A tab page slides in from the right and out to the left.
        BTween* show_tween = _tw->autoFree(0)
                                 ->pack()
                                 ->target(levels)
                                 ->MoveFromTo(PAGE_SLIDE, 0, 0, 0, 0.43f, BackOut::instance())
                                 ->AlphaFromTo(0.07f, 1.0f, 0.52f)
                                 ->x()
                                 ->out();
        BTween* hide_tween = _tw->pack()
                                 ->target(levels)
                                 ->MoveTo(-PAGE_SLIDE, 0, 0.25f)
                                 ->AlphaTo(0, 0.25f)
                                 ->x()
                                 ->out();
        _tw->autoFree(1);
        levels->setShowTween(show_tween);
        levels->setHideTween(hide_tween);
        // For example, tab i = 1 and slot 7 give index 27: monochrome level 28, or colour level
        // FIRST_COLOR_LEVEL + 28.
        for (std::int32_t slot = 0; slot < LEVELS_PER_TAB; ++slot) {
            const std::int32_t index = i * LEVELS_PER_TAB + slot;
            const std::int32_t level = colored ? FIRST_COLOR_LEVEL + index + 1 : index + 1;
            LevelButton* button = LevelButton::create(levels, levels, level, colored ? 1 : 0);
            button->pos(gx0 + dx * static_cast<float>(slot % GRID_COLS),
                        GRID_Y0 + GRID_DY * static_cast<float>(slot / GRID_COLS));
            button->attachHint(levels);
            buttons.push_back(button);
        }
    }
}

void DlgLevels::buildButtons() {
    TGui* gui = TGui::create();
    PowerButton* cont =
        gui->btn(this, _backing, _img_bn_big, _fnt_bn_big, "Continue", 0, BUTTONS_Y);
    PowerButton* menu =
        gui->btn(this, _backing, _img_bn_mid, _fnt_bn_mid, "Menu", -SIDE_BUTTON_X, BUTTONS_Y);
    PowerButton* cancel =
        gui->btn(this, _backing, _img_bn_mid, _fnt_bn_mid, "Cancel", SIDE_BUTTON_X, BUTTONS_Y);
    gui->btn_hint_top(cont, _backing, "Continue", "Press Enter key");
    gui->btn_hint_top(menu, _backing, "Main menu");
    gui->btn_hint_top(cancel, _backing, "Cancel", "Press Esc key");
    // Continue and Cancel share their handlers with Enter and Esc.
    cont->click->bind<&DlgLevels::onBnContinue>(this);
    menu->click->bind<&DlgLevels::onBnMenu>(this);
    cancel->click->bind<&DlgLevels::onBnCancel>(this);
    // Kept so that teardown can free the three buttons.
    bn_continue = cont;
    bn_menu = menu;
    bn_cancel = cancel;
}

void DlgLevels::teardown() {
    // Unregisters the dialog first, so the game stops calling into it while it is taken apart.
    if (GameModule::level_selection == this) GameModule::level_selection = nullptr;
    if (TGame* game = TGame::instance(); game && game->levelProgress() == this)
        game->setLevelProgress(nullptr);
    // Keys and event bindings go before any widget is freed, so no handler runs on a freed object.
    _keys.clear();
    _bindings.clear();
    current_level_btn = nullptr;
    // The level buttons first: they listen to global events.
    for (auto* set : {&btns_mono_level, &btns_color_level}) {
        for (LevelButton* button : *set)
            button->free();
        set->clear();
    }
    // Restores the initial value for the next use of this pooled object.
    levels_bnts = &btns_mono_level;
    free_play.reset();
    puzzle_folder.reset();
    // Each tab control is freed once and its pointer nulled.
    for (TabControl** control : {&tab_mono_levels, &tab_color_levels, &tab_set})
        if (*control) {
            (*control)->Free();
            *control = nullptr;
        }
    bn_mono = bn_color = bn_free = nullptr;
    for (Button** button : {&bn_continue, &bn_menu, &bn_cancel})
        freeAndNull(*button);
    _caption_fld = nullptr;
    _window = nullptr;
    _backing = nullptr;
    freeAndNull(_tw);
    _pool_clear();
    // Cleared so that the next create() builds a new dialog instead of returning this pooled one.
    _instance = nullptr;
    PoolOfDlgLevels::instance().push(this);
}

// --- showing and the buttons

std::int32_t DlgLevels::onShow(ObjectFree* sender, FEvent* event) {
    FinalNode::onShow(sender, event);
    return 0;
}

// The free-play page is refreshed before the dialog shows, so its lists and code box are current.
std::int32_t DlgLevels::onBnLevels() {
    // Leaving a free puzzle comes back to the free-play page.
    if (const TGame* game = TGame::instance(); game && game->freePuzzle())
        tab_set->selectPageAt(MODE_FREE);
    if (free_play && isFreePlay()) free_play->refresh();
    show.raise(this);
    return 0;
}

std::int32_t DlgLevels::onBnContinue() {
    // Picked before hiding. Without an offered level it falls back to the first level with no
    // star, which firstBelow makes level 1 when all are passed. buttonOf may return null, and then
    // nothing is chosen.
    LevelButton* offered =
        current_level_btn ? current_level_btn : buttonOf(getFirstUnpassedLevel());
    hide.raise(this);
    if (offered) offered->choose();
    return 0;
}

std::int32_t DlgLevels::onBnMenu() {
    hide.raise(this);
    // Over the game screen: it goes, and the main menu comes back when it has.
    if (TGame* game = GameModule::game; game && game->parent) game->hide.raise();
    return 0;
}

std::int32_t DlgLevels::onBnCancel() {
    hide.raise(this);
    return 0;
}

// Bound to the global level_button event, so the dialog closes whichever level button was clicked.
std::int32_t DlgLevels::onClickLevelButton(ObjectFree*, FEvent*) {
    hide.raise(this);
    return 0;
}

std::int32_t DlgLevels::onShowLevelsSet(ObjectFree* page, FEvent*) {
    // The free-play page leaves the shown set as it was.
    if (page == tab_set->getPageAt(MODE_COLOR)) levels_bnts = &btns_color_level;
    if (page == tab_set->getPageAt(MODE_MONO)) levels_bnts = &btns_mono_level;
    if (page == tab_set->getPageAt(MODE_FREE) && free_play) free_play->refresh();
    return 0;
}

// --- keys

std::int32_t DlgLevels::onKeyTAB() {
    // TAB wraps around: from Free Play (2) it goes to (2 + 1) % 3 = 0, Classic Picross.
    tab_set->selectPageAt((tab_set->index() + 1) % MODES);
    return 0;
}

std::int32_t DlgLevels::onKeyDown(KeyboardEvent* key, FEvent*) {
    // Keys page through level tabs only; the free-play page has none.
    if (!key || isFreePlay()) return 0;
    TabControl* tabs = isColored() ? tab_color_levels : tab_mono_levels;
    const std::int32_t last = tabs->num() - 1;
    const std::int32_t code = key->keyCode;
    std::int32_t target = -1;
    // Digit 1 maps to tab 0. Digit 0 means the tenth tab, but it is clamped below: with three
    // monochrome tabs it selects tab 2.
    if (code >= KeyCode::C1 && code <= KeyCode::C9)
        target = code - KeyCode::C1;
    else if (code >= KeyCode::NUM_1 && code <= KeyCode::NUM_9)
        target = code - KeyCode::NUM_1;
    else if (code == KeyCode::C0 || code == KeyCode::NUM_0)
        target = 9; // the tenth tab, as on the keyboard
    else if (code == KeyCode::PAGE_UP || code == KeyCode::END_ || code == KeyCode::UP)
        target = last;
    else if (code == KeyCode::PAGE_DOWN || code == KeyCode::HOME || code == KeyCode::DOWN)
        target = 0;
    else if (code == KeyCode::LEFT && tabs->index() > 0)
        target = tabs->index() - 1;
    else if (code == KeyCode::RIGHT && tabs->index() < last)
        target = tabs->index() + 1;
    // Left on the first tab, Right on the last and any other key leave target at -1.
    if (target < 0) return 0;
    tabs->selectPageAt(std::min(target, last));
    return 0;
}

// --- opening levels from the profile

std::int32_t DlgLevels::onLoadProfile(ObjectFree*, FEvent*) {
    // Both sets return to their first tab; openFromProfile then moves a set to the tab of its last
    // passed level, if it has one.
    tab_mono_levels->selectPageAt(0);
    tab_color_levels->selectPageAt(0);
    openFromProfile(btns_mono_level, tab_mono_levels, 0);
    // Colour stars follow the 60 monochrome entries in options->levels.
    openFromProfile(btns_color_level, tab_color_levels, NUM_MONO_LEVELS);
    // Until the game names the level it offers: the first one without a star.
    if (current_level_btn) current_level_btn->sparkle(false);
    current_level_btn = buttonOf(getFirstUnpassedLevel());
    if (current_level_btn) current_level_btn->sparkle(true);
    return 0;
}

// Every button is reset. Buttons are opened in order up to and including the first one with no
// star; all buttons after it stay reset. For example, stars 3, 2, 0, 1 rank the first two, leave
// the third open with no rank and reset the fourth despite its star.
void DlgLevels::openFromProfile(std::vector<LevelButton*>& buttons, TabControl* tabs,
                                std::int32_t first_star_index) {
    const TOptions* options = TOptions::instance();
    bool gap = false;
    std::int32_t last_passed = -1;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        LevelButton* button = buttons[i];
        button->reset();
        if (gap) continue;
        button->open();
        const std::size_t star_index = static_cast<std::size_t>(first_star_index) + i;
        const std::int32_t stars =
            options && star_index < options->levels.size() ? options->levels[star_index] : 0;
        if (stars >= 1) {
            button->_update_rank(stars, 1);
            last_passed = static_cast<std::int32_t>(i);
        } else {
            // The next level to play stays open; the ones after it stay locked.
            gap = true;
        }
    }
    // The last passed button picks the tab: i = 24 gives tab 24 / 20 = 1, clamped to the last tab.
    if (last_passed >= 0)
        tabs->selectPageAt(std::min(last_passed / LEVELS_PER_TAB, tabs->num() - 1));
}

// --- progress

std::int32_t DlgLevels::isColored() const {
    return tab_set && tab_set->index() == MODE_COLOR ? 1 : 0;
}

bool DlgLevels::isFreePlay() const {
    return tab_set && tab_set->index() == MODE_FREE;
}

const std::vector<LevelButton*>& DlgLevels::otherSet() const {
    return levels_bnts == &btns_color_level ? btns_mono_level : btns_color_level;
}

// An empty set counts as all reached, because std::all_of is true on an empty range.
std::int32_t DlgLevels::allAtLeast(const std::vector<LevelButton*>& buttons, std::int32_t stars) {
    return std::all_of(buttons.begin(), buttons.end(),
                       [stars](const LevelButton* b) { return b->rank() >= stars; })
               ? 1
               : 0;
}

std::int32_t DlgLevels::isLevelsCompleted() const {
    return allAtLeast(*levels_bnts, MAX_STARS);
}

std::int32_t DlgLevels::isLevelsPass() const {
    return allAtLeast(*levels_bnts, 1);
}

std::int32_t DlgLevels::isAllLevelsCompleted() const {
    return allAtLeast(btns_mono_level, MAX_STARS) && allAtLeast(btns_color_level, MAX_STARS);
}

std::int32_t DlgLevels::isAllLevelsPass() const {
    return allAtLeast(btns_mono_level, 1) && allAtLeast(btns_color_level, 1);
}

// Returns the level number the button itself reports, so one search serves both sets.
std::int32_t DlgLevels::firstBelow(std::int32_t limit) const {
    for (const auto* set : {levels_bnts, &otherSet()})
        for (const LevelButton* button : *set)
            if (button->rank() < limit) return button->chosenLevel();
    return 1;
}

std::int32_t DlgLevels::getFirstUncompletedLevel() const {
    return firstBelow(MAX_STARS);
}

std::int32_t DlgLevels::getFirstUnpassedLevel() const {
    return firstBelow(1);
}

// Monochrome levels 1..60 map to indices 0..59, and colour level FIRST_COLOR_LEVEL + n maps to
// index n - 1. The size checks return null for sets that are not built yet or were emptied by
// teardown.
LevelButton* DlgLevels::buttonOf(std::int32_t level) const {
    if (level >= 1 && level <= NUM_MONO_LEVELS &&
        level <= static_cast<std::int32_t>(btns_mono_level.size()))
        return btns_mono_level[static_cast<std::size_t>(level - 1)];
    // Compared before subtracting, so no level number can overflow.
    if (level <= FIRST_COLOR_LEVEL ||
        level - FIRST_COLOR_LEVEL > static_cast<std::int32_t>(btns_color_level.size()))
        return nullptr;
    return btns_color_level[static_cast<std::size_t>(level - FIRST_COLOR_LEVEL - 1)];
}

// Unknown levels are rejected before anything changes. For example, index FIRST_COLOR_LEVEL + 45
// shows the colour page and tab 45 / 20 = 2.
void DlgLevels::selectLevel(std::int32_t index) {
    LevelButton* button = buttonOf(index + 1);
    if (!button) return;
    if (current_level_btn) current_level_btn->sparkle(false);
    const bool colored = index >= FIRST_COLOR_LEVEL;
    const std::int32_t mode = colored ? MODE_COLOR : MODE_MONO;
    if (tab_set->index() != mode) tab_set->selectPageAt(mode);
    const std::int32_t in_set = colored ? index - FIRST_COLOR_LEVEL : index;
    current_level_btn = button;
    button->sparkle(true);
    (colored ? tab_color_levels : tab_mono_levels)->selectPageAt(in_set / LEVELS_PER_TAB);
}

// The rank only rises: a worse score never lowers the stars a button shows.
void DlgLevels::noteScore(std::int32_t level, std::int32_t stars) {
    // The game asks for the next level before the button hears of the win.
    if (LevelButton* button = buttonOf(level); button && stars > button->rank())
        button->_update_rank(stars, 0);
}

LevelLocation DlgLevels::getLocationIndex(std::int32_t level) {
    return levelLocation(level);
}
