#pragma once
// The panel's endless pulse: a scale from 1 to 1.1 and back, 0.25 s each way, tied to the
// object. Stopping it puts the scale back to 1.
#include "engine/tween/Tween.h"

namespace engine {
class Transform;
}

namespace SelectorTweens {

engine::Tween StartPulse(engine::Transform* target);
void StopPulse(engine::Tween& pulse, engine::Transform* target);

}  // namespace SelectorTweens
