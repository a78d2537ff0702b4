/*
 * Builds and drives the Free Play page of the level dialog. The page has four choice rows that
 * step a choices object, a New Puzzle button, a puzzle-code box with Copy, Paste and Play, and a
 * paged list of imported puzzles. The player's free-play record supplies the last choices and the
 * solved counts, and the imported list supplies the entries. refresh() reads both again and also
 * puts the code of the free puzzle in play into the box. Starting a puzzle writes its code into
 * the box, hides the dialog and hands a request to the game's puzzle maker. An imported entry is
 * instead copied and played directly.
 */
#include "screens/levels/FreePlayPage.h"

#include "framework/display/Node.h"
#include "framework/display/TSprite.h"
#include "framework/events/FHandler.h"
#include "framework/resources/TRes.h"
#include "persist/FreePlayProgress.h"
#include "platform/System.h"
#include "puzzle/freeplay/FreePuzzle.h"
#include "puzzle/game/FreePuzzleMaker.h"
#include "puzzle/game/TGame.h"
#include "puzzle/generator/PuzzleCode.h"
#include "widgets/buttons/ImageButton.h"
#include "widgets/buttons/PowerButton.h"
#include "widgets/gui/TGui.h"
#include "widgets/text/TTextField.h"
#include "widgets/text/TextInput.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Page coordinates: the dialog's centre is the origin.
constexpr float CAPTION_X = -370.0f;
constexpr float ROW_Y0 = -160.0f, ROW_DY = 52.0f;
constexpr float BACK_X = -170.0f, VALUE_X = -95.0f, FORWARD_X = -20.0f;
constexpr float NEW_PUZZLE_X = -195.0f, NEW_PUZZLE_Y = 80.0f;
constexpr float SOLVED_Y = 36.0f;
constexpr float RIGHT_X = 200.0f;
constexpr float CODE_CAPTION_Y = -172.0f;
constexpr float CODE_Y = -125.0f;
constexpr float CODE_BUTTONS_Y = -72.0f, CODE_BUTTON_DX = 112.0f;
constexpr float MESSAGE_Y = -48.0f;
constexpr std::int32_t MESSAGE_WIDTH = 340;
constexpr std::int32_t CODE_WIDTH = 290;
constexpr float IMPORTED_Y = 14.0f;
constexpr float ENTRY_X0 = 110.0f, ENTRY_DX = 180.0f;
constexpr float ENTRY_Y0 = 60.0f, ENTRY_DY = 74.0f;
constexpr float ENTRY_NOTE_DY = 30.0f;
constexpr float PAGER_Y = 212.0f, PAGER_DX = 70.0f;
constexpr std::size_t ENTRY_NAME_CHARS = 12;
constexpr std::int32_t CODE_RGB = 0xFFF2C0;

// Row indices. A row's back button gets _index row * 2 and its forward button row * 2 + 1, and
// onStep decodes them.
constexpr std::int32_t ROW_KIND = 0, ROW_SIZE = 1, ROW_COLORS = 2, ROW_DIFFICULTY = 3;

// Places a label with its vertical centre on y: a field 16 high at y = 50 is moved to 42.
TTextField* label(DisplayObjectContainer* layer, BitmapFont* font, float x, float y,
                  const std::string& text, std::int32_t align) {
    TTextField* field = TGui::create()->add_label(layer, font, x, y, text, align);
    field->pos(x, y - std::floor(static_cast<float>(field->height()) * 0.5f));
    return field;
}

// The shown text of a label whose alignment `align` keeps it at x.
void relabel(TTextField* field, float x, float y, const std::string& text) {
    field->text(text);
    field->pos(x, y - std::floor(static_cast<float>(field->height()) * 0.5f));
}

// A name longer than twelve characters keeps its first eleven plus ".", twelve in all.
std::string shortName(const std::string& name) {
    if (name.size() <= ENTRY_NAME_CHARS) return name;
    return name.substr(0, ENTRY_NAME_CHARS - 1) + ".";
}

} // namespace

