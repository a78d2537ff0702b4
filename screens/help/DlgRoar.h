#pragma once

#include "framework/pools/Pool.h"
#include "screens/help/ModalDialog.h"

#include <cstdint>
#include <string>

class PowerButton;

// The reward for finding the main menu's hidden dragon: a message with the
// secret code, "Copy" (the code alone onto the clipboard) and "Close"
// (Esc). One dialog exists; the show-secret event opens it (the menu
// decides when).
class DlgRoar : public ModalDialog {
public:
    static constexpr const char* roar_code = "QELMORTUXB";

    static DlgRoar* create();
    static DlgRoar* instance();
    void teardown() override;

    // The message with the code in it.
    static std::string message();

    std::int32_t onCopy();
    std::int32_t onBnClose();

    PowerButton* bn_copy = nullptr;
    PowerButton* bn_close = nullptr;
};

using PoolOfDlgRoar = Pool<DlgRoar>;
