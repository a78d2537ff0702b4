#include "framework/display/Node.h"
#include "framework/resources/PoolOfTImage.h"
#include "framework/resources/TRes.h"
#include "widgets/text/BMTextDef.h"
#include "widgets/text/TTextField.h"
#include "widgets/text/TextInput.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>

namespace {

const std::string PARAGRAPH =
    "Deep in the thicket the fairies keep their picture puzzles. Each row and each column "
    "tells how long its runs of filled cells are: read the numbers, fill the cells, and a "
    "small picture appears. Five lanterns light the way; the sixth mistake ends the level.";

TRes& loadedFonts() {
    static std::unique_ptr<TRes> res = [] {
        auto made = TRes::create();
        made->LoadFonts();
        return made;
    }();
    return *res;
}

} // namespace

// A counter label changing its text every frame: the glyph sprites of the
// old text go back to their pool and the new ones come from it.
static void BM_TextFieldNewText(benchmark::State& state) {
    TTextField* field = TTextField::create(loadedFonts().font("dlg_22"), "");
    std::int32_t n = 0;
    for (auto _ : state) {
        field->text("Level " + std::to_string(n++ % 1000) + " of 160");
        benchmark::DoNotOptimize(field->width());
    }
    field->free();
}
BENCHMARK(BM_TextFieldNewText);

// A 240-character paragraph wrapped and justified in a 460 px box, as live
// glyphs and rendered into an image.
static void BM_TextFieldParagraph(benchmark::State& state) {
    TTextField* field = TTextField::create(loadedFonts().font("dlg_20"), "", 1);
    field->_text_align = 3;
    field->setFixedWidth(460);
    for (auto _ : state) {
        field->text(PARAGRAPH);
        benchmark::DoNotOptimize(field->height());
        field->text("");
    }
    field->free();
}
BENCHMARK(BM_TextFieldParagraph);

static void BM_BoxLayoutImage(benchmark::State& state) {
    auto def = BMTextDef::create(loadedFonts().font("dlg_20"));
    def->SetTextBox(460, 200, 20, 0.25f);
    def->align = 3;
    for (auto _ : state) {
        platform::Image* image = def->GetImage(PARAGRAPH);
        benchmark::DoNotOptimize(image);
        PoolOfTImage::instance().push(image);
    }
}
BENCHMARK(BM_BoxLayoutImage)->Unit(benchmark::kMicrosecond);

// Pasting 4 MB of random bytes into a 300 px name input: the input is
// cleaned and cut to the field before anything is measured.
static void BM_PasteFourMegabytesOfNoise(benchmark::State& state) {
    NodeMouseEvent move, up, dn;
    NodeKeyEvent key_up, key_dn, key_char;
    auto root = Node::createRoot(&move, &up, &dn, &key_up, &key_dn, &key_char);
    TextInput* input = TextInput::create(loadedFonts().font("dlg_22"), root.get(), nullptr, 0);
    input->SetWidthLimit(300);
    std::mt19937 random(11);
    std::string noise(4 << 20, '\0');
    for (char& byte : noise)
        byte = static_cast<char>(random());
    for (auto _ : state) {
        input->ClearText();
        input->addText(noise);
        benchmark::DoNotOptimize(input->text());
    }
    input->free();
    root->free();
}
BENCHMARK(BM_PasteFourMegabytesOfNoise)->Unit(benchmark::kMicrosecond);

// The same with 4 MB of letters, all of which the font can show.
static void BM_PasteFourMegabytesOfLetters(benchmark::State& state) {
    NodeMouseEvent move, up, dn;
    NodeKeyEvent key_up, key_dn, key_char;
    auto root = Node::createRoot(&move, &up, &dn, &key_up, &key_dn, &key_char);
    TextInput* input = TextInput::create(loadedFonts().font("dlg_22"), root.get(), nullptr, 0);
    input->SetWidthLimit(300);
    const std::string letters(4 << 20, 'w');
    for (auto _ : state) {
        input->ClearText();
        input->addText(letters);
        benchmark::DoNotOptimize(input->text());
    }
    input->free();
    root->free();
}
BENCHMARK(BM_PasteFourMegabytesOfLetters)->Unit(benchmark::kMicrosecond);

// The worst case: nothing in 4 MB can be taken, so all of it is looked at
// once (and only once).
static void BM_PasteFourMegabytesOfControlCharacters(benchmark::State& state) {
    NodeMouseEvent move, up, dn;
    NodeKeyEvent key_up, key_dn, key_char;
    auto root = Node::createRoot(&move, &up, &dn, &key_up, &key_dn, &key_char);
    TextInput* input = TextInput::create(loadedFonts().font("dlg_22"), root.get(), nullptr, 0);
    input->SetWidthLimit(300);
    const std::string controls(4 << 20, '\x01');
    for (auto _ : state) {
        input->ClearText();
        input->addText(controls);
        benchmark::DoNotOptimize(input->text());
    }
    input->free();
    root->free();
}
BENCHMARK(BM_PasteFourMegabytesOfControlCharacters)->Unit(benchmark::kMillisecond);
