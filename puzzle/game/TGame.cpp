/*
 * Runs the single game screen. It builds the screen's layers, sidebar, board and companions, and
 * loads numbered levels and free puzzles into a padded grid for the board. It also reacts to wins,
 * losses and level choices, answers the saved level record's questions, and fades the screen in
 * and out. New guards the one instance, create wires the events and builds the parts, and destroy
 * frees them again, handlers first. A level runs through playLevel or playFreePuzzle, then
 * _decode_level, _load_level_data and startPlay. A set _free marks free play, and _next_level
 * holds the numbered level offered next.
 */
#include "puzzle/game/TGame.h"

#include "framework/display/Atom.h"
#include "framework/display/TSprite.h"
#include "framework/events/FHandler.h"
#include "framework/pools/PArray.h"
#include "framework/serialize/OptionalInt.h"
#include "framework/serialize/Serializer.h"
#include "framework/serialize/TIntBox.h"
#include "framework/shell/APP.h"
#include "framework/tweens/Alpha.h"
#include "framework/tweens/TweenMaker.h"
#include "persist/FreePuzzleScore.h"
#include "persist/GameEvents.h"
#include "persist/TLevelScore.h"
#include "persist/TOptions.h"
#include "platform/System.h"
#include "puzzle/CellSkin.h"
#include "puzzle/LevelText.h"
#include "puzzle/LevelTitle.h"
#include "puzzle/board/TBoard.h"
#include "puzzle/freeplay/FreePuzzle.h"
#include "puzzle/game/BarColors.h"
#include "puzzle/game/BarStars.h"
#include "puzzle/game/FreePuzzleLabel.h"
#include "puzzle/game/FreePuzzleMaker.h"
#include "puzzle/game/GameBackgrounds.h"
#include "puzzle/game/GameDialogs.h"
#include "puzzle/game/GameModule.h"
#include "puzzle/game/GameReports.h"
#include "puzzle/game/HideBoard.h"
#include "puzzle/game/LevelLocation.h"
#include "puzzle/game/LevelProgress.h"
#include "puzzle/game/Sidebar.h"

#include <algorithm>
#include <stdexcept>

TGame::TGame() = default;

TGame::~TGame() = default;

TGame* TGame::New() {
    // Only one game may exist: New can run again only after destroy has reset _instance.
    if (_instance) throw std::runtime_error("Double create TGame");
    _instance = std::make_unique<TGame>();
    TGame* game = _instance.get();
    game->_isExist = 1;
    game->_init();
    game->lyrBackground = TSprite::create();
    game->lyrBoard = TSprite::create();
    game->lyrSidebar = TSprite::create();
    game->lyrParticles = TSprite::create();
    game->lyrGUI = TSprite::create();
    // These are shared cell values. Monochrome rows point at _empty or _filled, and colour rows at
    // _empty_color or one _fill_color entry, so _load_level_data can tell picture cells by
    // comparing pointers.
    game->_empty = TIntBox::Create(0);
    game->_filled = TIntBox::Create(1);
    game->_empty_color = OptionalInt::newNone();
    for (std::int32_t i = 0; i < NUM_COLORS; ++i)
        game->_fill_color[static_cast<std::size_t>(i)] = OptionalInt::newSome(i);
    // The strong outer array owns its rows. The rows are weak and only refer to the shared values
    // above.
    game->_level_data = PArray::Strong();
    game->_next_level = 1;
    return game;
}

