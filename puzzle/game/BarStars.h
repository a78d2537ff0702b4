#pragma once

#include "framework/display/Node.h"
#include "framework/events/Binding.h"
#include "framework/pools/Pool.h"

#include <array>
#include <cstdint>

class FHandler;
class LevelSerializer;
class SwitchButton;
class TIntBox;
namespace platform {
class Image;
}

// The running score: three stars, one under the other, showing those the
// level's rules still hold. Every level starts
// with all three; star 1 ("No mistakes") drops at the first wrong mark,
// star 2 ("Do not call fairies") at the first fairy, and when the level is
// lost every star still lit drops, star 0 ("Complete the level") with them.
// Each drops at most once per level, with a flight of the star up and away,
// and the game's `lose_star` is raised.
class BarStars : public Node {
public:
    static constexpr std::int32_t NUM_STARS = 3;

    static BarStars* create(Node* parent_node, DisplayObjectContainer* layer);
    void teardown() override;

    std::int32_t onReset(TIntBox* level, FEvent* event);
    std::int32_t onError();
    std::int32_t onHint();
    std::int32_t onFailed();
    void dropStarAt(std::int32_t index);
    // Stars still held.
    std::int32_t remains() const;
    std::int32_t isStarExist(std::int32_t index) const;
    // Takes the stars of a saved level (only a record of exactly three).
    void load_state(const LevelSerializer* state);

    platform::Image* _img_star = nullptr;
    platform::Image* _img_circle = nullptr;
    platform::Image* _img_particle_a = nullptr;
    platform::Image* _img_particle_b = nullptr;
    std::array<SwitchButton*, NUM_STARS> _stars{};
    Binding _eh_error;
    Binding _eh_failed;
    Binding _eh_use_hint;

private:
    // Drops every star the level's rules no longer hold.
    void showHeld();
    // The look (BarStarsLook.cpp).
    void buildLook();
    void dropLook();
    void showStar(std::int32_t index);
    void dropEffect(std::int32_t index);

    std::array<std::int32_t, NUM_STARS> _held{1, 1, 1};
    Binding _eh_reset;
};

using PoolOfBarStars = Pool<BarStars>;
