// The input check scene: prints what a screen node and its dialog receive,
// one line per event, stamped with the input frame, so a scripted run shows
// the routing. D shows the dialog, Escape closes it; a double click on the
// square in the middle is reported too.
#include "framework/display/FinalNode.h"
#include "framework/display/Node.h"
#include "framework/display/TSprite.h"
#include "framework/input/AppKeyboard.h"
#include "framework/input/AppMouse.h"
#include "framework/input/DoubleClick.h"
#include "framework/input/KeyClick.h"
#include "framework/input/KeyCode.h"
#include "framework/input/KeyPress.h"
#include "framework/input/TKeyDown.h"
#include "framework/shell/APP.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/System.h"
#include "startup/Demo.h"
#include "startup/DemoImages.h"

#include <string>

namespace {

class InputDialog : public FinalNode {
public:
    // _pool_clear runs before the dialog is pushed onto Pool<InputDialog>'s instance.
    void teardown() override {
        _pool_clear();
        Pool<InputDialog>::instance().push(this);
    }
};

// Stamps each line with platform::pumpedFrames(), so printed lines can be matched to the scripted
// frame, as in "frame 12 dialog shown".
void report(const std::string& text) {
    platform::printLine("frame " + std::to_string(platform::pumpedFrames()) + " " + text);
}

// Gives "?" for a missing event; otherwise it gives the first three isDown entries separated by
// spaces.
std::string buttons(const AppMouse* mouse) {
    if (!mouse) return "?";
    return std::to_string(mouse->isDown[0]) + " " + std::to_string(mouse->isDown[1]) + " " +
           std::to_string(mouse->isDown[2]);
}

// -1 stands in for a missing event, so the line is still printed.
std::int32_t keyCode(const KeyboardEvent* key) {
    return key ? key->keyCode : -1;
}

std::int32_t charCode(const KeyboardEvent* key) {
    return key ? key->charCode : -1;
}

class InputDemo : public ObjectFree {
public:
    void build() {
        platform::setClearColor(30, 30, 36);
        screen = Node::create(APP::root, APP::layer, 1);
        TSprite* square =
            TSprite::create(demo_images::roundedBox(200, 200, 20, 0xFFFFFFFF, 0xFF404040, 4));
        square->colorFromInt(0x70A0E0);
        screen->addChild(square);
        screen->mouse->dn->bind<&InputDemo::onScreenMouseDn>(this);
        screen->mouse->up->bind<&InputDemo::onScreenMouseUp>(this);
        screen->keys->dn->bind<&InputDemo::onScreenKeyDn>(this);
        screen->keys->up->bind<&InputDemo::onScreenKeyUp>(this);
        screen->keys->char_->bind<&InputDemo::onScreenChar>(this);
        KeyClick::c<&InputDemo::onSpaceClick>(screen, KeyCode::SPACE, this);
        KeyPress::c<&InputDemo::onEnterPress>(screen, KeyCode::ENTER, this);
        TKeyDown::create(screen, KeyCode::D)->bind<&InputDemo::onShowDialog>(this);
        // The double click watches the square but is fed by the screen's mouse-down event, so
        // screen->mouse must already exist here.
        DoubleClick::create(square, screen->mouse->dn.get())
            ->add(FHandler::create<&InputDemo::onDoubleClick>(this));

        // The dialog is a child of the screen node and is created once. After that it is only
        // shown and hidden through its show and hide events.
        dialog = FinalNode::create<InputDialog>(screen, nullptr, 0);
        TSprite* panel =
            TSprite::create(demo_images::roundedBox(360, 160, 16, 0xFFE8E4D8, 0xFF5A4632, 4));
        // The panel's position is relative to the dialog node.
        panel->pos(0, 180);
        dialog->addChild(panel);
        dialog->mouse->dn->bind<&InputDemo::onDialogMouseDn>(this);
        dialog->keys->dn->bind<&InputDemo::onDialogKeyDn>(this);
        // Escape is registered on the dialog node rather than the screen, so it is routed with the
        // dialog's input.
        KeyClick::c<&InputDemo::onDialogEscape>(dialog, KeyCode::ESCAPE, this);
    }

    std::int32_t onScreenMouseDn(AppMouse* data) {
        report("screen mouse dn " + buttons(data));
        return 0;
    }
    std::int32_t onScreenMouseUp(AppMouse* data) {
        report("screen mouse up " + buttons(data));
        return 0;
    }
    std::int32_t onScreenKeyDn(KeyboardEvent* data) {
        report("screen key dn " + std::to_string(keyCode(data)));
        return 0;
    }
    std::int32_t onScreenKeyUp(KeyboardEvent* data) {
        report("screen key up " + std::to_string(keyCode(data)));
        return 0;
    }
    std::int32_t onScreenChar(KeyboardEvent* data) {
        report("screen char " + std::to_string(charCode(data)));
        return 0;
    }
    std::int32_t onSpaceClick() {
        report("screen click space");
        return 0;
    }
    std::int32_t onEnterPress() {
        report("screen press enter");
        return 0;
    }
    std::int32_t onDoubleClick() {
        report("screen double click");
        return 0;
    }
    std::int32_t onShowDialog() {
        // The show event is raised before the report, so the line comes after whatever the raise
        // itself prints.
        dialog->show.raise();
        report("dialog shown");
        return 0;
    }
    std::int32_t onDialogMouseDn(AppMouse* data) {
        report("dialog mouse dn " + buttons(data));
        return 0;
    }
    std::int32_t onDialogKeyDn(KeyboardEvent* data) {
        report("dialog key dn " + std::to_string(keyCode(data)));
        return 0;
    }
    std::int32_t onDialogEscape() {
        dialog->hide.raise();
        report("dialog hidden");
        return 0;
    }

    // Both nodes are set by build and used by the handlers, so every handler assumes build has
    // run.
    Node* screen = nullptr;
    InputDialog* dialog = nullptr;
};

} // namespace

bool startInputDemo(const std::vector<std::string>&) {
    // The object is allocated once and never deleted. Each call runs build again on the same
    // object, and the arguments are ignored.
    static auto* demo = new InputDemo(); // lives for the whole run
    demo->build();
    return true;
}
