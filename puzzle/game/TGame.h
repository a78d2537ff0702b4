#pragma once

#include "framework/display/Node.h"
#include "framework/events/Event.h"
#include "framework/pools/Pooled.h"
#include "puzzle/LevelSerializer.h"
#include "puzzle/board/BoardGame.h"
#include "puzzle/game/GameDialogs.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class BarStars;
class BTween;
class FreePuzzleLabel;
class FreePuzzleMaker;
class FHandler;
class LevelChoice;
class LevelProgress;
class OptionalInt;
class PArray;
class TCell;
class TIntBox;
class TLevelScore;
class TSprite;
class TweenMaker;
struct FreePuzzle;
struct LevelText;

// The game screen and the controller of the level in play. It loads a level
// by number (the embedded text, else a plain file), turns the text into the
// grid of shared cell values the board builds from, restores the level the
// profile left unfinished, chooses the level offered next after a win, and
// owns the per-level events through which the board, the sidebar and the
// dialogs talk about play (passed on to GameEvents for the sound, see
// GameReports.h).
//
// Besides the numbered levels it plays free puzzles (playFreePuzzle): the
// same screen, lanterns, fairies and stars, but no profile stars and no
// saved unfinished level; a win raises GameEvents::free_puzzle_complete.
//
// One game exists (TGame::instance(), also GameModule::game). It is a screen
// node under the application's root, in the screen layer; its layers, back
// to front: backgrounds, board, sidebar, particles, dialogs.
class TGame : public Node, public LevelStateSource {
public:
    // Colours of a colour level: "0" .. "l".
    static constexpr std::int32_t NUM_COLORS = 61;
    // Levels above this number are colour levels.
    static constexpr std::int32_t LAST_MONO_NUMBER = 100;
    // The level numbers the level-reset listeners see while a free puzzle is
    // in play: no level of either set has them, and they lie on the
    // monochrome and the colour side of LAST_MONO_NUMBER, by which the
    // sidebar tells the kinds apart. A free puzzle's win scores level 0.
    static constexpr std::int32_t FREE_MONO_NUMBER = 0;
    static constexpr std::int32_t FREE_COLOR_NUMBER = 1000;
    // The background pictures "bgn_0" .. "bgn_7".
    static constexpr std::int32_t BACKGROUND_PAGES = 8;

    // Builds the single game with its board, sidebar and saved level record
    // (bound into the profile when the options store exists), then has
    // `dialogs` make the dialogs shown over it (none without).
    static TGame* create(std::unique_ptr<GameDialogs> dialogs = nullptr);
    // The allocation step of create(): layers, events and the shared cell
    // values, nothing wired. create() continues from here.
    static TGame* New();
    static TGame* instance() { return _instance.get(); }
    // Takes the game and everything create() made down (tests, end of run).
    static void destroy();

    // Loads and starts a level; 1 when the level is in play afterwards. A
    // level without an embedded text or a plain file (or whose text cannot
    // be played) is reported on standard output and changes nothing: 0.
    std::int32_t playLevel(std::int32_t level, std::int32_t stage);
    // Plays a puzzle that is no numbered level; 1 when it is in play. An
    // unfinished numbered level is saved in the profile first, and the saved
    // record is left alone while free puzzles play. A puzzle whose grid is
    // empty changes nothing: 0.
    std::int32_t playFreePuzzle(const FreePuzzle& puzzle);
    // The free puzzle in play, or null while a numbered level plays.
    const FreePuzzle* freePuzzle() const { return _free.get(); }
    // Makes the free puzzles that NEXT and the level selection ask for.
    FreePuzzleMaker* puzzleMaker() const { return _maker.get(); }
    // The free puzzle's name and its Copy button on the game screen.
    FreePuzzleLabel* puzzleLabel() const { return _label.get(); }
    // The background page shown for a level reset of `level_number`: the
    // free puzzle's own while one is in play.
    std::int32_t backgroundPage(std::int32_t level_number) const;
    // How the level in play is named: "Level 12: Dragon", "Puzzle
    // M10x10-E-7KQ2P9".
    std::string levelTitle() const;
    // Plays the numbered level offered next (the level selection, the main
    // menu's Play), whatever was played last.
    std::int32_t playNextLevel();
    // NEXT after a win: the level offered next, or after a free puzzle a new
    // one made like it (a puzzle from a file has none: the level selection
    // shows instead).
    std::int32_t playOnAfterWin();
    void setNextLevel(std::int32_t level);
    std::int32_t replayLevel();
    void load_state(LevelSerializer* state);
    std::int32_t isMono() const { return _multicolor == 0 ? 1 : 0; }
    // The name of the level in play, as the result dialogs show it.
    const std::string& levelName() const { return _level_name; }
    // Whether the level in play belongs to the colour stage.
    bool inColourStage() const { return _stage_num == 1; }
    // Rounds the decoded grid up to whole blocks of five with the picture on
    // the bottom edge, raises the level reset and hands the grid to the board.
    void _load_level_data();
    // Fills `_level_data` from a decoded level text with the shared values.
    void _decode_level(const LevelText& text);
    // A new tween maker on the game's update event; its tweens are freed on
    // `ends`.
    TweenMaker* tweener();
    // Decimal `n` left-padded with "0" to at least `width` characters.
    static std::string int2str(std::int32_t n, std::int32_t width);

