/*
 * Turns script text into timed input events and replays them through Input. Parse splits the text
 * into lines, lets ParseLine build or refuse each event, sorts plain and marked events into
 * feeding order, and checks with CheckFingers that each finger's downs and ups alternate.
 * InputScriptPlayer then walks the plain events with one index and the events of reached marks
 * with another. ReachMark moves a mark's events onto the run's own frame count, and FeedUpTo is to
 * be called before each frame runs, so that Input shows the events in that frame.
 */
#include "engine/ui/InputScript.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>

#include "engine/platform/FileUtil.h"
#include "engine/render/RenderServer.h"

namespace engine {

namespace {

// Touch sources of the script, apart from the mouse and the window's fingers.
constexpr std::int64_t kScriptSourceBase = std::int64_t{1} << 40;

// Script names are matched exactly, including case. A key added here must also be added to the two
// messages in ParseLine that list the names.
struct KeyName {
    std::string_view name;
    KeyCode key;
};
constexpr std::array<KeyName, 5> kKeys = {{{"Escape", KeyCode::Escape},
                                           {"Return", KeyCode::Return},
                                           {"Space", KeyCode::Space},
                                           {"Backspace", KeyCode::Backspace},
                                           {"Tab", KeyCode::Tab}}};

// Splits at runs of spaces and tabs, so no field is empty. The fields are views into the line and
// are valid only while the script's text lives.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t')
            ++i;
        if (i > start) fields.push_back(line.substr(start, i - start));
    }
    return fields;
}

// Takes the whole field or nothing: "12x" fails because parsing stops before the end, and a number
// too large for T fails through ec. A leading minus is parsed, so callers check the range
// themselves.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    if (text.empty() || text.front() == '+') return false;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Printable, bounded: a field quoted back in a message.
std::string Quote(std::string_view field) {
    // Other bytes than printable ASCII become '?', one for each byte, so cutting at 40 bytes
    // cannot leave half a character in the message.
    std::string quoted = "'";
    for (char c : field.substr(0, 40))
        quoted += (c >= 0x20 && c < 0x7f) ? c : '?';
    if (field.size() > 40) quoted += "...";
    return quoted + "'";
}

