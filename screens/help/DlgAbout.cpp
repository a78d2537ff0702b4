/*
 * Builds the single credits dialog: create() makes it once, hidden, lays out the caption, two
 * centred lines of text and a Close button, binds Close and Esc to hiding it and subscribes it to
 * the show-credits event. teardown() frees the window and returns the dialog to its pool.
 */
#include "screens/help/DlgAbout.h"

#include "framework/events/FHandler.h"
#include "framework/input/KeyCode.h"
#include "framework/resources/TRes.h"
#include "persist/GameEvents.h"
#include "widgets/buttons/PowerButton.h"
#include "widgets/gui/TGui.h"
#include "widgets/text/TTextField.h"

namespace {

// create() returns this when set, so repeated calls build no second dialog.
DlgAbout* g_about = nullptr;

// Coordinates are from the window's centre, which is the screen's centre.
constexpr float CAPTION_Y = -104.0f;
// These are the middles of the text lines; the loop below moves each label so its middle lands
// here.
constexpr float AUTHOR_Y = -44.0f;
constexpr float MUSIC_Y = -2.0f;
constexpr float CLOSE_Y = 82.0f;

} // namespace

DlgAbout* DlgAbout::instance() {
    return g_about;
}

DlgAbout* DlgAbout::create() {
    if (g_about) return g_about;
    DlgAbout* dlg = createModal<DlgAbout>();
    g_about = dlg;
    const TRes& res = TRes::instance();
    TGui* gui = TGui::create();
    dlg->buildWindow(res.image("dlg_700x300"), res.font("caption_44"), "CREDITS", CAPTION_Y);
    for (const auto& [text, y] : {std::pair<const char*, float>{"Game by Brinemoss", AUTHOR_Y},
                                  {"Music played by our own tune generator", MUSIC_Y}}) {
        TTextField* line = gui->add_label(dlg->_window, res.font("dlg_24"), 0, y, text, 0);
        line->pos(0, y - static_cast<float>(line->height()) * 0.5f);
    }
    dlg->bn_continue = gui->btn(dlg, dlg->_window, res.image("button-a"), res.font("button_36"),
                                "CLOSE", 0, CLOSE_Y);
    // keep() stores the handler in the dialog's bindings, so freeModal removes it.
    dlg->keep(dlg->bn_continue->click->bind<&DlgAbout::onBnContinue>(dlg));
    dlg->key<&DlgAbout::onBnContinue>(KeyCode::ESC, dlg);
    dlg->finishWindow();
    // The hint is made after finishWindow so it goes into the hint layer, which is then above
    // every control.
    gui->btn_hint_right(dlg->bn_continue, dlg->_lyr_hints, "Press Esc key");
    dlg->keep(GameEvents::show_credits->bind<&DlgAbout::onOpenRequest>(dlg));
    return dlg;
}

// The global is cleared only if it still points here, and after freeModal, so the next create()
// builds anew.
void DlgAbout::teardown() {
    freeModal();
    bn_continue = nullptr;
    if (g_about == this) g_about = nullptr;
    PoolOfDlgAbout::instance().push(this);
}

std::int32_t DlgAbout::onBnContinue() {
    hide.raise(this);
    return 0;
}
