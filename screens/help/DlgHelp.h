#pragma once

#include "framework/pools/Pool.h"
#include "screens/help/ModalDialog.h"

#include <cstdint>
#include <span>
#include <string>

class PowerButton;
class TOptions;
class TSprite;

// A help page: the caption "HELP", an illustration of the rules with the
// explanations written around it, and "Close" (Esc). Showing a page clears
// its profile flag, so the game opens it by itself only at the first level
// of its kind a player starts; F1 and the help buttons open it at any time.
class DlgHelpPage : public ModalDialog {
public:
    // One explanation: a text box `width` wide whose top-left corner is at
    // (x, y) on the illustration, aligned as TTextField does (0 centre,
    // 1 left, 2 right).
    struct Label {
        std::string text;
        float x, y;
        std::int32_t width;
        std::int32_t align;
    };

    // Clears the page's flag in the current profile.
    std::int32_t onShow(ObjectFree* sender, FEvent* event) override;
    std::int32_t onBnContinue();

    TSprite* _picture = nullptr;
    PowerButton* bn_continue = nullptr;

protected:
    // Builds the page around the illustration `image` with its labels;
    // `flag` is the profile field the page clears when shown.
    void buildPage(const char* image, std::span<const Label> labels, std::int32_t TOptions::*flag);
    void freePage();

private:
    std::int32_t TOptions::*_flag = nullptr;
};

// The page for monochrome puzzles. It also answers the show-help event (F1,
// the help buttons): over a colour level in play that opens the colour page,
// otherwise this one.
class DlgHelpMono : public DlgHelpPage {
public:
    static DlgHelpMono* create();
    static DlgHelpMono* instance();
    void teardown() override;
};

// The page for colour puzzles: the monochrome rules plus the colour-layer
// bar.
class DlgHelpColor : public DlgHelpPage {
public:
    static DlgHelpColor* create();
    static DlgHelpColor* instance();
    void teardown() override;
};

using PoolOfDlgHelpMono = Pool<DlgHelpMono>;
using PoolOfDlgHelpColor = Pool<DlgHelpColor>;