TGame* TGame::create(std::unique_ptr<GameDialogs> dialogs) {
    TGame* game = New();
    game->_dialogs = std::move(dialogs);
    GameModule::game = game;
    Node::init(game, APP::root, APP::layer, 0);
    // The game raises its own hide end when its fade-out is over.
    game->_eh_hide_to_hideend->hold();
    // Two tween makers, each tied to the game's ends event and update event. The board reaches
    // them through BoardLink.
    GameModule::tm = game->tweener();
    GameModule::tm2 = game->tweener();

    LevelSerializer* record = LevelSerializer::create(game);
    game->_record.reset(record);
    GameModule::level_state = record;
    if (TOptions* options = TOptions::instance()) {
        // The record is bound to the profile's serializer before the profile loads.
        options->profile->bindCustomSerializer(record);
        options->_load_profile();
    }

    game->nodeGUI = Node::create(game, game, 1);
    // Children added later sit above earlier ones, so the GUI layer is on top and the background
    // at the bottom.
    for (TSprite* layer :
         {game->lyrBackground, game->lyrBoard, game->lyrSidebar, game->lyrParticles, game->lyrGUI})
        game->addChild(layer);

    // The game learns of a win before the options store saves the profile,
    // so the saved level record already offers the next level.
    game->_bindings.keep(GameEvents::level_complete->bindFirst<&TGame::onLevelComplete>(game));
    game->_bindings.keep(game->failed.bind<&TGame::onLevelFailed>(game));
    if (TOptions* options = TOptions::instance())
        game->_bindings.keep(options->load_profile.bind<&TGame::onLoadProfile>(game));
    game->_bindings.keep(GameEvents::level_button->bind<&TGame::onClickLevelButton>(game));
    // Every level reset draws the fill tile of the monochrome cells before
    // the board builds them.
    CellSkin* skin = CellSkin::instance() ? CellSkin::instance() : CellSkin::create();
    game->_bindings.keep(GameEvents::level_reset->bind<&CellSkin::onReset>(skin));
    // The main menu's Play starts the level offered next.
    game->_bindings.keep(GameEvents::play_next->bind<&TGame::onBnPlay>(game));

    GameModule::sidebar = Sidebar::create(game);
    TBoard::create(game->nodeGUI, game->lyrBoard, &game->_board_link);
    GameBackgrounds::Create();
    HideBoard::create(game);
    game->_label = std::make_unique<FreePuzzleLabel>(game);
    game->_maker = std::make_unique<FreePuzzleMaker>(game);
    GameModule::sidebar->bar_colors->onAppStart();
    // A null selection makes setLevelProgress fall back to a table built over the profile's level
    // stars.
    game->setLevelProgress(GameModule::level_selection);
    // The dialogs come last: they bind the sidebar's buttons and sit above
    // everything else in the game's input node.
    game->_reports = reportGameEvents(*game, TBoard::instance());
    if (game->_dialogs) game->_dialogs->make(game);
    return game;
}

void TGame::destroy() {
    TGame* game = _instance.get();
    if (!game) return;
    // The game's handlers go first, so no event reaches the parts freed below.
    game->_bindings.clear();
    // The dialogs and companions go before the board and the sidebar they
    // listen to.
    if (game->_dialogs) game->_dialogs->free();
    game->_maker.reset();
    game->_label.reset();
    if (HideBoard* view = HideBoard::instance()) view->free();
    if (GameBackgrounds* backgrounds = GameBackgrounds::instance()) backgrounds->free();
    // Every tween of the game's makers goes now.
    game->ends.raise(game);
    game->_reports.clear();
    if (TBoard* board = TBoard::instance()) board->free();
    if (GameModule::sidebar) GameModule::sidebar->free();
    GameModule::sidebar = nullptr;
    freeAndNull(GameModule::tm);
    freeAndNull(GameModule::tm2);
    if (LevelSerializer* record = game->_record.get()) {
        // The profile no longer saves a game that is gone.
        if (TOptions* options = TOptions::instance(); options && options->profile)
            options->profile->list->QRemoveObj(record);
    }
    // Back to its pool, unless the options store went first and its profile
    // gave it back already.
    game->_record.reset();
    GameModule::level_state = nullptr;
    // Leaving the screen hides the game: no fade may outlive it.
    game->_tearing_down = true;
    // _tearing_down is already set, so onShow and onHide start no new fade while the nodes below
    // are freed.
    if (game->_fade) game->_fade->poolFree();
    if (game->nodeGUI) game->nodeGUI->free();
    game->nodeGUI = nullptr;
    if (game->update) game->_pool_clear();
    for (TSprite** layer : {&game->lyrBackground, &game->lyrBoard, &game->lyrSidebar,
                            &game->lyrParticles, &game->lyrGUI})
        freeAndNull(*layer);
    // Clears the rows before freeing the outer array. The rows are weak, so the shared values stay
    // alive until they are freed just below.
    game->_level_data->Clear(1);
    freeAndNull(game->_level_data);
    freeAndNull(game->_empty);
    freeAndNull(game->_filled);
    freeAndNull(game->_empty_color);
    for (OptionalInt*& value : game->_fill_color)
        freeAndNull(value);
    game->_free.reset();
    GameModule::game = nullptr;
    _instance.reset();
}

// --- level loading

