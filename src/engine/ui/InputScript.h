#pragma once
// A script of timed input, fed through Input as the window would feed it: touches and key
// presses, each fed just before the frame it names. Text, one event per line; '#' starts a
// comment; blank lines are skipped; fields are separated by blanks:
//   <frame> down <finger> <x> <y>    the finger goes down at (x, y)
//   <frame> move <finger> <x> <y>    the finger moves to (x, y)
//   <frame> up   <finger> <x> <y>    the finger lifts at (x, y)
//   <frame> key  <name>              the key goes down in that frame and up in the next
//   <frame> text <text>              the text is typed (the rest of the line, its words joined
//                                    by one space), read by a focused text field
//   <frame> quit                     the run ends before that frame (as a closed window)
// Any event may end in `after <mark>` (a word of small letters): its frame then counts from the
// frame in which the program reached the mark (which marks a program reports is its own), and
// it is never fed when the mark is not reached.
// frame: 1 to 100000000, the first frame of the run being 1; finger: 0 to 9; x, y: pixels of the
// output with the origin at the top left, as in a screenshot (-100000 to 100000); key names:
// Escape (the back key), Return, Space, Backspace, Tab. Events of one frame are fed in the order
// written (the plain ones before those after a mark). A finger goes down only while it is up, and
// moves and lifts only while it is down, among the plain events and among the events after each
// mark (a finger of both is the writer's care); a finger still down at the end stays down.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/Input.h"

namespace engine {

struct InputScriptEvent {
    enum class Kind { Down, Move, Up, Key, Text, Quit };
    long frame = 1;
    Kind kind = Kind::Down;
    int finger = 0;
    // Top-left origin, as written.
    Vector2 position;
    KeyCode key = KeyCode::None;
    // UTF-8, for a text event.
    std::string text;
    // 1-based line of the script.
    int line = 0;
    // The mark its frame counts from; empty for a plain event.
    std::string mark;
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

    // The plain events in feeding order: by frame, then as written.
    const std::vector<InputScriptEvent>& events() const { return events_; }
    // The frame of the last plain event; 0 for a script without one.
    long lastFrame() const { return events_.empty() ? 0 : events_.back().frame; }
    // The events after a mark, by frame within each mark, then as written.
    const std::vector<InputScriptEvent>& markedEvents() const { return markedEvents_; }

  private:
    std::vector<InputScriptEvent> events_;
    std::vector<InputScriptEvent> markedEvents_;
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
    // The program reached `mark` in `frame` (the first report of a mark counts): the events after
    // it are fed in frame + their frames.
    void ReachMark(std::string_view mark, long frame);
    // Every plain event is fed and every marked one whose mark was reached.
    bool finished() const { return next_ >= script_.events().size() && nextDue_ >= due_.size(); }
    // A quit event was fed: the run ends before its frame.
    bool quitRequested() const { return quitFrame_ > 0; }
    long quitFrame() const { return quitFrame_; }

  private:
    void Feed(const InputScriptEvent& event);

    InputScript script_;
    std::size_t next_ = 0;
    long quitFrame_ = 0;
    std::vector<std::string> reachedMarks_;
    // The events of the reached marks at their frames, in feeding order.
    std::vector<InputScriptEvent> due_;
    std::size_t nextDue_ = 0;
};

}  // namespace engine
