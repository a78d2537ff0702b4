/*
 * Builds the profile-selection dialog and keeps its name slots in step with the TOptions store.
 * create() makes one read-only TextInput per slot, with a minus and a plus button at the same
 * spot. It wires the keys, runs the blink and sparkle effects on the dialog's own update, and
 * creates the new-player and delete-confirm dialogs whose results come back to onNewPlayer and
 * onDeletePlayer. `current` is the selected used slot, and `_expecting` is a free slot waiting for
 * a new name. After a store change the handlers refill the slots, save, reselect and refresh the
 * buttons.
 */
#include "screens/profiles/DlgProfiles.h"

#include "framework/display/TSprite.h"
#include "framework/events/FHandler.h"
#include "framework/input/KeyClick.h"
#include "framework/input/KeyCode.h"
#include "framework/resources/TRes.h"
#include "framework/serialize/TIntBox.h"
#include "framework/shell/APP.h"
#include "framework/shell/TDeltaTime.h"
#include "framework/ticks/Period.h"
#include "framework/ticks/RandomBitmapArea.h"
#include "framework/tweens/TweenMaker.h"
#include "persist/GameEvents.h"
#include "platform/System.h"
#include "screens/profiles/DlgConfirmDelete.h"
#include "screens/profiles/DlgNewPlayer.h"
#include "screens/profiles/ProfileDialogParts.h"
#include "widgets/buttons/ImageButton.h"
#include "widgets/buttons/PowerButton.h"
#include "widgets/gui/TGui.h"
#include "widgets/text/TTextField.h"
#include "widgets/text/TextInput.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace {

DlgProfiles* g_dialog = nullptr;

constexpr float CAPTION_Y = -238.0f;
constexpr float SLOT_X = -30.0f;
constexpr float FIRST_SLOT_Y = -180.0f;
constexpr float SLOT_DY = 48.0f;
// The minus and plus buttons, right of the slot's frame.
constexpr float SLOT_BUTTON_X = 180.0f;
constexpr float SELECT_Y = 222.0f;

// The selected slot's frame pulses between these alphas.
constexpr float BLINK_LOW = 0.35f;
constexpr float BLINK_MS = 900.0f;
constexpr float PARTICLE_SEC = 0.12f;

void showIf(Button* button, bool visible) {
    if (visible)
        button->show.raise();
    else
        button->hide.raise();
}

void freeChildrenOf(DisplayObjectContainer* layer) {
    if (!layer) return;
    // Index 0 is always taken, since freeing a child normally removes it and shifts the rest down.
    while (layer->numChildren() > 0) {
        DisplayObject* child = layer->getChildAt(0);
        child->free();
        // A child whose free leaves it attached is taken out.
        if (layer->numChildren() > 0 && layer->getChildAt(0) == child) layer->unlinkChild(child);
    }
}

} // namespace

DlgProfiles* DlgProfiles::instance() {
    return g_dialog;
}

