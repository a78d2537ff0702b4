// A press inside a text field's box, by its alignment.
#include "framework/display/Node.h"
#include "framework/input/AppMouse.h"
#include "framework/input/TMouseDownOnTextField.h"
#include "framework/input/TextFieldBox.h"

#include <gtest/gtest.h>

namespace {

// A text field whose box is always 40 x 10 at the object's position; its alignment can be changed
// from case to case.
class FakeField : public TextFieldBox {
public:
    DisplayObject* fieldObject() override { return object; }
    float fieldWidth() override { return 40; }
    float fieldHeight() override { return 10; }
    std::int32_t fieldAlignment() override { return alignment; }

    DisplayObject* object = nullptr;
    std::int32_t alignment = 1;
};

// Counts the presses that the recogniser reports as inside the field.
struct Presses {
    int calls = 0;
    std::int32_t on() {
        ++calls;
        return 0;
    }
};

TEST(MouseDownOnTextField, PressesInsideTheBoxByAlignment) {
    NodeMouseEvent move, up, dn;
    NodeKeyEvent key_up, key_dn, key_char;
    // A root node over six events. Only dn is raised here, with the mouse as its data.
    auto root = Node::createRoot(&move, &up, &dn, &key_up, &key_dn, &key_char);
    Node* screen = Node::create(root.get(), nullptr, 1);
    TSprite* text = TSprite::create();
    text->pos(100, 50);
    screen->addChild(text);
    FakeField field;
    field.object = text;
    Presses presses;
    TMouseDownOnTextField* md =
        TMouseDownOnTextField::Create(&field, FHandler::create<&Presses::on>(&presses));

    AppMouse* mouse = AppMouse::Create(640, 480);
    const float saved_x = mouse->x, saved_y = mouse->y;
    struct Case {
        std::int32_t alignment;
        float x, y;
        bool inside;
    };
    // The anchor is at (100, 50); the box is 40 x 10 below it.
    const Case cases[] = {
        {1, 100, 50, true},  {1, 140, 60, true}, {1, 99.5f, 55, false}, {1, 141, 55, false},
        {0, 80, 55, true},   {0, 120, 55, true}, {0, 79, 55, false},    {0, 121, 55, false},
        {2, 60, 55, true},   {2, 100, 55, true}, {2, 101, 55, false},   {1, 110, 49, false},
        {1, 110, 61, false},
    };
    for (const Case& c : cases) {
        field.alignment = c.alignment;
        presses.calls = 0;
        mouse->x = c.x, mouse->y = c.y;
        dn.raise(mouse);
        EXPECT_EQ(presses.calls, c.inside ? 1 : 0)
            << "alignment " << c.alignment << " at " << c.x << ", " << c.y;
    }
    // The pointer is put back as it was before the cases.
    mouse->x = saved_x, mouse->y = saved_y;
    md->free();
    root->free();
}

} // namespace
