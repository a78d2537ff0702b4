#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

// The kinds of free-play puzzle a count is kept for.
enum class FreePuzzleKind : std::int32_t { Monochrome = 0, Color = 1 };

// What the player chose last on the free-play page, offered again next time.
struct SavedFreePlayChoices {
    FreePuzzleKind kind = FreePuzzleKind::Monochrome;
    std::int32_t width = 10;
    std::int32_t height = 10;
    std::int32_t colors = 4;     // used by colour puzzles
    std::int32_t difficulty = 1; // 0 easy, 1 medium, 2 hard

    bool operator==(const SavedFreePlayChoices&) const = default;
};

// A player's free-play record, in "<player>.hfp" beside the profile: how
// many free puzzles they solved per kind and size, their best stars on each
// imported puzzle, and their last choices. The profile file stays as it was.
//
// Saved like the profile: atomically (a crash leaves the old file or the new
// one), never through a link or over something it could not read. A damaged
// file is moved aside as "<file>.bad" and the player starts from the
// defaults; one that cannot be moved aside is not written during the run.
// TOptions renames the file with its player and deletes it with them.
class FreePlayProgress {
public:
    static constexpr const char* file_ext = ".hfp";
    // Grids of 1 x 1 up to the board's 20 x 15 are counted.
    static constexpr std::int32_t MAX_WIDTH = 20;
    static constexpr std::int32_t MAX_HEIGHT = 15;
    static constexpr std::int32_t MAX_STARS = 3;
    static constexpr std::int32_t MAX_COLORS = 60;
    // Imported puzzles remembered at most; a key is at most this long.
    static constexpr std::size_t MAX_IMPORTED = 2000;
    static constexpr std::size_t MAX_KEY_BYTES = 512;

    // A record kept nowhere: the defaults, and save() writes nothing.
    FreePlayProgress() = default;

    // The record of the current player of the settings store (TOptions);
    // a record kept nowhere when there is no store or no player. Load it
    // again after the player changes (TOptions::load_profile).
    static FreePlayProgress loadForCurrentPlayer();
    // The record kept in `path`; the defaults when there is no file there.
    static FreePlayProgress loadFrom(const std::string& path);
    // "<data folder><player>.hfp".
    static std::string pathFor(const std::string& dataFolder, const std::string& player);

    // One more puzzle of `kind` and that size solved; sizes outside
    // 1 x 1 .. MAX_WIDTH x MAX_HEIGHT, and values that are no kind, are not
    // counted.
    void noteSolved(FreePuzzleKind kind, std::int32_t width, std::int32_t height);
    std::int32_t solvedCount(FreePuzzleKind kind, std::int32_t width, std::int32_t height) const;
    std::int32_t solvedCount(FreePuzzleKind kind) const;

    // Keeps `stars` (clamped to 0..MAX_STARS) for the imported puzzle `key`
    // (ImportedPuzzle::key) when they beat its best; true when they did. A
    // new key beyond MAX_IMPORTED, or one longer than MAX_KEY_BYTES, is not
    // kept.
    bool noteImportedStars(const std::string& key, std::int32_t stars);
    // The best stars of an imported puzzle; -1 when it was never solved.
    std::int32_t importedStars(const std::string& key) const;

    const SavedFreePlayChoices& lastChoices() const { return _choices; }
    // Values outside their ranges are brought into them.
    void setLastChoices(const SavedFreePlayChoices& choices);

    // Writes the record to its file; false when it is kept nowhere, or
    // cannot be written (with a line on standard output).
    bool save() const;

    const std::string& path() const { return _path; }

private:
    using SizeKey = std::tuple<std::int32_t, std::int32_t, std::int32_t>; // kind, width, height

    std::string _path; // empty: kept nowhere
    SavedFreePlayChoices _choices;
    std::map<SizeKey, std::int32_t> _solved;
    std::map<std::string, std::int32_t> _stars;

    friend struct FreePlayProgressFile;
};
