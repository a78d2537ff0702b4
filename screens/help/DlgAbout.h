#pragma once

#include "framework/pools/Pool.h"
#include "screens/help/ModalDialog.h"

#include <cstdint>

class PowerButton;

// The credits: who made the game and its music, and "Close" (Esc). One
// dialog exists; the show-credits event opens it.
class DlgAbout : public ModalDialog {
public:
    static DlgAbout* create();
    static DlgAbout* instance();
    void teardown() override;

    std::int32_t onBnContinue();

    PowerButton* bn_continue = nullptr;
};

using PoolOfDlgAbout = Pool<DlgAbout>;
