// The widget factory's frame orders, dialog animations and sparkles.
#include "framework/display/FinalNode.h"
#include "framework/display/TSprite.h"
#include "framework/pools/Pooled.h"
#include "framework/shell/APP.h"
#include "framework/shell/TDeltaTime.h"
#include "framework/tweens/TweenMaker.h"
#include "tests/widgets/WidgetFixture.h"
#include "widgets/buttons/ImageButton.h"
#include "widgets/buttons/PN_Button.h"
#include "widgets/buttons/PN_SwitchBtn.h"
#include "widgets/buttons/SwitchButton.h"
#include "widgets/gui/TGui.h"

#include <array>
#include <vector>

namespace {

// A test dialog whose teardown runs _pool_clear and then pushes the dialog into Pool<Dialog>.
class Dialog : public FinalNode {
public:
    void teardown() override {
        _pool_clear();
        Pool<Dialog>::instance().push(this);
    }
};

class GuiFactoryTest : public WidgetFixture {
protected:
    static void SetUpTestSuite() {
        WidgetFixture::SetUpTestSuite();
        loadGuiArt();
    }

    // Time runs in frames of at most 50 ms on the root's update event, where the dialog and
    // sparkle makers run. For example, 120 ms becomes 50, 50 and 20.
    void advance(std::int32_t ms) {
        TDeltaTime dt;
        for (; ms > 0; ms -= 50) {
            dt.dt_ms = ms < 50 ? ms : 50;
            APP::root->update->raise(&dt);
        }
    }
    // The frame of `image` that `holder` shows; -1 when it shows none.
    static int frameShown(const DisplayObjectContainer* holder, const platform::Image* image) {
        // Returns the frame of the first child that shows image.
        for (std::int32_t i = 0; i < holder->numChildren(); ++i)
            if (holder->getChildAt(i)->_img == image) return holder->getChildAt(i)->_img_frame;
        return -1;
    }
    // The frames shown with the pointer away, over, held and dragged away,
    // held over; the held pointer is let go away from the button.
    std::array<int, 4> framesByState(const DisplayObjectContainer* holder,
                                     const platform::Image* image) {
        std::array<int, 4> frames{};
        // The pointer starts away at (200, 200), then moves over the button at (0, 0).
        step();
        moveTo(200, 200);
        frames[0] = frameShown(holder, image);
        moveTo(0, 0);
        frames[1] = frameShown(holder, image);
        // The frame held over the button is read before dragging away, so frames[3] is filled
        // before frames[2].
        press();
        frames[3] = frameShown(holder, image);
        moveTo(200, 200);
        frames[2] = frameShown(holder, image);
        // The release happens away from the button, so no click is made.
        release();
        return frames;
    }
    // A strip of n 40 x 40 frames.
    platform::Image* strip(int n) {
        // The strip is n frames of 40 x 40 side by side; images keeps the image alive and the raw
        // pointer is returned.
        platform::Pixmap pixels(40 * n, 40);
        pixels.fill(0xFFFFFFFF);
        images.push_back(
            platform::Image::create(std::move(pixels), 40, 40, n, platform::IMAGE_MIDHANDLE));
        return images.back().get();
    }
};

TEST_F(GuiFactoryTest, PictureButtonsTakeTheirFramesByTheFrameCount) {
    TGui* gui = TGui::create();
    // out, over, pressed out, pressed over
    const std::vector<std::array<int, 4>> expected = {
        {0, 0, 0, 0}, {0, 1, 1, 0}, {0, 1, 2, 2}, {0, 1, 3, 2}, {0, 1, 3, 2}};
    for (int n = 1; n <= 5; ++n) {
        platform::Image* frames = strip(n);
        ImageButton* b = gui->img_btn(screen, nullptr, frames, 0, 0);
        EXPECT_EQ(framesByState(b, frames), expected[n - 1]) << n << " frames";
        b->free();
    }
}

TEST_F(GuiFactoryTest, SwitchesTakeOnFromTheFirstFourFramesAndOffFromTheLast) {
    platform::Image* frames = strip(8);
    // The last argument 1 creates the switch in its on state.
    SwitchButton* sw = TGui::create()->switch_(screen, nullptr, frames, 0, 0, 1);
    EXPECT_EQ(sw->isOn(), 1);
    // Out, over, held and dragged away, held over.
    EXPECT_EQ(framesByState(sw->lyrBtn, frames), (std::array<int, 4>{0, 1, 3, 2}));
    // setOffSilent switches off, and the off state uses frames 4 to 7 in the same order.
    sw->setOffSilent();
    EXPECT_EQ(framesByState(sw->lyrBtn, frames), (std::array<int, 4>{4, 5, 7, 6}));
}

TEST_F(GuiFactoryTest, ADialogFadesInAndLeavesOnlyAfterFadingOut) {
    TGui* gui = TGui::create();
    Dialog* dialog = FinalNode::create<Dialog>(screen, nullptr, 0);
    TSprite* window = sprite(block(200, 100));
    dialog->addChild(window);
    gui->dlg_background(dialog);
    Pooled<TweenMaker> maker(TweenMaker::create(APP::root->update.get()));
    gui->dlg_tweens(dialog, window, maker.get());
    dialog->show.raise();
    EXPECT_EQ(dialog->_alpha, 0);
    // The fade in takes at most 300 ms, from alpha 0 to 1, and the window ends at scale 1.
    advance(300);
    EXPECT_EQ(dialog->_alpha, 1);
    EXPECT_EQ(window->_scale_x, 1);
    dialog->hide.raise();
    // On hide the dialog stays on the screen while it fades out and is removed only after 250 ms.
    EXPECT_EQ(dialog->parent, screen);
    advance(250);
    EXPECT_EQ(dialog->parent, nullptr);
    // Shown again, it plays again.
    dialog->show.raise();
    EXPECT_EQ(dialog->_alpha, 0);
    advance(300);
    EXPECT_EQ(dialog->_alpha, 1);
    dialog->free();
}

TEST_F(GuiFactoryTest, ASparkleShinesInATableColourAndIsFreedAfterItsLife) {
    TGui* gui = TGui::create();
    platform::Image* dot = block(8, 8);
    const std::array<platform::Image*, 1> dots = {dot};
    // The sparkle is placed at (10, 20) on screen and drawn with one of the given images in light
    // blend.
    TSprite* spark = gui->color_particle(10, 20, dots, screen);
    EXPECT_EQ(spark->_img, dot);
    EXPECT_EQ(spark->_blend, platform::LIGHTBLEND);
    // The sparkle palette: each colour with its own alpha.
    struct Shade {
        std::int32_t rgb;
        float alpha;
    };
    // The test accepts any row of this table, so it does not depend on which colour the sparkle
    // draws.
    const Shade table[] = {{0xFFEE00, 0.52f},  {0xFF4444, 0.777f}, {0x22EE22, 0.777f},
                           {0x0088EE, 0.777f}, {0x8800FF, 1.0f},   {0x0000FF, 1.0f},
                           {0xFFFFFF, 0.52f}};
    bool in_table = false;
    for (const Shade& c : table)
        in_table |= spark->_r == (c.rgb >> 16 & 255) && spark->_g == (c.rgb >> 8 & 255) &&
                    spark->_b == (c.rgb & 255) && spark->_alpha == c.alpha;
    EXPECT_TRUE(in_table);
    Pooled<TweenMaker> maker(TweenMaker::create(APP::root->update.get()));
    // With a life of 0.5 s, the sparkle is still in use and has risen above y = 20 at 300 ms, and
    // is freed by 600 ms.
    gui->pfx_frame(spark, 0.5f, maker.get());
    advance(300);
    EXPECT_TRUE(spark->inUse());
    EXPECT_LT(spark->_y, 20);
    advance(300);
    EXPECT_FALSE(spark->inUse());
}

} // namespace
