#pragma once

#include "framework/display/ModalNode.h"
#include "framework/events/Event.h"
#include "framework/input/KeyClick.h"
#include "framework/pools/Pool.h"
#include "framework/pools/Pooled.h"
#include "persist/TOptions.h"

#include <cstdint>
#include <vector>

class Button;
class FHandler;
class ImageButton;
class Period;
class PowerButton;
class PlayerNameBox;
class RandomBitmapArea;
class TDeltaTime;
class TIntBox;
class TSprite;
class TTextField;
class TextInput;
class TweenMaker;

// "SELECT PROFILE": the eight profile slots of the options store, one name
// field each, with a minus button on every used slot (delete, after a
// confirmation) and a plus button on every free one (new player).
//
// Clicking a used slot selects it (its frame blinks and sparkles); clicking
// a free slot, its plus button or pressing Insert (the lowest free slot)
// asks for a new name (DlgNewPlayer), which goes into that slot. Select
// (Enter) makes the selected player the current one and loads its progress;
// Esc closes the dialog and keeps the current player. Delete or Backspace
// asks to delete the selected player. The last profile cannot be deleted:
// with a single profile no minus button shows and the key does nothing.
//
// The slots mirror the store: they are filled from it at start-up, on every
// show and after every change, and every change is written to the settings
// file at once.
//
// Shown on the application-wide `show_profiles` request. Creating it also
// creates the new-player, delete-confirmation and name-taken dialogs and
// binds their results here.
class DlgProfiles : public ModalNode {
public:
    static constexpr std::int32_t NUM_SLOTS = TOptions::NUM_PLAYERS;

    // The dialog, made once (later calls return it), hidden.
    static DlgProfiles* create();
    static DlgProfiles* instance();
    void teardown() override;

    std::int32_t onShow(ObjectFree* sender, FEvent* event) override;
    std::int32_t onHide(ObjectFree* sender, FEvent* event) override;
    std::int32_t onShowRequest();
    // Application start: the slots take the store's names.
    std::int32_t onStart();
    // A slot took the focus (a click, or select()); sender: its input.
    std::int32_t onSelect(TextInput* input);
    std::int32_t onBnAdd(Button* button);
    // Insert: a new player in the lowest free slot.
    std::int32_t onPlayerAdd();
    // DlgNewPlayer::apply (sender: the name box).
    std::int32_t onNewPlayer(PlayerNameBox* name, FEvent* event);
    std::int32_t onNewPlayerCancelled();
    std::int32_t onBnDelete(Button* button);
    // Delete or Backspace: asks about the selected slot.
    std::int32_t OnKeyDel();
    // DlgConfirmDelete::apply, after the store has deleted the profile.
    std::int32_t onDeletePlayer(TIntBox* index, FEvent* event);
    std::int32_t onBnContinue();
    std::int32_t onKeyEsc();
    std::int32_t onBlink(TDeltaTime* delta);
    std::int32_t onParticles();
    std::int32_t onResize();

    // Every slot shows the button it needs: minus on a used slot (unless it
    // holds the only profile), plus on a free one.
    void _update_buttons();
    // The slot of `input`, -1 when it is none of them.
    std::int32_t indexOfInputbox(const TextInput* input) const;
    // Selects slot `index` (a free slot asks for a new name).
    void select(std::int32_t index);
    // The slot selected now, -1 for none.
    std::int32_t selectedIndex() const { return indexOfInputbox(current); }

    std::vector<TextInput*> names;
    TextInput* current = nullptr;
    TextInput* _expecting = nullptr;
    std::vector<ImageButton*> bns_del;
    std::vector<ImageButton*> bns_add;
    PowerButton* bn_continue = nullptr;
    TTextField* _caption_fld = nullptr;
    TweenMaker* tw = nullptr;
    Period* _particle_period = nullptr;
    Binding _eh_blink;

private:
    // The slots take the store's names.
    void fillSlots();
    void deselect(TextInput* input);
    // Selects the store's current player, else the first used slot.
    void selectStorePlayer();
    void stopEffects();
    void keep(FHandler* handler) { _bindings.keep(handler); }

    TSprite* _dim = nullptr;
    TSprite* _window = nullptr;
    TSprite* _lyr_fx = nullptr;
    TweenMaker* _tw_fx = nullptr;
    Event<DlgProfiles> _fx_stop{"effects stop"};
    RandomBitmapArea* _frame_area = nullptr;
    float _blink_ms = 0;
    Bindings _bindings;
    std::vector<Pooled<KeyClick>> _keys;
};

using PoolOfDlgProfiles = Pool<DlgProfiles>;
