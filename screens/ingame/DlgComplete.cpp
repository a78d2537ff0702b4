/*
 * Builds and runs the won-level dialog. create loads fonts and images, lays out the window, stars,
 * statistic lines, tip box and three buttons, then binds the level-complete and level-reset
 * events, the dialog's own hide and star events and the Enter and F5 keys. A level-complete event
 * records the level and stars, reports the result and queues onShowRequest on the game's update,
 * and that raises show one frame later. onShow then fills in the name, counts fairies and lanterns
 * left, works out the stars shown, rebuilds the picture from the board, picks a tip and starts the
 * animations. teardown undoes all of this in a fixed order before the object goes back to its
 * pool.
 */
#include "screens/ingame/DlgComplete.h"

#include "framework/display/TSprite.h"
#include "framework/events/FHandler.h"
#include "framework/input/KeyClick.h"
#include "framework/input/KeyCode.h"
#include "framework/pools/PArray.h"
#include "framework/resources/TRes.h"
#include "framework/serialize/OptionalInt.h"
#include "framework/serialize/TIntBox.h"
#include "framework/ticks/Period.h"
#include "framework/ticks/RandomBitmapArea.h"
#include "framework/tweens/TweenMaker.h"
#include "persist/GameEvents.h"
#include "persist/TLevelScore.h"
#include "platform/Graphics.h"
#include "puzzle/CellSkin.h"
#include "puzzle/board/TBoard.h"
#include "puzzle/board/TCell.h"
#include "puzzle/freeplay/FreePuzzle.h"
#include "puzzle/game/BarErrors.h"
#include "puzzle/game/BarHints.h"
#include "puzzle/game/GameModule.h"
#include "puzzle/game/Sidebar.h"
#include "puzzle/game/TGame.h"
#include "screens/ingame/ResultDialogParts.h"
#include "widgets/buttons/PowerButton.h"
#include "widgets/gui/TGui.h"
#include "widgets/text/TTextField.h"

#include <algorithm>
#include <cmath>

namespace {

// Window coordinates, the window's centre at the origin.
constexpr float CAPTION_Y = -318.0f;
// The vertical centre of the level name. onShow subtracts half the field's height, so a name of
// any height stays centred on this line.
constexpr float NAME_Y = -248.0f;
constexpr float PICTURE_X = -175.0f;
// The centre of both the picture panel and the tile layer. buildPicture lays the tiles around the
// layer's origin, so the picture is centred here.
constexpr float PICTURE_Y = -62.0f;
// The largest picture and its largest tile.
constexpr float PICTURE_W = 296.0f, PICTURE_H = 206.0f;
// Caps the tile pitch for small boards. For a 5x5 board, min(34, 296/5=59.2, 206/5=41.2) gives 34.
constexpr float MAX_TILE = 34.0f;
// The tile image's side, used to derive its scale. buildPicture scales the image to one unit less
// than the pitch, which leaves a one-unit gap between tiles.
constexpr float PIC_TILE_SIDE = 20.0f;
// Every filled tile gets this colour unless the game is multicolour and the level data hold a
// colour for that cell.
constexpr std::int32_t MONO_PICTURE_RGB = 0xF4C860;
// The fairy and lantern icons share this x, and their text lines start at STATS_TEXT_X.
constexpr float STATS_ICON_X = 92.0f;
constexpr float STATS_TEXT_X = 128.0f;
constexpr float FAIRIES_Y = -28.0f;
// The lantern line's row, which the lantern glow also centres on.
constexpr float LANTERNS_Y = 36.0f;
// The tip's vertical centre. showTip subtracts half the field's height after setting the text.
constexpr float TIP_Y = 150.0f;
// The tip box spans from -320 to 320, centred on the window.
constexpr std::int32_t TIP_WIDTH = 640;
constexpr float BUTTONS_Y = 250.0f;
// REPLAY and Levels sit mirrored at -238 and 238, with Next at 0 between them.
constexpr float SIDE_BUTTON_X = 238.0f;

// A score star's image name and landing point. Index 0, 1 and 2 match _stars and the events
// star_a_show, star_b_show and star_c_show.
struct StarPlace {
    const char* image;
    float x, y;
};
// The stars fill left to right. The middle one sits 18 units nearer the caption than the outer
// two.
constexpr StarPlace STAR_PLACES[3] = {{"star-score-a", 82.0f, -150.0f},
                                      {"star-score-b", 180.0f, -168.0f},
                                      {"star-score-c", 278.0f, -150.0f}};

} // namespace

