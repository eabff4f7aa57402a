/*
 * Runs the flame scythe as up to two independent coroutine loops, one throwing scythes at targets
 * and one keeping a ring around the owner. The throwing loop refreshes the level row each cycle,
 * aims each shot afresh and waits for any bonus volley before going on. The ring loop holds on to
 * the row it found at the start and uses the scythes' disappeared tasks to learn when a ring is
 * over. The list of live ring scythes is shared between that loop and the teardown in OnDestroy.
 */
#include "ingame/skills/weapons/FlameScythe/PlayerSkillProcessFlameScythe.h"

#include "engine/object/Transform.h"
#include "engine/task/WhenAll.h"
#include "ingame/core/MathMisc.h"
#include "ingame/player/Player.h"
#include "ingame/skills/framework/PlayerSkillProcesser.h"
#include "ingame/skills/weapons/FlameScythe/EquipmentSkillEvolvedFlameScytheRotatingScythe.h"
#include "ingame/skills/weapons/FlameScythe/EquipmentSkillFlameScythe.h"

using Loaded = IngameManagerDefs::LoadedObjects;
using Reader = SkillProcessTable::Reader;
using RotatingScythe = EquipmentSkillEvolvedFlameScytheRotatingScythe;

namespace {

// Turns the bonus delay from seconds into the frames that DelayFrameByActionDeltaTime counts.
constexpr float kFramesPerSecond = 60.0f;

template <class Index>
constexpr int At(Index index) {
    return static_cast<int>(index);
}

}  // namespace

// The positions come from the enums that the two Create functions read with, so a change to an
// enum moves the table and the readers together.
SkillProcessTable::Entry PlayerSkillProcessFlameScythe::TableEntry() {
    using Sub = EvolvedSubEffecctIndex;
    using Evolved = EvolvedVersatileIndex;
    return {"PlayerSkillProcessFlameScythe",
            {{SkillDefs::Kind::FlameScythe, {}},
             {SkillDefs::Kind::EvolvedFlameScythe,
              {{At(Sub::BonusScythe),
                "BonusScythe",
                {{At(Evolved::BonusScytheStartDelay), "BonusScytheStartDelay", Reader::RateFrames},
                 {At(Evolved::BossHittingSpeed), "BossHittingSpeed", Reader::Rate}}},
               {At(Sub::RotatingScythe), "RotatingScythe"}}}},
            &SkillProcessTable::New<PlayerSkillProcessFlameScythe>,
            {{At(VersatileIndex::BossHittingSpeed), "BossHittingSpeed", Reader::Rate}}};
}

PlayerSkillProcessFlameScythe::ExtraParam PlayerSkillProcessFlameScythe::CreateMainExtraParam(
    const Skill::LevelParams& levelParams) {
    // Main scythes have no start delay, so that field is a fixed 0 and the row's position 0 holds
    // the boss speed. In the bonus row position 0 is the delay and the boss speed moves to 1,
    // which is why the two readers must not be swapped.
    return {0.0f, VersatileRateOrZero(levelParams, At(VersatileIndex::BossHittingSpeed))};
}

PlayerSkillProcessFlameScythe::ExtraParam PlayerSkillProcessFlameScythe::CreateEvolvedSubExtraParam(
    const Skill::LevelParams& levelParams) {
    return {VersatileRateOrZero(levelParams, At(EvolvedVersatileIndex::BonusScytheStartDelay)),
            VersatileRateOrZero(levelParams, At(EvolvedVersatileIndex::BossHittingSpeed))};
}

float PlayerSkillProcessFlameScythe::CalcShotAngle(engine::Vector3 targetPosition) const {
    const Player* owner = MyPlayer();
    return owner ? MathMisc::CalcAngle(owner->GetCenterPosition(), targetPosition) : 0.0f;
}

bool PlayerSkillProcessFlameScythe::IsEffectiveRarityBuff_LegendRare() const {
    const Player* owner = MyPlayer();
    return owner && owner->IsEffectiveBuffSkill(BuffSkillEffectMode::FlareSickleForEvolvedFlareTyphoon);
}

