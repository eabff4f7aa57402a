#pragma once
// The barrier item's barrier: a solid circle raised at the cast centre that grows to its row's
// scale, blocks enemies, erases the enemy bullets that enter it and keeps this device's players
// standing in it invincible. It wears: enemies pressing on it (once full-grown, every physics step)
// and enemy bullets entering it take their enemy's PlayerBarrierReduceRate off its durability, one
// wear per enemy attack id within barrierInvincibleFrame (the row's re-hit frames). It ages too:
// yellow at life x YelowConditionRate, red at life x RedConditionRate later, broken at the end of
// its life (a replay counts from the cast). The status only moves forward: Safety, Low (yellow),
// Half (red), Broken, which plays the end animation and returns it to its pool. Its sounds play
// only while this device stays on the barrier's map.
#include <vector>

#include "engine/object/ObjectRef.h"
#include "ingame/player/PlayerDamageHistory.h"
#include "ingame/tap/framework/TapItemObject.h"
#include "ingame/tap/items/Barrier/PlayerTapItemProcessBarrier.h"

namespace engine {
class CircleCollider2D;
class Rigidbody2D;
class SpriteAnimator;
}  // namespace engine

class TapItemBarrier final : public TapItemObject,
                             public engine::ITriggerExit2DHandler,
                             public engine::ICollisionEnter2DHandler,
                             public engine::ICollisionExit2DHandler {
  public:
    enum class BarrierStatus : int { Safety = 0, Low = 1, Half = 2, Broken = 3 };
    static constexpr float GrowthPerFrame = 0.25f;
    static constexpr LoadingTarget::SoundKind RESERVED_SE[] = {
        LoadingTarget::SoundKind::TapItem_Barrier_UpdateStatus,
        LoadingTarget::SoundKind::TapItem_Barrier_Broken};
    static constexpr const char* RootStateName = "EF_skill_item_barrier01_root";
    static constexpr const char* EndStateName = "End";

    using TapItemObject::Setup;

    void Setup(Skill::Kind tapItemKind, int playerId, OwnerType ownerType, engine::Vector3 position,
               float angle, int startTimeStamp) override;
    void Reset() override;
    void Play() override;
    // Entry: enemy bullets wear it and are erased when they may be.
    void OnTriggerCommon2D(engine::Collider2D& other) override;
    // Stay: a player of this device inside is invincible.
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnCollisionExit2D(const engine::Collision2D& collision) override;

    // Nothing when worn out or the attack id is locked out.
    void ReduceBarrierDurability(float reduceRate, int attackId);

    BarrierStatus Status() const { return currentBarrierStatus; }
    float CurrentDurability() const { return currentDurability; }
    float CurrentScale() const { return currentScale; }
    bool IsFullGrown() const { return isEnableUpdateDurability; }
    const PlayerTapItemProcessBarrier::ExtraParam& ExtraParam() const { return extraParam; }

    // Template fields.
    engine::ObjectRef<engine::SpriteAnimator> myAnimator;
    engine::ObjectRef<engine::CircleCollider2D> myCollider;

  protected:
    // Every unpaused fixed step: the enemies pressing on it wear it.
    void MoveProgress(float dt) override;

  private:
    engine::Task<void> AttackAsync(engine::CancellationToken cancel);
    engine::Task<void> AgeingAsync(engine::CancellationToken cancel);
    engine::Task<void> BreakAsync(engine::CancellationToken cancel);
    void ApplyDurabilityRule();
    void SetBroken();
    void SetHalf();
    void SetLow();
    void Trigger(const char* trigger);
    // The barrier's sound while this device is on its map.
    void PlayMapSound(KorvoAudioDefinition::InGamePlayerSound::Kind kind) const;
    bool IsEndAnimationDone() const;
    void ReleasePlayersInside();

    PlayerTapItemProcessBarrier::ExtraParam extraParam;
    float currentDurability = 0.0f;
    BarrierStatus currentBarrierStatus = BarrierStatus::Safety;
    float currentScale = 0.0f;
    float adjustTime = 0.0f;
    float barrierInvincibleFrame = 0.0f;
    // Emptied at each set-up and return, its room kept for the next use.
    PlayerDamageHistory barrierDamageHistory;
    bool isEnableUpdateDurability = false;
    int currentMapId = 0;
    engine::Rigidbody2D* rb2d = nullptr;
    // The enemy bodies touching it, and the ids of this device's players it keeps invincible (each
    // once; lists whose room is kept between uses).
    std::vector<engine::ObjectRef<EnemyObject>> pressingEnemies;
    std::vector<int> playersInside;
};
