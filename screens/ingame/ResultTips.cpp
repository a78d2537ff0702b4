/*
 * Holds a fixed table of tip texts, the end-of-level hints. displayText returns one tip by index
 * with its trailing line breaks removed, or an empty string when the index is out of range.
 * TipPicker::next draws random indices, drawing again whenever it matches the last index it
 * returned, so two calls in a row never give the same tip. The table is a function-local static,
 * built on the first call to table() and shared by all later calls. Its size is COUNT, and a list
 * with more entries than COUNT does not compile. Most entries end in a carriage return and line
 * feed.
 */
#include "screens/ingame/ResultTips.h"

#include "platform/System.h"

namespace result_tips {

const std::array<const char*, COUNT>& table() {
    // Built once, on the first call; later calls return the same array.
    static const std::array<const char*, COUNT> tips = {
        "You can use fairies up to five times on any puzzle. But if you use even one you will lose "
        "a star.\r\n",
        "To show quick help press F1 key.\r\n",
        "Solve lines with large numbers first.\r\n",
        "You can cancel filling or removing tiles by clicking both mouse buttons or by pressing "
        "Esc key.\r\n",
        "If you get stuck, then remove tiles with the Remove Tool and you might see something you "
        "missed earlier.\r\n",
        "Solve the borders first. Because if you can solve the farthest right column it will help "
        "you solve the last number in each row.\r\n",
        "Use the Remove Tool to remove tiles that must be empty and you will get an idea where the "
        "filled tiles could be.\r\n",
        "Every gap takes up at least one cell. As example, \"2 1 2\" requres at least 7 cells.\r\n",
        "Use hotkeys '1' or '2' to select a tool for the left mouse button.\r\n",
        "Use the space key to change active tool.\r\n",
        "You can drag cursor to fill or remove multiple tiles at once.\r\n",
        "Some number combinations have only one solution. For example, a \"7 2\" on a 10x10 "
        "grid.\r\n",
        "Horizontal numbers show how many filled tiles should be in each horizontal row.\r\n",
        "Vertical numbers show how many filled tiles should be in each vertical column.\r\n",
        "To view background picture, press the Tilde key (~). And then press the Tilde key or the "
        "Esc key to show the board again.\r\n",
        "To show the options, press the Ecs key.\r\n",
        "You can use keys 1,2,3,4,5 to switch between tabs in the Select Level window.\r\n",
        "Press the Enter key to start playing when you are in the main menu.\r\n",
        "Use Alt+Enter to switch between fullscreen and windowed modes.\r\n",
        "Press Ctrl+Alt+Enter to switch between wide and compact window modes.\r\n",
        "You can use the cursor keys to navigate between tabs on the Select Level window.\r\n",
        "You can use the Page Up and the Page Down keys to navigate between tabs on the Select "
        "Level window.\r\n",
        "You can use the Home and the End keys to navigate between tabs on the Select Level "
        "window.\r\n",
        "To play a next music track, mute and unmute music on the Options window.\r\n",
        "Press the Del or the Backspace key in the Select Profile window to delete selected "
        "profile.\r\n",
        "Use the Insert key in the Select Profile window to add a new player.\r\n",
        "Use the middle mouse button to measure a distance on board.\r\n",
        "Use the Tab key to switch between color or monochrome levels in the Select Level "
        "window.\r\n",
        "Use the Arrow Up and the Arrow Down keys to switch between color layers.\r\n",
        "Use the cursor keys to switch between color layers.\r\n",
        "Use keys '[' or ']' to switch between color layers.\r\n",
        "Use the Home key to select the first unsolved color layer.\r\n",
        "Use the End key to select the last unsolved color layer.\r\n",
        "If you get stuck on color puzzle, try to switch to the next color layer and solve it "
        "instead.\r\n",
        "You can switch between color layers by pressing the Page Up and the Page Down keys.\r\n",
        "Click the current color layer button to highlight the layer cells.\r\n",
        "Press the 'B' key to highlight the cells of the current color layer.\r\n",
        "Kittens are fluffy.\r\n",
        "Water is wet.\r\n",
        "The road to success is always under construction.\r\n",
        "Honesty is the first chapter in the book of wisdom.\r\n",
        "Autumn is yellow.\r\n",
        "Don't give up on your dreams so soon, sleep longer.\r\n",
        "A penny saved is a penny earned.\r\n(an old proverb)",
    };
    // The last entry has its line break inside the text, before the attribution, so trimming keeps
    // that break.
    return tips;
}

std::string displayText(std::int32_t index) {
    // Negative and too-large indices give an empty string rather than reading outside the table.
    if (index < 0 || index >= COUNT) return "";
    std::string text = table()[static_cast<std::size_t>(index)];
    // Both characters are stripped from the end in any order, so "Water is wet.\r\n" becomes
    // "Water is wet."; breaks inside the text stay.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return text;
}

} // namespace result_tips

std::int32_t TipPicker::next() {
    // A repeat of the last index is drawn again, so the loop relies on the range holding more than
    // one index.
    std::int32_t index = platform::randomInt(0, result_tips::COUNT - 1);
    while (index == _last)
        index = platform::randomInt(0, result_tips::COUNT - 1);
    // Remembered so the next call avoids it; the first call avoids whatever _last starts with.
    _last = index;
    return index;
}
