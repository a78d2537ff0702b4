/*
 * Turns application and widget events into sound effects and owns the menu music. create opens the
 * audio output, installs the sound loader, makes the MusicBox, binds sound on and off and the mark
 * events, and queues onStart on APP.start. onStart looks up the effects by name, binds a pooled
 * SoundPick or a handler of this class to each event, opens the menu music and starts the
 * MusicBox. Every effect goes through play_sound, which checks the sound flag and a repeat window.
 * play_sound_single also records channels per owner in _singles, and onSingleSoundComplete erases
 * each entry when its channel is freed. The menu and dragon hooks store their events so that they
 * bind whenever start-up and attachment have both happened.
 */
#include "audio/Sounds.h"

#include "audio/MusicBox.h"
#include "audio/SoundEffect.h"
#include "audio/TMusicChannel.h"
#include "audio/TSoundChannel.h"
#include "framework/events/FEvent.h"
#include "framework/events/FHandler.h"
#include "framework/resources/TRes.h"
#include "framework/shell/APP.h"
#include "persist/GameEvents.h"
#include "persist/TOptions.h"
#include "platform/Audio.h"
#include "platform/System.h"
#include "widgets/buttons/UIEvents.h"
#include "widgets/buttons/UIRec.h"

#include <algorithm>

namespace {

float soundVolume() {
    const TOptions* options = TOptions::instance();
    return options ? options->sound_vol : 0.5f;
}

} // namespace

// --- SoundPick

SoundPick* SoundPick::Create(Sounds* owner, std::vector<TSound*> sounds, bool single) {
    // Picks are reused from a pool; teardown clears the owner and sounds, so a reused pick carries
    // nothing stale.
    SoundPick* pick = PoolOfSoundPick::instance().pop();
    pick->owner = owner;
    pick->sounds = std::move(sounds);
    pick->single = single;
    return pick;
}

void SoundPick::teardown() {
    owner = nullptr;
    sounds.clear();
    single = false;
    PoolOfSoundPick::instance().push(this);
}

std::int32_t SoundPick::onRaise(ObjectFree* sender) {
    play(sender, choose());
    return 0;
}

std::int32_t SoundPick::onWidget(UIRec* record) {
    // A record's own sound wins; with no record, or none set on it, the pick chooses.
    play(record, record && record->snd ? record->snd : choose());
    return 0;
}

TSound* SoundPick::choose() const {
    if (sounds.empty()) return nullptr;
    const auto n = static_cast<std::int32_t>(sounds.size());
    // The draw is shifted down by one to index the vector, so a draw of 1 picks the first sound.
    // An empty list plays nothing.
    return sounds[static_cast<std::size_t>(platform::randomInt(1, n) - 1)];
}

void SoundPick::play(ObjectFree* sender, TSound* sound) {
    if (!owner) return;
    // Raised without a sender, a single effect keys on itself, so it cannot overlap with itself.
    if (single)
        owner->play_sound_single(sender ? sender : this, sound);
    else
        owner->play_sound(sound);
}

// --- Sounds

Sounds::Sounds() = default;

Sounds::~Sounds() {
    // Still waiting for the start (tests take us down before it).
    _eh_start.reset();
    // Event bindings go first so that no event reaches this object while it is torn down.
    _bindings.clear();
    if (_menu_music) _menu_music->free();
    // Channels still playing must not report back to us (each free takes
    // its entry out).
    while (!_singles.empty())
        _singles.back().second->free();
    // Freeing it reaches onSingleSoundComplete, which also clears _play_channel.
    if (_play_channel) _play_channel->free();
}

Sounds* Sounds::create() {
    // Later calls return the existing instance without reopening audio or rebinding.
    if (_instance) return _instance;
    _instance = new Sounds;
    Sounds* sounds = _instance;
    platform::openAudio();
    // Installed before any effect is loaded, so registry sounds become SoundEffects.
    TRes::instance().setSoundLoader(&loadSoundEffect);
    MusicBox::create();
    sounds->_bindings.keep(GameEvents::sound_on->bind<&Sounds::onSoundOn>(sounds));
    sounds->_bindings.keep(GameEvents::sound_off->bind<&Sounds::onSoundOff>(sounds));
    sounds->_bindings.keep(GameEvents::mark_filled->bind<&Sounds::onMarkFilled>(sounds));
    sounds->_bindings.keep(GameEvents::mark_empty->bind<&Sounds::onMarkEmpty>(sounds));
    sounds->_bindings.keep(GameEvents::mark_wrong->bind<&Sounds::onMarkWrong>(sounds));
    // Without an APP.start event, nothing queues onStart here.
    if (APP::start)
        sounds->_eh_start = Binding(APP::start->queue_<&Sounds::onStart>(sounds, nullptr, 1));
    return sounds;
}

void Sounds::destroy() {
    delete _instance;
    _instance = nullptr;
    MusicBox::destroy();
}