// Order matters here. Fonts and images load first because the builders read them, _window is set
// before buildStars, buildStats and buildButtons add to it, and _lyr_fx is added after every other
// part of the window.
DlgComplete* DlgComplete::create(TGame* game) {
    DlgComplete* dlg = FinalNode::create<DlgComplete>(game->nodeGUI, game->lyrGUI, 0);
    dlg->_game = game;
    const TRes& res = TRes::instance();
    dlg->_font = res.font("caption_44");
    dlg->_fnt_stats = res.font("dlg_24");
    dlg->_fnt_tip = res.font("dlg_20");
    dlg->_img_tile = res.image("pic-tile");
    dlg->_img_bn_big = res.image("button-a");
    dlg->_img_bn_mid = res.image("button-a-170x42");
    dlg->_fnt_bn_big = res.font("button_36");
    dlg->_fnt_bn_mid = res.font("button_22");
    dlg->_img_pic_particle = res.image("sparkle-round-2-glow-3-16px");
    // Images that fail to load are skipped, so this firework list can be shorter or even empty.
    // fx_firework returns early when it is empty.
    for (const char* name :
         {"sparkle-round-2-glow-3-16px", "sparkle-round-4-glow-16", "sparkle-round-1px-glow-1px",
          "sparkle-star-4-24px", "sparkle-star-6-32px", "sparkle-dot-soft-8px", "sparkle-ring-24px",
          "sparkle-flame-a-12px"})
        if (platform::Image* image = res.image(name)) dlg->_particles.push_back(image);
    // These images feed the star bursts and star sparkles. Missing ones are skipped here too, and
    // _star_light_fx returns early on an empty list.
    for (const char* name :
         {"sparkle-star-4-24px", "sparkle-dot-soft-8px", "sparkle-round-4-glow-16"})
        if (platform::Image* image = res.image(name)) dlg->_sparkles.push_back(image);
    // The firework colours pair index for index with _sparkle_alpha. fx_firework picks one index
    // for both lists, so they must stay the same length.
    dlg->_sparkle_colors = {0xFFE070, 0xFF7050, 0x70FF90, 0x60C0FF, 0xD080FF, 0xFFFFFF};
    dlg->_sparkle_alpha = {1.0f, 0.9f, 0.9f, 0.9f, 0.9f, 0.8f};
    // The maker must exist before onShow animates anything. teardown resets it only after
    // stopEffects, so the stop event still reaches live tweens.
    dlg->_tw.reset(TweenMaker::create(dlg->update.get())->AddFree(&dlg->_fx_stop));

    TSprite* window = result_dialog::buildWindow(dlg, res.image("dlg_760x640"));
    dlg->_window = window;
    dlg->_caption_fld =
        result_dialog::caption(dlg, window, dlg->_font, CAPTION_Y, "LEVEL COMPLETE");
    // The name starts empty. onShow sets the text and re-centres it on each show.
    dlg->_fld_level_name = result_dialog::labelAt(window, dlg->_fnt_stats, 0, NAME_Y, "");
    dlg->_picture_y = PICTURE_Y;
    // The panel behind the picture is optional. If its image is missing, the tiles draw straight
    // on the window.
    if (platform::Image* panel = res.image("roundrect_340x250")) {
        TSprite* back = TSprite::create(panel);
        back->pos(PICTURE_X, PICTURE_Y);
        window->addChild(back);
    }
    // The tile layer is emptied and refilled by buildPicture on every show.
    dlg->_lyr_picture = TSprite::create();
    dlg->_lyr_picture->pos(PICTURE_X, PICTURE_Y);
    window->addChild(dlg->_lyr_picture);
    // These builders add to _window, so they must run after the window is stored.
    dlg->buildStars();
    dlg->buildStats();
    dlg->_fld_tip = TGui::create()->add_textbox(window, dlg->_fnt_tip, "", -TIP_WIDTH * 0.5f, TIP_Y,
                                                TIP_WIDTH, 0);
    dlg->buildButtons();
    dlg->_lyr_fx = TSprite::create();
    window->addChild(dlg->_lyr_fx);

    // Every binding is kept in _bindings, which teardown clears before the object is pooled.
    dlg->_bindings.keep(GameEvents::level_complete->bind<&DlgComplete::onLevelComplete>(dlg));
    dlg->_bindings.keep(GameEvents::level_reset->bind<&DlgComplete::onLevelReset>(dlg));
    // Every close goes through onLeave. Next, Replay and a level reset all raise hide, so each of
    // them raises complete_closed when a level is recorded.
    dlg->_bindings.keep(dlg->hide.bind<&DlgComplete::onLeave>(dlg));
    // A star's event is raised when its fly-in tween ends. The handler starts that star's burst
    // and its sparkle ticker.
    dlg->_bindings.keep(dlg->star_a_show.bind<&DlgComplete::onStarA>(dlg));
    dlg->_bindings.keep(dlg->star_b_show.bind<&DlgComplete::onStarB>(dlg));
    dlg->_bindings.keep(dlg->star_c_show.bind<&DlgComplete::onStarC>(dlg));
    // Enter acts like Next and F5 like REPLAY, calling the same handlers as the buttons.
    dlg->_keys.emplace_back(KeyClick::c<&DlgComplete::onBnContinue>(dlg, KeyCode::ENTER, dlg));
    dlg->_keys.emplace_back(KeyClick::c<&DlgComplete::onBnReplay>(dlg, KeyCode::F5, dlg));
    return dlg;
}

