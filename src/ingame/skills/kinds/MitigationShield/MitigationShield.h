#pragma once
// The mitigation shield (AttackSkillMitigationShield, AttackSkillEvolvedMitigationShield): a bubble
// on its bearer that follows the bearer's centre. The durability lives in the bearer's status
// (the bearer's damage handling spends it first); the shield grows to ScaleRate at 0.25 a frame,
// then writes its start durability there, drains ceil(start / (LifeTime / 60)) of it every second
// on the bearer's device (a LifeTime of 0 or less empties it at the first step), turns yellow below
// YelowConditionRate and red below RedConditionRate of the start (steps may be skipped, each with
// one sound) and breaks at 0: its collider goes off, an evolved shield explodes, and a second later
// it disappears. An evolved shield also sends a shockwave when the bearer's hit takes durability,
// at most once per the shockwave's CoolTime. A duplicable shield touched by another player this
// device runs, who may take one, gives that player a copy through the copy manager. It has no
// lifetime of its own and never hits enemies. A start durability of 0 breaks it at its first
// check.
#include <functional>
#include <memory>

#include "audio/AudioKinds.h"
#include "engine/anim/SpriteAnimator.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/task/CallbackList.h"
#include "engine/task/CompletionSource.h"
#include "ingame/player/IMitigationShieldGenerator.h"
#include "ingame/skills/framework/AttackPlayerTrackables.h"
#include "ingame/skills/framework/AttackSkillFriendlyFireBulletBase.h"

class PlayerMitigationShieldManager;

class MitigationShield final : public AttackSkillFriendlyFireBulletBase, public IMitigationShieldObject {
  public:
    enum class VersatileIndex : int { IsDuplicable = 0, YelowConditionRate = 1, RedConditionRate = 2 };
    struct ExtraParam {
        bool IsDuplicable = false;
        float YelowConditionRate = 0.0f;
        float RedConditionRate = 0.0f;
    };
    // Moves forward only: Safety -> Low (yellow) -> Half (red) -> Broken.
    enum class ShieldStatus : int { Safety = 0, Low = 1, Half = 2, Broken = 3 };
    // The bearer's centre, for the shockwaves that stay on it.
    class PlayerPositionTrackable final : public AttackPlayerPositionTrackable {
      public:
        engine::Vector3 GetAttackPosition(const ::Player& player) override;
    };

    static constexpr float GrowPerFrame = 0.25f;
    static constexpr float BrokenDisappearSecond = 1.0f;
    static constexpr const char* BootTrigger = "boot";
    static constexpr const char* YellowTrigger = "barrier_y";
    static constexpr const char* RedTrigger = "barrier_r";
    static constexpr const char* EndTrigger = "end";

    static ExtraParam CreateExtraParam(const ::Skill::LevelParams& levelParams);

    // The bearer is the owner of the object; the two parameter sets may be null (normal shield).
    void Setup(int skillTargetPlayerId, engine::Vector3 initialPosition,
               const ::Skill::LevelParams* levelParams, int startDurability, bool isCopyShield,
               const ::Skill::LevelParams* damagedShockwaveAttackParam,
               const ::Skill::LevelParams* destroyExplosionAttackParam, std::function<void(int)> onDisappear);
    void Reset() override;
    void Play() override;
    void Release() override;

    // IMitigationShieldObject.
    bool IsReleased() const override { return AttackSkillObject::IsReleased(); }
    void Disappear() override { AttackSkillObject::Disappear(); }

    engine::Task<void> WaitForDisappearedTask(engine::CancellationToken cancel) const {
        return waitForDisappearedTaskSource.GetTask(std::move(cancel));
    }
    // The bearer's status durability, or the start durability of a copy the bearer no longer holds.
    int GetCurrentDurability() const;
    void CheckShieldDurability();
    void SetStatusLow();
    void SetStatusHalf();
    void SetStatusBroken();
    void OnUpdateShieldDurabilityByPlayerDamaged();
    void RequestGenerateDamagedShockwave();
    void GenerateDamagedShockwave();
    void GenerateDestroyShockwave();
    void OnHitOtherPlayer(int hitPlayerId);

    bool IsEvolved() const;
    bool IsCopyShield() const { return isCopyShield; }
    int StartDurability() const { return startDurability; }
    ShieldStatus CurrentShieldStatus() const { return currentShieldStatus; }
    float CurrentScale() const { return currentScale; }
    bool IsEnableUpdateDurability() const { return isEnableUpdateDurability; }
    const ExtraParam& GetExtraParam() const { return extraParam; }
    // Durability the bearer's hits took out of this shield so far.
    int AbsorbedDurability() const { return absorbedDurability; }
    // Told the durability each bearer's hit takes out of this shield (the process's tally).
    std::function<void(int)> onAbsorbed;

    // Template fields: the circle trigger players touch and the look's animator (triggers "boot",
    // "barrier_y", "barrier_r" and "end").
    engine::ObjectRef<engine::Collider2D> playerContactCollider;
    engine::ObjectRef<engine::SpriteAnimator> effectAnimator;

  private:
    engine::Task<void> AttackAsync(engine::CancellationToken cancel);
    engine::Task<void> UpdateShieldScaleAsync(engine::CancellationToken cancel);
    engine::Task<void> UpdateShieldStatusOverTimeAsync(engine::CancellationToken cancel);
    engine::Task<void> SyncPositionAsync(engine::CancellationToken cancel);
    engine::Task<void> GenerateDamagedShockwaveAsync(engine::CancellationToken cancel);
    void GenerateShockwave(IngameManagerDefs::LoadedObjects kind, const ::Skill::LevelParams* params);
    void SetTrigger(const char* trigger);
    void PlayBearerSound(KorvoAudioDefinition::InGamePlayerSound::Kind kind) const;
    void EnablePlayerContact(bool enabled);
    void Unsubscribe();

    engine::CompletionSource<> waitForDisappearedTaskSource;
    // The set-up's callback, kept here so that the disappear callback captures nothing.
    std::function<void(int)> onDisappearShield;
    PlayerMitigationShieldManager* mitigationShieldManager = nullptr;
    ExtraParam extraParam;
    ShieldStatus currentShieldStatus = ShieldStatus::Safety;
    float currentScale = 0.0f;
    bool isEnableUpdateDurability = false;
    int startDurability = 0;
    bool isCopyShield = false;
    const ::Skill::LevelParams* damagedShockwaveAttackParam = nullptr;
    const ::Skill::LevelParams* destroyExplosionAttackParam = nullptr;
    bool isPossibleGenerateShockwave = false;
    // The durability last seen after a write of this shield or a hit.
    int lastDurability = 0;
    int absorbedDurability = 0;
    engine::ObjectRef<::Player> subscribedBearer;
    engine::CallbackId damagedListenerId = 0;
};