TSound* Sounds::sound(std::string_view name) {
    // Each call asks the registry; nothing is cached on this object.
    if (TSound* found = TRes::instance().snd(name)) return found;
    // Without an audio output every sound is missing: that was said once.
    if (platform::audioOpen() && _reported.insert(std::string(name)).second)
        platform::printLine("Sound \"" + std::string(name) + "\" is missing; it is skipped.");
    return nullptr;
}

std::vector<TSound*> Sounds::soundSet(std::initializer_list<std::string_view> names) {
    std::vector<TSound*> set;
    // Missing names are dropped, so the set can be shorter than the list or empty.
    for (std::string_view name : names)
        if (TSound* s = sound(name)) set.push_back(s);
    return set;
}

std::int32_t Sounds::onStart() {
    // Guards against a second run binding everything twice.
    if (_started) return 0;
    _started = true;
    TRes& res = TRes::instance();
    // Until the loader hands the effects to the registry, they are read here.
    if (platform::audioOpen() && !res.snd("empty")) res.LoadSounds("sfx/");

    // Missing effects stay null, and play_sound ignores a null sound.
    _snd_empty = sound("empty");
    _snd_wrong = sound("wrong-05-a");
    _snd_mark_filled = sound("mark-filled-1");
    _snd_mark_empty = sound("mark-empty-1");
    _snd_play = sound("play_02-a");
    _snd_fws = {sound("fw-01"), sound("fw-02"), sound("fw-03")};

    _bindings.keep(ui_sfx(&ui_over, sound("over-01")));
    _bindings.keep(ui_sfx(&ui_click, sound("click-04-b")));
    _bindings.keep(sfx_handler<&Sounds::onPlay>(GameEvents::level_start.get()));
    bindPlay();
    // attachDragon before start only stored the event; it is bound here, now that _started is set.
    if (_dragon_click) attachDragon(_dragon_click);

    openMenuMusic();
    // MusicBox::onStart ignores repeated calls.
    if (MusicBox* box = MusicBox::instance()) box->onStart();

    // Everything that listens starts muted when the options say so.
    if (const TOptions* options = TOptions::instance()) {
        // Raised after every handler and the menu channel are bound, so they all receive the muted
        // state.
        if (!options->sound) GameEvents::sound_off->raise();
        if (!options->music) GameEvents::music_off->raise();
    }
    return 0;
}

void Sounds::openMenuMusic() {
    const float volume = TOptions::instance() ? TOptions::instance()->music_vol : 0.5f;
    // With music off in the options, the channel starts disabled and stays paused until music_on.
    const std::int32_t enabled = TOptions::instance() ? TOptions::instance()->music : 1;
    const std::uint32_t channel = openMusicChannel(std::string(MENU_TRACK), true, volume);
    if (channel == platform::kNoChannel) return;
    // Not active until the menu shows: without a menu it never plays.
    _menu_music = TMusicChannel::Create(channel, volume, GameEvents::music_vol.get(),
                                        APP::update.get(), enabled, 0, 0);
    _menu_music->keepWhenInactive();
    _menu_music->DisableWith(GameEvents::music_off.get());
    _menu_music->EnableWith(GameEvents::music_on.get());
    // Binds show and hide at once if attachMenu ran before start-up.
    bindMenu();
}

void Sounds::bindMenu() {
    if (!_menu_music) return;
    // Each event binds only when it was given; without a show event the menu music never plays.
    if (_menu_show) _menu_music->PlayWith(_menu_show);
    if (_menu_hide) _menu_music->BreakWith(_menu_hide);
}

void Sounds::attachMenu(Event<Atom>* show, Event<Atom>* hide) {
    // create makes the instance exist first, so calling before start-up works; binding waits for
    // the menu channel.
    Sounds* sounds = create();
    sounds->_menu_show = show;
    sounds->_menu_hide = hide;
    sounds->bindMenu();
}

void Sounds::attachDragon(Event<Button>* click) {
    Sounds* sounds = create();
    sounds->_dragon_click = click;
    // Before start the event is only stored. Once bound, later calls replace the stored pointer
    // but bind nothing more.
    if (!sounds->_started || !click || sounds->_dragon_bound) return;
    sounds->_dragon_bound = true;
    sounds->_bindings.keep(
        sounds->sfx(click, sounds->soundSet({"ds-02", "ds-03", "ds-04", "ds-05"}), true));
}

void Sounds::setWidgetSound(UIRec* record, std::string_view name) {
    if (!record) return;
    Sounds* sounds = instance();
    // Without a Sounds instance the registry is asked directly, and no missing sound is reported.
    record->snd = sounds ? sounds->sound(name) : TRes::instance().snd(name);
}

void Sounds::bindPlay() {
    _bindings.keep(sfx(GameEvents::hint_called.get(), sound("hint-3")));
    _bindings.keep(sfx(GameEvents::star_lost.get(), sound("lose-star-a2")));
    _bindings.keep(sfx(GameEvents::layer_selected.get(), sound("select_layer")));
    _bindings.keep(sfx(GameEvents::failed_shown.get(), sound("level-failed-2")));
    _bindings.keep(sfx(GameEvents::score_star_1.get(), sound("score-star-08-1-a")));
    _bindings.keep(sfx(GameEvents::score_star_2.get(), sound("score-star-08-1-c")));
    _bindings.keep(sfx(GameEvents::score_star_3.get(), sound("score-star-08-1-d")));
    _bindings.keep(sfx_handler<&Sounds::onFireworks>(GameEvents::fireworks.get()));
    _bindings.keep(GameEvents::game_ends->bind<&Sounds::onGameEnds>(this));
}