// Gives each of the three stars its image and landing point, a dark place holder and an invisible
// sprite above it that _animate_star fades in. It also makes the sparkle tickers, which starShown
// and startEffects start and stopEffects stops.
void DlgComplete::buildStars() {
    for (std::size_t i = 0; i < _stars.size(); ++i) {
        Star& star = _stars[i];
        star.img = TRes::instance().image(STAR_PLACES[i].image);
        star.x = STAR_PLACES[i].x;
        star.y = STAR_PLACES[i].y;
        // The place of a star not earned: a dark shape of it.
        star.back = TSprite::create(star.img);
        star.back->pos(star.x, star.y);
        // The place holder is the star image tinted dark at alpha 0.55. It is added before the
        // sprite so the earned star covers it.
        star.back->colorFromInt(0x0A1A24);
        star.back->setAlpha(0.55f);
        _window->addChild(star.back);
        star.spr = TSprite::create(star.img);
        star.spr->pos(star.x, star.y);
        // The sprite stays invisible until _animate_star fades it in, so an unearned star shows
        // only its place holder.
        star.spr->setAlpha(0.0f);
        _window->addChild(star.spr);
        // The area is made only when the image loaded. starSparkle returns early without one.
        if (star.img) star.area.reset(RandomBitmapArea::create(star.img, 0, 0.6f));
    }
    _stars[0].period.reset(
        Period::create(update.get(), 0.11f, FHandler::create<&DlgComplete::onStarAPeriod>(this)));
    _stars[1].period.reset(
        Period::create(update.get(), 0.09f, FHandler::create<&DlgComplete::onStarBPeriod>(this)));
    _stars[2].period.reset(
        Period::create(update.get(), 0.11f, FHandler::create<&DlgComplete::onStarCPeriod>(this)));
    // Fireworks burst every 0.85 and picture sparkles appear every 0.07, but only while the
    // tickers run.
    _firework_period.reset(
        Period::create(update.get(), 0.85f, FHandler::create<&DlgComplete::onFireworkTick>(this)));
    _pic_period.reset(Period::create(update.get(), 0.07f,
                                     FHandler::create<&DlgComplete::onPicParticleTick>(this)));
}

