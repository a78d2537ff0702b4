// Synthesises the game's sound effects and music into the asset folders.
//
//     build/tools/soundgen/soundgen <repository root> [--only-sfx]
//
// Writes assets/sfx/<key>.wav (16-bit mono, 22050 Hz) and
// assets/music/0.ogg .. 3.ogg (Ogg Vorbis, 44100 Hz stereo). Every sound is
// made from code with fixed seeds, so running it again gives the same files.
#include "Effects.h"
#include "Music.h"
#include "Synth.h"

#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: soundgen <repository root> [--only-sfx]\n");
        return 2;
    }
    const std::string root = argv[1];
    const bool only_sfx = argc > 2 && std::string(argv[2]) == "--only-sfx";
    std::filesystem::create_directories(root + "/assets/sfx");
    std::filesystem::create_directories(root + "/assets/music");
    int failures = 0;
    for (const Effect& fx : makeEffects()) {
        const std::string path = root + "/assets/sfx/" + fx.key + ".wav";
        if (!synth::writeWav(path, fx.sound)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            ++failures;
            continue;
        }
        std::printf("wrote assets/sfx/%s.wav (%.2f s)\n", fx.key.c_str(), fx.sound.seconds());
    }
    if (only_sfx) return failures ? 1 : 0;
    for (int i = 0; i < 4; ++i) {
        const Track track = makeTrack(i);
        const std::string name = "assets/music/" + std::to_string(i) + ".ogg";
        // Low quality is plenty for soft synthesised music and keeps the
        // executable small.
        if (!synth::writeOgg(root + "/" + name, track.stereo, MUSIC_RATE, 0.1f,
                             0x7474u + static_cast<std::uint32_t>(i))) {
            std::fprintf(stderr, "cannot write %s\n", name.c_str());
            ++failures;
            continue;
        }
        std::printf("wrote %s (%.1f s%s)\n", name.c_str(),
                    static_cast<double>(track.stereo.size() / 2) / MUSIC_RATE,
                    track.loops ? ", loops" : "");
    }
    return failures ? 1 : 0;
}