// Fonts are fetched before the build methods use them. The two show calls fill the labels from the
// default choices and an empty list until setProgress and setImportedPuzzles arrive.
FreePlayPage::FreePlayPage(Node* dialog, Node* page) : _dialog(dialog), _page(page) {
    const TRes& res = TRes::instance();
    _fnt_label = res.font("button_22");
    _fnt_small = res.font("solid-glow-16");
    buildChoices();
    buildCode();
    buildImported();
    showChoices();
    showEntries();
}

// Entry widgets and all bindings are dropped before the buttons they point at are freed.
FreePlayPage::~FreePlayPage() {
    dropEntries();
    _bindings.clear();
    for (Row& row : _rows) {
        freeAndNull(row.back);
        freeAndNull(row.forward);
    }
    for (PowerButton** button : {&_new_puzzle, &_copy, &_paste, &_play})
        freeAndNull(*button);
    freeAndNull(_entries_back);
    freeAndNull(_entries_forward);
    freeAndNull(_code);
    freeAndNull(_message);
    freeAndNull(_solved);
}

// Keeps the binding so the page can release it; returns 0 so it can be used as an expression.
std::int32_t FreePlayPage::keep(FHandler* handler) {
    _bindings.keep(handler);
    return 0;
}

// --- building

FreePlayPage::Row FreePlayPage::row(const std::string& caption, float y, const std::string& hint) {
    const TRes& res = TRes::instance();
    TGui* gui = TGui::create();
    Row made;
    label(_page, _fnt_label, CAPTION_X, y, caption, 1);
    made.back = gui->img_btn(_dialog, _page, res.image("bn-color-prev"), BACK_X, y);
    made.forward = gui->img_btn(_dialog, _page, res.image("bn-color-next"), FORWARD_X, y);
    made.value = label(_page, _fnt_label, VALUE_X, y, "", 0);
    gui->btn_hint_top(made.back, _page, hint, "Back");
    gui->btn_hint_top(made.forward, _page, hint, "Forward");
    keep(made.back->click->bind<&FreePlayPage::onStep>(this));
    keep(made.forward->click->bind<&FreePlayPage::onStep>(this));
    return made;
}

void FreePlayPage::buildChoices() {
    const std::array<std::array<const char*, 2>, 4> rows = {{
        {"Kind", "Classic (one colour) or Color"},
        {"Size", "Columns x rows"},
        {"Colors", "Colours of a Color puzzle"},
        {"Difficulty", "How much thinking it takes"},
    }};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Row i sits at -160 + 52i, so Difficulty (i = 3) is at -4. Its back arrow gets index 6
        // and its forward arrow index 7.
        _rows[i] = row(rows[i][0], ROW_Y0 + ROW_DY * static_cast<float>(i), rows[i][1]);
        _rows[i].back->_index = static_cast<std::int32_t>(i) * 2;
        _rows[i].forward->_index = static_cast<std::int32_t>(i) * 2 + 1;
    }
    const TRes& res = TRes::instance();
    TGui* gui = TGui::create();
    _new_puzzle = gui->btn(_dialog, _page, res.image("button-a"), res.font("button_36"),
                           "New Puzzle", NEW_PUZZLE_X, NEW_PUZZLE_Y);
    gui->btn_hint_btm(_new_puzzle, _page, "New Puzzle",
                      "A puzzle nobody has played, made from these choices");
    keep(_new_puzzle->click->bind<&FreePlayPage::onNewPuzzle>(this));
    TGui::create()->add_textbox(_page, _fnt_small,
                                "Every puzzle has one solution, found line by line. Its code "
                                "makes the same puzzle again anywhere.",
                                CAPTION_X, NEW_PUZZLE_Y + 50.0f, 350, 0);
    // Filled by showChoices with the solved count for the chosen kind and size.
    _solved = label(_page, _fnt_small, NEW_PUZZLE_X, SOLVED_Y, "", 0);
}