// Builds the lantern glow, the two icons and their two text lines, which onShow fills.
void DlgComplete::buildStats() {
    const TRes& res = TRes::instance();
    // The glow is added before the lantern icon so it lies under it, at four times its size and
    // invisible. Its image is optional, and onShow and stopEffects both check for null.
    if (platform::Image* glow = res.image("sparkle-round-4-glow-16")) {
        _lantern_glow = TSprite::create(glow);
        _lantern_glow->blend(platform::LIGHTBLEND);
        _lantern_glow->colorFromInt(0xFFB040);
        _lantern_glow->setScale(4.0f, 4.0f);
        _lantern_glow->pos(STATS_ICON_X, LANTERNS_Y);
        _lantern_glow->setAlpha(0.0f);
        _window->addChild(_lantern_glow);
    }
    _spr_fairy = TSprite::create(res.image("icon-fairy"));
    _spr_fairy->pos(STATS_ICON_X, FAIRIES_Y);
    _window->addChild(_spr_fairy);
    _spr_lantern = TSprite::create(res.image("icon-lantern"));
    _spr_lantern->pos(STATS_ICON_X, LANTERNS_Y);
    _window->addChild(_spr_lantern);
    _fld_usedhints = result_dialog::labelAt(_window, _fnt_stats, STATS_TEXT_X, FAIRIES_Y, "", 1);
    _fld_mistakes = result_dialog::labelAt(_window, _fnt_stats, STATS_TEXT_X, LANTERNS_Y, "", 1);
}

// Next is the large centre button and REPLAY and Levels the smaller side ones. Each gets a hint
// above it and its click handler.
void DlgComplete::buildButtons() {
    TGui* gui = TGui::create();
    bn_replay = result_dialog::textButton(this, _window, _img_bn_mid, _fnt_bn_mid, "REPLAY",
                                          -SIDE_BUTTON_X, BUTTONS_Y);
    bn_continue =
        result_dialog::textButton(this, _window, _img_bn_big, _fnt_bn_big, "Next", 0, BUTTONS_Y);
    bn_levels = result_dialog::textButton(this, _window, _img_bn_mid, _fnt_bn_mid, "Levels",
                                          SIDE_BUTTON_X, BUTTONS_Y);
    gui->btn_hint_top(bn_continue, _window, "Play next level", "Press Enter key");
    gui->btn_hint_top(bn_replay, _window, "Replay level", "Press F5 key");
    gui->btn_hint_top(bn_levels, _window, "Select level");
    bn_continue->click->bind<&DlgComplete::onBnContinue>(this);
    bn_replay->click->bind<&DlgComplete::onBnReplay>(this);
    bn_levels->click->bind<&DlgComplete::onBnLevels>(this);
}

// Order matters here. Pending shows and effects stop first, while the tweens, periods and
// particles still exist. Then input and event links are cut, then owned objects are released and
// pointers cleared, and only then is the object pushed to its pool.
void DlgComplete::teardown() {
    // This holds any onShowRequest that onLevelComplete queued and that has not yet run, so a late
    // show cannot reach a pooled dialog.
    if (_game && _game->update) _game->update->holdByPtr<&DlgComplete::onShowRequest>();
    // stopEffects must run before _tw.reset, because its stop event ends the tweens that free the
    // particles.
    stopEffects();
    _keys.clear();
    _bindings.clear();
    // Listeners from outside (the sounds) must not follow the dialog into
    // the pool.
    for (FEvent* event :
         std::initializer_list<FEvent*>{&star_a_show, &star_b_show, &star_c_show, &firework})
        event->clear();
    for (Star& star : _stars) {
        star.period.reset();
        star.area.reset();
        // Resetting to defaults drops the image and sprite pointers, so a reused dialog keeps
        // none. The next create fills them again through buildStars.
        star = Star{};
    }
    _firework_period.reset();
    _pic_period.reset();
    _tw.reset();
    // Each button is freed and its pointer set to null.
    for (PowerButton** button : {&bn_continue, &bn_replay, &bn_levels})
        freeAndNull(*button);
    _particles.clear();
    _sparkles.clear();
    _tiles.clear();
    _tile_colors.clear();
    _window = _lyr_fx = _lyr_picture = _lantern_glow = _spr_fairy = _spr_lantern = nullptr;
    _caption_fld = _fld_usedhints = _fld_mistakes = _fld_tip = _fld_level_name = nullptr;
    _game = nullptr;
    // Clears the node state before the object is pushed back to its pool.
    _pool_clear();
    PoolOfDlgComplete::instance().push(this);
}

