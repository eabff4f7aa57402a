#pragma once
// The burst a defeated regular monster leaves (EnnemyDisappearEffect, lent by effect type through
// EnemyDisappearEffectFactory). Partial: the desktop has no particles, so `lifeFrame` (set in the
// template) stands in for the particle system's duration.
#include <functional>

#include "engine/math/Vector3.h"
#include "ingame/core/ActionObject.h"
#include "masterdata/definitions/EnnemyDisappearEffectDefs.h"
#include "masterdata/definitions/IngameManagerDefs.h"

class EnnemyDisappearEffect : public ActionObject {
  public:
    using EffectType = EnnemyDisappearEffectDefs::EffectType;

    // Waits delayFrame frames of action time, then lifeFrame more, then Disappear.
    engine::Task<void> PlayAsync(float delayFrame, std::function<void(EnnemyDisappearEffect&)> onRelease);
    // Back through the release action; destroyed without one.
    void Disappear();
    // Frames the burst shows.
    float lifeFrame = 30.0f;

  private:
    std::function<void(EnnemyDisappearEffect&)> onRelease;
};

class EnemyDisappearEffectFactory {
  public:
    // The pool kind of an effect type; false for None.
    static bool PoolKindOf(EnnemyDisappearEffectDefs::EffectType type, IngameManagerDefs::LoadedObjects& kind);
    // Lends the type's object at the position, turned by angle degrees, scaled, and plays it;
    // nothing for None, without pools or without an object.
    static void SpawnEffect(EnnemyDisappearEffectDefs::EffectType type, engine::Vector3 position, float scale,
                            float angle, float delayFrame);
};
