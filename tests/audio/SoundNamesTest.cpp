/*
 * Scans the game's .cpp sources for every sound name they look up and checks that each one exists
 * as an embedded file under assets/sfx. namesLookedUp walks five source folders with three regular
 * expressions and collects the names into a set. The test first checks that a few known names were
 * found, which shows the scan matches real code, and only then looks up each name with
 * platform::findEmbedded.
 */
#include "platform/Embedded.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

std::string readAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every sound name the game's code looks up: sound("x"), snd("x"),
// setWidgetSound(r, "x"), the sets soundSet({"x", ...}), and names built
// from a prefix and a 1-based number ("over-star-" + ...).
std::set<std::string> namesLookedUp() {
    // Group 1 is the quoted name and group 2 the character right after its closing quote. A '+'
    // marks a prefix that gets a number appended, and a ')' marks a whole name. The \b stops
    // matches inside longer identifiers that end in sound or snd.
    const std::regex single(
        R"((?:\bsound|\bsnd|setWidgetSound\([^,]+,)\s*\(?\s*\"([^\"]+)\"\s*([+)]))");
    // Group 1 is the text between the braces; the literal pattern then pulls each quoted name out
    // of it.
    const std::regex set(R"(soundSet\(\{([^}]*)\}\))");
    const std::regex literal(R"(\"([^\"]+)\")");
    std::set<std::string> names;
    for (const char* folder : {"audio", "puzzle", "screens", "widgets", "startup"}) {
        const std::filesystem::path root = std::filesystem::path(TT2_SOURCE_DIR) / folder;
        // A folder that does not exist in this source tree adds no names.
        if (!std::filesystem::exists(root)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            if (entry.path().extension() != ".cpp") continue;
            const std::string text = readAll(entry.path());
            for (std::sregex_iterator it(text.begin(), text.end(), single), end; it != end; ++it) {
                const std::string name = (*it)[1];
                // Numbered names are taken to run from 1 to 3, so "over-star-" + n adds
                // over-star-1, over-star-2 and over-star-3.
                if ((*it)[2] == "+") {
                    for (int n = 1; n <= 3; ++n)
                        names.insert(name + std::to_string(n));
                } else {
                    names.insert(name);
                }
            }
            for (std::sregex_iterator it(text.begin(), text.end(), set), end; it != end; ++it) {
                const std::string inner = (*it)[1];
                // The default-constructed `end` from the outer loop also serves as the end of this
                // inner iteration.
                for (std::sregex_iterator l(inner.begin(), inner.end(), literal); l != end; ++l)
                    names.insert((*l)[1]);
            }
        }
    }
    return names;
}

} // namespace

TEST(SoundNames, EverySoundTheGameLooksUpIsAnEmbeddedEffect) {
    const std::set<std::string> names = namesLookedUp();
    // The scan itself works: the game's basic sounds are among them.
    for (const char* known : {"click-04-b", "over-star-3", "ds-05", "over-layer", "empty"})
        EXPECT_TRUE(names.count(known)) << known;
    // A name with no embedded file gives a null data pointer, and the message names the missing
    // path.
    for (const std::string& name : names)
        EXPECT_NE(platform::findEmbedded("assets/sfx/" + name + ".wav").data(), nullptr)
            << "no assets/sfx/" << name << ".wav";
}