PowerButton* FreePlayPage::smallButton(const std::string& text, float x, float y) {
    const TRes& res = TRes::instance();
    return TGui::create()->btn(_dialog, _page, res.image("button-a-104x38"), res.font("button_22"),
                               text, x, y);
}

void FreePlayPage::buildCode() {
    const TRes& res = TRes::instance();
    TGui* gui = TGui::create();
    label(_page, _fnt_label, RIGHT_X, CODE_CAPTION_Y, "Puzzle code", 0);
    // The box's background and frame pictures are optional: a missing image leaves that part
    // unset.
    _code = TextInput::create(res.font("dlg_24"), _dialog, _page, 1);
    _code->pos(RIGHT_X, CODE_Y);
    if (platform::Image* backs = res.image("input-back"))
        _code->set_backs(TSprite::create(backs)->frame(0), TSprite::create(backs)->frame(1),
                         TSprite::create(backs)->frame(2));
    if (platform::Image* frames = res.image("input-frame"))
        _code->set_frames(TSprite::create(frames)->frame(0), TSprite::create(frames)->frame(1),
                          TSprite::create(frames)->frame(2));
    _code->SetWidthLimit(CODE_WIDTH);
    _code->mode_any();
    _code->TextColor_(CODE_RGB);
    _code->set_align(0);

    _copy = smallButton("Copy", RIGHT_X - CODE_BUTTON_DX, CODE_BUTTONS_Y);
    _paste = smallButton("Paste", RIGHT_X, CODE_BUTTONS_Y);
    _play = smallButton("Play", RIGHT_X + CODE_BUTTON_DX, CODE_BUTTONS_Y);
    gui->btn_hint_btm(_copy, _page, "Copy the code", "To share the puzzle");
    gui->btn_hint_btm(_paste, _page, "Paste a code", "Someone shared a puzzle");
    gui->btn_hint_btm(_play, _page, "Play this code", "The same code, the same puzzle");
    keep(_copy->click->bind<&FreePlayPage::onCopy>(this));
    keep(_paste->click->bind<&FreePlayPage::onPaste>(this));
    keep(_play->click->bind<&FreePlayPage::onPlayCode>(this));
}

void FreePlayPage::buildImported() {
    const TRes& res = TRes::instance();
    TGui* gui = TGui::create();
    label(_page, _fnt_label, RIGHT_X, IMPORTED_Y, "Imported puzzles", 0);
    _entries_layer = TSprite::create();
    _page->addChild(_entries_layer);
    _entries_back =
        gui->img_btn(_dialog, _page, res.image("bn-color-prev"), RIGHT_X - PAGER_DX, PAGER_Y);
    _entries_forward =
        gui->img_btn(_dialog, _page, res.image("bn-color-next"), RIGHT_X + PAGER_DX, PAGER_Y);
    // The arrows' indices are page steps that turnEntriesPage adds to the current page.
    _entries_back->_index = -1;
    _entries_forward->_index = 1;
    gui->btn_hint_top(_entries_back, _page, "Previous page");
    gui->btn_hint_top(_entries_forward, _page, "Next page");
    keep(_entries_back->click->bind<&FreePlayPage::onEntriesPage>(this));
    keep(_entries_forward->click->bind<&FreePlayPage::onEntriesPage>(this));
    _entries_page_fld = label(_page, _fnt_small, RIGHT_X, PAGER_Y, "", 0);
    _entries_caption = label(_page, _fnt_small, RIGHT_X, ENTRY_Y0 + ENTRY_DY * 0.5f, "", 0);
}

// --- showing