// --- showing the score

std::int32_t DlgComplete::onLevelComplete(TLevelScore* score, FEvent*) {
    // With no score the dialog is not queued and stays hidden.
    if (!score) return 0;
    // onLeave reads _score_level later to tell whether a level was recorded.
    _score_level = score->level;
    _score_stars = score->stars;
    // A free-play puzzle is reported by its label. A numbered level is reported by number and
    // name.
    if (const FreePuzzle* puzzle = _game->freePuzzle())
        result_dialog::reportPuzzleResult("complete", puzzle->label(), score->stars);
    else
        result_dialog::reportResult("complete", score->level, _game->_level_name, score->stars);
    // Not inside the stroke that won the level: on the game's next frame.
    _game->update->queueUnique_<&DlgComplete::onShowRequest>(this, nullptr, 1);
    return 0;
}

// Runs from the game's update one frame after the win. Raising show is what brings the dialog up.
std::int32_t DlgComplete::onShowRequest() {
    show.raise(this);
    return 0;
}

// Effects stop before hiding so nothing keeps moving. Because hide is bound to onLeave, a reset
// while a level is recorded also raises complete_closed.
std::int32_t DlgComplete::onLevelReset(ObjectFree*, FEvent*) {
    stopEffects();
    // A level started from elsewhere (the level selection) closes it.
    hide.raise(this);
    return 0;
}

// Refreshes everything per win, so the same dialog can be shown again with new numbers.
std::int32_t DlgComplete::onShow(ObjectFree* sender, FEvent* event) {
    FinalNode::onShow(sender, event);
    // Clears effects left over from an earlier show before new ones start.
    stopEffects();
    _fld_level_name->text(_game->_level_name);
    _fld_level_name->pos(0, NAME_Y - static_cast<float>(_fld_level_name->height()) * 0.5f);

    // Without a sidebar, no fairies count as used and all lanterns count as left. That earns the
    // full three stars.
    const Sidebar* sidebar = GameModule::sidebar;
    const std::int32_t used = sidebar ? sidebar->bar_hints->num_used() : 0;
    // For example, 2 hints used gives 5 - 2 = 3 fairies left.
    _fairies_left = MAX_HINTS - used;
    _lanterns_left = sidebar ? sidebar->bar_errors->remains : MAX_LANTERNS;
    _fld_usedhints->text("Fairies - " + std::to_string(_fairies_left) + " of " +
                         std::to_string(MAX_HINTS));
    _fld_mistakes->text("Lanterns - " + std::to_string(_lanterns_left) + " of " +
                        std::to_string(MAX_LANTERNS));
    const bool no_fairy = used == 0;
    const bool no_mistake = _lanterns_left == MAX_LANTERNS;
    // Earns one star for finishing, one for either no hint or no mistake, and one more for both.
    // No hints and no mistakes gives 1+1+1=3, one of the two gives 2, and neither gives 1.
    _stars_shown = 1 + ((no_fairy || no_mistake) ? 1 : 0) + ((no_fairy && no_mistake) ? 1 : 0);

    buildPicture();
    showTip();
    // The stars start after 0.35, 0.555 and 0.76, so each begins while the one before is still
    // flying.
    for (std::int32_t i = 0; i < _stars_shown; ++i)
        _animate_star(i, 0.35f + 0.205f * static_cast<float>(i));
    // Lines kept intact pulse at 0.9 and 1.0, just after the stars. Lines that were lost turn grey
    // at once.
    _animate_stat_fld(_fld_usedhints, no_fairy, 0.9f);
    _animate_stat_fld(_fld_mistakes, no_mistake, 1.0f);
    // With no lantern lost, the glow waits 1.0 and then fades from 0 to 0.7 over 0.5.
    if (_lantern_glow && no_mistake)
        _tw->target(_lantern_glow)->seq()->Wait(1.0f)->AlphaFromTo(0.0f, 0.7f, 0.5f)->x()->run();
    // Runs last, because startEffects reads _tiles and _stars_shown as set above.
    startEffects();
    return 0;
}

