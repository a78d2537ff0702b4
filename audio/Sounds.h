#pragma once

#include "framework/events/Event.h"
#include "framework/pools/ObjectFree.h"
#include "framework/pools/Pool.h"

#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class Atom;
class FEvent;
class FHandler;
class Button;
class Node;
class TMusicChannel;
class TSound;
class TSoundChannel;
class UIRec;

class Sounds;

// A sound effect bound to an event: one sound or a set to pick from at
// random, which `owner` plays when the event fires. It is the object of its
// handler and the handler owns it (it goes back to its pool with the
// handler). A single effect does not restart for the same sender (or, raised
// with none, for this effect) while it still plays.
class SoundPick : public ObjectFree {
public:
    static SoundPick* Create(Sounds* owner, std::vector<TSound*> sounds, bool single = false);
    void teardown() override;

    std::int32_t onRaise(ObjectFree* sender);
    // A widget's feedback: the sound of its record first, else this effect's.
    std::int32_t onWidget(UIRec* record);

    Sounds* owner = nullptr;
    std::vector<TSound*> sounds;
    bool single = false;

private:
    TSound* choose() const;
    void play(ObjectFree* sender, TSound* sound);
};

using PoolOfSoundPick = Pool<SoundPick>;

// Turns the application's events into sound effects: no game class plays a
// sound itself, and the sound knows nothing of the game. The single
// instance, made at start-up, opens the audio output and installs the
// registry's sound loader; on APP.start it looks the effects up by name and
// binds its handlers to the widgets' feedback events and to the events of
// play that the game screen and its dialogs raise (GameEvents). It also
// owns the menu music and makes the MusicBox.
//
// Effects follow the options: nothing plays while sound is off (playing ones
// stop on the sound-off event), and the volume is TOptions::sound_vol. The
// same sound asked for again within `_delta_sound_ms` plays once. A "single"
// sound does not restart for its owner while it still plays.
class Sounds : public ObjectFree {
public:
    static constexpr std::string_view MENU_TRACK = "assets/music/0.ogg";

    // The single instance: opens the audio output (silent without one),
    // installs the sound loader and binds onStart to APP.start.
    static Sounds* create();
    static Sounds* instance() { return _instance; }
    // Takes everything down again (tests).
    static void destroy();

    // The menu music plays (fades in) on `show` and fades out on `hide`.
    // Without a call it never starts. Either order with start-up works.
    static void attachMenu(Event<Atom>* show, Event<Atom>* hide);
    // The dragon's roar: one of four at random, as a single sound of the
    // clicked object.
    static void attachDragon(Event<Button>* click);
    // Gives a widget's sound record a sound by name (e.g. "switch" for the
    // menu's options and exit buttons).
    static void setWidgetSound(UIRec* record, std::string_view name);

    std::int32_t onStart();

    // A sound of the registry by name; a missing one is reported on standard
    // output once (while an audio output is open) and gives nullptr.
    TSound* sound(std::string_view name);

    FHandler* sfx(FEvent* event, TSound* sound, bool single = false);
    FHandler* sfx(FEvent* event, const std::vector<TSound*>& sounds, bool single = false);
    template <auto F> FHandler* sfx_handler(FEvent* event);
    FHandler* ui_sfx(Event<UIRec>* event, TSound* sound);

    TSoundChannel* play_sound(TSound* sound);
    TSoundChannel* play_sound_single(ObjectFree* owner, TSound* sound);
    bool isSinglePlaying(const ObjectFree* owner) const;
    // The effect that began playing last; nullptr before any.
    const TSound* lastPlayed() const { return _last_snd; }

    // --- handlers
    std::int32_t onFireworks(ObjectFree* sender, FEvent* event);
    std::int32_t onMarkFilled();
    std::int32_t onMarkEmpty();
    std::int32_t onMarkWrong();
    std::int32_t onPlay(ObjectFree* sender, FEvent* event);
    std::int32_t onSingleSoundComplete(ObjectFree* channel, FEvent* event);
    std::int32_t onSoundOn();
    std::int32_t onSoundOff();
    std::int32_t onGameEnds();

    TMusicChannel* menuMusic() const { return _menu_music; }

    TSound* _snd_empty = nullptr;
    TSound* _snd_wrong = nullptr;
    TSound* _snd_mark_filled = nullptr;
    TSound* _snd_mark_empty = nullptr;
    TSound* _snd_play = nullptr;
    std::array<TSound*, 3> _snd_fws{};
    TSound* _last_snd = nullptr;
    std::int32_t _last_ms = 0;
    std::int32_t _delta_sound_ms = 25;
    std::vector<std::pair<ObjectFree*, TSoundChannel*>> _singles;

    Sounds();
    ~Sounds() override;

private:
    void openMenuMusic();
    void bindMenu();
    // The effects of play: the application's events that the game screen
    // and its dialogs raise.
    void bindPlay();
    std::vector<TSound*> soundSet(std::initializer_list<std::string_view> names);

    // Kept to the end of the run (not destroyed at exit, when the events it
    // listens to may already be gone).
    static inline Sounds* _instance = nullptr;
    bool _started = false;
    Binding _eh_start;
    bool _sound_on = true;
    TSoundChannel* _play_channel = nullptr;
    TMusicChannel* _menu_music = nullptr;
    Event<Atom>* _menu_show = nullptr;
    Event<Atom>* _menu_hide = nullptr;
    Event<Button>* _dragon_click = nullptr;
    bool _dragon_bound = false;
    std::set<std::string, std::less<>> _reported;
    // Handlers on long-lived events, freed by destroy().
    Bindings _bindings;
};