std::string TGame::int2str(std::int32_t n, std::int32_t width) {
    // Pads with leading zeros up to `width`. For example, int2str(7, 3) gives "007", and a number
    // already that wide or wider is returned unchanged.
    std::string text = std::to_string(n);
    while (static_cast<std::int32_t>(text.size()) < width)
        text.insert(text.begin(), '0');
    return text;
}

std::int32_t TGame::playLevel(std::int32_t level, std::int32_t stage) {
    // Asking again for the numbered level already on screen only restarts the animation and
    // events. The board keeps its state.
    if (!_free && level == _level_num && _is_shown) {
        startPlay();
        return 1;
    }
    // Nothing changes until the text is known to be playable: a missing or
    // broken level must not start the previous grid under a new number.
    const std::optional<LevelText> text = loadLevelText(level);
    if (!text) {
        reportUnplayable(level);
        return 0;
    }
    _free.reset();
    // The level number is the default name, and a name in the level text replaces it.
    _level_name = std::to_string(level);
    _level_num = level;
    _stage_num = stage;
    _is_shown = 1;
    if (text->hasName) _level_name = text->name;
    _decode_level(*text);
    _load_level_data();

    LevelSerializer* record = GameModule::level_state;
    TBoard* board = TBoard::instance();
    // A saved record for this very level restores the sidebar and the board. Any other record is
    // reset, so the new level starts clean and colour levels start on layer 0.
    if (record && record->_level_num == _level_num) {
        load_state(record);
    } else {
        resetRecord();
        if (_multicolor && board) board->selectLayerNum(0);
    }
    startPlay();
    return 1;
}

std::int32_t TGame::playFreePuzzle(const FreePuzzle& puzzle) {
    const LevelText& text = puzzle.level;
    // A puzzle is playable only if at least one cell holds a value other than LevelText::EMPTY.
    const bool has_picture = std::any_of(text.cells.begin(), text.cells.end(), [](const auto& row) {
        return std::any_of(row.begin(), row.end(),
                           [](std::int32_t v) { return v != LevelText::EMPTY; });
    });
    if (!has_picture) {
        platform::printLine("Puzzle \"" + puzzle.label() +
                            "\" has no picture; nothing was started");
        return 0;
    }
    // The unfinished numbered level goes into the profile before its board
    // is replaced; from now on the profile keeps that record as it is.
    if (!_free && _is_shown && !_level_end && TOptions::instance())
        GameEvents::save_options->raise();
    // The copy is made before _free is replaced; the old puzzle is destroyed only when _free takes
    // the new one.
    auto next = std::make_unique<FreePuzzle>(puzzle);
    _free = std::move(next);
    _level_name = _free->title;
    // Free puzzles use one fixed number per kind, with stage 1 for colour and 0 for monochrome. No
    // level record is loaded or reset for them.
    _level_num = text.isColor ? FREE_COLOR_NUMBER : FREE_MONO_NUMBER;
    _stage_num = text.isColor ? 1 : 0;
    _is_shown = 1;
    _decode_level(text);
    _load_level_data();
    if (TBoard* board = TBoard::instance(); board && _multicolor) board->selectLayerNum(0);
    startPlay();
    return 1;
}

std::int32_t TGame::backgroundPage(std::int32_t level_number) const {
    // A free puzzle picks its page from the puzzle itself, and `level_number` is ignored.
    if (_free) return freePuzzleBackgroundPage(*_free, BACKGROUND_PAGES);
    return backgroundPageOf(level_number);
}

std::string TGame::levelTitle() const {
    if (_free) return "Puzzle " + _free->title;
    return level_title::title(_level_num, _level_name);
}

void TGame::_decode_level(const LevelText& text) {
    _level_data->Clear(1);
    for (const auto& line : text.cells) {
        // The rows share the game's values and never free them.
        PArray* row = PArray::Weak();
        for (const std::int32_t value : line) {
            // A monochrome cell becomes _empty when it is LevelText::EMPTY and _filled otherwise.
            // A colour cell from 0 to NUM_COLORS - 1 takes that colour's shared box, and any other
            // value takes the empty colour.
            if (!text.isColor)
                row->add(value == LevelText::EMPTY ? _empty : _filled);
            else if (value >= 0 && value < NUM_COLORS)
                row->add(_fill_color[static_cast<std::size_t>(value)]);
            else
                row->add(_empty_color);
        }
        _level_data->add(row);
    }
}