    // Where the level choice after a win is asked and the offered level
    // highlighted; the game answers from the profile's stars until the level
    // selection sets itself (null: back to the profile's stars).
    void setLevelProgress(LevelProgress* progress);
    LevelProgress* levelProgress() const { return _progress; }
    // The dialogs shown over the game, as handed to create().
    GameDialogs* dialogs() const { return _dialogs.get(); }

    // --- event handlers
    std::int32_t onClickLevelButton(LevelChoice* choice, FEvent* event);
    std::int32_t onLevelComplete(TLevelScore* score, FEvent* event);
    std::int32_t onLevelFailed(ObjectFree* sender, FEvent* event);
    std::int32_t onLoadProfile(ObjectFree* sender, FEvent* event);
    std::int32_t onBnPlay(ObjectFree* sender, FEvent* event);
    std::int32_t onShow(ObjectFree* sender, FEvent* event) override;
    std::int32_t onHide(ObjectFree* sender, FEvent* event) override;

    // --- the saved level record's questions
    std::int32_t levelNum() const override { return _level_num; }
    std::int32_t nextLevel() const override { return _next_level; }
    // While a free puzzle plays, nothing is in play as far as the saved
    // record is concerned: it keeps what the profile holds.
    std::int32_t levelEnd() const override { return _free ? 0 : _level_end; }
    std::int32_t isShown() const override { return _free ? 0 : _is_shown; }
    std::int32_t isStarExist(std::int32_t index) const override;
    std::int32_t mistakes_capacity() const override;
    std::int32_t isMistake(std::int32_t index) const override;
    std::int32_t hints_capacity() const override;
    std::int32_t isHintAvailable(std::int32_t index) const override;
    std::int32_t layerCount() const override;
    std::vector<OpenedCell> openedCells(std::int32_t layer) const override;
    std::int32_t layerIndex() const override;

    // --- fields, in their declared order
    Node* nodeGUI = nullptr;
    TSprite* lyrBackground = nullptr;
    TSprite* lyrBoard = nullptr;
    TSprite* lyrSidebar = nullptr;
    TSprite* lyrParticles = nullptr;
    TSprite* lyrGUI = nullptr;
    Event<TGame> ends{"game ends"};
    // The level lost (the game), a wrong choice and a mark that landed (the
    // cell), a fairy called (her button), a star dropped (the star bar).
    Event<TGame> failed{"game failed"};
    Event<TCell> wrong{"game wrong"};
    Event<TCell> correct{"game correct"};
    Event<DisplayObject> hint{"game hint"};
    Event<BarStars> lose_star{"game lose star"};
    TIntBox* _empty = nullptr;
    TIntBox* _filled = nullptr;
    OptionalInt* _empty_color = nullptr;
    std::array<OptionalInt*, NUM_COLORS> _fill_color{};
    PArray* _level_data = nullptr;
    std::string _level_name;
    std::int32_t _level_num = 0;
    std::int32_t _stage_num = 0;
    std::int32_t _next_level = 1;
    std::int32_t _level_end = 0;
    std::int32_t _is_shown = 0;
    std::int32_t _multicolor = 0;

    TGame();
    ~TGame() override;

private:
    // The board's view of the game: its events, tween makers and score.
    class BoardLink : public BoardGame {
    public:
        explicit BoardLink(TGame* game) : _game(game) {}
        Event<TCell>* correctEvent() override { return &_game->correct; }
        Event<TCell>* wrongEvent() override { return &_game->wrong; }
        FEvent* failedEvent() override { return &_game->failed; }
        TweenMaker* tweener() override;
        TweenMaker* tweener2() override;
        std::int32_t levelNumber() const override { return _game->_free ? 0 : _game->_level_num; }
        std::int32_t starsLeft() const override;

    private:
        TGame* _game;
    };

    // Steps 8 and 9 of a level start: the entry animation, the level-start
    // event and the help of the level's kind.
    void startPlay();
    // True when `level` is in play or has a playable text; otherwise says so
    // on standard output.
    bool canPlay(std::int32_t level) const;
    void reportUnplayable(std::int32_t level) const;
    void resetRecord();
    // A free puzzle's win: its score event, nothing in the profile.
    void freePuzzleWon(std::int32_t stars);
    // The fade of the game screen; `_fade` is cleared when it is freed.
    void fade(float from, float to, float sec, bool hide_at_end);
    std::int32_t onFadeFree(ObjectFree* sender, FEvent* event);
    std::int32_t onFadeOutEnd(ObjectFree* sender, FEvent* event);
    void bindGlobal(FEvent* event, FHandler* handler);

    static inline std::unique_ptr<TGame> _instance;
    BoardLink _board_link{this};
    LevelProgress* _progress = nullptr;
    std::unique_ptr<LevelProgress> _profile_progress;
    std::unique_ptr<FreePuzzle> _free;
    std::unique_ptr<FreePuzzleMaker> _maker;
    std::unique_ptr<FreePuzzleLabel> _label;
    BTween* _fade = nullptr;
    // Set while destroy() takes the game down.
    bool _tearing_down = false;
    Bindings _bindings;
    // What passes play on to the application's events (GameReports.h).
    Bindings _reports;
    std::unique_ptr<GameDialogs> _dialogs;
    // The saved level record (GameModule::level_state), bound into the
    // profile while the game lives.
    Pooled<LevelSerializer> _record;
};