DlgProfiles* DlgProfiles::create() {
    if (g_dialog) return g_dialog;
    namespace pd = profile_dialog;
    DlgProfiles* dlg = FinalNode::create<DlgProfiles>(pd::parentNode(), pd::dialogLayer(), 0);
    g_dialog = dlg;
    TGui* gui = TGui::create();
    const TRes& res = TRes::instance();
    dlg->tw = TweenMaker::create(APP::update.get());
    dlg->_dim = pd::buildWindow(dlg, "dlg_640x560", dlg->tw, dlg->_window);
    TSprite* window = dlg->_window;
    dlg->_caption_fld = pd::caption(dlg, window, dlg->tw, CAPTION_Y, "SELECT PROFILE");

    for (std::int32_t i = 0; i < NUM_SLOTS; ++i) {
        // Slots sit 48 apart: slot 0 at y -180, slot 3 at -180 + 3 * 48 = -36, slot 7 at 156.
        const float y = FIRST_SLOT_Y + SLOT_DY * static_cast<float>(i);
        TextInput* input = pd::nameField(dlg, window, SLOT_X, y);
        // Slots are picked, not typed into; only the dialog moves the focus.
        input->_editable = 0;
        input->_deactivate_enabled = 0;
        dlg->keep(input->activate.bind<&DlgProfiles::onSelect>(dlg));
        dlg->names.push_back(input);

        // Minus and plus share one position. _update_buttons shows at most one of them, since
        // minus needs a used slot and plus a free one.
        ImageButton* del = gui->img_btn(dlg, window, res.image("bn-minus"), SLOT_BUTTON_X, y);
        // _index carries the slot number to onBnDelete and onBnAdd, which receive the button
        // rather than the slot.
        del->_index = i;
        dlg->keep(del->click->bind<&DlgProfiles::onBnDelete>(dlg));
        dlg->bns_del.push_back(del);
        ImageButton* add = gui->img_btn(dlg, window, res.image("bn-plus"), SLOT_BUTTON_X, y);
        add->_index = i;
        dlg->keep(add->click->bind<&DlgProfiles::onBnAdd>(dlg));
        dlg->bns_add.push_back(add);
    }
    dlg->bn_continue = pd::bigButton(dlg, window, "Select", 0, SELECT_Y);
    dlg->keep(dlg->bn_continue->click->bind<&DlgProfiles::onBnContinue>(dlg));

    // Added after the slots and buttons and before the hints layer, so the sparkles draw over the
    // slots but under the hints.
    dlg->_lyr_fx = TSprite::create();
    window->addChild(dlg->_lyr_fx);
    // Hints go over every control of the window.
    TSprite* hints = TSprite::create();
    window->addChild(hints);
    for (std::int32_t i = 0; i < NUM_SLOTS; ++i) {
        gui->btn_hint_right(dlg->bns_del[i], hints, "Delete player", pd::pressKey("Delete"));
        gui->btn_hint_right(dlg->bns_add[i], hints, "NEW PLAYER", pd::pressKey("Insert"));
    }
    pd::hintBelow(dlg->bn_continue, hints, "Select player", "Enter");

    dlg->_keys.emplace_back(KeyClick::c<&DlgProfiles::onBnContinue>(dlg, KeyCode::ENTER, dlg));
    dlg->_keys.emplace_back(KeyClick::c<&DlgProfiles::onKeyEsc>(dlg, KeyCode::ESC, dlg));
    dlg->_keys.emplace_back(KeyClick::c<&DlgProfiles::onPlayerAdd>(dlg, KeyCode::INSERT, dlg));
    // Both keys lead to the same handler.
    for (std::int32_t key : {KeyCode::DELETE_, KeyCode::BACKSPACE})
        dlg->_keys.emplace_back(KeyClick::c<&DlgProfiles::OnKeyDel>(dlg, key, dlg));

    // The effects run on the dialog's own update: they rest while it is hidden.
    dlg->_eh_blink = Binding(dlg->update->bind<&DlgProfiles::onBlink>(dlg));
    dlg->_tw_fx = TweenMaker::create(dlg->update.get())->AddFree(&dlg->_fx_stop);
    // Every 0.12 s onParticles adds up to two sparkles. The period starts on each show and stops
    // in stopEffects.
    dlg->_particle_period = Period::create(dlg->update.get(), PARTICLE_SEC,
                                           FHandler::create<&DlgProfiles::onParticles>(dlg));
    // Without the frame image there is no area, and onParticles adds nothing.
    if (platform::Image* frame = res.image("input-frame"))
        dlg->_frame_area = RandomBitmapArea::create(frame, 2, 0.5f);

    DlgNewPlayer* new_player = DlgNewPlayer::create();
    dlg->keep(new_player->apply.bind<&DlgProfiles::onNewPlayer>(dlg));
    dlg->keep(new_player->cancel.bind<&DlgProfiles::onNewPlayerCancelled>(dlg));
    DlgConfirmDelete* confirm = DlgConfirmDelete::create();
    dlg->keep(confirm->apply.bind<&DlgProfiles::onDeletePlayer>(dlg));
    dlg->keep(GameEvents::show_profiles->bind<&DlgProfiles::onShowRequest>(dlg));
    dlg->keep(APP::resize->bind<&DlgProfiles::onResize>(dlg));
    // Refills the slots and buttons once more at application start. teardown withdraws this queued
    // call.
    APP::start->queue_<&DlgProfiles::onStart>(dlg, nullptr, 1);
    dlg->fillSlots();
    dlg->_update_buttons();
    return dlg;
}

