#pragma once

#include "framework/display/ModalNode.h"
#include "framework/input/KeyClick.h"
#include "framework/pools/Pool.h"
#include "framework/pools/Pooled.h"

#include <cstdint>
#include <vector>

class FHandler;
class PowerButton;
class TSprite;
class TTextField;
class TweenMaker;

// "Warning": "This name is already taken!" over the new-player dialog,
// which stays open behind it. Close (Esc, or Enter) hides it.
class DlgNameTaken : public ModalNode {
public:
    // The dialog, made once (later calls return it), hidden.
    static DlgNameTaken* create();
    static DlgNameTaken* instance();
    void teardown() override;

    std::int32_t onShow(ObjectFree* sender, FEvent* event) override;
    std::int32_t onBnClose();

    TTextField* label = nullptr;
    PowerButton* bn_close = nullptr;
    TweenMaker* tw = nullptr;

private:
    TSprite* _dim = nullptr;
    TSprite* _window = nullptr;
    std::vector<Pooled<KeyClick>> _keys;
};

using PoolOfDlgNameTaken = Pool<DlgNameTaken>;
