// fontgen: renders the game's fourteen bitmap fonts (glyph sheet PNG + ".txt"
// descriptor each) from one TrueType face, and optionally a preview picture.
//
// The shipped fonts are made from Andika Bold, Debian package "fonts-sil-andika"
// (SIL Open Font License 1.1, copy in licenses/Andika-LICENSE.txt). From the
// repository root, after a build (one command line):
//
// clang-format off
//   apt-get install fonts-sil-andika
//   build/tools/fontgen/fontgen /usr/share/fonts/truetype/andika/Andika-Bold.ttf assets/fonts docs/fonts-preview.png
// clang-format on
//
// The third argument (the preview picture) is optional. The output is the same on
// every run for the same face and FreeType version.

#include "FontLook.h"
#include "FontSheet.h"
#include "GlyphRasterizer.h"
#include "PngFile.h"
#include "Preview.h"

#include <cstdio>
#include <exception>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

using namespace fontgen;

namespace {

void writeText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out) throw std::runtime_error("Cannot write " + path);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: %s <font file> <output dir> [preview png]\n", argv[0]);
        return 2;
    }
    try {
        GlyphRasterizer rasterizer(argv[1]);
        const std::string outDir = argv[2];
        std::vector<FontSheet> sheets;
        for (const FontLook& look : fontLooks()) {
            float fixedSize = 0;
            for (const FontSheet& earlier : sheets)
                if (earlier.look.key == look.sameSizeAs) fixedSize = earlier.pixelSize;
            FontSheet sheet = buildFontSheet(rasterizer, look, fixedSize);
            writePng(outDir + "/" + look.key + ".png", sheet.width, sheet.height, sheet.rgba);
            writeText(outDir + "/" + look.key + ".txt", descriptorText(sheet));
            std::printf(
                "%-16s %2dx%-2d face %5.2f px, baseline %2d, %zu glyphs, %d narrowed, %d smaller\n",
                look.key.c_str(), look.cellWidth, look.cellHeight, sheet.pixelSize, sheet.baseline,
                sheet.codes.size(), sheet.squeezedGlyphs, sheet.shrunkGlyphs);
            sheets.push_back(std::move(sheet));
        }
        if (argc == 4) writePreview(sheets, argv[3]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "fontgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
