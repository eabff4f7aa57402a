#pragma once
// The frame effects laid under icons and panels. Partial: the one effect the result panel adds
// (doubleApResultPanel), drawn as a gold tint over its parent's rect, behind its siblings.
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class CommonIconFrameEffect {
  public:
    enum class EffectType : int { None = 0, doubleApResultPanel = 1 };
    // The name of the effect object made under the parent.
    static const char* ObjectName(EffectType effectType);
};

class CommonIconFrameEffectManager {
  public:
    // The effect object under parent (nullptr without a parent or for None); completes once it is
    // made.
    static engine::Task<engine::GameObject*> AddFrameEffect(engine::Transform* parent,
                                                            CommonIconFrameEffect::EffectType effectType,
                                                            engine::CancellationToken cancellationToken);
};
