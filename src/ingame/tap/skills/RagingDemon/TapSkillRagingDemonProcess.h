#pragma once
// The raging demon tap skill (151): the caster, hidden, invulnerable and out of the user's hands,
// charges toward the point the sign aimed at (without a sign: NoSignDistance along the aim); where
// the charge ends the rush attack of sub-effect 0 rages for RushAttackDuration frames (a small
// blast sound every 30 frames, four of them), then the explosion of sub-effect 1 goes off. The
// process lives until the explosion's life has run and gives the caster back whenever it ends. Its
// versatile positions are TapSkillAimedBlast's.
#include "engine/task/Task.h"
#include "ingame/tap/framework/TapSkillAimedBlast.h"
#include "ingame/tap/framework/TapSkillProcessBase.h"
#include "ingame/tap/framework/TapSkillTable.h"

class TapSkillRagingDemonCharging;

class TapSkillRagingDemonProcess final : public TapSkillProcessBase {
  public:
    static constexpr float RushAttackDuration = 162.0f;
    enum class SubEffectIndex : int { RushAttack = 0, Explosion = 1 };
    // The class's line of the tap-skill table (its rows must carry sub-effects 0 and 1).
    static TapSkillTable::Entry TableEntry();

    engine::Vector3 CenterPosition() const { return centerPosition; }

  protected:
    void StartProcess() override;
    void OnDestroy() override;

  private:
    engine::Task<void> MainSequenceAsync(engine::CancellationToken cancel);
    engine::Task<void> PlaySmallExplosionSoundAsync(engine::CancellationToken cancel);
    TapSkillRagingDemonCharging* GenerateChargingAttack();
    // The stationary attack of the kind at the centre with the row.
    void GenerateStational(IngameManagerDefs::LoadedObjects kind, const Skill::LevelParams& row,
                           bool useStayingHit);
    void HideCaster(bool hidden);

    engine::Vector3 centerPosition;
    const Skill::LevelParams* rushAttackLevelParams = nullptr;
    const Skill::LevelParams* explosionAttackLevelParams = nullptr;
    bool casterHidden_ = false;
};