void FreePlayPage::showChoices() {
    // Each value is relabelled at the same position its row was built at, so it keeps its place as
    // the text changes.
    relabel(_rows[ROW_KIND].value, VALUE_X, ROW_Y0 + ROW_DY * ROW_KIND, _choices.kindText());
    relabel(_rows[ROW_SIZE].value, VALUE_X, ROW_Y0 + ROW_DY * ROW_SIZE, _choices.sizeText());
    relabel(_rows[ROW_COLORS].value, VALUE_X, ROW_Y0 + ROW_DY * ROW_COLORS, _choices.colorsText());
    relabel(_rows[ROW_DIFFICULTY].value, VALUE_X, ROW_Y0 + ROW_DY * ROW_DIFFICULTY,
            _choices.difficultyText());
    // A Classic puzzle has one colour: nothing to step.
    const Row& colors = _rows[ROW_COLORS];
    for (ImageButton* button : {colors.back, colors.forward})
        (_choices.isColor() ? button->show : button->hide).raise();
    _solved_text.clear();
    // The count is looked up by kind, width and height only; colours and difficulty do not split
    // it. Without a record the line is left empty.
    if (_progress)
        _solved_text = "Solved: " +
                       std::to_string(_progress->solvedCount(
                           _choices.isColor() ? FreePuzzleKind::Color : FreePuzzleKind::Monochrome,
                           _choices.size().width, _choices.size().height));
    relabel(_solved, NEW_PUZZLE_X, SOLVED_Y, _solved_text);
}

// Needs _progress to be set; refresh checks this before calling it. Colours and difficulty are
// clamped to the ranges the request allows, so a saved difficulty of 5 becomes 2.
void FreePlayPage::adoptSavedChoices() {
    const SavedFreePlayChoices& saved = _progress->lastChoices();
    PuzzleRequest request;
    request.isColor = saved.kind == FreePuzzleKind::Color;
    request.width = saved.width;
    request.height = saved.height;
    request.colors = std::clamp(saved.colors, PuzzleRequest::MIN_COLORS, PuzzleRequest::MAX_COLORS);
    request.difficulty = static_cast<PuzzleRequest::Difficulty>(std::clamp(saved.difficulty, 0, 2));
    _choices.adopt(request);
}

// Written and saved at once, so the next session starts from these choices.
void FreePlayPage::storeChoices() {
    if (!_progress) return;
    SavedFreePlayChoices saved;
    saved.kind = _choices.isColor() ? FreePuzzleKind::Color : FreePuzzleKind::Monochrome;
    saved.width = _choices.size().width;
    saved.height = _choices.size().height;
    saved.colors = _choices.colors();
    saved.difficulty = static_cast<std::int32_t>(_choices.difficulty());
    _progress->setLastChoices(saved);
    _progress->save();
}

// _message_text keeps the full text. For example, "Bad code (a puzzle code looks like …)" is shown
// as "Bad code". An empty text only removes the old message box.
void FreePlayPage::showMessage(const std::string& text) {
    _message_text = text;
    // The reason only: the page shows what a code looks like already.
    std::string shown = text;
    if (const std::size_t example = shown.find(" (a puzzle code looks like");
        example != std::string::npos)
        shown.erase(example);
    freeAndNull(_message);
    if (shown.empty()) return;
    _message = TGui::create()->add_textbox(_page, _fnt_small, shown, RIGHT_X - MESSAGE_WIDTH / 2.0f,
                                           MESSAGE_Y, MESSAGE_WIDTH, 0);
}

// Frees the entry buttons, then every child of the entry layer. A child still first after free()
// is unlinked, so the loop always moves on.
void FreePlayPage::dropEntries() {
    _entry_bindings.clear();
    for (Button* button : _entry_buttons)
        button->free();
    _entry_buttons.clear();
    // The size notes.
    while (_entries_layer && _entries_layer->numChildren() > 0) {
        DisplayObject* child = _entries_layer->getChildAt(0);
        child->free();
        if (_entries_layer->numChildren() > 0 && _entries_layer->getChildAt(0) == child)
            _entries_layer->unlinkChild(child);
    }
}

