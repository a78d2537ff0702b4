/*
 * Builds the Markdown level listing from decoded level entries. levelTableMarkdown sorts each
 * entry into a monochrome or colour list by its text's colour flag, keeping the input order, and
 * counts the entries whose check is not fair. levelRows turns each list into one table row per
 * level, and tabRows summarises the same lists in groups of LEVELS_PER_TAB. Every cell that comes
 * from a level's name passes through cellText first, so a bar or a line break cannot split a row.
 */
#include "tools/levelsheet/LevelTable.h"

#include <algorithm>
#include <cstdio>

namespace {

// Size of one selection tab: entries 0 to 19 form tab 1, entries 20 to 39 form tab 2, and so on.
constexpr std::size_t LEVELS_PER_TAB = 20;

// Table cells cannot hold a bar or a line break.
std::string cellText(const std::string& text) {
    // A bar is escaped with a backslash, and a carriage return or newline becomes one space; every
    // other character is copied as it is.
    std::string out;
    for (char c : text) {
        if (c == '|')
            out += "\\|";
        else if (c == '\n' || c == '\r')
            out += ' ';
        else
            out += c;
    }
    return out;
}

std::string levelLabel(const LevelEntry& entry) {
    // Numbered levels are shown by their number; an entry with a negative number falls back to its
    // file name.
    return entry.number >= 0 ? std::to_string(entry.number) : entry.fileName;
}

std::string sizeText(const LevelEntry& entry) {
    return std::to_string(entry.text.width) + " \xC3\x97 " + std::to_string(entry.text.height);
}

std::string levelRows(const std::vector<const LevelEntry*>& entries) {
    std::string text = "| Level | Name | Size | Colours | Difficulty |\n"
                       "|---:|---|---|---|---:|\n";
    for (const LevelEntry* e : entries) {
        text += "| " + levelLabel(*e) + " | " +
                cellText(e->text.hasName ? e->text.name : std::string("(no name)")) + " | " +
                sizeText(*e) + " | " + e->colourText() + " | " + e->difficultyText() + " |\n";
    }
    return text;
}

std::string tabRows(const char* kind, const std::vector<const LevelEntry*>& entries) {
    std::string text;
    // One row per tab. With 45 entries the tabs cover 0 to 19, 20 to 39 and 40 to 44, so the last
    // tab is short; an empty list writes no rows.
    for (std::size_t first = 0; first < entries.size(); first += LEVELS_PER_TAB) {
        const std::size_t last = std::min(first + LEVELS_PER_TAB, entries.size()) - 1;
        int lowest = 0, highest = 0, sum = 0, fair = 0;
        for (std::size_t i = first; i <= last; ++i) {
            // Only fair levels count toward lowest, highest and mean. The first fair level seeds
            // lowest and highest, because fair is still zero at that point.
            if (!entries[i]->check.isFair()) continue;
            const int passes = entries[i]->check.lineLogic.passes;
            lowest = fair == 0 ? passes : std::min(lowest, passes);
            highest = fair == 0 ? passes : std::max(highest, passes);
            sum += passes;
            ++fair;
        }
        char mean[16] = "-";
        // Two fair levels with 3 and 4 passes give the mean "3.5"; a tab without fair levels shows
        // "-" in all three columns.
        if (fair > 0) std::snprintf(mean, sizeof mean, "%.1f", static_cast<double>(sum) / fair);
        text += "| " + std::string(kind) + " " + std::to_string(first / LEVELS_PER_TAB + 1) +
                " | " + levelLabel(*entries[first]) + "\xE2\x80\x93" + levelLabel(*entries[last]) +
                " | " + (fair > 0 ? std::to_string(lowest) : "-") + " | " +
                (fair > 0 ? std::to_string(highest) : "-") + " | " + mean + " |\n";
    }
    return text;
}

} // namespace

std::string levelTableMarkdown(const std::vector<LevelEntry>& entries, const std::string& command) {
    std::vector<const LevelEntry*> mono, colour;
    int unfair = 0;
    for (const LevelEntry& e : entries) {
        (e.text.isColor ? colour : mono).push_back(&e);
        if (!e.check.isFair()) ++unfair;
    }

    std::string text = "# Levels\n\n";
    text += "The built-in level texts. This table and the contact sheet `docs/levels.png` are\n"
            "written from the texts in this folder by the level sheet tool:\n\n"
            "    " +
            command + "\n\n";
    text += "Difficulty is the number of passes the line solver makes over the rows and\n"
            "columns until the picture is complete (the figure the level checker prints).\n";
    if (unfair == 0)
        text += "Every level has a single solution that line logic alone finds.\n";
    else
        text += std::to_string(unfair) +
                " level(s) are marked unfair: they have no single solution that line logic "
                "alone finds.\n";

    // A kind with no levels gets no heading and no table, but the heading of the tab table is
    // always written.
    if (!mono.empty()) text += "\n## Monochrome\n\n" + levelRows(mono);
    if (!colour.empty()) text += "\n## Colour\n\n" + levelRows(colour);

    text += "\n## Difficulty by tab\n\n"
            "| Tab | Levels | Lowest | Highest | Mean |\n"
            "|---|---|---:|---:|---:|\n";
    text += tabRows("Monochrome", mono);
    text += tabRows("Colour", colour);
    return text;
}
