#include "screens/help/DlgHelp.h"

#include "framework/display/TSprite.h"
#include "framework/events/FHandler.h"
#include "framework/input/KeyCode.h"
#include "framework/resources/TRes.h"
#include "persist/GameEvents.h"
#include "persist/TOptions.h"
#include "platform/Graphics.h"
#include "puzzle/game/TGame.h"
#include "widgets/buttons/PowerButton.h"
#include "widgets/gui/TGui.h"
#include "widgets/text/TTextField.h"

#include <cmath>

namespace {

DlgHelpMono* g_mono = nullptr;
DlgHelpColor* g_color = nullptr;

// Coordinates are from the window's centre, which is the screen's centre.
constexpr float CAPTION_Y = -320.0f;
// The illustration is centred across the window with its top here; the
// labels are given in the illustration's own pixels.
constexpr float PICTURE_TOP = -290.0f;
constexpr float CLOSE_Y = 292.0f;

namespace texts {
const std::string LEFT_BUTTON = "Use the left mouse button to place tiles.";
const std::string RIGHT_BUTTON = "Use the right mouse button to remove tiles.";
const std::string CANCEL = "Click the both mouse buttons together or press the Esc key to cancel "
                           "placing tiles or to cancel removing them.";
const std::string ROW = "The numbers 1 2 means that there are 1 tile with gap of at least 1 "
                        "empty cell, and 2 more tiles in a row.";
const std::string COLUMN = "The number 4 means that there is column of 4 tiles.";
const std::string OR = "or";
const std::string LAYERS =
    "Color Layers Bar.\nUse the cursor keys or one of the buttons with arrows on the top and on "
    "the bottom of the bar to select another color layer. Also, you can click one of the color "
    "buttons on the bar.\nClick the selected layer button to highlight tiles on the board.";
} // namespace texts

// The gaps the illustrations leave for their texts (tools/artgen draws
// them): beside the mouse's buttons, under the mouse, by the example rows
// and the example column, and on the colour page beside the layer bar.
const DlgHelpPage::Label MONO_LABELS[] = {
    {texts::LEFT_BUTTON, 20, 34, 272, 2}, {texts::RIGHT_BUTTON, 468, 34, 272, 1},
    {texts::CANCEL, 70, 204, 620, 0},     {texts::OR, 165, 336, 100, 0},
    {texts::ROW, 20, 424, 330, 0},        {texts::COLUMN, 506, 362, 234, 1},
};

const DlgHelpPage::Label COLOR_LABELS[] = {
    {texts::LAYERS, 84, 0, 308, 1},        {texts::LEFT_BUTTON, 396, 4, 140, 2},
    {texts::RIGHT_BUTTON, 648, 4, 132, 1}, {texts::CANCEL, 396, 150, 384, 0},
    {texts::ROW, 84, 350, 308, 2},         {texts::COLUMN, 660, 350, 120, 1},
};

// Which page F1 and the help buttons open: the colour page over a colour
// level in play, the monochrome page anywhere else.
struct HelpRequests : ObjectFree {
    std::int32_t onShowHelp() {
        const TGame* game = TGame::instance();
        const bool colour_in_play = game && game->show.isLocked() && !game->isMono();
        if (colour_in_play && g_color)
            g_color->show.raise(g_color);
        else if (g_mono)
            g_mono->show.raise(g_mono);
        return 0;
    }
};
HelpRequests g_requests;

} // namespace

// --- the page

void DlgHelpPage::buildPage(const char* image, std::span<const Label> labels,
                            std::int32_t TOptions::*flag) {
    _flag = flag;
    const TRes& res = TRes::instance();
    TGui* gui = TGui::create();
    buildWindow(res.image("dlg_840x720"), res.font("caption_44"), "HELP", CAPTION_Y);
    _picture = TSprite::create(res.image(image));
    float left = 0;
    if (const platform::Image* picture = _picture->_img) {
        left = -std::floor(static_cast<float>(picture->width()) * 0.5f);
        _picture->pos(left + static_cast<float>(picture->width()) * 0.5f,
                      PICTURE_TOP + static_cast<float>(picture->height()) * 0.5f);
    }
    _window->addChild(_picture);
    BitmapFont* font = res.font("dlg_20");
    // The explanations never change while the page is up: each is one
    // picture rather than a sprite per glyph.
    for (const Label& label : labels)
        gui->add_textbox(_window, font, label.text, left + label.x, PICTURE_TOP + label.y,
                         label.width, label.align)
            ->drawAsOnePicture(1);
    bn_continue =
        gui->btn(this, _window, res.image("button-a"), res.font("button_36"), "CLOSE", 0, CLOSE_Y);
    keep(bn_continue->click->bind<&DlgHelpPage::onBnContinue>(this));
    key<&DlgHelpPage::onBnContinue>(KeyCode::ESC, this);
    finishWindow();
    gui->btn_hint_top(bn_continue, _lyr_hints, "Press Esc");
}

void DlgHelpPage::freePage() {
    freeModal();
    _picture = nullptr;
    bn_continue = nullptr;
    _flag = nullptr;
}

std::int32_t DlgHelpPage::onShow(ObjectFree* sender, FEvent* event) {
    ModalDialog::onShow(sender, event);
    if (TOptions* options = TOptions::instance(); options && _flag) options->*_flag = 0;
    return 0;
}

std::int32_t DlgHelpPage::onBnContinue() {
    hide.raise(this);
    return 0;
}

// --- the monochrome page

DlgHelpMono* DlgHelpMono::instance() {
    return g_mono;
}

DlgHelpMono* DlgHelpMono::create() {
    if (g_mono) return g_mono;
    DlgHelpMono* page = createModal<DlgHelpMono>();
    g_mono = page;
    page->buildPage("help-mono", MONO_LABELS, &TOptions::help_mono);
    page->keep(GameEvents::show_mono_help->bind<&DlgHelpMono::onOpenRequest>(page));
    page->keep(GameEvents::show_help->bind<&HelpRequests::onShowHelp>(&g_requests));
    return page;
}

void DlgHelpMono::teardown() {
    freePage();
    if (g_mono == this) g_mono = nullptr;
    PoolOfDlgHelpMono::instance().push(this);
}

// --- the colour page

DlgHelpColor* DlgHelpColor::instance() {
    return g_color;
}

DlgHelpColor* DlgHelpColor::create() {
    if (g_color) return g_color;
    DlgHelpColor* page = createModal<DlgHelpColor>();
    g_color = page;
    page->buildPage("help-color", COLOR_LABELS, &TOptions::help_color);
    page->keep(GameEvents::show_color_help->bind<&DlgHelpColor::onOpenRequest>(page));
    return page;
}

void DlgHelpColor::teardown() {
    freePage();
    if (g_color == this) g_color = nullptr;
    PoolOfDlgHelpColor::instance().push(this);
}