void FreePlayPage::showEntries() {
    dropEntries();
    const std::int32_t count = static_cast<std::int32_t>(_entries.size());
    // A ceiling division with at least one page, so an empty list shows page 1. The clamp pulls
    // the page back into range after the list shrinks or the pager steps past either end.
    const std::int32_t pages = std::max(1, (count + ENTRIES_PER_PAGE - 1) / ENTRIES_PER_PAGE);
    _entries_page = std::clamp(_entries_page, 0, pages - 1);
    relabel(_entries_caption, RIGHT_X, ENTRY_Y0 + ENTRY_DY * 0.5f,
            count == 0 ? "None yet: imported puzzles show here" : "");
    relabel(_entries_page_fld, RIGHT_X, PAGER_Y,
            count == 0 ? "" : std::to_string(_entries_page + 1) + " / " + std::to_string(pages));
    for (ImageButton* button : {_entries_back, _entries_forward})
        (pages > 1 ? button->show : button->hide).raise();

    const TRes& res = TRes::instance();
    TGui* gui = TGui::create();
    // Two columns per page: slot 3 sits at x = 110 + 180 = 290 and y = 60 + 74 = 134.
    const std::int32_t first = _entries_page * ENTRIES_PER_PAGE;
    for (std::int32_t i = first; i < std::min(count, first + ENTRIES_PER_PAGE); ++i) {
        const ImportedPuzzleEntry& entry = _entries[static_cast<std::size_t>(i)];
        const std::int32_t slot = i - first;
        const float x = ENTRY_X0 + ENTRY_DX * static_cast<float>(slot % 2);
        const float y = ENTRY_Y0 + ENTRY_DY * static_cast<float>(slot / 2);
        PowerButton* button = gui->btn(_dialog, _entries_layer, res.image("button-a-170x42"),
                                       _fnt_label, shortName(entry.name), x, y);
        // The index into the whole list, not the slot on this page, so playEntry reads _entries
        // with it directly.
        button->_index = i;
        const std::string size = std::to_string(entry.width) + " x " + std::to_string(entry.height);
        const std::string note = !entry.playable ? "cannot be played"
                                 : entry.solved  ? size + "  solved"
                                                 : size;
        TTextField* note_fld = label(_entries_layer, _fnt_small, x, y + ENTRY_NOTE_DY, note, 0);
        if (!entry.playable) note_fld->setAlpha(0.6f);
        gui->btn_hint_top(button, _entries_layer, entry.name,
                          entry.playable ? size + (entry.solved ? ", solved" : "") : entry.reason);
        _entry_bindings.keep(button->click->bind<&FreePlayPage::onEntry>(this));
        _entry_buttons.push_back(button);
    }
}

std::int32_t FreePlayPage::entryButtons() const {
    return static_cast<std::int32_t>(_entry_buttons.size());
}

void FreePlayPage::setImportedPuzzles(const ImportedPuzzleList* list) {
    _list = list;
    refresh();
}

void FreePlayPage::setProgress(FreePlayProgress* progress) {
    _progress = progress;
    // Clearing the marker makes refresh adopt this record's saved choices.
    _choices_from.clear();
    refresh();
}

void FreePlayPage::refresh() {
    // Another player's record (or the first one) brings its last choices.
    if (_progress && (_choices_from.empty() || _choices_from != _progress->path())) {
        adoptSavedChoices();
        _choices_from = _progress->path().empty() ? " " : _progress->path();
    }
    showChoices();
    // The entries are read again from the list on every refresh, and the page is clamped in
    // showEntries.
    _entries = _list ? _list->importedPuzzles() : std::vector<ImportedPuzzleEntry>{};
    showEntries();
    if (const TGame* game = TGame::instance())
        if (const FreePuzzle* puzzle = game->freePuzzle(); puzzle && !puzzle->code.empty())
            setCodeText(puzzle->code);
}

std::string FreePlayPage::codeText() const {
    return _code ? _code->text() : std::string();
}

void FreePlayPage::setCodeText(const std::string& code) {
    if (_code) _code->SetText(code);
}

// --- the player's doing

