// The buttons at the foot of the sidebar: the tool switch (fill / remove,
// keys 1, 2 and Space), the background picture and the options.
#include "framework/events/FHandler.h"
#include "framework/input/KeyClick.h"
#include "framework/input/KeyCode.h"
#include "platform/Graphics.h"
#include "puzzle/board/TBoard.h"
#include "puzzle/board/TToolLMB.h"
#include "puzzle/game/Sidebar.h"
#include "puzzle/game/SidebarArt.h"
#include "widgets/buttons/ImageButton.h"
#include "widgets/buttons/SwitchButton.h"
#include "widgets/hints/ButtonHint.h"

namespace {

// Inside the sidebar strip.
constexpr float OPTIONS_X = 83.0f, OPTIONS_Y = 743.0f;
// The picture button is 52 px wide: at x 91 it would stick out of the screen.
constexpr float PICTURE_X = 86.0f, PICTURE_Y = 697.0f;
// The three positions are button centres: the hint tails below subtract half the image width to
// reach a button's left edge.
constexpr float TOOLS_X = 83.0f, TOOLS_Y = 642.0f;

// Passes `node` as both of create's first two arguments, followed by the four states in
// buttonStates order.
ImageButton* imageButton(Node* node, platform::Image* image, float x, float y) {
    const auto states = sidebar_art::buttonStates(image);
    return ImageButton::create(node, node, states[0], states[1], states[2], states[3], x, y);
}

} // namespace

void Sidebar::buildButtons() {
    // A missing image skips its button, which then stays null. The key handlers below check
    // bn_tools for that case.
    _img_bn_tools = sidebar_art::image("bn-tools");
    _img_bn_hint = sidebar_art::image("bn-hint");
    _img_bn_pause = sidebar_art::image("bn-pause");
    if (_img_bn_pause) {
        bn_options = imageButton(this, _img_bn_pause, OPTIONS_X, OPTIONS_Y);
        // The options tail sits at the button's top-left corner, half the width to the left and
        // half the height up. The topleft flag puts the balloon above and to the left of it.
        sidebar_art::hintLeft(bn_options, this, OPTIONS_X - _img_bn_pause->width() * 0.5f,
                              OPTIONS_Y - _img_bn_pause->height() * 0.5f, sidebar_texts::OPTIONS,
                              true);
    }
    if (platform::Image* picture = sidebar_art::image("bn-show-bgn")) {
        bn_picture = imageButton(this, picture, PICTURE_X, PICTURE_Y);
        // The tail sits 2 px left of the button's left edge, at its vertical centre.
        sidebar_art::hintLeft(bn_picture, this, PICTURE_X - picture->width() * 0.5f - 2.0f,
                              PICTURE_Y, sidebar_texts::PICTURE);
    }
    if (_img_bn_tools) {
        bn_tools = SwitchButton::create(this, this, sidebar_art::switchStates(_img_bn_tools), 1,
                                        TOOLS_X, TOOLS_Y);
        // On selects the fill tool and off selects the remove tool, matching keys 1 and 2 below.
        bn_tools->on->bind<&Sidebar::onFillTool>(this);
        bn_tools->off->bind<&Sidebar::onRemoveTool>(this);
        const float tail = TOOLS_X - _img_bn_tools->width() * 0.5f - 2.0f;
        // Two hints share one anchor, and each is bound to one of the switch's two states. Either
        // one may be null and is then skipped.
        if (ButtonHint* fill =
                sidebar_art::hintLeft(bn_tools, this, tail, TOOLS_Y, sidebar_texts::FILL_TOOL))
            fill->bind_to_on_state();
        if (ButtonHint* remove =
                sidebar_art::hintLeft(bn_tools, this, tail, TOOLS_Y, sidebar_texts::REMOVE_TOOL))
            remove->bind_to_off_state();
    }
    // Both the main-row key and the numpad key select each tool. Every KeyClick is held in _keys
    // until dropButtons clears it.
    for (std::int32_t key : {KeyCode::C1, KeyCode::NUM_1})
        _keys.emplace_back(KeyClick::c<&Sidebar::onKeyFill>(this, key, this));
    for (std::int32_t key : {KeyCode::C2, KeyCode::NUM_2})
        _keys.emplace_back(KeyClick::c<&Sidebar::onKeyRemove>(this, key, this));
    _keys.emplace_back(KeyClick::c<&Sidebar::onKeyToggle>(this, KeyCode::SPACE, this));
}

void Sidebar::dropButtons() {
    // The keys go before the buttons their handlers use.
    _keys.clear();
    freeAndNull(bn_options);
    freeAndNull(bn_picture);
    freeAndNull(bn_tools);
}

std::int32_t Sidebar::onFillTool() {
    // If there is no board or no left-button tool, the switch changes only its look.
    if (TBoard* board = TBoard::instance(); board && board->tool_lmb) board->tool_lmb->onFill();
    return 0;
}

std::int32_t Sidebar::onRemoveTool() {
    if (TBoard* board = TBoard::instance(); board && board->tool_lmb) board->tool_lmb->onEmpty();
    return 0;
}

std::int32_t Sidebar::onKeyFill() {
    if (bn_tools) bn_tools->setOn();
    return 0;
}

std::int32_t Sidebar::onKeyRemove() {
    if (bn_tools) bn_tools->setOff();
    return 0;
}

// Space flips between the two tools. Like keys 1 and 2, it does nothing while the switch is
// missing.
std::int32_t Sidebar::onKeyToggle() {
    if (bn_tools) bn_tools->toggle();
    return 0;
}
