// Fuzz target of the input-script parser (libFuzzer entry point): any bytes either parse into a
// script that keeps the parser's promises or give an error naming a line; nothing else happens.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/ui/InputScript.h"

namespace {

// Parses the input once, then walks the result twice: first the framed events against a running
// frame and a down flag per finger, then the events tied to a mark. The checks share one helper
// that aborts, so a broken promise stops the process on the input that caused it.
void Require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const engine::InputScript::Parsed parsed = engine::InputScript::Parse(text);
    // Exactly one of script and error is filled; both or neither aborts.
    Require(parsed.script.has_value() != !parsed.error.empty());
    if (!parsed.script) {
        Require(parsed.error.starts_with("line "));
        return 0;
    }
    using Kind = engine::InputScriptEvent::Kind;
    long frame = 1;
    bool down[engine::InputScript::kMaxFinger + 1] = {};
    for (const engine::InputScriptEvent& event : parsed.script->events()) {
        // Frames may repeat but never go back, and the first is at least 1.
        Require(event.frame >= frame && event.frame <= engine::InputScript::kMaxFrame);
        frame = event.frame;
        if (event.kind == Kind::Key) {
            Require(event.key != engine::KeyCode::None);
            continue;
        }
        if (event.kind == Kind::Quit) continue;
        Require(event.finger >= 0 && event.finger <= engine::InputScript::kMaxFinger);
        Require(std::abs(event.position.x) <= engine::InputScript::kMaxCoordinate &&
                std::abs(event.position.y) <= engine::InputScript::kMaxCoordinate);
        bool& isDown = down[event.finger];
        Require(event.kind == Kind::Down ? !isDown : isDown);
        // Only Down and Move leave the finger down. Down, Move, Up passes, while a second Up
        // aborts at the check above.
        isDown = event.kind == Kind::Down || (event.kind == Kind::Move && isDown);
    }
    for (const engine::InputScriptEvent& event : parsed.script->events())
        Require(event.mark.empty());
    for (const engine::InputScriptEvent& event : parsed.script->markedEvents()) {
        Require(event.frame >= 1 && event.frame <= engine::InputScript::kMaxFrame && event.line >= 1);
        Require(!event.mark.empty());
        for (char c : event.mark)
            Require(c >= 'a' && c <= 'z');
    }
    return 0;
}
