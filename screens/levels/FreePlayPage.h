#pragma once

#include "framework/events/Binding.h"
#include "puzzle/freeplay/FreePlayChoices.h"
#include "puzzle/freeplay/ImportedPuzzles.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class BitmapFont;
class Button;
class FEvent;
class FHandler;
class FreePlayProgress;
class ImageButton;
class Node;
class ObjectFree;
class PowerButton;
class TSprite;
class TTextField;
class TextInput;

// The "Free Play" page of the level selection. On the left the choices of a
// new puzzle (kind, size, colours for a colour puzzle, difficulty, each with
// a back and a forward button), how many puzzles of that kind and size the
// player has solved, and New Puzzle; on the right the puzzle code
// field (type or paste a code; Copy, Paste, Play; a malformed code says why
// under it), and below it the imported puzzles, four to a page, each a
// button with its name, size and a solved mark.
//
// The page lives inside the level selection (`page`, input through
// `dialog`), which it closes when a puzzle starts.
class FreePlayPage {
public:
    static constexpr std::int32_t ENTRIES_PER_PAGE = 4;

    FreePlayPage(Node* dialog, Node* page);
    ~FreePlayPage();
    FreePlayPage(const FreePlayPage&) = delete;
    FreePlayPage& operator=(const FreePlayPage&) = delete;

    // The imported puzzles come from `list` (null: none); it must outlive
    // the page.
    void setImportedPuzzles(const ImportedPuzzleList* list);
    // The player's free-play record (null: none); it must outlive the page.
    // The choices start from its last ones, again whenever the record is
    // another player's, and New Puzzle stores them in it.
    void setProgress(FreePlayProgress* progress);
    // Reads the imported list and the solved count again and shows the code
    // of the free puzzle in play, if any (the page shows).
    void refresh();

    // --- handlers
    std::int32_t onStep(Button* button, FEvent* event);
    std::int32_t onNewPuzzle();
    std::int32_t onPlayCode();
    std::int32_t onCopy();
    std::int32_t onPaste();
    std::int32_t onEntry(Button* button, FEvent* event);
    std::int32_t onEntriesPage(Button* button, FEvent* event);
    // Plays imported puzzle `index` of the list, or says why it cannot.
    void playEntry(std::int32_t index);
    // Shows the page of imported puzzles `step` pages on, within the list.
    void turnEntriesPage(std::int32_t step);

    // --- what it shows (tests)
    const FreePlayChoices& choices() const { return _choices; }
    std::string codeText() const;
    void setCodeText(const std::string& code);
    const std::string& message() const { return _message_text; }
    const std::string& solvedLine() const { return _solved_text; }
    std::int32_t entryButtons() const;
    const std::vector<ImportedPuzzleEntry>& entries() const { return _entries; }
    std::int32_t entriesPage() const { return _entries_page; }
    PowerButton* newPuzzleButton() const { return _new_puzzle; }
    ImageButton* sizeForwardButton() const { return _rows[1].forward; }

private:
    // One row of choices: its caption, value and the two step buttons.
    struct Row {
        TTextField* value = nullptr;
        ImageButton* back = nullptr;
        ImageButton* forward = nullptr;
    };

    void buildChoices();
    void buildCode();
    void buildImported();
    Row row(const std::string& caption, float y, const std::string& hint);
    PowerButton* smallButton(const std::string& label, float x, float y);
    void showChoices();
    void showMessage(const std::string& text);
    void showEntries();
    void dropEntries();
    void startPuzzle(const PuzzleRequest& request);
    void adoptSavedChoices();
    void storeChoices();
    std::int32_t keep(FHandler* handler);

    Node* _dialog;
    Node* _page;
    FreePlayChoices _choices;
    std::array<Row, 4> _rows{};
    PowerButton* _new_puzzle = nullptr;
    TextInput* _code = nullptr;
    PowerButton* _copy = nullptr;
    PowerButton* _paste = nullptr;
    PowerButton* _play = nullptr;
    TTextField* _message = nullptr;
    std::string _message_text;
    TSprite* _entries_layer = nullptr;
    std::vector<Button*> _entry_buttons;
    Bindings _entry_bindings;
    ImageButton* _entries_back = nullptr;
    ImageButton* _entries_forward = nullptr;
    TTextField* _entries_caption = nullptr;
    TTextField* _entries_page_fld = nullptr;
    std::vector<ImportedPuzzleEntry> _entries;
    std::int32_t _entries_page = 0;
    const ImportedPuzzleList* _list = nullptr;
    FreePlayProgress* _progress = nullptr;
    // The record file whose last choices the page took ("" for none yet).
    std::string _choices_from;
    TTextField* _solved = nullptr;
    std::string _solved_text;
    BitmapFont* _fnt_label = nullptr;
    BitmapFont* _fnt_small = nullptr;
    Bindings _bindings;
};
