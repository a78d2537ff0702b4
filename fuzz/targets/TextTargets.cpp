// Text the game reads: the bitmap font descriptor, the input script and a
// player's name as the name rules and the text input's paste see it.
#include "framework/resources/BitmapFont.h"
#include "fuzz/targets/FuzzTargets.h"
#include "fuzz/targets/ScratchFolder.h"
#include "persist/PlayerName.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Headless.h"
#include "platform/Input.h"
#include "platform/InputScript.h"
#include "widgets/text/TextEditing.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace fuzz_targets {

void bitmapFont(std::span<const std::uint8_t> bytes) {
    ScratchFolder& folder = ScratchFolder::get();
    // The sheet is one of the game's own fonts; only the descriptor varies.
    static const std::vector<std::uint8_t> sheet =
        platform::readFileBytes("incbin::assets/fonts/t-7px.png")
            .value_or(std::vector<std::uint8_t>{});
    folder.clear();
    const std::string path = folder.write("font.png", sheet);
    folder.write("font.txt", bytes);
    auto font = BitmapFont::create();
    if (!font->LoadHMBFG_1(path, -1)) return;
    std::int32_t w = 0, h = 0;
    font->TextBounds("Thicket 12\nЁж \xE2\x80\x94 \xFF", w, h);
    (void)font->TextPartWidth("Tales", 3);
    for (std::int32_t code : {0, 32, 65, 255, 256, 1046, 0x10FFFF})
        (void)font->RectOfChar(code);
}

void inputScript(std::span<const std::uint8_t> bytes) {
    const std::string text(bytes.begin(), bytes.end());
    std::vector<platform::ScriptedEvent> events;
    std::string error;
    if (!platform::parseInputScript(text, events, &error)) return;
    // The events then take the real input path: turned into system events
    // and read back as the game reads them.
    static const bool video = [] {
        platform::setHeadless(true);
        return platform::initVideo();
    }();
    if (!video) return;
    const std::string path = ScratchFolder::get().write("input.txt", bytes);
    if (!platform::loadInputScript(path)) std::abort(); // parsed above
    platform::SystemEvent event;
    for (int frame = 0; frame < 4; ++frame) {
        platform::pumpEvents();
        while (platform::pollEvent(event)) {
        }
        (void)platform::takeWheel();
        (void)platform::takeQuitRequest();
    }
}

void playerName(std::span<const std::uint8_t> bytes) {
    // A name and the text already in the input, split at the first zero byte.
    const std::string_view all(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const std::size_t split = std::min(all.find('\0'), all.size());
    const std::string_view typed = all.substr(0, split);
    const std::string_view field = split < all.size() ? all.substr(split + 1) : std::string_view();

    // What a paste into the name input keeps: clean text through the name
    // filter (the input's width caps it at a few dozen characters).
    const std::string clean = text_editing::encode(text_editing::printable(typed, 64));
    const std::string accepted =
        text_editing::showable(text_editing::filterNames(clean, field), nullptr);
    const std::string name = text_editing::trim(std::string(field) + accepted);
    if (player_name::isValid(name) && !player_name::sameIgnoringCase(name, name)) std::abort();
    (void)player_name::problem(typed);
    (void)player_name::sameIgnoringCase(typed, field);

    const std::u32string codes = text_editing::decode(accepted);
    if (text_editing::decode(text_editing::encode(codes)) != codes) std::abort();
    const auto length = static_cast<std::int32_t>(codes.size());
    for (std::int32_t i : {-1, 0, length / 2, length, length + 1}) {
        (void)text_editing::prevWord(accepted, i);
        (void)text_editing::nextWord(accepted, i);
    }
}

} // namespace fuzz_targets