std::int32_t Sounds::onGameEnds() {
    // Forgets the owners only; their channels keep playing, and their later free finds no entry to
    // erase. The same owner can start a single sound again at once.
    _singles.clear();
    return 0;
}

// --- binding

FHandler* Sounds::sfx(FEvent* event, TSound* sound, bool single) {
    return sfx(event, std::vector<TSound*>{sound}, single);
}

FHandler* Sounds::sfx(FEvent* event, const std::vector<TSound*>& sounds, bool single) {
    SoundPick* effect = SoundPick::Create(this, sounds, single);
    // One pick per binding, handed to the handler as its data.
    return event->bind<&SoundPick::onRaise>(effect)->data(effect);
}

template <auto F> FHandler* Sounds::sfx_handler(FEvent* event) {
    // The handler's object is this Sounds, not a pick.
    return event->bind<F>(this);
}

FHandler* Sounds::ui_sfx(Event<UIRec>* event, TSound* sound) {
    SoundPick* effect = SoundPick::Create(this, {sound});
    return event->bind<&SoundPick::onWidget>(effect)->data(effect);
}

// --- playing

TSoundChannel* Sounds::play_sound(TSound* sound) {
    // A muted request returns before the repeat bookkeeping, so it leaves _last_snd and _last_ms
    // unchanged.
    if (!sound || !_sound_on) return nullptr;
    const std::int32_t now = platform::millis();
    // The same sound again within the window is dropped. Played at 1000 ms, a repeat at 1020 ms
    // gives nullptr and one at 1025 ms plays. A different sound plays and restarts the window.
    if (sound == _last_snd && now - _last_ms < _delta_sound_ms) return nullptr;
    _last_snd = sound;
    _last_ms = now;
    TSoundChannel* channel =
        TSoundChannel::Create(sound, soundVolume(), GameEvents::sound_vol.get(), APP::update.get());
    // Create may give nullptr; only a real channel gets the sound-off binding.
    if (channel) channel->StopWith(GameEvents::sound_off.get());
    return channel;
}

bool Sounds::isSinglePlaying(const ObjectFree* owner) const {
    return std::any_of(_singles.begin(), _singles.end(),
                       [owner](const auto& entry) { return entry.first == owner; });
}

TSoundChannel* Sounds::play_sound_single(ObjectFree* owner, TSound* sound) {
    // A linear scan over the owners still playing.
    if (isSinglePlaying(owner)) return nullptr;
    TSoundChannel* channel = play_sound(sound);
    if (!channel) return nullptr;
    // Recorded only once a channel exists, so a muted or suppressed play leaves the owner free to
    // try again.
    _singles.emplace_back(owner, channel);
    // When the channel is freed, the entry is erased again.
    channel->_free.bind<&Sounds::onSingleSoundComplete>(this)->auto_();
    return channel;
}

// --- handlers

std::int32_t Sounds::onFireworks(ObjectFree*, FEvent*) {
    std::vector<TSound*> set;
    // Null entries from missing sounds are skipped.
    for (TSound* s : _snd_fws)
        if (s) set.push_back(s);
    if (set.empty()) return 0;
    play_sound(set[static_cast<std::size_t>(
        platform::randomInt(1, static_cast<std::int32_t>(set.size())) - 1)]);
    return 0;
}

std::int32_t Sounds::onMarkFilled() {
    play_sound(_snd_mark_filled);
    return 0;
}

std::int32_t Sounds::onMarkEmpty() {
    play_sound(_snd_mark_empty);
    return 0;
}

std::int32_t Sounds::onMarkWrong() {
    play_sound(_snd_wrong);
    return 0;
}

std::int32_t Sounds::onPlay(ObjectFree*, FEvent*) {
    // A new start cuts the previous start sound short.
    if (_play_channel) _play_channel->stop();
    _play_channel = play_sound(_snd_play);
    // The free handler clears _play_channel when the channel goes, so a later start does not stop
    // a freed channel.
    if (_play_channel) _play_channel->_free.bind<&Sounds::onSingleSoundComplete>(this)->auto_();
    return 0;
}

std::int32_t Sounds::onSingleSoundComplete(ObjectFree* channel, FEvent*) {
    // One handler serves both the singles and the start sound.
    std::erase_if(_singles, [channel](const auto& entry) { return entry.second == channel; });
    if (channel == _play_channel) _play_channel = nullptr;
    return 0;
}

std::int32_t Sounds::onSoundOn() {
    _sound_on = true;
    return 0;
}

std::int32_t Sounds::onSoundOff() {
    // Only blocks new effects; playing ones stop through the StopWith binding on sound_off.
    _sound_on = false;
    return 0;
}
