#pragma once

#include "framework/display/FinalNode.h"
#include "framework/events/Event.h"
#include "framework/input/KeyClick.h"
#include "framework/pools/Pool.h"
#include "framework/pools/Pooled.h"
#include "framework/ticks/Period.h"
#include "framework/ticks/RandomBitmapArea.h"
#include "framework/tweens/TweenMaker.h"
#include "screens/ingame/ResultTips.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class BitmapFont;
class BTween;
class FHandler;
class PowerButton;
class TGame;
class TLevelScore;
class TSprite;
class TTextField;
namespace platform {
class Image;
}

// The dialog of a won level: "LEVEL COMPLETE", the level's name, the solved
// picture, the stars earned flying in one after another, how many fairies
// and lanterns were left, a tip, and NEXT (Enter), REPLAY (F5) and LEVELS.
// It shows on the frame after the level-complete event, reports the win on
// standard output, and drops its effects on every level reset.
//
// Effects (sparkles on the stars and the picture, fireworks) run on the
// dialog's own update, so they pause while it is hidden; their tweens all
// end on `_fx_stop`, which frees the particles they move.
class DlgComplete : public FinalNode {
public:
    static constexpr std::int32_t MAX_HINTS = 5;
    static constexpr std::int32_t MAX_LANTERNS = 5;

    // One of the three score stars: where it lands, its faint place holder,
    // the area its sparkles come from and their ticker.
    struct Star {
        platform::Image* img = nullptr;
        float x = 0, y = 0;
        TSprite* spr = nullptr;
        TSprite* back = nullptr;
        Pooled<RandomBitmapArea> area;
        Pooled<Period> period;
    };

    // The dialog of `game`, hidden, under the game's input node in its
    // dialog layer.
    static DlgComplete* create(TGame* game);
    void teardown() override;

    std::int32_t onShow(ObjectFree* sender, FEvent* event) override;
    std::int32_t onLevelComplete(TLevelScore* score, FEvent* event);
    std::int32_t onLevelReset(ObjectFree* sender, FEvent* event);
    std::int32_t onShowRequest();
    std::int32_t onBnReplay();
    std::int32_t onBnContinue();
    std::int32_t onBnLevels();
    // The player leaves the won level's dialog (closing it, or for the level
    // selection): the complete-closed event carries the level.
    std::int32_t onLeave();

    // --- effects
    std::int32_t onStarA();
    std::int32_t onStarB();
    std::int32_t onStarC();
    std::int32_t onStarAPeriod();
    std::int32_t onStarBPeriod();
    std::int32_t onStarCPeriod();
    std::int32_t onFireworkTick();
    std::int32_t onPicParticleTick();
    void _animate_star(std::int32_t index, float delay);
    void _animate_stat_fld(TTextField* field, bool held, float delay);
    void _star_light_fx(std::int32_t index);
    void pic_particle();
    void fx_firework(float x, float y);
    TSprite* particle(platform::Image* image, float x, float y, std::int32_t color, float alpha);
    // Stops every effect and frees its particles; the stars go back to
    // their place holders.
    void stopEffects();

    // What the last show counted: stars shown, fairies and lanterns left,
    // the tip's index.
    std::int32_t starsShown() const { return _stars_shown; }
    std::int32_t fairiesLeft() const { return _fairies_left; }
    std::int32_t lanternsLeft() const { return _lanterns_left; }
    std::int32_t tipIndex() const { return _tips.last(); }
    // The number of picture tiles and of live particles.
    std::int32_t pictureTiles() const;
    std::int32_t liveParticles() const;

    std::array<Star, 3> _stars{};
    TSprite* _spr_fairy = nullptr;
    TSprite* _spr_lantern = nullptr;
    // Raised by each star's tween as it ends.
    Event<BTween> star_a_show{"star a show"};
    Event<BTween> star_b_show{"star b show"};
    Event<BTween> star_c_show{"star c show"};
    // Raised with the dialog for every firework that bursts.
    Event<DlgComplete> firework{"firework"};
    TSprite* _lyr_picture = nullptr;
    platform::Image* _img_tile = nullptr;
    BitmapFont* _font = nullptr;
    TTextField* _caption_fld = nullptr;
    BitmapFont* _fnt_stats = nullptr;
    TTextField* _fld_usedhints = nullptr;
    TTextField* _fld_mistakes = nullptr;
    BitmapFont* _fnt_tip = nullptr;
    TTextField* _fld_tip = nullptr;
    PowerButton* bn_continue = nullptr;
    PowerButton* bn_replay = nullptr;
    PowerButton* bn_levels = nullptr;
    std::vector<platform::Image*> _particles;
    platform::Image* _img_bn_big = nullptr;
    platform::Image* _img_bn_mid = nullptr;
    BitmapFont* _fnt_bn_big = nullptr;
    BitmapFont* _fnt_bn_mid = nullptr;
    TTextField* _fld_level_name = nullptr;
    TSprite* _lantern_glow = nullptr;
    float _picture_y = 0;
    platform::Image* _img_pic_particle = nullptr;
    std::vector<platform::Image*> _sparkles;
    std::vector<std::int32_t> _sparkle_colors;
    std::vector<float> _sparkle_alpha;
    Pooled<Period> _firework_period;
    Pooled<Period> _pic_period;

private:
    void buildStars();
    void buildStats();
    void buildButtons();
    void buildPicture();
    void showTip();
    void startEffects();
    void starShown(std::int32_t index);
    void starSparkle(std::int32_t index);

    TGame* _game = nullptr;
    TSprite* _window = nullptr;
    // Particles, above everything else in the window.
    TSprite* _lyr_fx = nullptr;
    Pooled<TweenMaker> _tw;
    Event<DlgComplete> _fx_stop{"complete effects stop"};
    Bindings _bindings;
    std::vector<Pooled<KeyClick>> _keys;
    // The picture's tiles and their colours, for the picture sparkles.
    std::vector<TSprite*> _tiles;
    std::vector<std::int32_t> _tile_colors;
    TipPicker _tips;
    std::int32_t _stars_shown = 0;
    std::int32_t _fairies_left = MAX_HINTS;
    std::int32_t _lanterns_left = MAX_LANTERNS;
    std::int32_t _score_level = 0;
    std::int32_t _score_stars = 0;
};

using PoolOfDlgComplete = Pool<DlgComplete>;