void DlgProfiles::teardown() {
    // Withdraws the queued onStart, so it cannot run on a dialog that has gone back to the pool.
    APP::start->holdByPtr<&DlgProfiles::onStart>();
    stopEffects();
    _keys.clear();
    _bindings.clear();
    _eh_blink.reset();
    freeAndNull(_particle_period);
    freeAndNull(_tw_fx);
    freeAndNull(_frame_area);
    // The slots and the buttons are nodes of the dialog.
    for (std::vector<ImageButton*>* buttons : {&bns_del, &bns_add}) {
        for (ImageButton* button : *buttons)
            button->free();
        buttons->clear();
    }
    for (TextInput* input : names)
        input->free();
    names.clear();
    freeAndNull(bn_continue);
    current = _expecting = nullptr;
    // Freeing a shown dialog hides it on the way: nothing is left to stop.
    _lyr_fx = nullptr;
    _pool_clear();
    freeAndNull(tw);
    _caption_fld = nullptr;
    _dim = _window = _lyr_fx = nullptr;
    if (g_dialog == this) g_dialog = nullptr;
    PoolOfDlgProfiles::instance().push(this);
}

// --- the slots and the store

void DlgProfiles::fillSlots() {
    const TOptions* options = TOptions::instance();
    for (std::int32_t i = 0; i < NUM_SLOTS; ++i) {
        // Without a store every slot is emptied.
        const std::string name = options ? options->get_profile_name_at(i) : std::string();
        // Only slots whose text differs are rewritten.
        if (names[static_cast<std::size_t>(i)]->text() != name)
            names[static_cast<std::size_t>(i)]->SetText(name);
        // A selected slot that has just become empty loses the selection, so `current` never stays
        // on an emptied slot.
        if (name.empty() && names[static_cast<std::size_t>(i)] == current) {
            deselect(current);
            current = nullptr;
        }
    }
}

std::int32_t DlgProfiles::indexOfInputbox(const TextInput* input) const {
    const auto found = std::find(names.begin(), names.end(), input);
    return found == names.end() ? -1 : static_cast<std::int32_t>(found - names.begin());
}

void DlgProfiles::_update_buttons() {
    const TOptions* options = TOptions::instance();
    // With one profile in slot 3, used is 1. No minus shows anywhere, slot 3 shows no button, and
    // the other slots show plus.
    const std::int32_t used = options ? options->numProfiles() : 0;
    for (std::int32_t i = 0; i < NUM_SLOTS; ++i) {
        const bool empty = !options || options->get_profile_name_at(i).empty();
        // The only profile has no delete button, whichever slot holds it.
        showIf(bns_del[static_cast<std::size_t>(i)], !empty && used >= 2);
        showIf(bns_add[static_cast<std::size_t>(i)], empty);
    }
}

void DlgProfiles::select(std::int32_t index) {
    if (index < 0 || index >= NUM_SLOTS) return;
    TextInput* input = names[static_cast<std::size_t>(index)];
    // For a slot that already has the focus, onSelect is called directly. This way choosing the
    // selected slot again still takes effect.
    if (input->focused())
        onSelect(input);
    else
        input->setFocus(); // raises `activate`: onSelect
}

void DlgProfiles::deselect(TextInput* input) {
    if (!input) return;
    input->ResetFocus();
    // The blink can leave the frame at any alpha; 1 makes it fully opaque again.
    if (input->_frame_a) input->_frame_a->setAlpha(1.0f);
}

void DlgProfiles::selectStorePlayer() {
    const TOptions* options = TOptions::instance();
    // The loop runs only while no index is found, so it takes the first used slot. With no store
    // player and slots 0 and 1 empty but slot 2 used, index becomes 2.
    std::int32_t index = options ? options->playerIndex() : -1;
    for (std::int32_t i = 0; index < 0 && options && i < NUM_SLOTS; ++i)
        if (!options->get_profile_name_at(i).empty()) index = i;
    // No profile at all: slot 0, which asks for the first name.
    select(index < 0 ? 0 : index);
}