bool IsMarkName(std::string_view name) {
    return !name.empty() && name.size() <= 40 &&
           std::all_of(name.begin(), name.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// One line's event, or a message of what is wrong with it.
std::optional<InputScriptEvent> ParseLine(std::vector<std::string_view> fields, int line,
                                          std::string& error) {
    InputScriptEvent event;
    event.line = line;
    // The suffix comes off first, so the field counts below are the same with and without a mark.
    // Three fields are required so that the frame remains: "5 after menu" shrinks to "5" and is
    // then refused for its missing event. Text is no exception: "10 text look after dinner" types
    // "look" once the mark "dinner" is reached.
    if (fields.size() >= 3 && fields[fields.size() - 2] == "after") {
        if (!IsMarkName(fields.back())) {
            error = "the mark " + Quote(fields.back()) + " is not a word of small letters";
            return std::nullopt;
        }
        event.mark = std::string(fields.back());
        fields.resize(fields.size() - 2);
    }
    // fields[0] exists because Parse skips lines without fields. For a marked event this range
    // applies to the offset from the mark, not to the final frame.
    if (!ParseNumber(fields[0], event.frame) || event.frame < 1 || event.frame > InputScript::kMaxFrame) {
        error = "the frame " + Quote(fields[0]) + " is not a number from 1 to " +
                std::to_string(InputScript::kMaxFrame);
        return std::nullopt;
    }
    if (fields.size() < 2) {
        error = "an event (down, move, up, key, text or quit) is missing after the frame";
        return std::nullopt;
    }
    const std::string_view kind = fields[1];
    if (kind == "quit") {
        event.kind = InputScriptEvent::Kind::Quit;
        if (fields.size() != 2) {
            error = "'quit' takes nothing after it";
            return std::nullopt;
        }
        return event;
    }
    if (kind == "key") {
        event.kind = InputScriptEvent::Kind::Key;
        if (fields.size() != 3) {
            error = "'key' takes one key name (Escape, Return, Space, Backspace or Tab)";
            return std::nullopt;
        }
        const auto found =
            std::find_if(kKeys.begin(), kKeys.end(), [&](const KeyName& k) { return k.name == fields[2]; });
        if (found == kKeys.end()) {
            error = "unknown key " + Quote(fields[2]) + " (Escape, Return, Space, Backspace or Tab)";
            return std::nullopt;
        }
        event.key = found->key;
        return event;
    }
    if (kind == "text") {
        event.kind = InputScriptEvent::Kind::Text;
        if (fields.size() < 3) {
            error = "'text' takes the text to type";
            return std::nullopt;
        }
        // Rejoins the words with single spaces, so runs of blanks and tabs in the script are not
        // kept.
        for (std::size_t i = 2; i < fields.size(); ++i)
            event.text += (i > 2 ? " " : "") + std::string(fields[i]);
        return event;
    }
    if (kind == "down") {
        event.kind = InputScriptEvent::Kind::Down;
    } else if (kind == "move") {
        event.kind = InputScriptEvent::Kind::Move;
    } else if (kind == "up") {
        event.kind = InputScriptEvent::Kind::Up;
    } else {
        error = "unknown event " + Quote(kind) + " (down, move, up, key, text or quit)";
        return std::nullopt;
    }
    // The frame, the kind, the finger and two coordinates make five fields.
    if (fields.size() != 5) {
        error = "'" + std::string(kind) + "' takes a finger and a point: <finger> <x> <y>";
        return std::nullopt;
    }
    if (!ParseNumber(fields[2], event.finger) || event.finger < 0 || event.finger > InputScript::kMaxFinger) {
        error = "the finger " + Quote(fields[2]) + " is not a number from 0 to " +
                std::to_string(InputScript::kMaxFinger);
        return std::nullopt;
    }
    float x = 0.0f, y = 0.0f;
    for (auto [text, value] : {std::pair{fields[3], &x}, std::pair{fields[4], &y}}) {
        // from_chars also reads "inf" and "nan" as floats. The finite check is needed for nan,
        // which would pass the comparison with the limit.
        if (!ParseNumber(text, *value) || !std::isfinite(*value) ||
            std::fabs(*value) > InputScript::kMaxCoordinate) {
            error = "the coordinate " + Quote(text) + " is not a number from -100000 to 100000";
            return std::nullopt;
        }
    }
    event.position = Vector2(x, y);
    return event;
}

// Each finger goes down while up, moves and lifts while down, in feeding order.
std::string CheckFingers(const std::vector<InputScriptEvent>& events) {
    // One flag for each finger, 0 to kMaxFinger. ParseLine has already checked the range, so the
    // finger can be used as an index.
    std::array<bool, InputScript::kMaxFinger + 1> down{};
    for (const InputScriptEvent& event : events) {
        if (event.kind == InputScriptEvent::Kind::Key || event.kind == InputScriptEvent::Kind::Text ||
            event.kind == InputScriptEvent::Kind::Quit)
            continue;
        bool& isDown = down[static_cast<std::size_t>(event.finger)];
        const std::string where =
            "line " + std::to_string(event.line) + ": finger " + std::to_string(event.finger);
        if (event.kind == InputScriptEvent::Kind::Down) {
            // The first violation in feeding order is reported, which need not be the one on the
            // lowest line.
            if (isDown) return where + " goes down again before it is up";
            isDown = true;
        } else {
            if (!isDown)
                return where + (event.kind == InputScriptEvent::Kind::Move ? " moves" : " lifts") +
                       " while it is not down";
            if (event.kind == InputScriptEvent::Kind::Up) isDown = false;
        }
    }
    return {};
}

}  // namespace

// Stops at the first line that cannot be read. The result holds either a script or an error, never
// both; empty text gives a script without events.
InputScript::Parsed InputScript::Parse(std::string_view text) {
    Parsed parsed;
    InputScript script;
    int line = 0;
    std::size_t start = 0;
    // The <= lets a last line without a line break be read. After it, start is size + 1 and the
    // loop ends; text ending in a line break just yields one more blank line.
    while (start <= text.size()) {
        ++line;
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view content = text.substr(start, end - start);
        start = end + 1;
        // Cut before splitting, so '#' starts a comment anywhere in a line, even inside the words
        // of a text event.
        if (const std::size_t comment = content.find('#'); comment != std::string_view::npos)
            content = content.substr(0, comment);
        // Lines ending in CR LF keep the CR after the split at LF. Left in place, it would become
        // part of the last field and spoil a number or a key name.
        if (!content.empty() && content.back() == '\r') content.remove_suffix(1);
        const std::vector<std::string_view> fields = Fields(content);
        if (fields.empty()) continue;
        std::string error;
        std::optional<InputScriptEvent> event = ParseLine(fields, line, error);
        if (!event) {
            parsed.error = "line " + std::to_string(line) + ": " + error;
            return parsed;
        }
        (event->mark.empty() ? script.events_ : script.markedEvents_).push_back(std::move(*event));
    }
    // The sort must be stable, as events of one frame are fed in the order written. Lines may
    // stand in any frame order, so the finger check has to wait until after this.
    std::stable_sort(script.events_.begin(), script.events_.end(),
                     [](const InputScriptEvent& a, const InputScriptEvent& b) { return a.frame < b.frame; });
    // Sorting by mark first puts each mark's events side by side, which the range search below
    // relies on.
    std::stable_sort(script.markedEvents_.begin(), script.markedEvents_.end(),
                     [](const InputScriptEvent& a, const InputScriptEvent& b) {
                         return a.mark != b.mark ? a.mark < b.mark : a.frame < b.frame;
                     });
    parsed.error = CheckFingers(script.events_);
    // Each mark's events among themselves.
    for (auto first = script.markedEvents_.begin();
         parsed.error.empty() && first != script.markedEvents_.end();) {
        // [first, last) is the run of events sharing one mark. Each run is checked with all
        // fingers up at its start, so a marked "up" needs a "down" after the same mark.
        const auto last = std::find_if(first, script.markedEvents_.end(), [&](const InputScriptEvent& event) {
            return event.mark != first->mark;
        });
        parsed.error = CheckFingers(std::vector<InputScriptEvent>(first, last));
        first = last;
    }
    if (parsed.error.empty()) parsed.script = std::move(script);
    return parsed;
}

InputScript::Parsed InputScript::Load(const std::string& path) {
    // Refuses a large file before reading it. If the size cannot be told, the read goes ahead and
    // reports its own error.
    std::error_code sizeError;
    if (const auto size = std::filesystem::file_size(path, sizeError); !sizeError && size > kMaxFileBytes)
        return {std::nullopt, "\"" + path + "\" is larger than " + std::to_string(kMaxFileBytes) + " bytes"};
    std::string error;
    const std::optional<std::string> bytes = FileUtil::ReadAllBytes(path, &error);
    if (!bytes) return {std::nullopt, "cannot read \"" + path + "\": " + error};
    // Checked again on the bytes read, for a file whose size was unknown above or has grown since.
    if (bytes->size() > kMaxFileBytes)
        return {std::nullopt, "\"" + path + "\" is larger than " + std::to_string(kMaxFileBytes) + " bytes"};
    Parsed parsed = Parse(*bytes);
    if (!parsed.error.empty()) parsed.error = "\"" + path + "\", " + parsed.error;
    return parsed;
}

// Also catches up on frames that were skipped, since it takes each unfed event up to this frame.
// The indexes only move forward, so no event is fed twice.
void InputScriptPlayer::FeedUpTo(long frame) {
    const auto& events = script_.events();
    for (; next_ < events.size() && events[next_].frame <= frame; ++next_)
        Feed(events[next_]);
    for (; nextDue_ < due_.size() && due_[nextDue_].frame <= frame; ++nextDue_)
        Feed(due_[nextDue_]);
}

void InputScriptPlayer::ReachMark(std::string_view mark, long frame) {
    if (std::find(reachedMarks_.begin(), reachedMarks_.end(), mark) != reachedMarks_.end()) return;
    reachedMarks_.emplace_back(mark);
    // Iterates over copies, because the frame is changed and the script's own events must stay as
    // parsed.
    for (InputScriptEvent event : script_.markedEvents()) {
        if (event.mark != mark) continue;
        // An event written for frame 5 after a mark reached in frame 100 is due in frame 105.
        // Offsets start at 1, so the earliest is the frame after the mark.
        event.frame += frame;
        due_.push_back(std::move(event));
    }
    // Only the unfed tail is sorted; moving entries across nextDue_ could feed an event twice or
    // skip one. In the same frame, events of the mark reached earlier come first.
    std::stable_sort(due_.begin() + static_cast<std::ptrdiff_t>(nextDue_), due_.end(),
                     [](const InputScriptEvent& a, const InputScriptEvent& b) { return a.frame < b.frame; });
}

void InputScriptPlayer::Feed(const InputScriptEvent& event) {
    // Read for each event, so the flip follows the current output height: with a height of 1080, a
    // script y of 100 becomes 980.
    const float height = static_cast<float>(RenderServer::outputSize().y);
    // Input's points have the origin at the bottom left.
    const Vector2 point(event.position.x, height - event.position.y);
    const std::int64_t source = kScriptSourceBase + event.finger;
    switch (event.kind) {
        case InputScriptEvent::Kind::Down:
            Input::BeginTouch(source, point);
            break;
        case InputScriptEvent::Kind::Move:
            Input::MoveTouch(source, point);
            break;
        case InputScriptEvent::Kind::Up:
            Input::EndTouch(source, point);
            break;
        case InputScriptEvent::Kind::Key:
            // Down in this frame, up in the next.
            Input::PressKey(event.key);
            Input::ReleaseKey(event.key);
            break;
        case InputScriptEvent::Kind::Text:
            Input::TypeText(event.text);
            break;
        case InputScriptEvent::Kind::Quit:
            // The first quit fed counts. Zero can stand for "none" because frames start at 1.
            if (quitFrame_ == 0) quitFrame_ = event.frame;
            break;
    }
}

}  // namespace engine
