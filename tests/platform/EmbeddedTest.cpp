/*
 * Checks the files built into the program. findEmbedded returns a span over a file's bytes whether
 * or not the name has the incbin:: prefix, and a null, empty span for anything that is not a whole
 * file name. listEmbedded returns the sorted paths under a folder.
 */
#include "platform/Embedded.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace platform;

TEST(Embedded, FindsFilesWithOrWithoutPrefix) {
    auto plain = findEmbedded("levels/0001");
    auto prefixed = findEmbedded("incbin::levels/0001");
    ASSERT_NE(plain.data(), nullptr);
    // The same data pointer shows that both names reach the same stored bytes.
    EXPECT_EQ(plain.data(), prefixed.data());
    std::string text(plain.begin(), plain.end());
    // The stored bytes keep their CRLF line ends.
    EXPECT_TRUE(text.starts_with("#n:Tree\r\n"));
}

TEST(Embedded, MissingNameOpensNothing) {
    // Bare prefixes, folder names and partial names each find nothing.
    for (const char* name :
         {"levels/9999", "incbin::", "", "levels", "levels/", "incbin::levels/00"}) {
        auto bytes = findEmbedded(name);
        EXPECT_EQ(bytes.data(), nullptr) << name;
        EXPECT_TRUE(bytes.empty()) << name;
    }
}

TEST(Embedded, ListsFolderRecursivelyAndSorted) {
    // A trailing slash and the prefix make no difference to the listing.
    auto with_slash = listEmbedded("incbin::levels/");
    auto without = listEmbedded("levels");
    EXPECT_EQ(with_slash, without);
    ASSERT_GE(without.size(), 2u);
    EXPECT_TRUE(std::is_sorted(without.begin(), without.end()));
    // Entries are full paths that include the folder.
    EXPECT_NE(std::find(without.begin(), without.end(), "levels/1001"), without.end());
    EXPECT_TRUE(listEmbedded("no-such-folder").empty());
    // A folder prefix matches whole folder names only.
    EXPECT_TRUE(listEmbedded("level").empty());
}
