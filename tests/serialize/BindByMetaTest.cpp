/*
 * Checks `bindByMeta`, which binds the fields of a `SerialFields` object whose "serialize" entry
 * names the requested group. It binds them in `fieldTable` order, under their "name" entry when it
 * is not empty, with defaults parsed from "val". `Prefs` holds two groups, "common" and "profile",
 * plus fields with no group, in the shape of an options store. The first test binds each group to
 * its own file, saves and loads. The second shows that a field of an unsupported type in the
 * requested group throws, while other groups bind without error.
 */
#include "framework/serialize/Serializer.h"
#include "tests/serialize/SerializeFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A settings class in the shape of the options store: two groups, keys
// renamed by metadata, defaults given as text.
struct Prefs : SerialFields {
    // `Prefs` lists "common" and "profile" fields together, so each group's binding must pick out
    // only its own.
    std::string player;
    std::vector<std::string> players = std::vector<std::string>(3);
    std::int32_t fullscreen = 0;
    float sound_vol = 0.0f;
    std::int32_t widewin = 0;
    std::int32_t no_default = 0;
    std::int32_t help_mono = 0;
    std::vector<std::int32_t> levels = std::vector<std::int32_t>(4);
    std::string loaded_player;

    // `load_profile` carries no "serialize" entry and `loaded_player` no metadata at all, so
    // neither is bound for either group.
    std::vector<SerialField> fieldTable() override {
        return {
            SerialField::unbound("load_profile", "FEvent"),
            SerialField::of("player", player, {{"serialize", "common"}, {"val", ""}}),
            SerialField::of("players", players, {{"serialize", "common"}, {"val", "empty"}}),
            SerialField::of("fullscreen", fullscreen, {{"serialize", "common"}, {"val", "1"}}),
            SerialField::of("sound_vol", sound_vol, {{"serialize", "common"}, {"val", "0.5"}}),
            SerialField::of("widewin", widewin,
                            {{"serialize", "common"}, {"name", "wide"}, {"val", "-1"}}),
            SerialField::of("no_default", no_default, {{"serialize", "common"}, {"name", ""}}),
            SerialField::of("help_mono", help_mono, {{"serialize", "profile"}, {"val", "1"}}),
            SerialField::of("levels", levels, {{"serialize", "profile"}, {"val", "empty"}}),
            SerialField::of("loaded_player", loaded_player),
        };
    }
};

using BindByMeta = SerializeFolder;

} // namespace

TEST_F(BindByMeta, BindsTheGroupsFieldsInOrderWithTheirKeysAndDefaults) {
    Prefs prefs;
    // A serializer created with 4 writes the text form shown below: one "key = value" line per
    // field, each ending in \r\n.
    SerializerHandle common(Serializer::create(path("common.hcd"), 4));
    common->bindByMeta(prefs, "common");
    std::vector<std::string> keys;
    for (std::int32_t i = 0; i < common->list->length(); ++i)
        keys.push_back(common->list->ItemAs<BasicSerializer>(i)->name);
    EXPECT_EQ(keys, (std::vector<std::string>{"player", "players", "fullscreen", "sound_vol",
                                              "wide", "no_default"}));

    prefs.player = "Ann";
    prefs.players = {"Ann", "Bo", "x"};
    prefs.no_default = 4;
    prefs.help_mono = 6;
    EXPECT_EQ(common->load(), 0);   // no file: every bound field takes its default
    EXPECT_EQ(prefs.player, "Ann"); // an empty string default leaves the value
    // The "empty" default clears each of the three entries and keeps the array's size.
    EXPECT_EQ(prefs.players, (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(prefs.fullscreen, 1);
    EXPECT_EQ(prefs.sound_vol, 0.5f);
    EXPECT_EQ(prefs.widewin, -1);
    EXPECT_EQ(prefs.no_default, 4); // no "val": no default
    EXPECT_EQ(prefs.help_mono, 6);  // another group

    ASSERT_EQ(common->save(), 1);
    // The string array is written as its entries joined by ", ", and the float with nine decimals.
    EXPECT_EQ(readText(path("common.hcd")), "player = Ann\r\n"
                                            "players = , , \r\n"
                                            "fullscreen = 1\r\n"
                                            "sound_vol = 0.500000000\r\n"
                                            "wide = -1\r\n"
                                            "no_default = 4\r\n");

    SerializerHandle profile(Serializer::create(path("Ann.hgp"), 1));
    profile->bindByMeta(prefs, "profile");
    prefs.levels = {3, 2, 1, 0};
    ASSERT_EQ(profile->save(), 1);
    prefs.levels = {0, 0, 0, 7};
    prefs.help_mono = 0;
    ASSERT_EQ(profile->load(), 1);
    // Both profile fields come back from the file and replace the values changed after the save.
    EXPECT_EQ(prefs.help_mono, 6);
    EXPECT_EQ(prefs.levels, (std::vector<std::int32_t>{3, 2, 1, 0}));
}

TEST(BindByMetaErrors, AFieldOfAnotherTypeInTheGroupIsAnError) {
    struct WithEvent : SerialFields {
        std::vector<SerialField> fieldTable() override {
            // The event field is in "common" and, unlike `load_profile` above, is picked up by
            // binding that group.
            return {SerialField::unbound("changed", "FEvent", {{"serialize", "common"}})};
        }
    } object;
    SerializerHandle s(Serializer::create("", 4));
    try {
        s->bindByMeta(object, "common");
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Unsupported type!");
    }
    // Binding "profile" passes over the event, because its metadata names only "common".
    EXPECT_NO_THROW(s->bindByMeta(object, "profile"));
}