bool PlayerSkillProcessFlameScythe::IsEffectiveRarityBuff_GodsRare() const {
    const Player* owner = MyPlayer();
    return owner && owner->IsEffectiveBuffSkill(BuffSkillEffectMode::GodsRareForEvolvedFlameScythe);
}

void PlayerSkillProcessFlameScythe::Start() {
    PlayerSkillProcessBase::Start();
    GeneraterScytheLoopAsync(CancelByDestroySelfOrPlayer()).Forget();
    // Tested once here, so a buff gained later does not start the ring for this process.
    if (IsNormalEvolved() && IsEffectiveRarityBuff_GodsRare())
        GenerateRotatingScytheLoopAsync(CancelByDestroySelfOrPlayer()).Forget();
}

void PlayerSkillProcessFlameScythe::OnDestroy() {
    // The ring scythes' own loops end with their release or their owner, not with this process, so
    // without this call they would go on circling after it.
    DisappearRotatingScythes();
    PlayerSkillProcessBase::OnDestroy();
}

void PlayerSkillProcessFlameScythe::DisappearRotatingScythes() {
    // Taken out first: a disappearance ends the ring's wait, which empties the list itself.
    const auto ring = std::move(generatedRotatingScytheList);
    generatedRotatingScytheList.clear();
    // A weak reference may be empty or point to a scythe already released; both are passed over so
    // that Disappear is not called twice.
    for (const auto& ref : ring)
        if (RotatingScythe* scythe = ref.Get(); scythe && !scythe->IsReleased()) scythe->Disappear();
}

void PlayerSkillProcessFlameScythe::ThrowScythe(Loaded kind, const Skill::LevelParams& params,
                                                ExtraParam extra, float angle) {
    const Player* owner = MyPlayer();
    if (!owner) return;
    // With an angle of 0 and an offset of 2 the scythe starts 2 units to the right of the owner's
    // centre.
    const engine::Vector3 start =
        owner->GetCenterPosition() + MathMisc::AngleToDirection(angle) * params.ForwardPositionOffset();
    if (auto* scythe = LendAttackObject<EquipmentSkillFlameScythe>(kind, start)) {
        // Attack power and shield rate are read at the moment of the throw, so shots of one cycle
        // can differ.
        scythe->Setup(playerId, AttackPower(), ShieldDamageRate(), &params, extra, angle);
        CountHits(*scythe);
    }
}

// RepeatTime is also waited after the last shot. With SkillNum 3, RepeatTime 10, CoolTime 60 and
// no bonus scythes, the throws fall at frames 0, 10 and 20, and the next cycle can begin at frame
// 90.
engine::Task<void> PlayerSkillProcessFlameScythe::GeneraterScytheLoopAsync(engine::CancellationToken cancel) {
    for (;;) {
        co_await WaitUntilPossibleSkillAttackAsync(cancel);
        UpdateSkillLevelParams();
        // This row serves the whole cycle, while the evolved check and the buffs are read again at
        // each shot.
        const Skill::LevelParams* params = levelParams;
        if (!params) co_return;
        const int shots = params->SkillNum();
        for (int shot = 0; shot < shots; ++shot) {
            const PlayerSkillProcesser* host = SkillProcesser();
            if (!host) co_return;
            const PlayerSkillProcesser::TargetPosition target = host->GetSkillTargetPosition(0.0f);
            // Leaves the shot loop only, so CoolTime still passes before the next try.
            if (!target.found) break;
            const bool evolved = IsNormalEvolved();
            PlaySound(evolved ? SoundKind::EquipmentSkill_EvolvedFlameScythe_ShootBigScythe
                              : SoundKind::EquipmentSkill_FlameScythe_ShootScythe);
            float currentAngle = CalcShotAngle(target.position);
            ThrowScythe(evolved ? Loaded::ESEFlameScythe : Loaded::ESFlameScythe, *params,
                        CreateMainExtraParam(*params), currentAngle);
            if (evolved && IsEffectiveRarityBuff_LegendRare())
                if (const Skill::LevelParams* bonus =
                        SubEffect(*params, At(EvolvedSubEffecctIndex::BonusScythe)))
                    co_await ThrowBonusScythesAsync(*bonus, currentAngle, cancel);
            co_await DelayFrameByActionDeltaTime(params->RepeatTime(), cancel);
        }
        co_await DelayFrameByActionDeltaTime(params->CoolTime(), cancel);
    }
}