std::int32_t DlgProfiles::onStart() {
    fillSlots();
    _update_buttons();
    return 0;
}

std::int32_t DlgProfiles::onSelect(TextInput* input) {
    const std::int32_t index = indexOfInputbox(input);
    if (index < 0) return 0;
    const TOptions* options = TOptions::instance();
    if (!options || options->get_profile_name_at(index).empty()) {
        // A free slot: it waits for a name.
        deselect(input);
        // The slot is remembered so that onNewPlayer can put the name into it.
        _expecting = input;
        if (DlgNewPlayer* dlg = DlgNewPlayer::instance()) dlg->show.raise(dlg);
        return 0;
    }
    // Choosing the current slot again keeps the blink phase running.
    if (input == current) return 0;
    deselect(current);
    current = input;
    // The blink restarts at full alpha: cos(0) gives a wave of 1.
    _blink_ms = 0;
    return 0;
}

std::int32_t DlgProfiles::onBnAdd(Button* button) {
    if (button) select(button->_index);
    return 0;
}

std::int32_t DlgProfiles::onPlayerAdd() {
    const TOptions* options = TOptions::instance();
    for (std::int32_t i = 0; options && i < NUM_SLOTS; ++i)
        if (options->get_profile_name_at(i).empty()) {
            select(i);
            break;
        }
    return 0;
}

std::int32_t DlgProfiles::onNewPlayer(PlayerNameBox* name_box, FEvent*) {
    const std::string name = DlgNewPlayer::nameOf(name_box);
    // _expecting is cleared whatever happens next, so a later name cannot land in this slot.
    TextInput* slot = std::exchange(_expecting, nullptr);
    TOptions* options = TOptions::instance();
    if (name.empty() || !options) return 0;
    // A name the store already holds is not added again, but the save, selection and refresh below
    // still run.
    if (!options->isPlayerExist(name)) {
        const std::int32_t index = indexOfInputbox(slot);
        if (index >= 0 && options->get_profile_name_at(index).empty()) {
            // Only the waiting slot changes: the others keep what the store
            // holds now, whatever the slots showed.
            std::vector<PlayerNameInput> inputs;
            for (std::int32_t i = 0; i < NUM_SLOTS; ++i)
                inputs.push_back({i == index ? name : options->get_profile_name_at(i), false});
            options->update_names(inputs);
        } else {
            // Asked for from elsewhere (the first player): the lowest free slot.
            options->addPlayer(name);
        }
    }
    options->_save_common();
    // The first player becomes the current one at once.
    if (options->playerIndex() < 0 && options->indexOfPlayer(name) >= 0) options->setPlayer(name);
    fillSlots();
    // The new player's slot is selected. If the name is in no slot, the focus returns to the
    // previous selection, which had lost it to the new-player field.
    if (show.isLocked()) {
        const std::int32_t index = options->indexOfPlayer(name);
        if (index >= 0)
            select(index);
        else if (current)
            current->setFocus();
    }
    _update_buttons();
    return 0;
}

std::int32_t DlgProfiles::onNewPlayerCancelled() {
    _expecting = nullptr;
    // The new-player field took the focus, so it goes back to the selected slot.
    if (current) current->setFocus();
    return 0;
}

std::int32_t DlgProfiles::onBnDelete(Button* button) {
    DlgConfirmDelete* confirm = DlgConfirmDelete::instance();
    // Only asks. The refresh happens in onDeletePlayer when the confirmation raises apply.
    if (button && confirm) confirm->request(button->_index);
    return 0;
}

std::int32_t DlgProfiles::OnKeyDel() {
    if (DlgConfirmDelete* confirm = DlgConfirmDelete::instance())
        confirm->request(indexOfInputbox(current));
    return 0;
}

