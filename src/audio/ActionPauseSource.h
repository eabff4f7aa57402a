#pragma once
// The battle's action pause as the audio players see it. The in-game scene controller, which
// lives in a subsystem above this one, registers itself with its pause query while it exists;
// the registration lapses when that component is destroyed. Without one there is no battle, and
// fades never wait for a pause. Main thread.
#include <functional>

namespace engine {
class Component;
}

namespace KorvoAudioDefinition {

class ActionPauseSource {
  public:
    // Replaces any earlier registration.
    static void Register(const engine::Component* owner, std::function<bool()> isActionPause);
    // Ends the registration of `owner` (another owner's stays).
    static void Unregister(const engine::Component* owner);
    // True while the registered owner exists.
    static bool Exists();
    // The owner's answer; false without one.
    static bool IsActionPause();
};

}  // namespace KorvoAudioDefinition