// Redraws the solved board as coloured tiles in the picture layer, keeping each tile and its
// colour for the picture sparkles.
void DlgComplete::buildPicture() {
    // Old tiles are dropped first so repeated shows do not stack pictures.
    _tiles.clear();
    _tile_colors.clear();
    result_dialog::freeChildrenOf(_lyr_picture);
    TBoard* board = TBoard::instance();
    // With no board, no tile image or no columns or rows, the picture stays empty. pic_particle
    // and startEffects then skip the picture sparkles.
    if (!board || !_img_tile || board->NUM_COLS <= 0 || board->NUM_ROWS <= 0) return;
    const float cols = static_cast<float>(board->NUM_COLS);
    const float rows = static_cast<float>(board->NUM_ROWS);
    // The pitch is the largest whole size that fits the area and the cap. For a 15x10 board,
    // min(34, 19.73, 20.6) is floored to 19, and the scale below is (19-1)/20 = 0.9.
    const float tile = std::floor(std::min({MAX_TILE, PICTURE_W / cols, PICTURE_H / rows}));
    const float scale = (tile - 1.0f) / PIC_TILE_SIDE;
    const PArray* data = _game->_level_data;
    // The returned array is freed after the loop.
    PArray* cells = board->gainFilledOrEmptyCellsML(nullptr);
    for (ObjectFree* item : *cells) {
        const auto* cell = dynamic_cast<const TCell*>(item);
        // Only filled cells become tiles, so empty cells leave gaps in the picture.
        if (!cell || !cell->_filled) continue;
        std::int32_t rgb = MONO_PICTURE_RGB;
        // Rows are indexed by _iy and columns by _ix. Out-of-range indices or an empty colour keep
        // the single picture colour.
        if (_game->_multicolor && cell->_iy < data->length()) {
            const PArray* row = data->ItemAs<PArray>(cell->_iy);
            if (cell->_ix < row->length())
                if (const auto* colour = dynamic_cast<const OptionalInt*>(row->Item(cell->_ix));
                    colour && colour->some())
                    rgb = CellSkin::colorRgb(colour->get());
        }
        TSprite* sprite = TSprite::create(_img_tile);
        sprite->setScale(scale, scale);
        // Centres the grid on the layer origin. With 15 columns and pitch 19, column 0 sits at
        // -7*19 = -133 and column 14 at 133.
        sprite->pos((static_cast<float>(cell->_ix) - (cols - 1) * 0.5f) * tile,
                    (static_cast<float>(cell->_iy) - (rows - 1) * 0.5f) * tile);
        sprite->colorFromInt(rgb);
        _lyr_picture->addChild(sprite);
        // Tiles and colours are pushed together, so one index reads both in pic_particle.
        _tiles.push_back(sprite);
        _tile_colors.push_back(rgb);
    }
    cells->free();
}

void DlgComplete::showTip() {
    // Takes the next tip from _tips and centres the box vertically on TIP_Y, whatever the tip's
    // height.
    _fld_tip->text(result_tips::displayText(_tips.next()));
    _fld_tip->pos(-TIP_WIDTH * 0.5f, TIP_Y - static_cast<float>(_fld_tip->height()) * 0.5f);
}

std::int32_t DlgComplete::pictureTiles() const {
    return static_cast<std::int32_t>(_tiles.size());
}

// --- buttons

std::int32_t DlgComplete::onLeave() {
    // Nothing is raised until a level-complete event has set a positive level.
    if (_score_level <= 0) return 0;
    // The level is boxed for the event and freed once the raise returns.
    TIntBox* level = TIntBox::Create(_score_level);
    GameEvents::complete_closed->raise(level);
    level->free();
    return 0;
}

// Hides first, which runs onLeave, and then lets the game go on to the next level.
std::int32_t DlgComplete::onBnContinue() {
    hide.raise(this);
    _game->playOnAfterWin();
    return 0;
}

// Hides first, which runs onLeave, and then restarts the same level.
std::int32_t DlgComplete::onBnReplay() {
    hide.raise(this);
    _game->replayLevel();
    return 0;
}

std::int32_t DlgComplete::onBnLevels() {
    // The dialog is not hidden here, so onLeave is called directly before the level selection is
    // shown.
    onLeave();
    GameEvents::show_levels->raise();
    return 0;
}