void TGame::_load_level_data() {
    _level_end = 0;
    const PArray* first_row = _level_data->length() > 0 ? _level_data->ItemAs<PArray>(0) : nullptr;
    const ObjectFree* first_value =
        first_row && first_row->length() > 0 ? first_row->Item(0) : nullptr;
    // A grid counts as colour exactly when its first cell is an OptionalInt. An empty grid, or an
    // empty first row, counts as monochrome.
    _multicolor = dynamic_cast<const OptionalInt*>(first_value) ? 1 : 0;

    TIntBox* level_box = TIntBox::Create(_level_num);
    // level_reset is raised before the board loads the grid, so handlers such as CellSkin::onReset
    // run first. The box is freed once the raise returns.
    GameEvents::level_reset->raise(level_box);
    level_box->free();

    // The picture's bounding box.
    std::int32_t min_x = 100000, max_x = 0, min_y = 100000, last_y = 0;
    for (std::int32_t y = 0; y < _level_data->length(); ++y) {
        const PArray* row = _level_data->ItemAs<PArray>(y);
        for (std::int32_t x = 0; x < row->length(); ++x) {
            const ObjectFree* value = row->Item(x);
            const auto* colour = dynamic_cast<const OptionalInt*>(value);
            const bool picture = _multicolor ? colour && colour->some() : value == _filled;
            if (!picture) continue;
            min_x = std::min(min_x, x);
            max_x = std::max(max_x, x);
            min_y = std::min(min_y, y);
            last_y = y;
        }
    }
    if (min_x > max_x) {
        // No picture at all: nothing to round, the board gets the grid as is.
        min_x = max_x = min_y = last_y = 0;
    }
    // Rounds the picture's size up to a multiple of 5. A picture spanning columns 2 to 8 is 7 wide
    // and gives w = 10, and an empty grid gives 5. The size comes from the picture's extent, not
    // the grid's: shorter rows are padded on the right, and rows are added until there are h.
    const std::int32_t w = ((max_x - min_x + 1) + 4) / 5 * 5;
    const std::int32_t h = ((last_y - min_y + 1) + 4) / 5 * 5;
    ObjectFree* empty = _multicolor ? static_cast<ObjectFree*>(_empty_color) : _empty;
    for (std::int32_t y = 0; y < _level_data->length(); ++y) {
        PArray* row = _level_data->ItemAs<PArray>(y);
        while (row->length() < w)
            row->add(empty);
    }
    while (_level_data->length() < h) {
        PArray* row = PArray::Weak();
        for (std::int32_t x = 0; x < w; ++x)
            row->add(empty);
        // Padding rows are inserted at index 0, so they go above the existing rows.
        _level_data->Insert(row, 0);
    }
    // Without a board, the grid is prepared but nothing shows it.
    if (TBoard* board = TBoard::instance()) board->loadLevel(_level_data);
}

void TGame::startPlay() {
    if (TBoard* board = TBoard::instance()) board->animate_cells();
    GameEvents::level_start->raise(this);
    if (TOptions* options = TOptions::instance()) {
        // The colour help is chosen for colour grids and the monochrome help otherwise, each only
        // when its option is set.
        if (_multicolor && options->help_color)
            GameEvents::show_color_help->raise();
        else if (!_multicolor && options->help_mono)
            GameEvents::show_mono_help->raise();
    }
}

void TGame::resetRecord() {
    if (GameModule::level_state) GameModule::level_state->reset();
}

void TGame::load_state(LevelSerializer* state) {
    if (GameModule::sidebar) GameModule::sidebar->load_state(state);
    if (TBoard* board = TBoard::instance()) board->load_state(state);
}

std::int32_t TGame::playOnAfterWin() {
    if (_free) {
        // Another puzzle made like the one won; a puzzle from a file has
        // none, so the free-play page of the level selection comes instead.
        if (_free->request && _maker) {
            _maker->make(FreePuzzleMaker::another(*_free->request));
            return 1;
        }
        GameEvents::show_levels->raise();
        return 0;
    }
    return playNextLevel();
}

std::int32_t TGame::playNextLevel() {
    // Levels up to LAST_MONO_NUMBER are played as stage 0, and any later level as stage 1.
    return playLevel(_next_level, _next_level <= LAST_MONO_NUMBER ? 0 : 1);
}

