// The widget factory's frame orders, dialog animations and sparkles.
#include "framework/display/FinalNode.h"
#include "framework/display/TSprite.h"
#include "framework/shell/TDeltaTime.h"
#include "tests/widgets/WidgetFixture.h"
#include "widgets/buttons/ImageButton.h"
#include "widgets/buttons/PN_Button.h"
#include "widgets/buttons/PN_SwitchBtn.h"
#include "widgets/buttons/SwitchButton.h"
#include "widgets/gui/TGui.h"

#include <array>
#include <vector>

namespace {

class Dialog : public FinalNode {
public:
    void free() override {
        if (!_isExist) return;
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

    void advance(std::int32_t ms) {
        TDeltaTime dt;
        for (; ms > 0; ms -= 50) {
            dt.dt_ms = ms < 50 ? ms : 50;
            APP::root->update->raise(&dt);
        }
    }
    // A strip of n 40 x 40 frames.
    platform::Image* strip(int n) {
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
        ImageButton* b = gui->img_btn(screen, nullptr, strip(n), 0, 0);
        const PN_Button* p = b->_button;
        const std::array<int, 4> frames = {p->_imgOut->_img_frame, p->_imgOver->_img_frame,
                                           p->_imgOutPressed->_img_frame,
                                           p->_imgOverPressed->_img_frame};
        EXPECT_EQ(frames, expected[n - 1]) << n << " frames";
        b->free();
    }
}

TEST_F(GuiFactoryTest, SwitchesTakeOnFromTheFirstFourFramesAndOffFromTheLast) {
    SwitchButton* sw = TGui::create()->switch_(screen, nullptr, strip(8), 0, 0, 1);
    const PN_SwitchBtn* p = sw->_plug;
    const std::array<int, 8> frames = {p->_imgOnOut->_img_frame,  p->_imgOnOvr->_img_frame,
                                       p->_imgOnOvrP->_img_frame, p->_imgOnOutP->_img_frame,
                                       p->_imgOfOut->_img_frame,  p->_imgOfOvr->_img_frame,
                                       p->_imgOfOvrP->_img_frame, p->_imgOfOutP->_img_frame};
    EXPECT_EQ(frames, (std::array<int, 8>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(sw->isOn(), 1);
}

TEST_F(GuiFactoryTest, ADialogFadesInAndLeavesOnlyAfterFadingOut) {
    TGui* gui = TGui::create();
    Dialog* dialog = FinalNode::create<Dialog>(screen, nullptr, 0);
    TSprite* window = sprite(block(200, 100));
    dialog->addChild(window);
    gui->dlg_background(dialog);
    gui->dlg_tweens(dialog, window, gui->_tm);
    dialog->show.raise();
    EXPECT_EQ(dialog->_alpha, 0);
    advance(300);
    EXPECT_EQ(dialog->_alpha, 1);
    EXPECT_EQ(window->_scale_x, 1);
    dialog->hide.raise();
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
    TSprite* spark = gui->color_particle(10, 20, dots, screen);
    EXPECT_EQ(spark->_img, dot);
    EXPECT_EQ(spark->_blend, platform::LIGHTBLEND);
    bool in_table = false;
    for (std::size_t i = 0; i < gui->_particle_colors.size(); ++i) {
        const std::int32_t c = gui->_particle_colors[i];
        in_table |= spark->_r == (c >> 16 & 255) && spark->_g == (c >> 8 & 255) &&
                    spark->_b == (c & 255) && spark->_alpha == gui->_particle_alphas[i];
    }
    EXPECT_TRUE(in_table);
    gui->pfx_frame(spark, 0.5f, gui->_tm);
    advance(300);
    EXPECT_TRUE(spark->inUse());
    EXPECT_LT(spark->_y, 20);
    advance(300);
    EXPECT_FALSE(spark->inUse());
}

} // namespace
