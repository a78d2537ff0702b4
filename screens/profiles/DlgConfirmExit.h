#pragma once

#include "framework/display/ModalNode.h"
#include "framework/events/Binding.h"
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

// "Confirmation": "Are you sure you want to exit?". Shown on the
// application-wide `confirm_exit` request. Exit (Enter) sets the
// application's quit flag, so the frame loop ends and the exit work (saving
// the settings and the profile) runs; Cancel (Esc) only hides it.
class DlgConfirmExit : public ModalNode {
public:
    // The dialog, made once (later calls return it), hidden.
    static DlgConfirmExit* create();
    static DlgConfirmExit* instance();
    void teardown() override;

    std::int32_t onShow(ObjectFree* sender, FEvent* event) override;
    std::int32_t onShowRequest();
    std::int32_t onBnContinue();
    std::int32_t onBnCancel();

    TTextField* label = nullptr;
    PowerButton* bn_continue = nullptr;
    PowerButton* bn_cancel = nullptr;
    TweenMaker* tw = nullptr;

private:
    TSprite* _dim = nullptr;
    TSprite* _window = nullptr;
    Bindings _bindings;
    std::vector<Pooled<KeyClick>> _keys;
};

using PoolOfDlgConfirmExit = Pool<DlgConfirmExit>;
