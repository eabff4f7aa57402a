/*
 * Drains SDL's event queue into Input. Pump turns the events it handles into calls on Input, using
 * the helpers above it to map SDL's keys, buttons and coordinates. Mouse and finger positions both
 * become output pixels with y growing upwards, so a left-button drag and a finger go through the
 * same touch calls.
 */
#include "engine/ui/SdlInput.h"

#include <SDL.h>

#include "engine/render/RenderServer.h"
#include "engine/ui/Input.h"

namespace engine {

namespace {

// Press, move and release of the left button must pass the same source id to count as one touch;
// fingers pass SDL's finger id instead.
constexpr std::int64_t kMouseSource = -1;

// Keys not listed give None, which Pump drops. Android's back key shares Escape.
KeyCode ToKeyCode(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        default:
            return KeyCode::None;
    }
}

// SDL: origin top left; ours: bottom left.
Vector2 FromWindow(int x, int y) {
    // With an output 720 high, window y 20 becomes 700.
    const float height = static_cast<float>(RenderServer::outputSize().y);
    return Vector2(static_cast<float>(x), height - static_cast<float>(y));
}

// SDL gives finger positions as fractions of the window: (0.25, 0.25) on 1280 by 720 becomes (320,
// 540).
Vector2 FromFinger(float x, float y) {
    const Vector2Int size = RenderServer::outputSize();
    return Vector2(x * size.x, (1.0f - y) * size.y);
}

// SDL numbers the middle button 2 and the right one 3, so subtracting one would swap them; -1
// marks a button that Pump skips.
int ToButton(Uint8 button) {
    return button == SDL_BUTTON_LEFT     ? 0
           : button == SDL_BUTTON_RIGHT  ? 1
           : button == SDL_BUTTON_MIDDLE ? 2
                                         : -1;
}

}  // namespace

bool SdlInput::Pump() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return true;
    bool open = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                // The loop goes on after a quit, so events queued behind it still reach Input.
                open = false;
                break;
            case SDL_KEYDOWN:
                // A held key repeats SDL_KEYDOWN; only the first one counts as a press.
                if (!event.key.repeat && ToKeyCode(event.key.keysym.sym) != KeyCode::None)
                    Input::PressKey(ToKeyCode(event.key.keysym.sym));
                break;
            case SDL_KEYUP:
                if (ToKeyCode(event.key.keysym.sym) != KeyCode::None)
                    Input::ReleaseKey(ToKeyCode(event.key.keysym.sym));
                break;
            case SDL_TEXTINPUT:
                Input::TypeText(event.text.text);
                break;
            case SDL_MOUSEMOTION:
                if (event.motion.which == SDL_TOUCH_MOUSEID) break;
                Input::SetMousePosition(FromWindow(event.motion.x, event.motion.y));
                // Without the left button held there is no touch to move, only a mouse position.
                if (event.motion.state & SDL_BUTTON_LMASK)
                    Input::MoveTouch(kMouseSource, FromWindow(event.motion.x, event.motion.y));
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.which == SDL_TOUCH_MOUSEID || ToButton(event.button.button) < 0) break;
                Input::PressMouseButton(ToButton(event.button.button));
                if (event.button.button == SDL_BUTTON_LEFT)
                    Input::BeginTouch(kMouseSource, FromWindow(event.button.x, event.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.which == SDL_TOUCH_MOUSEID || ToButton(event.button.button) < 0) break;
                Input::ReleaseMouseButton(ToButton(event.button.button));
                if (event.button.button == SDL_BUTTON_LEFT)
                    Input::EndTouch(kMouseSource, FromWindow(event.button.x, event.button.y));
                break;
            case SDL_FINGERDOWN:
                Input::BeginTouch(static_cast<std::int64_t>(event.tfinger.fingerId),
                                  FromFinger(event.tfinger.x, event.tfinger.y));
                break;
            case SDL_FINGERMOTION:
                Input::MoveTouch(static_cast<std::int64_t>(event.tfinger.fingerId),
                                 FromFinger(event.tfinger.x, event.tfinger.y));
                break;
            case SDL_FINGERUP:
                Input::EndTouch(static_cast<std::int64_t>(event.tfinger.fingerId),
                                FromFinger(event.tfinger.x, event.tfinger.y));
                break;
            default:
                break;
        }
    }
    return open;
}

}  // namespace engine