void TGame::setNextLevel(std::int32_t level) {
    _next_level = level;
    // No level has a number below 1: those select nothing (and the index is
    // never computed from them, as the smallest int has no predecessor).
    if (LevelProgress* progress = levelProgress())
        progress->selectLevel(level >= 1 ? level - 1 : -1);
}

std::int32_t TGame::replayLevel() {
    if (_free) {
        _is_shown = 0;
        // Copied because playFreePuzzle replaces _free. Clearing _is_shown above does not affect
        // free play.
        const FreePuzzle again = *_free;
        return playFreePuzzle(again);
    }
    // The record is reset first so playLevel does not restore it. Clearing _is_shown keeps
    // playLevel from taking its same-level shortcut, so the level is decoded and loaded again.
    resetRecord();
    _is_shown = 0;
    setNextLevel(_level_num);
    return playNextLevel();
}

void TGame::setLevelProgress(LevelProgress* progress) {
    _progress = progress;
    if (!_progress) {
        // The profile table is built once and reused. With no options store, it reads an empty
        // star list.
        if (!_profile_progress) {
            static const std::vector<std::int32_t> no_stars;
            const TOptions* options = TOptions::instance();
            _profile_progress =
                std::make_unique<StarTableProgress>(options ? &options->levels : &no_stars);
        }
        _progress = _profile_progress.get();
    }
}

TweenMaker* TGame::tweener() {
    // The maker is tied to the game's ends event and runs on the game's update event.
    return TweenMaker::create(nullptr)->AddFree(&ends)->update(update.get());
}

TweenMaker* TGame::BoardLink::tweener() {
    return GameModule::tm;
}

TweenMaker* TGame::BoardLink::tweener2() {
    return GameModule::tm2;
}

std::int32_t TGame::BoardLink::starsLeft() const {
    return GameModule::sidebar ? GameModule::sidebar->bar_stars->remains() : 0;
}

// --- results and level choice

std::int32_t TGame::onLevelComplete(TLevelScore* score, FEvent*) {
    // Marking the level ended and no longer shown makes the next playLevel of this number reload
    // it instead of restarting it.
    _level_end = 1;
    _is_shown = 0;
    if (_free) {
        // Without a score, the free puzzle is reported with zero stars.
        freePuzzleWon(score ? score->stars : 0);
        return 0;
    }
    resetRecord();
    LevelProgress* progress = levelProgress();
    if (!progress) return 0;
    if (score) progress->noteScore(score->level, score->stars);
    // Only a win of the level on offer moves the offer on. Winning any other level leaves the
    // offer where it is.
    if (_level_num == _next_level) setNextLevel(nextLevelAfterWin(_next_level, *progress));
    return 0;
}

void TGame::freePuzzleWon(std::int32_t stars) {
    const FreePuzzle& puzzle = *_free;
    FreePuzzleScore* score = FreePuzzleScore::create(
        puzzle.label(), puzzle.code.empty(), puzzle.level.width, puzzle.level.height, stars);
    score->color = puzzle.level.isColor;
    score->key = puzzle.key;
    GameEvents::free_puzzle_complete->raise(score);
    // The score is freed right after the raise, so handlers must copy whatever they keep.
    score->free();
}

std::int32_t TGame::onLevelFailed(ObjectFree*, FEvent*) {
    _level_end = 1;
    _is_shown = 0;
    // Free puzzles have no level record, so nothing is reset for them.
    if (!_free) resetRecord();
    return 0;
}

bool TGame::canPlay(std::int32_t level) const {
    // Uses the same shortcut as playLevel. Otherwise the level text is loaded here only to check
    // it, and playLevel loads it again.
    if (!_free && level == _level_num && _is_shown) return true;
    if (loadLevelText(level)) return true;
    reportUnplayable(level);
    return false;
}

void TGame::reportUnplayable(std::int32_t level) const {
    platform::printLine(
        "Level " + std::to_string(level) + " cannot be played; " +
        (_is_shown ? (_free ? "puzzle " + _free->label() : "level " + std::to_string(_level_num)) +
                         " goes on"
                   : std::string("nothing was started")));
}

std::int32_t TGame::onClickLevelButton(LevelChoice* choice, FEvent*) {
    // A level that cannot be played leaves the player where they are.
    if (!choice || !canPlay(choice->level)) return 0;
    // The screen is shown before the chosen level becomes the offer and starts.
    show.raise();
    setNextLevel(choice->level);
    playNextLevel();
    return 0;
}

