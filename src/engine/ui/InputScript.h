#pragma once
// A script of timed input, fed through Input as the window would feed it: touches and key
// presses, each fed just before the frame it names. Text, one event per line; '#' starts a
// comment; blank lines are skipped; fields are separated by blanks:
//   <frame> down <finger> <x> <y>    the finger goes down at (x, y)
//   <frame> move <finger> <x> <y>    the finger moves to (x, y)
//   <frame> up   <finger> <x> <y>    the finger lifts at (x, y)
//   <frame> key  <name>              the key goes down in that frame and up in the next
//   <frame> quit                     the run ends before that frame (as a closed window)
//   <frames> quit after <mark>       the run ends that many frames after the frame in which the
//                                    program reached the mark (a word of small letters; which
//                                    marks a program reports is its own)
// frame: 1 to 100000000, the first frame of the run being 1; finger: 0 to 9; x, y: pixels of the
// output with the origin at the top left, as in a screenshot (-100000 to 100000); key names:
// Escape (the back key), Return, Space, Backspace, Tab. Events of one frame are fed in the order
// written. A finger goes down only while it is up, and moves and lifts only while it is down; a
// finger still down at the end stays down.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/Input.h"

namespace engine {

struct InputScriptEvent {
    enum class Kind { Down, Move, Up, Key, Quit };
    long frame = 1;
    Kind kind = Kind::Down;
    int finger = 0;
    // Top-left origin, as written.
    Vector2 position;
    KeyCode key = KeyCode::None;
    // 1-based line of the script.
    int line = 0;
};

// A quit counted from a mark the program reports.
struct InputScriptMarkedQuit {
    long frames = 1;
    std::string mark;
    // 1-based line of the script.
    int line = 0;
};

class InputScript {
  public:
    static constexpr long kMaxFrame = 100000000;
    static constexpr int kMaxFinger = 9;
    static constexpr float kMaxCoordinate = 100000.0f;
    static constexpr std::size_t kMaxFileBytes = 1 << 20;

    struct Parsed;
    // The script, or an error naming the line and what is wrong with it.
    static Parsed Parse(std::string_view text);
    // The file (at most kMaxFileBytes), parsed.
    static Parsed Load(const std::string& path);

    // In feeding order: by frame, then as written.
    const std::vector<InputScriptEvent>& events() const { return events_; }
    // The frame of the last event; 0 for an empty script.
    long lastFrame() const { return events_.empty() ? 0 : events_.back().frame; }
    // As written.
    const std::vector<InputScriptMarkedQuit>& markedQuits() const { return markedQuits_; }

  private:
    std::vector<InputScriptEvent> events_;
    std::vector<InputScriptMarkedQuit> markedQuits_;
};

struct InputScript::Parsed {
    std::optional<InputScript> script;
    std::string error;
};

class InputScriptPlayer {
  public:
    explicit InputScriptPlayer(InputScript script) : script_(std::move(script)) {}

    // Feeds the events of the frames up to `frame` that are not fed yet. Call before running
    // that frame (frame = Time::frameCount() + 1).
    void FeedUpTo(long frame);
    // The program reached `mark` in `frame` (the first report of a mark counts): the quits after
    // it end the run before frame + their frames.
    void ReachMark(std::string_view mark, long frame);
    bool finished() const { return next_ >= script_.events().size(); }
    // A quit event was fed: the run ends before its frame.
    bool quitRequested() const { return quitFrame_ > 0; }
    long quitFrame() const { return quitFrame_; }

  private:
    InputScript script_;
    std::size_t next_ = 0;
    long quitFrame_ = 0;
    // The frames of the marked quits, once their marks are reached (0 before).
    std::vector<long> markedQuitFrames_ = std::vector<long>(script_.markedQuits().size(), 0);
};

}  // namespace engine
