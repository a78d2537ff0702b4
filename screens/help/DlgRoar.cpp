/*
 * Builds the single secret-code dialog: a message with the code put in, Copy (just the code to the
 * clipboard) and Close or Esc, which hide it. create() makes it once and subscribes it to the
 * show-secret event; teardown() frees its window and controls and returns it to its pool.
 */
#include "screens/help/DlgRoar.h"

#include "framework/events/FHandler.h"
#include "framework/input/KeyCode.h"
#include "framework/resources/TRes.h"
#include "persist/GameEvents.h"
#include "platform/System.h"
#include "widgets/buttons/PowerButton.h"
#include "widgets/gui/TGui.h"
#include "widgets/text/TTextField.h"

namespace {

DlgRoar* g_roar = nullptr;

// Coordinates are from the window's centre, which is the screen's centre.
constexpr float CAPTION_Y = -184.0f;
constexpr float MESSAGE_TOP = -152.0f;
constexpr float MESSAGE_WIDTH = 600.0f;
constexpr float BUTTONS_Y = 176.0f;
constexpr float BUTTONS_DX = 118.0f;

// message() swaps the "$CODE" marker for the code; the blank lines separate the paragraphs in the
// text box.
const std::string MESSAGE = "You found a secret dragon roar.\n\nPlease, store this secret "
                            "code:\n$CODE\nYou can use it in our next games.\n\n\nIn any case, "
                            "you will see this message again if you call the roar with the "
                            "pressed SHIFT key.";

} // namespace

DlgRoar* DlgRoar::instance() {
    return g_roar;
}

std::string DlgRoar::message() {
    std::string text = MESSAGE;
    // The 5 is the length of "$CODE"; only its first occurrence is replaced.
    text.replace(text.find("$CODE"), 5, roar_code);
    return text;
}

DlgRoar* DlgRoar::create() {
    if (g_roar) return g_roar;
    DlgRoar* dlg = createModal<DlgRoar>();
    g_roar = dlg;
    const TRes& res = TRes::instance();
    TGui* gui = TGui::create();
    dlg->buildWindow(res.image("dlg_700x460"), res.font("caption_44"), "You Found a Secret!",
                     CAPTION_Y);
    // The box's left edge at -300 with a width of 600 centres it on the window; alignment 0
    // centres each line.
    gui->add_textbox(dlg->_window, res.font("dlg_22"), message(), -MESSAGE_WIDTH * 0.5f,
                     MESSAGE_TOP, static_cast<std::int32_t>(MESSAGE_WIDTH), 0);
    // Both buttons share one image and font and sit 118 either side of the centre on BUTTONS_Y.
    platform::Image* button = res.image("button-a-170x42");
    BitmapFont* font = res.font("button_24");
    dlg->bn_copy = gui->btn(dlg, dlg->_window, button, font, "COPY", -BUTTONS_DX, BUTTONS_Y);
    dlg->bn_close = gui->btn(dlg, dlg->_window, button, font, "CLOSE", BUTTONS_DX, BUTTONS_Y);
    dlg->keep(dlg->bn_copy->click->bind<&DlgRoar::onCopy>(dlg));
    dlg->keep(dlg->bn_close->click->bind<&DlgRoar::onBnClose>(dlg));
    dlg->key<&DlgRoar::onBnClose>(KeyCode::ESC, dlg);
    dlg->finishWindow();
    gui->btn_hint_btm(dlg->bn_copy, dlg->_lyr_hints, "Copy code to the clipboard.");
    gui->btn_hint_btm(dlg->bn_close, dlg->_lyr_hints, "Close", "Press Esc key");
    dlg->keep(GameEvents::show_secret->bind<&DlgRoar::onOpenRequest>(dlg));
    return dlg;
}

// The button pointers go with the window freed by freeModal, so they are cleared.
void DlgRoar::teardown() {
    freeModal();
    bn_copy = bn_close = nullptr;
    if (g_roar == this) g_roar = nullptr;
    PoolOfDlgRoar::instance().push(this);
}

// The dialog stays open after copying.
std::int32_t DlgRoar::onCopy() {
    platform::setClipboardText(roar_code);
    return 0;
}

// Hiding keeps the dialog built, so the show-secret event can show it again.
std::int32_t DlgRoar::onBnClose() {
    hide.raise(this);
    return 0;
}