std::int32_t TGame::onBnPlay(ObjectFree*, FEvent*) {
    if (!canPlay(_next_level)) return 0;
    show.setName("game.show");
    show.raise();
    playNextLevel();
    return 0;
}

std::int32_t TGame::onLoadProfile(ObjectFree*, FEvent*) {
    const LevelSerializer* record = GameModule::level_state;
    if (!record) return 0;
    // Level numbers from 1000 up count as colour. The saved level becomes the one offered next but
    // is not started, and _is_shown is cleared so playing it reloads it.
    _multicolor = record->_level_num >= 1000 ? 1 : 0;
    _is_shown = 0;
    setNextLevel(record->_level_num);
    return 0;
}

// --- the saved level record's questions

std::int32_t TGame::isStarExist(std::int32_t index) const {
    // This and the questions below answer 0 while there is no sidebar or board.
    return GameModule::sidebar ? GameModule::sidebar->bar_stars->isStarExist(index) : 0;
}
std::int32_t TGame::mistakes_capacity() const {
    return GameModule::sidebar ? GameModule::sidebar->mistakes_capacity() : 0;
}
std::int32_t TGame::isMistake(std::int32_t index) const {
    return GameModule::sidebar ? GameModule::sidebar->isMistake(index) : 0;
}
std::int32_t TGame::hints_capacity() const {
    return GameModule::sidebar ? GameModule::sidebar->hints_capacity() : 0;
}
std::int32_t TGame::isHintAvailable(std::int32_t index) const {
    return GameModule::sidebar ? GameModule::sidebar->isHintAvailable(index) : 0;
}
std::int32_t TGame::layerCount() const {
    const TBoard* board = TBoard::instance();
    return board ? board->layerCount() : 0;
}
std::vector<LevelStateSource::OpenedCell> TGame::openedCells(std::int32_t layer) const {
    const TBoard* board = TBoard::instance();
    return board ? board->openedCellsOf(layer) : std::vector<OpenedCell>{};
}
std::int32_t TGame::layerIndex() const {
    const TBoard* board = TBoard::instance();
    return board ? board->layerIndex() : 0;
}

// --- show and hide

std::int32_t TGame::onShow(ObjectFree* sender, FEvent* event) {
    Node::onShow(sender, event);
    // The scale is reset to 1, then the screen fades in from fully transparent to opaque over 0.34
    // s.
    setScale(1.0f, 1.0f);
    if (!_tearing_down) fade(0.0f, 1.0f, 0.34f, false);
    return 0;
}

std::int32_t TGame::onHide(ObjectFree* sender, FEvent* event) {
    Node::onHide(sender, event);
    // The fade starts from the current alpha, so a fade-in that is cut short fades out from where
    // it stopped.
    if (!_tearing_down) fade(_alpha, 0.0f, 0.25f, true);
    return 0;
}

void TGame::fade(float from, float to, float sec, bool hide_at_end) {
    // The running fade is stopped and freed first, so only one fade is ever active.
    if (_fade) _fade->stop.raise(_fade);
    if (_fade) _fade->poolFree();
    Alpha* tween = Alpha::FromTo(this, from, to, sec, nullptr, APP::update.get());
    // onFadeFree clears _fade when the tween is freed, so later fades never touch a freed tween.
    tween->whenFree(FHandler::create<&TGame::onFadeFree>(this)->auto_());
    // Only a fade-out gets the end handler that removes the dialogs and raises hideEnd.
    if (hide_at_end) tween->whenEnd(FHandler::create<&TGame::onFadeOutEnd>(this)->auto_());
    _fade = tween;
    tween->run();
}

std::int32_t TGame::onFadeFree(ObjectFree*, FEvent*) {
    _fade = nullptr;
    return 0;
}

std::int32_t TGame::onFadeOutEnd(ObjectFree*, FEvent*) {
    // Dialogs still on the screen leave with it (their own hide animations
    // stop with the screen's updates), so none is up when it comes back.
    for (std::int32_t i = lyrGUI->numChildren() - 1; i >= 0; --i)
        if (auto* dialog = dynamic_cast<Atom*>(lyrGUI->getChildAt(i))) dialog->remove();
    hideEnd.raise(this);
    return 0;
}
