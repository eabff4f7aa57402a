/*
 * Holds touch, key, mouse and typed-text state and answers queries about the current frame.
 * Feeding calls such as BeginTouch, PressKey and TypeText stamp events with the next frame's
 * number, and queries compare those stamps with Time::frameCount(): a key pressed in frame 10
 * reads as down in frame 11. Everything sits in one static State with no lock, so feeding and
 * querying belong on the same thread.
 */
#include "engine/ui/Input.h"

#include <algorithm>
#include <map>

#include "engine/loop/Time.h"

namespace engine {

namespace {

// Stamp of an event that has not happened. It is tested for by name, as it would otherwise compare
// as a very early frame.
constexpr long kNever = -1;

// Frames: an event fed now shows in the next frame.
long NextFrameNumber() {
    return Time::frameCount() + 1;
}
long Now() {
    return Time::frameCount();
}

// The frame stamps are what ToTouch derives the phase from. The source is the feeder's own id,
// while fingerId is the small number shown to the game. A touch is open while ended is kNever.
struct TouchRecord {
    std::int64_t source = 0;
    int fingerId = 0;
    Vector2 position;
    Vector2 previous;  // position at the start of the last move frame
    long began = kNever;
    long moved = kNever;
    long ended = kNever;
    bool canceled = false;
};

// The latest press and its release; a new press sets up back to kNever.
struct Press {
    long down = kNever;
    long up = kNever;
};

struct State {
    std::vector<TouchRecord> touches;
    std::map<int, Press> keys;
    std::map<int, Press> mouse;
    Vector2 mousePosition;
    // Typed text by the frame it shows in.
    std::vector<std::pair<long, std::string>> typed;
};

State& S() {
    static State state;
    return state;
}

// Both ends count: began 11 and ended 13 shows in frames 11, 12 and 13.
bool Visible(const TouchRecord& t, long frame) {
    return t.began <= frame && (t.ended == kNever || t.ended >= frame);
}

// A record stays through the frame it ends in, so that its last phase can be read.
void DropFinished() {
    const long frame = Now();
    std::erase_if(S().touches,
                  [frame](const TouchRecord& t) { return t.ended != kNever && t.ended < frame; });
}

// The pointers lead into the touches vector and hold only until a touch is added or dropped.
std::vector<const TouchRecord*> VisibleTouches() {
    DropFinished();
    std::vector<const TouchRecord*> visible;
    for (const TouchRecord& t : S().touches)
        if (Visible(t, Now())) visible.push_back(&t);
    return visible;
}

Touch ToTouch(const TouchRecord& t) {
    const long frame = Now();
    Touch touch;
    touch.fingerId = t.fingerId;
    touch.position = t.position;
    // The order decides when stamps coincide: a touch that moves and ends in one frame reads as
    // Ended, and one that moves in its first frame reads as Began.
    if (t.ended == frame) {
        touch.phase = t.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
    } else if (t.began == frame) {
        touch.phase = TouchPhase::Began;
    } else if (t.moved == frame) {
        touch.phase = TouchPhase::Moved;
    } else {
        touch.phase = TouchPhase::Stationary;
    }
    if (t.moved == frame && t.began != frame) touch.deltaPosition = t.position - t.previous;
    return touch;
}

// Finished touches are passed over, so a source can be used again while its old record still waits
// to be shown.
TouchRecord* Find(std::int64_t source) {
    for (TouchRecord& t : S().touches)
        if (t.source == source && t.ended == kNever) return &t;
    return nullptr;
}

// True from the down frame up to, but not including, the up frame: down 11 and up 13 is held in 11
// and 12.
bool Held(const Press& p, long frame) {
    return p.down != kNever && p.down <= frame && !(p.up != kNever && p.up > p.down && p.up <= frame);
}

void PressIn(std::map<int, Press>& map, int key) {
    Press& p = map[key];
    // A repeated press of something already held is ignored, so key repeat does not report a new
    // down.
    if (Held(p, NextFrameNumber()) && p.up == kNever) return;
    p.down = NextFrameNumber();
    p.up = kNever;
}

// Ignores a release without a press, and a second release. Pressed and released in frame 10, down
// is 11 and up is max(11, 12) = 12.
void ReleaseIn(std::map<int, Press>& map, int key) {
    Press& p = map[key];
    if (p.down == kNever || p.up != kNever) return;
    // A press and release between the same two frames: down shows one frame, up the next.
    p.up = std::max(NextFrameNumber(), p.down + 1);
}

}  // namespace

int Input::touchCount() {
    return static_cast<int>(VisibleTouches().size());
}

Touch Input::GetTouch(int index) {
    const auto visible = VisibleTouches();
    // An index out of range gives a default Touch, not an error.
    if (index < 0 || index >= static_cast<int>(visible.size())) return Touch{};
    return ToTouch(*visible[static_cast<std::size_t>(index)]);
}

std::vector<Touch> Input::touches() {
    std::vector<Touch> result;
    for (const TouchRecord* t : VisibleTouches())
        result.push_back(ToTouch(*t));
    return result;
}

// Looks the key up with find, so asking about a key that was never pressed adds no entry.
bool Input::GetKeyDown(KeyCode key) {
    const auto it = S().keys.find(static_cast<int>(key));
    return it != S().keys.end() && it->second.down == Now();
}
bool Input::GetKey(KeyCode key) {
    const auto it = S().keys.find(static_cast<int>(key));
    return it != S().keys.end() && Held(it->second, Now());
}
bool Input::GetKeyUp(KeyCode key) {
    const auto it = S().keys.find(static_cast<int>(key));
    return it != S().keys.end() && it->second.up == Now();
}

Vector2 Input::mousePosition() {
    return S().mousePosition;
}
bool Input::GetMouseButton(int button) {
    const auto it = S().mouse.find(button);
    return it != S().mouse.end() && Held(it->second, Now());
}
bool Input::GetMouseButtonDown(int button) {
    const auto it = S().mouse.find(button);
    return it != S().mouse.end() && it->second.down == Now();
}
bool Input::GetMouseButtonUp(int button) {
    const auto it = S().mouse.find(button);
    return it != S().mouse.end() && it->second.up == Now();
}

int Input::BeginTouch(std::int64_t source, Vector2 position) {
    DropFinished();
    // A source that begins again while still open has its old touch canceled first, so that touch
    // still gets a final phase.
    if (TouchRecord* open = Find(source)) EndTouch(source, open->position, true);
    int id = 0;
    // Takes the lowest id not on record: with 0 and 2 taken, it is 1. Ended touches still waiting
    // to be shown keep theirs, so two visible touches do not share an id.
    while (std::any_of(S().touches.begin(), S().touches.end(),
                       [id](const TouchRecord& t) { return t.fingerId == id; }))
        ++id;
    TouchRecord record;
    record.source = source;
    record.fingerId = id;
    record.position = record.previous = position;
    record.began = NextFrameNumber();
    S().touches.push_back(record);
    return id;
}

void Input::MoveTouch(std::int64_t source, Vector2 position) {
    TouchRecord* t = Find(source);
    if (!t) return;
    // Set at the first move of a frame only, so the delta spans all of them: x 10 to 14 to 20
    // gives 10, not 6.
    if (t->moved != NextFrameNumber()) t->previous = t->position;
    t->position = position;
    t->moved = NextFrameNumber();
}

void Input::EndTouch(std::int64_t source, Vector2 position, bool canceled) {
    TouchRecord* t = Find(source);
    if (!t) return;
    // Lifting at a new place is recorded as a move too, so the final phase carries its delta.
    if (!(position == t->position)) MoveTouch(source, position);
    // At least one frame after the start, so a quick tap shows Began in frame 11 and Ended in
    // frame 12.
    t->ended = std::max(NextFrameNumber(), t->began + 1);
    t->canceled = canceled;
}

void Input::PressKey(KeyCode key) {
    PressIn(S().keys, static_cast<int>(key));
}
void Input::ReleaseKey(KeyCode key) {
    ReleaseIn(S().keys, static_cast<int>(key));
}
void Input::SetMousePosition(Vector2 position) {
    // Takes effect at once, without a frame stamp.
    S().mousePosition = position;
}
void Input::PressMouseButton(int button) {
    PressIn(S().mouse, button);
}
void Input::ReleaseMouseButton(int button) {
    ReleaseIn(S().mouse, button);
}

std::string Input::inputString() {
    const long frame = Now();
    // Only text of past frames is dropped, so reading twice in one frame gives the same text.
    std::erase_if(S().typed, [frame](const auto& entry) { return entry.first < frame; });
    std::string text;
    for (const auto& [shown, part] : S().typed)
        if (shown == frame) text += part;
    return text;
}

void Input::TypeText(std::string_view utf8) {
    if (!utf8.empty()) S().typed.emplace_back(NextFrameNumber(), std::string(utf8));
}

void Input::ResetForTests() {
    S() = State();
}

}  // namespace engine
