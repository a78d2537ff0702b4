// The display-tree check scene: nested rotated, scaled and tinted sprites,
// alpha that multiplies down the tree, a turning wheel driven by its screen
// node's updates and a dialog (a final node) that freezes it.
#include "framework/display/FinalNode.h"
#include "framework/display/Node.h"
#include "framework/display/TSprite.h"
#include "framework/shell/APP.h"
#include "framework/shell/TDeltaTime.h"
#include "framework/tweens/TweenMaker.h"
#include "platform/Graphics.h"
#include "platform/System.h"
#include "startup/Demo.h"
#include "startup/DemoImages.h"

#include <memory>

namespace {

using namespace demo_images;

class DemoDialog : public FinalNode {
public:
    void teardown() override {
        _pool_clear();
        Pool<DemoDialog>::instance().push(this);
    }
};

TSprite* add(DisplayObjectContainer* parent, platform::Image* image, float x, float y,
             std::int32_t rgb = 0xFFFFFF) {
    TSprite* sprite = TSprite::create(image);
    sprite->pos(x, y);
    sprite->colorFromInt(rgb);
    parent->addChild(sprite);
    return sprite;
}

class DisplayDemo : public ObjectFree {
public:
    void build() {
        platform::setClearColor(24, 32, 48);
        screen = Node::create(APP::root, APP::layer, 1);
        buildArm(-300, -150);
        buildWheel(0, -150);
        buildStretch(300, -150);
        buildAlphaRow(0, 20);
        dialog = FinalNode::create<DemoDialog>(screen, nullptr, 0);
        buildDialog(0, 200);
        // The wheel turns with its screen's updates; the moon circles it
        // with the application's, which a dialog never stops.
        screen->update->bind<&DisplayDemo::onScreenUpdate>(this);
        APP::update->bind<&DisplayDemo::onAppUpdate>(this);
    }

    // An arm of three joints: each one's rotation, scale and position are
    // taken in its parent's turned and scaled frame.
    void buildArm(float x, float y) {
        TSprite* upper = add(screen, pointer(96, 56), x - 60, y + 40, 0xFFAA3C);
        upper->setRotation(30);
        upper->setScale(1.25f, 1.25f);
        TSprite* fore = add(upper, pointer(64, 36), 88, 0, 0x5AAAFF);
        fore->setRotation(40);
        fore->setScale(0.9f, 0.9f);
        TSprite* hand = add(fore, disc(40, 0xFFFFFFFF), 62, 0, 0x78E678);
        hand->setAlpha(0.8f);
        add(hand, disc(14, 0xFFFFFFFF), 0, 0, 0x204020);
    }

    void buildWheel(float x, float y) {
        wheel = add(screen, disc(56, 0xFFFFFFFF), x, y, 0xE0E0E0);
        const std::int32_t colours[8] = {0xFF5050, 0xFFA040, 0xFFE040, 0x70E070,
                                         0x40D0D0, 0x5080FF, 0xA060FF, 0xFF60C0};
        for (int i = 0; i < 8; ++i) {
            // A holder turned by i * 45 degrees carries its spoke outward.
            TSprite* holder = add(wheel, nullptr, 0, 0);
            holder->rotateEntity(i * 45.0f);
            TSprite* spoke = add(holder, pointer(44, 22), 72, 0, colours[i]);
            (void)spoke;
        }
        orbit = add(screen, nullptr, x, y);
        TSprite* moon = add(orbit, disc(22, 0xFFFFFFFF), 122, 0, 0xFFF4C0);
        moon->addLight(platform::LIGHTBLEND)->setAlpha(0.5f);
    }

    // A parent squashed to (2, 0.5): its children are placed at half their
    // height and drawn squashed the same way (the round one as an ellipse).
    void buildStretch(float x, float y) {
        TSprite* flat =
            add(screen, roundedBox(60, 60, 10, 0xFFFFFFFF, 0xFF808080, 3), x, y, 0xB070E0);
        flat->setScale(2.0f, 0.5f);
        add(flat, disc(40, 0xFFFFFFFF), 0, 110, 0x70D0FF);
        add(flat, pointer(40, 24), 0, -110, 0xFFD060);
        // A looping tween sequence bobs the squashed box up and down, eased,
        // pausing at the top; it runs on the screen's updates, so the dialog
        // freezes it too.
        TweenMaker::create(screen->update.get())
            ->target(flat)
            ->seq(1)
            ->MoveBy(0, -60, 0.6f, QuadInOut::instance())
            ->Wait(0.2f)
            ->MoveBy(0, 60, 0.6f, BounceOut::instance())
            ->x()
            ->run();
    }

    // A half-transparent parent: its children's alpha multiplies with it.
    void buildAlphaRow(float x, float y) {
        TSprite* row = add(screen, roundedBox(560, 90, 16, 0xFF303848, 0xFF6070A0, 3), x, y);
        const float alphas[4] = {1.0f, 0.7f, 0.45f, 0.2f};
        for (int i = 0; i < 4; ++i) {
            TSprite* box = add(row, roundedBox(70, 56, 12, 0xFFFFFFFF, 0xFFC0C0C0, 3),
                               -195 + i * 130, 0, 0xF0F0F0);
            box->setAlpha(alphas[i]);
        }
        row->setAlpha(0.9f);
    }

    void buildDialog(float x, float y) {
        dialog->pos(x, y);
        add(dialog, roundedBox(440, 220, 18, 0xFFEBE6D7, 0xFF5A4632, 4), 0, 0);
        add(dialog, roundedBox(432, 40, 14, 0xFF5A4632, 0xFF5A4632, 1), 0, -86);
        add(dialog, disc(28, 0xFFFFFFFF), -190, -86, 0xFFC040);
        add(dialog, roundedBox(130, 44, 12, 0xFFFFFFFF, 0xFF2F6F2F, 3), -90, 62, 0x8CE08C);
        add(dialog, roundedBox(130, 44, 12, 0xFFFFFFFF, 0xFF7F2F2F, 3), 90, 62, 0xF08C8C);
        for (int i = 0; i < 3; ++i)
            add(dialog, roundedBox(300 - i * 60, 10, 5, 0xFFB4AA96, 0xFFB4AA96, 1), -50 + i * 30,
                -30 + i * 22);
    }

    std::int32_t onScreenUpdate(TDeltaTime* dt) {
        if (dt) wheel->turnEntity(-0.06f * static_cast<float>(dt->dt_ms));
        return 0;
    }

    std::int32_t onAppUpdate(TDeltaTime* dt) {
        if (dt) orbit->turnEntity(0.05f * static_cast<float>(dt->dt_ms));
        if (++frames == 20) {
            dialog->show.raise();
            platform::printLine("display demo: dialog shown on frame 20; the wheel behind it "
                                "stops, the moon goes on");
        }
        return 0;
    }

    Node* screen = nullptr;
    DemoDialog* dialog = nullptr;
    TSprite* wheel = nullptr;
    TSprite* orbit = nullptr;
    int frames = 0;
};

} // namespace

bool startDisplayDemo(const std::vector<std::string>&) {
    static auto* demo = new DisplayDemo(); // lives for the whole run
    demo->build();
    return true;
}
