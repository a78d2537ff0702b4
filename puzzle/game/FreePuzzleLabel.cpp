/*
 * Shows the free puzzle's title in the sidebar layer with a Copy button. The constructor builds
 * the layer, button and text field without attaching them, and listens for level starts. On each
 * start onLevelStart attaches the layer and stores the puzzle's label when the game has a free
 * puzzle, or detaches it and clears the label when it has none. onCopy then sends the stored label
 * to the clipboard.
 */
#include "puzzle/game/FreePuzzleLabel.h"

#include "framework/display/TSprite.h"
#include "framework/events/FHandler.h"
#include "framework/resources/TRes.h"
#include "persist/GameEvents.h"
#include "platform/System.h"
#include "puzzle/freeplay/FreePuzzle.h"
#include "puzzle/game/TGame.h"
#include "widgets/buttons/PowerButton.h"
#include "widgets/gui/TGui.h"
#include "widgets/text/TTextField.h"

namespace {
constexpr float COPY_X = 85.0f;
constexpr float TEXT_X = 180.0f;
} // namespace

// The layer is made but attached to nothing; the first free puzzle's start adds it to the sidebar
// layer.
FreePuzzleLabel::FreePuzzleLabel(TGame* game) : _game(game) {
    const TRes& res = TRes::instance();
    TGui* gui = TGui::create();
    _layer = TSprite::create();
    _layer->pos(X, Y);
    _copy = gui->btn(game->nodeGUI, _layer, res.image("button-a-170x42"), res.font("button_24"),
                     "Copy", COPY_X, 0);
    gui->btn_hint_btm(_copy, _layer, "Copy the puzzle code", "The same code makes the same puzzle");
    _eh_copy = Binding(_copy->click->bind<&FreePuzzleLabel::onCopy>(this));
    _field = gui->add_label(_layer, res.font("button_22"), TEXT_X, 0, "", 1);
    _eh_start = Binding(GameEvents::level_start->bind<&FreePuzzleLabel::onLevelStart>(this));
    // Hidden until a free puzzle starts.
    _copy->hide.raise();
}

FreePuzzleLabel::~FreePuzzleLabel() {
    _eh_start.reset();
    _eh_copy.reset();
    freeAndNull(_copy);
    freeAndNull(_layer);
}

std::int32_t FreePuzzleLabel::onLevelStart() {
    const FreePuzzle* puzzle = _game->freePuzzle();
    DisplayObjectContainer* home = _game->lyrSidebar;
    // A numbered level clears _label, so a Copy click that still arrives does nothing. _text keeps
    // the last title.
    if (!puzzle) {
        if (_layer->parent) _layer->remove();
        _copy->hide.raise();
        _label.clear();
        return 0;
    }
    // Attached only once, however many free puzzles start.
    if (!_layer->parent) home->addChild(_layer);
    _copy->show.raise();
    _label = puzzle->label();
    _text = "Puzzle " + puzzle->title;
    _field->text(_text);
    // The text is centred on the button's line: a field 24 px high sits at y = -12.
    _field->pos(TEXT_X, -static_cast<float>(_field->height()) * 0.5f);
    return 0;
}

std::int32_t FreePuzzleLabel::onCopy() {
    // Nothing is copied before a free puzzle has started, or after a numbered one.
    if (_label.empty()) return 0;
    platform::setClipboardText(_label);
    platform::printLine("Copied \"" + _label + "\"");
    return 0;
}

// Shown means attached to a parent.
bool FreePuzzleLabel::isShown() const {
    return _layer && _layer->parent;
}