engine::Task<void> PlayerSkillProcessFlameScythe::ThrowBonusScythesAsync(
    const Skill::LevelParams& bonusParams, float& currentAngle, engine::CancellationToken cancel) {
    const ExtraParam extra = CreateEvolvedSubExtraParam(bonusParams);
    // A delay of 0.2 seconds gives 12 frames.
    const float delay = extra.BonusScytheStartDelay * kFramesPerSecond;
    for (int j = 0; j < bonusParams.SkillNum(); ++j) {
        // The wait comes before each scythe, the first included, so none leaves together with the
        // big one.
        co_await DelayFrameByActionDeltaTime(delay, cancel);
        const PlayerSkillProcesser* host = SkillProcesser();
        if (!host) co_return;
        PlaySound(SoundKind::EquipmentSkill_EvolvedFlameScythe_ShootSmallScythe);
        // Without a target the scythe is still thrown, at the angle last written by this volley or
        // by the main shot.
        if (const PlayerSkillProcesser::TargetPosition target = host->GetSkillTargetPosition(0.0f);
            target.found)
            currentAngle = CalcShotAngle(target.position);
        ThrowScythe(Loaded::ESFlameScythe, bonusParams, extra, currentAngle);
    }
}

// Lends the scythe at the origin because its rotation loop places it about the owner. Setup comes
// before the return since it renews the source the caller then waits on. Null means nothing was
// lent, and the list stays unchanged.
RotatingScythe* PlayerSkillProcessFlameScythe::GenerateRotatingScythe(const Skill::LevelParams& ringParams,
                                                                      float positionAngle) {
    auto* scythe =
        LendAttackObject<RotatingScythe>(Loaded::ESEFlameScytheRotatingScythe, engine::Vector3::zero);
    if (!scythe) return nullptr;
    scythe->Setup(playerId, &ringParams, AttackPower(), ShieldDamageRate(), positionAngle);
    CountHits(*scythe);
    generatedRotatingScytheList.emplace_back(scythe);
    return scythe;
}

engine::Task<void> PlayerSkillProcessFlameScythe::GenerateRotatingScytheLoopAsync(
    engine::CancellationToken cancel) {
    const Skill::LevelParams* ring =
        levelParams ? SubEffect(*levelParams, At(EvolvedSubEffecctIndex::RotatingScythe)) : nullptr;
    // Also keeps the division below from a count of 0.
    if (!ring || ring->SkillNum() < 1) co_return;
    const int count = ring->SkillNum();
    // Four scythes stand 90 degrees apart, at 0, 90, 180 and 270.
    const float step = 360.0f / static_cast<float>(count);
    std::vector<engine::Task<void>> disappeared;
    disappeared.reserve(static_cast<std::size_t>(count));
    for (;;) {
        co_await WaitUntilPossibleSkillAttackAsync(cancel);
        generatedRotatingScytheList.clear();
        // A scythe that could not be lent leaves its place in the ring empty; the others keep
        // their angles.
        for (int k = 0; k < count; ++k)
            if (RotatingScythe* scythe = GenerateRotatingScythe(*ring, step * static_cast<float>(k)))
                disappeared.push_back(scythe->WaitForDisappearedTask(cancel));
        PlaySound(SoundKind::EquipmentSkill_EvolvedFlameScythe_Appear_SmallScythe);
        // Waits for the last scythe, so one lost early is not replaced until the whole ring has
        // gone.
        co_await engine::WhenAll(std::move(disappeared));
        // The vector was moved from, so it is cleared before the next round fills it again.
        disappeared.clear();
        generatedRotatingScytheList.clear();
        co_await DelayFrameByActionDeltaTime(ring->CoolTime(), cancel);
    }
}
