// Text buttons: state pictures made of a background and a label, pressed
// and released in consecutive frames, labels per state and per language.
#include "widgets/buttons/PowerButton.h"
#include "framework/display/TBitmap.h"
#include "framework/pools/TKeyValue.h"
#include "framework/resources/PoolOfTImage.h"
#include "framework/resources/TRes.h"
#include "tests/widgets/WidgetFixture.h"
#include "widgets/buttons/ButtonStatesPixmaps.h"
#include "widgets/buttons/PN_Button.h"
#include "widgets/gui/TGui.h"
#include "widgets/text/BMTextDef.h"

#include <memory>
#include <string>

namespace {

class PowerButtonTest : public WidgetFixture {
protected:
    static void SetUpTestSuite() {
        WidgetFixture::SetUpTestSuite();
        loadGuiArt();
    }

    PowerButton::Parts parts() {
        PowerButton::Parts p;
        p.out = sprite(block(120, 40));
        p.over = sprite(block(120, 40));
        p.outPressed = sprite(block(120, 40));
        p.overPressed = sprite(block(120, 40));
        return p;
    }
};

TEST_F(PowerButtonTest, APressReleasedInTheNextFrameClicks) {
    // The pressed picture is a sprite whose background is a child: it is
    // hit at once, before it was ever drawn.
    PowerButton* b = PowerButton::create(screen, nullptr, parts());
    log.record("click", b->click);
    log.record("out", b->_mouse_out);
    step();
    moveTo(0, 0);
    step("click left");
    step();
    EXPECT_EQ(log.count("click"), 1);
    EXPECT_EQ(log.count("out"), 0);
}

TEST_F(PowerButtonTest, TheFactoryLabelSinksAPixelWhilePressed) {
    TGui* gui = TGui::create();
    platform::Pixmap frames(480, 40);
    frames.fill(0xFFFFFFFF);
    images.push_back(
        platform::Image::create(std::move(frames), 120, 40, 4, platform::IMAGE_MIDHANDLE));
    PowerButton* b = gui->btn(screen, nullptr, images.back().get(),
                              TRes::instance().font("button_24"), "OK", 0, 0);
    ASSERT_NE(b->_bmOut->_img, nullptr);
    EXPECT_EQ(b->_bmOut->_y, -1);
    EXPECT_EQ(b->_bmOver->_y, -1);
    EXPECT_EQ(b->_bmOutP->_y, 0);
    EXPECT_EQ(b->_bmOverP->_y, 0);
    // Centred on the button, on whole pixels.
    const platform::Image* label = b->_bmOut->_img;
    EXPECT_EQ(label->handleX(), label->width() / 2);
}

TEST_F(PowerButtonTest, LabelsFollowTheLanguageAndAreRenderedOnce) {
    Event<TKeyValue> language{"language"};
    PowerButton::Parts p = parts();
    p.labels = {{"en", "Play"}, {"ru", "Igrat"}};
    p.outDef = BMTextDef::create(TRes::instance().font("button_24"));
    p.language_changed = &language;
    PowerButton* b = PowerButton::create(screen, nullptr, p);
    platform::Image* english = b->_bmOut->_img;
    ASSERT_NE(english, nullptr);

    TKeyValue* ru = TKeyValue::Create("ru", nullptr);
    language.raise(ru);
    platform::Image* russian = b->_bmOut->_img;
    EXPECT_NE(russian, english);
    // A language without a label shows the first one ("en" sorts first).
    TKeyValue* de = TKeyValue::Create("de", nullptr);
    language.raise(de);
    EXPECT_EQ(b->_bmOut->_img, english);
    // Each label's pictures are made once and kept.
    language.raise(ru);
    EXPECT_EQ(b->_bmOut->_img, russian);
    ru->free();
    de->free();
}

// A label's state pictures are made with make_unique, not by a pool: its
// images must still go back to the image pool when it goes.
TEST(ButtonStatesPixmaps, GivesItsImagesBackWhenItGoes) {
    auto& images = PoolOfTImage::instance();
    auto pixmaps = std::make_unique<ButtonStatesPixmaps>();
    for (platform::Image** img :
         {&pixmaps->over, &pixmaps->overPressed, &pixmaps->out, &pixmaps->outPressed})
        *img = images.pop(platform::Pixmap(2, 2));
    const auto waiting = images.count();
    pixmaps.reset();
    EXPECT_EQ(images.count(), waiting + 4);
}

} // namespace
