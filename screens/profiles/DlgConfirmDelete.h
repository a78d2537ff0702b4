#pragma once

#include "framework/display/ModalNode.h"
#include "framework/input/KeyClick.h"
#include "framework/pools/Pool.h"
#include "framework/pools/Pooled.h"
#include "framework/serialize/TIntBox.h"

#include <cstdint>
#include <vector>

class FHandler;
class PowerButton;
class TSprite;
class TTextField;
class TweenMaker;

// "Confirmation": "Are you sure you want to delete?" and the profile's name.
// request(slot) opens it for a profile slot, unless fewer than two profiles
// exist (the last profile is never deleted).
//
// Delete (Enter) hides it and raises `apply` with `player_index` (a TIntBox
// holding the slot). The options store deletes the profile first (its
// handler is bound at the front of `apply`), so later listeners, the
// profiles dialog among them, see the store as it is after the deletion.
// Cancel (Esc) hides it and raises `cancel`.
class DlgConfirmDelete : public ModalNode {
public:
    // The dialog, made once (later calls return it), hidden.
    static DlgConfirmDelete* create();
    static DlgConfirmDelete* instance();
    void teardown() override;

    // Asks about the profile in `index`; false (and `player_index` -1) when
    // it may not be deleted: fewer than two profiles, or an empty slot.
    bool request(std::int32_t index);

    std::int32_t onShow(ObjectFree* sender, FEvent* event) override;
    std::int32_t onBnContinue();
    std::int32_t onBnCancel();
    // The store's share of `apply` (TOptions::onDeletePlayer).
    std::int32_t onApplyToStore(TIntBox* index, FEvent* event);

    TTextField* label = nullptr;
    TTextField* fldName = nullptr;
    TIntBox player_index;
    PowerButton* bn_continue = nullptr;
    PowerButton* bn_cancel = nullptr;
    Event<TIntBox> apply{"apply"};
    Event<void> cancel{"cancel"};
    TweenMaker* tw = nullptr;

private:
    TSprite* _dim = nullptr;
    TSprite* _window = nullptr;
    std::vector<Pooled<KeyClick>> _keys;
};

using PoolOfDlgConfirmDelete = Pool<DlgConfirmDelete>;