std::int32_t DlgProfiles::onDeletePlayer(TIntBox* box, FEvent*) {
    // A box outside 0..NUM_SLOTS-1 skips the deselect, but the slots are still refilled.
    if (box && box->_value >= 0 && box->_value < NUM_SLOTS) {
        TextInput* input = names[static_cast<std::size_t>(box->_value)];
        deselect(input);
        if (input == current) current = nullptr;
    }
    TOptions* options = TOptions::instance();
    if (!options) return 0;
    fillSlots();
    // When the loaded profile was deleted, the player the store moved to is
    // loaded at once: nothing is left showing a profile that is gone.
    if (!options->player.empty() && options->loaded_player != options->player)
        options->setPlayer(options->player);
    options->_save_common();
    const std::int32_t index = options->playerIndex();
    // Reselects the store's player only while the dialog is shown and the player's slot still
    // holds a name.
    if (show.isLocked() && index >= 0 && !options->get_profile_name_at(index).empty())
        select(index);
    _update_buttons();
    return 0;
}

std::int32_t DlgProfiles::onBnContinue() {
    TOptions* options = TOptions::instance();
    const std::int32_t index = indexOfInputbox(current);
    // Select uses the stored name of the selected slot, not the slot's text.
    const std::string name = options ? options->get_profile_name_at(index) : std::string();
    // With no slot selected, or an empty one, the dialog stays open.
    if (name.empty()) return 0;
    options->setPlayer(name);
    hide.raise(this);
    return 0;
}

std::int32_t DlgProfiles::onKeyEsc() {
    // Closes without calling setPlayer, so the current player stays.
    hide.raise(this);
    return 0;
}

// --- show, hide and effects

std::int32_t DlgProfiles::onShowRequest() {
    show.raise(this);
    return 0;
}

std::int32_t DlgProfiles::onShow(ObjectFree* sender, FEvent* event) {
    FinalNode::onShow(sender, event);
    // The slots and buttons are refreshed from the store before selection, so selectStorePlayer
    // sees the current names.
    onResize();
    fillSlots();
    _update_buttons();
    selectStorePlayer();
    // Each show starts the blink at full alpha.
    _blink_ms = 0;
    if (_particle_period) _particle_period->start();
    return 0;
}

std::int32_t DlgProfiles::onHide(ObjectFree* sender, FEvent* event) {
    FinalNode::onHide(sender, event);
    // A name answer arriving after hiding finds no waiting slot, so onNewPlayer passes it to
    // addPlayer.
    _expecting = nullptr;
    stopEffects();
    return 0;
}

void DlgProfiles::stopEffects() {
    // The tweens go first: stopping one frees the sparkle it moves.
    _fx_stop.raise(this);
    if (_particle_period) _particle_period->stop();
    freeChildrenOf(_lyr_fx);
    // The frame goes back to full alpha, so a stopped blink does not leave it dim.
    if (current && current->_frame_a) current->_frame_a->setAlpha(1.0f);
}

std::int32_t DlgProfiles::onBlink(TDeltaTime* delta) {
    if (!current || !current->_frame_a || !delta) return 0;
    // Frame times add up modulo 900. At 225 ms the wave is 0.5 + 0.5 * cos(pi/2) = 0.5 and alpha =
    // 0.35 + 0.65 * 0.5 = 0.675. At 450 ms alpha is 0.35, and at 900 ms it is back to 1.
    _blink_ms = std::fmod(_blink_ms + static_cast<float>(delta->dt_ms), BLINK_MS);
    const float wave =
        0.5f + 0.5f * std::cos(2.0f * std::numbers::pi_v<float> * _blink_ms / BLINK_MS);
    current->_frame_a->setAlpha(BLINK_LOW + (1.0f - BLINK_LOW) * wave);
    return 0;
}

std::int32_t DlgProfiles::onParticles() {
    if (!current || !_frame_area || !_lyr_fx || !_tw_fx) return 0;
    TGui* gui = TGui::create();
    for (int i = 0; i < 2; ++i) {
        float x = 0, y = 0;
        // The point is picked on the frame image and offset by the slot's position. A failed pick
        // ends this tick's sparkles.
        if (!_frame_area->out_rndf(x, y)) return 0;
        TSprite* spark = gui->color_particle(current->_x + x, current->_y + y, {}, _lyr_fx);
        gui->pfx_frame(spark, 0.5f + 0.3f * platform::randomFloat(), _tw_fx);
    }
    return 0;
}

std::int32_t DlgProfiles::onResize() {
    // Runs on every show and on every application resize, so the backdrop matches the current
    // screen.
    profile_dialog::fitDim(_dim);
    return 0;
}
