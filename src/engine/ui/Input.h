#pragma once
// Touches, the mouse and keys, as seen by the current frame. Events are fed between frames (by
// SdlInput from the window, or injected by tests) and show from the next frame on: a key pressed
// reads GetKeyDown in exactly one frame; a touch reads Began in its first frame, then Moved in a
// frame it moved, else Stationary, and Ended (or Canceled) in its last frame. A touch that begins
// and ends between the same two frames still shows Began, then Ended a frame later. Finger ids
// are the lowest not in use. Screen points: pixels, origin bottom left. Main thread only.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

enum class TouchPhase : int {
    Began = 0,
    Moved = 1,
    Stationary = 2,
    Ended = 3,
    Canceled = 4,
};

struct Touch {
    int fingerId = 0;
    Vector2 position;
    // Movement since the previous frame.
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

enum class KeyCode : int {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
};

class Input {
  public:
    static int touchCount();
    static Touch GetTouch(int index);
    static std::vector<Touch> touches();

    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // The text typed (UTF-8, in order) that shows in this frame; empty when none was.
    static std::string inputString();

    // The mouse's last position and its left button (0), right (1) and middle (2).
    static Vector2 mousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    // --- feeding (window back end and tests) ---
    // `source` tells pointers apart (the mouse, each SDL finger); returns the finger id given.
    static int BeginTouch(std::int64_t source, Vector2 position);
    static void MoveTouch(std::int64_t source, Vector2 position);
    static void EndTouch(std::int64_t source, Vector2 position, bool canceled = false);
    static void PressKey(KeyCode key);
    static void ReleaseKey(KeyCode key);
    // Typed text (the window's text input), shown by inputString in the next frame.
    static void TypeText(std::string_view utf8);
    static void SetMousePosition(Vector2 position);
    static void PressMouseButton(int button);
    static void ReleaseMouseButton(int button);

    static void ResetForTests();
};

}  // namespace engine
