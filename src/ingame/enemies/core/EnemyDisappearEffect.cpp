/*
 * Plays the burst of a vanishing enemy and gives its object back afterwards. SpawnEffect maps the
 * effect type to a pool, lends and places an object, then starts PlayAsync with an action that
 * returns it to that same pool. When the frames are over, Disappear runs that action.
 */
#include "ingame/enemies/core/EnemyDisappearEffect.h"

#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "ingame/enemies/core/EnemyLending.h"

engine::Task<void> EnnemyDisappearEffect::PlayAsync(float delayFrame,
                                                    std::function<void(EnnemyDisappearEffect&)> release) {
    // Stored before the first wait, as Disappear relies on it to choose between release and
    // destruction.
    onRelease = std::move(release);
    co_await DelayFrameByActionDeltaTime(delayFrame, GetCancellationTokenOnDestroy());
    // With a delay of 10 and the default lifeFrame of 30, Disappear comes after 40 frames.
    co_await DelayFrameByActionDeltaTime(lifeFrame, GetCancellationTokenOnDestroy());
    Disappear();
}

void EnnemyDisappearEffect::Disappear() {
    if (onRelease) {
        // Moved out and cleared before the call, so the object holds no old action once it is back
        // in its pool and may be played again.
        auto release = std::move(onRelease);
        onRelease = nullptr;
        release(*this);
        return;
    }
    engine::Destroy(gameObject());
}

bool EnemyDisappearEffectFactory::PoolKindOf(EnnemyDisappearEffectDefs::EffectType type,
                                             IngameManagerDefs::LoadedObjects& kind) {
    using Loaded = IngameManagerDefs::LoadedObjects;
    switch (type) {
        case EnnemyDisappearEffectDefs::EffectType::Robo:
            kind = Loaded::EnemyDisappearEffect_Robo;
            return true;
        case EnnemyDisappearEffectDefs::EffectType::GeneralPurpose:
            kind = Loaded::EnemyDisappearEffect_GeneralPurpose;
            return true;
        default:
            // kind is left untouched here, so callers must test the result before using it.
            return false;
    }
}

void EnemyDisappearEffectFactory::SpawnEffect(EnnemyDisappearEffectDefs::EffectType type, engine::Vector3 position,
                                              float scale, float angle, float delayFrame) {
    IngameManagerDefs::LoadedObjects kind{};
    if (!PoolKindOf(type, kind)) return;
    engine::GameObject* object = EnemyLending::Lend(kind);
    if (!object) return;
    object->transform()->SetPosition(position);
    object->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, angle));
    object->transform()->SetLocalScale(engine::Vector3(scale, scale, 1.0f));
    if (auto* effect = object->GetComponent<EnnemyDisappearEffect>())
        effect->PlayAsync(delayFrame, [kind](EnnemyDisappearEffect& self) {
                  // kind is captured by value because this runs long after SpawnEffect has
                  // returned.
                  EnemyLending::Return(kind, self.gameObject());
              }).Forget();
}
