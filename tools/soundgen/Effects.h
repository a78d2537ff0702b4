#pragma once

#include "Synth.h"

#include <string>
#include <vector>

struct Effect {
    std::string key;
    synth::Mono sound;
};

// Every sound effect of the game, by the key it is filed under.
std::vector<Effect> makeEffects();
