#pragma once

#include "framework/display/FinalNode.h"
#include "framework/events/Binding.h"
#include "framework/input/KeyClick.h"
#include "framework/pools/Pool.h"
#include "framework/pools/Pooled.h"

#include <cstdint>
#include <vector>

class BitmapFont;
class FHandler;
class PowerButton;
class TGame;
class TSprite;
class TTextField;
namespace platform {
class Image;
}

// The dialog of a lost level: "LEVEL FAILED", a short message and the ways
// on: REPLAY (F5 or Enter), MENU (Esc) and LEVELS. It shows on the frame
// after the game's `failed` event, in front of the frozen board, and reports
// the loss on standard output.
class DlgFailed : public FinalNode {
public:
    // The dialog of `game`, hidden, under the game's input node in its
    // dialog layer.
    static DlgFailed* create(TGame* game);
    void teardown() override;

    std::int32_t onShow(ObjectFree* sender, FEvent* event) override;
    std::int32_t onLevelFailed(ObjectFree* sender, FEvent* event);
    std::int32_t onLevelReset(ObjectFree* sender, FEvent* event);
    std::int32_t onShowRequest();
    std::int32_t onBnReplay();
    std::int32_t onBnMenu();
    std::int32_t onBnLevels();

    platform::Image* _img_dlg = nullptr;
    BitmapFont* _font = nullptr;
    TTextField* _caption_fld = nullptr;
    platform::Image* _img_bn_big = nullptr;
    platform::Image* _img_bn_mid = nullptr;
    BitmapFont* _fnt_bn_big = nullptr;
    BitmapFont* _fnt_bn_mid = nullptr;
    BitmapFont* _fnt_message = nullptr;
    TTextField* _fld_message = nullptr;
    PowerButton* bn_menu = nullptr;
    PowerButton* bn_replay = nullptr;
    PowerButton* bn_levels = nullptr;

private:
    TGame* _game = nullptr;
    TSprite* _window = nullptr;
    Binding _eh_failed;
    Binding _eh_reset;
    std::vector<Pooled<KeyClick>> _keys;
};

using PoolOfDlgFailed = Pool<DlgFailed>;
