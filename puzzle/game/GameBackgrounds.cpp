/*
 * Keeps one pooled background holder. Create pops it from the pool, records it in a file-level
 * pointer, binds it to the level-reset event and loads picture 0. Each reset cross-fades from the
 * shown sprite to the one for the level's page, holding the old sprite in _previous until its
 * fade-out ends. finishFades cuts any fade short. teardown ends the fades, unbinds the reset,
 * frees the shown sprite and pushes the object back to the pool.
 */
#include "puzzle/game/GameBackgrounds.h"

#include "framework/display/TSprite.h"
#include "framework/events/FHandler.h"
#include "framework/resources/TRes.h"
#include "framework/serialize/TIntBox.h"
#include "framework/shell/UpdateEvent.h"
#include "framework/tweens/Alpha.h"
#include "persist/GameEvents.h"
#include "platform/Graphics.h"
#include "puzzle/game/GameModule.h"
#include "puzzle/game/GameTweens.h"
#include "puzzle/game/LevelLocation.h"
#include "puzzle/game/TGame.h"

#include <stdexcept>
#include <string>

namespace {
GameBackgrounds* g_backgrounds = nullptr;
}

GameBackgrounds* GameBackgrounds::instance() {
    return g_backgrounds;
}

GameBackgrounds* GameBackgrounds::Create() {
    // A second call returns the existing instance without binding or loading again.
    if (g_backgrounds) return g_backgrounds;
    if (!GameModule::game) throw std::runtime_error("GameBackgrounds::Create - no game screen");
    GameBackgrounds* backgrounds = PoolOfGameBackgrounds::instance().pop();
    g_backgrounds = backgrounds;
    // Set before load_picture, which reads it to pick the image; a popped object otherwise keeps
    // the page of its earlier use, since teardown leaves _page as it was.
    backgrounds->_page = 0;
    backgrounds->_eh_reset =
        Binding(GameEvents::level_reset->bind<&GameBackgrounds::onReset>(backgrounds));
    backgrounds->_current = backgrounds->load_picture();
    return backgrounds;
}

TSprite* GameBackgrounds::load_picture() {
    // Example: page 3 loads the image named bgn_3.
    TSprite* picture = TSprite::create(TRes::instance().image("bgn_" + std::to_string(_page)));
    // The game's origin is the middle of the screen, wherever the screen
    // mode puts it; the picture's middle goes there whatever its handle.
    if (const platform::Image* image = picture->_img)
        picture->pos(image->handleX() - image->width() * 0.5f,
                     image->handleY() - image->height() * 0.5f);
    GameModule::game->lyrBackground->addChild(picture);
    return picture;
}

std::int32_t GameBackgrounds::onReset(TIntBox* level, FEvent*) {
    // Ending any running cross-fade first means at most one old picture exists, so _previous can
    // take the current one below.
    finishFades();
    if (!level || !GameModule::game) return 0;
    const std::int32_t page = GameModule::game->backgroundPage(level->_value);
    // Same page with a picture shown: nothing to fade, and the fades were already ended above.
    if (page == _page && _current) return 0;
    UpdateEvent* update = GameModule::game->update.get();
    _previous = _current;
    if (_previous) {
        // The whenFree handlers clear _fade_out and _fade_in when the tweens go, so isFading and
        // finishFades only see tweens that still exist.
        _fade_out =
            tieToGame(Alpha::Too(_previous, 0.0f, FADE_SEC, nullptr, update), _previous)->pooled(1);
        _fade_out->whenEnd(FHandler::create<&GameBackgrounds::onFadeOutEnd>(this)->auto_());
        _fade_out->whenFree(Event<BTween>::handler<&GameBackgrounds::onFadeFree>(this)->auto_());
    }
    _page = page;
    _current = load_picture();
    _fade_in = tieToGame(Alpha::FromTo(_current, 0.0f, 1.0f, FADE_SEC, nullptr, update), _current)
                   ->pooled(1);
    _fade_in->whenFree(Event<BTween>::handler<&GameBackgrounds::onFadeFree>(this)->auto_());
    // Both fades start in the same call, so the old picture leaves while the new one arrives over
    // the same FADE_SEC.
    if (_fade_out) _fade_out->run();
    _fade_in->run();
    return 0;
}

std::int32_t GameBackgrounds::onFadeOutEnd() {
    // The old picture is freed only when its fade-out ends; finishFades frees it at once when the
    // fade is cut short.
    freeAndNull(_previous);
    return 0;
}

std::int32_t GameBackgrounds::onFadeFree(BTween* tween) {
    if (tween == _fade_out) _fade_out = nullptr;
    if (tween == _fade_in) _fade_in = nullptr;
    return 0;
}

void GameBackgrounds::finishFades() {
    // Read into a local because freeing the tween runs onFadeFree, which may null the member
    // during the call.
    if (BTween* fade = _fade_out) fade->poolFree();
    if (BTween* fade = _fade_in) fade->poolFree();
    freeAndNull(_previous);
    if (_current) _current->setAlpha(1.0f);
}

void GameBackgrounds::teardown() {
    finishFades();
    // Unbinding before the push keeps a later level reset from reaching an object that is back in
    // the pool.
    _eh_reset.reset();
    freeAndNull(_current);
    // Clears the global only when it points at this object.
    if (g_backgrounds == this) g_backgrounds = nullptr;
    PoolOfGameBackgrounds::instance().push(this);
}
