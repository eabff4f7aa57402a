/*
 * Fires volleys from one endless coroutine that Start launches and leaves running until it is
 * cancelled or BeginCycleAsync hands back no parameters. Each pass builds a supply from the
 * current level parameters, gives it to a lent scope and sleeps until that scope has gone, so two
 * volleys of one process do not overlap. TableEntry describes where each parameter and sub-effect
 * is stored, and CreateExtraParam and CreateSupply read them back through the same enums. The
 * table and the readers therefore have to change together.
 */
#include "ingame/skills/kinds/LockonMissile/PlayerSkillProcessLockonMissile.h"

#include "engine/object/GameObject.h"

using LockonLoaded = IngameManagerDefs::LoadedObjects;

SkillProcessTable::Entry PlayerSkillProcessLockonMissile::TableEntry() {
    using Reader = SkillProcessTable::Reader;
    using Sub = SkillProcessTable::SubEffectPosition;
    // The table stores plain int positions and the scoped enums do not convert by themselves.
    const auto at = [](auto index) { return static_cast<int>(index); };
    // Both skill kinds get this same list, so the normal and evolved forms share one sub-effect
    // layout.
    const std::vector<Sub> subEffects = {{at(SubEffectIndex::TargetMarker), "TargetMarker"},
                                         {at(SubEffectIndex::LockonMissile), "LockonMissile"},
                                         {at(SubEffectIndex::Explosion), "Explosion"}};
    // The reader given here has to agree with the accessor in CreateExtraParam: Reader::Int
    // entries are fetched with IntOrZero and Reader::Rate entries with RateOrZero.
    return {
        "PlayerSkillProcessLockonMissile",
        {{SkillDefs::Kind::LockonMissile, subEffects}, {SkillDefs::Kind::EvolvedLockonMissile, subEffects}},
        &SkillProcessTable::New<PlayerSkillProcessLockonMissile>,
        {{at(VersatileIndex::MaximumLockCount), "MaximumLockCount", Reader::Int, 1},
         {at(VersatileIndex::LockonRangeRate), "LockonRangeRate", Reader::Rate},
         {at(VersatileIndex::LockonStartDelaySecond), "LockonStartDelaySecond", Reader::Rate},
         {at(VersatileIndex::MultiLockonStartDelaySecond), "MultiLockonStartDelaySecond", Reader::Rate},
         {at(VersatileIndex::TotalLockOnTime), "TotalLockOnTime", Reader::Rate},
         {at(VersatileIndex::SpreadAngle), "SpreadAngle", Reader::Int},
         {at(VersatileIndex::ShotOffset), "ShotOffset", Reader::Rate},
         {at(VersatileIndex::ShotIntervalSecond), "ShotIntervalSecond", Reader::Rate},
         {at(VersatileIndex::AngleOffset), "AngleOffset", Reader::Int},
         {at(VersatileIndex::InitialSpeed), "InitialSpeed", Reader::Rate}}};
}

PlayerSkillProcessLockonMissile::ExtraParam PlayerSkillProcessLockonMissile::CreateExtraParam(
    const Skill::LevelParams& levelParams) {
    ExtraParam param;
    const auto* versatile = levelParams.VersatileParams();
    // A level without versatile parameters yields the defaults of ExtraParam instead of failing.
    if (!versatile) return param;
    const auto rate = [&](VersatileIndex index) { return versatile->RateOrZero(static_cast<int>(index)); };
    const auto integer = [&](VersatileIndex index) { return versatile->IntOrZero(static_cast<int>(index)); };
    param.MaximumLockCount = integer(VersatileIndex::MaximumLockCount);
    param.LockonRangeRate = rate(VersatileIndex::LockonRangeRate);
    param.LockonStartDelaySecond = rate(VersatileIndex::LockonStartDelaySecond);
    param.MultiLockonStartDelaySecond = rate(VersatileIndex::MultiLockonStartDelaySecond);
    param.TotalLockOnTime = rate(VersatileIndex::TotalLockOnTime);
    // The two angles are kept as whole numbers in the table and become floats only here.
    param.SpreadAngle = static_cast<float>(integer(VersatileIndex::SpreadAngle));
    param.ShotOffset = rate(VersatileIndex::ShotOffset);
    param.ShotIntervalSecond = rate(VersatileIndex::ShotIntervalSecond);
    param.AngleOffset = static_cast<float>(integer(VersatileIndex::AngleOffset));
    param.InitialSpeed = rate(VersatileIndex::InitialSpeed);
    return param;
}

std::shared_ptr<LockonMissileSupply> PlayerSkillProcessLockonMissile::CreateSupply(
    int owner, const Skill::LevelParams& params, PlayerSkillProcesser* host) {
    auto supply = std::make_shared<LockonMissileSupply>();
    supply->playerId = owner;
    supply->skillKind = params.SkillKind();
    supply->isEvolved = params.IsNormalEvolved();
    // The host is held through an ObjectRef, not a raw pointer, so users of the supply can find
    // out that it has gone.
    supply->host = engine::ObjectRef<PlayerSkillProcesser>(host);
    supply->targetMarkerLevelParams = SubEffect(params, static_cast<int>(SubEffectIndex::TargetMarker));
    supply->lockonMissileLevelParams = SubEffect(params, static_cast<int>(SubEffectIndex::LockonMissile));
    supply->explosionLevelParams = SubEffect(params, static_cast<int>(SubEffectIndex::Explosion));
    supply->extraParam = CreateExtraParam(params);
    return supply;
}

void PlayerSkillProcessLockonMissile::Start() {
    PlayerSkillProcessBase::Start();
    // Nobody awaits this task; its token, tied to this process and the player, is what stops it.
    AttackMainAsync(CancelByDestroySelfOrPlayer()).Forget();
}

engine::Task<void> PlayerSkillProcessLockonMissile::AttackMainAsync(engine::CancellationToken cancel) {
    for (;;) {
        const Skill::LevelParams* params = co_await BeginCycleAsync(cancel);
        // Null parameters end the whole loop, not just this pass, and nothing here starts it
        // again.
        if (!params) co_return;
        PlaySound(IsNormalEvolved() ? SoundKind::SubSkill_EvolvedLockonMissile_AppearScope
                                    : SoundKind::SubSkill_LockonMissile_AppearScope);
        auto* scope = LendAttackObject<AttackSkillLockonMissileTargetScope>(
            IsNormalEvolved() ? LockonLoaded::AttackSkillEvolvedLockonMissileTargetScope
                              : LockonLoaded::AttackSkillLockonMissileTargetScope,
            engine::Vector3::zero);
        if (scope) {
            scope->Setup(playerId, params, CreateSupply(playerId, *params, SkillProcesser()));
            CountHits(*scope);
            scope_ = engine::ObjectRef<AttackSkillLockonMissileTargetScope>(scope);
            // The cool time starts only once the scope is gone, so the gap between volleys is the
            // scope's life plus CoolTime: 90 and 60 in the same unit make at least 150.
            co_await AwaitDisappeared(scope->WaitForDisappearedTask());
        }
        // This stands outside the null check, so a failed loan also costs a full cool time instead
        // of being retried at once.
        co_await DelayFrameByActionDeltaTime(params->CoolTime(), cancel);
    }
}