std::int32_t FreePlayPage::onStep(Button* button, FEvent*) {
    if (!button) return 0;
    // An odd index means forward: index 5 gives row 5 / 2 = 2, Colors, with a step of +1. The
    // default branch covers Difficulty.
    const std::int32_t step = button->_index % 2 == 1 ? 1 : -1;
    switch (button->_index / 2) {
    case ROW_KIND:
        _choices.stepKind(step);
        break;
    case ROW_SIZE:
        _choices.stepSize(step);
        break;
    case ROW_COLORS:
        _choices.stepColors(step);
        break;
    default:
        _choices.stepDifficulty(step);
        break;
    }
    showChoices();
    return 0;
}

// Without a game or puzzle maker nothing happens and the dialog stays open. Otherwise the code is
// shown and any message cleared before the dialog hides and the maker runs.
void FreePlayPage::startPuzzle(const PuzzleRequest& request) {
    TGame* game = TGame::instance();
    FreePuzzleMaker* maker = game ? game->puzzleMaker() : nullptr;
    if (!maker) return;
    setCodeText(formatPuzzleCode(request));
    showMessage("");
    _dialog->hide.raise(_dialog);
    maker->make(request);
}

std::int32_t FreePlayPage::onNewPuzzle() {
    storeChoices();
    // The choices are saved first; a fresh seed makes a new puzzle from the same settings.
    startPuzzle(_choices.request(FreePuzzleMaker::freshSeed()));
    return 0;
}

std::int32_t FreePlayPage::onPlayCode() {
    std::string error;
    // An empty box gets its own prompt instead of the parser's error.
    const std::optional<PuzzleRequest> request = parsePuzzleCode(codeText(), error);
    if (!request) {
        showMessage(codeText().empty() ? "Type or paste a puzzle code first" : error);
        return 0;
    }
    // The rows switch to the code's settings, but unlike New Puzzle these are not saved to the
    // record.
    _choices.adopt(*request);
    showChoices();
    startPuzzle(*request);
    return 0;
}

std::int32_t FreePlayPage::onCopy() {
    if (codeText().empty()) {
        showMessage("No code to copy yet");
        return 0;
    }
    platform::setClipboardText(codeText());
    showMessage("Copied");
    return 0;
}

std::int32_t FreePlayPage::onPaste() {
    // The TextInput clipboard hook is used when one is set, and the platform clipboard otherwise.
    // The code is parsed here only to report whether it would play.
    setCodeText(TextInput::clipboard ? TextInput::clipboard() : platform::clipboardText());
    std::string error;
    showMessage(parsePuzzleCode(codeText(), error) ? "Press Play to play it" : error);
    return 0;
}

std::int32_t FreePlayPage::onEntry(Button* button, FEvent*) {
    if (button) playEntry(button->_index);
    return 0;
}

void FreePlayPage::playEntry(std::int32_t index) {
    // Indices come from the entry buttons, but the list may have been read again since; any index
    // outside it is ignored.
    if (index < 0 || index >= static_cast<std::int32_t>(_entries.size())) return;
    const ImportedPuzzleEntry& entry = _entries[static_cast<std::size_t>(index)];
    if (!entry.playable) {
        showMessage(entry.reason);
        return;
    }
    TGame* game = TGame::instance();
    if (!game || !entry.puzzle) {
        showMessage(entry.name + " cannot be read");
        return;
    }
    // A copy: the list is read again when the level selection shows.
    const FreePuzzle puzzle = *entry.puzzle;
    _dialog->hide.raise(_dialog);
    // The dialog hides and the game screen is shown before the copied puzzle starts.
    game->show.raise();
    game->playFreePuzzle(puzzle);
}

std::int32_t FreePlayPage::onEntriesPage(Button* button, FEvent*) {
    if (button) turnEntriesPage(button->_index);
    return 0;
}

// No bounds check here: showEntries clamps, so stepping back from page 0 stays on page 0.
void FreePlayPage::turnEntriesPage(std::int32_t step) {
    _entries_page += step;
    showEntries();
}
