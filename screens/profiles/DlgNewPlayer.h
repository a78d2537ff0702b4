#pragma once

#include "framework/display/ModalNode.h"
#include "framework/events/Binding.h"
#include "framework/input/KeyClick.h"
#include "framework/pools/Pool.h"
#include "framework/pools/Pooled.h"

#include <cstdint>
#include <string>
#include <vector>

class FHandler;
class PowerButton;
class TSprite;
class TTextField;
class TextInput;
class TweenMaker;

// The payload of DlgNewPlayer::apply: the new player's name.
class PlayerNameBox : public ObjectFree {
public:
    std::string name;
};

// "NEW PLAYER": asks for a name. Shown by the profiles dialog for an empty
// slot and on the application-wide `show_new_player` request (the main menu
// raises it when there is no player yet).
//
// The name field takes no more than a player name may hold (typed or
// pasted, what does not fit is left out), so what it shows is what is stored.
// Continue (Enter) takes the typed name without white space at either end;
// an empty name does nothing, and a name that a profile already has
// (TOptions::isPlayerExist: letter case does not count) shows the "name
// taken" warning and keeps this dialog open. Otherwise the dialog hides and
// raises `apply`. Cancel (Esc) hides it and raises `cancel`.
//
// When there is no profile at all the dialog cannot be cancelled (the Cancel
// button is hidden and Esc does nothing) and it proposes the name "Player",
// selected: typing replaces it, Enter keeps it.
//
// Events (each raised after the dialog has started hiding):
//   apply   sender: a PlayerNameBox holding the name, valid during the raise;
//           read it with DlgNewPlayer::nameOf(box). The profiles dialog
//           stores the name; a listener that also stores it must go through
//           TOptions::addPlayer, which takes a name only once.
//   cancel  no sender.
class DlgNewPlayer : public ModalNode {
public:
    static constexpr const char* FIRST_PLAYER = "Player";

    // The dialog, made once (later calls return it), hidden. Needs the
    // resources and the root node.
    static DlgNewPlayer* create();
    // The dialog, or nullptr before create() and after free().
    static DlgNewPlayer* instance();
    // The name carried by an `apply` raise; "" for any other sender.
    static std::string nameOf(const PlayerNameBox* box);
    void teardown() override;

    std::int32_t onShow(ObjectFree* sender, FEvent* event) override;
    std::int32_t onHide(ObjectFree* sender, FEvent* event) override;
    std::int32_t onShowRequest();
    std::int32_t onBnContinue();
    std::int32_t onBnCancel();
    std::int32_t onKeyEsc();
    std::int32_t onResize();
    // True while the dialog can be cancelled (there are profiles already).
    bool cancellable() const;

    TextInput* fldName = nullptr;
    PowerButton* bn_continue = nullptr;
    PowerButton* bn_cancel = nullptr;
    TTextField* _lbl_enter = nullptr;
    TTextField* _caption_fld = nullptr;
    Event<PlayerNameBox> apply{"apply"};
    Event<void> cancel{"cancel"};
    TweenMaker* tw = nullptr;

private:
    TSprite* _dim = nullptr;
    TSprite* _window = nullptr;
    PlayerNameBox _name_box;
    Bindings _bindings;
    std::vector<Pooled<KeyClick>> _keys;
};

using PoolOfDlgNewPlayer = Pool<DlgNewPlayer>;
