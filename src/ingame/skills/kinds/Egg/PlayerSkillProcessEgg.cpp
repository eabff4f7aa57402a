/*
 * Runs the repeated throwing of eggs for one player as a coroutine that Start launches and the
 * cancellation token ends. A pass of the loop gets its level row from BeginCycleAsync, picks the
 * object kind with GetEggAssetId, lends and sets up the eggs, and then waits. TableEntry tells the
 * skill table which kinds this process serves and which sub-effects and versatile values their
 * rows hold.
 */
#include "ingame/skills/kinds/Egg/PlayerSkillProcessEgg.h"

#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "ingame/core/MathMisc.h"
#include "ingame/player/Player.h"
#include "ingame/skills/framework/PlayerSkillProcesser.h"
#include "ingame/skills/kinds/Egg/AttackSkillEgg.h"

using Loaded = IngameManagerDefs::LoadedObjects;

SkillProcessTable::Entry PlayerSkillProcessEgg::TableEntry() {
    using Reader = SkillProcessTable::Reader;
    const SkillProcessTable::SubEffectPosition breath = {static_cast<int>(SubEffectIndex::DragonBress),
                                                         "DragonBress"};
    const SkillProcessTable::VersatilePosition rolling = {static_cast<int>(EvolvedVersatileIndex::RollingSec),
                                                          "RollingSec", Reader::Rate};
    // The evolved kinds share one layout. Versatile index 0 is the integer Pattern for a normal
    // egg but the rate RollingSec for an evolved one, so the kind decides how that slot is read.
    return {
        "PlayerSkillProcessEgg",
        {{SkillDefs::Kind::Egg, {}, {{static_cast<int>(VersatileIndex::Pattern), "Pattern", Reader::Int}}},
         {SkillDefs::Kind::EvolvedEgg, {breath}, {rolling}},
         {SkillDefs::Kind::AssistEvolvedEgg, {breath}, {rolling}}},
        &SkillProcessTable::New<PlayerSkillProcessEgg>,
        {}};
}

void PlayerSkillProcessEgg::Start() {
    PlayerSkillProcessBase::Start();
    // The base Start runs first, and the token ties the loop to both this component and its
    // player, so it does not outlive either.
    GenerateLoopAsync(CancelByDestroySelfOrPlayer()).Forget();
}

IngameManagerDefs::LoadedObjects PlayerSkillProcessEgg::GetEggAssetId(
    const Skill::LevelParams& params) const {
    // The evolved forms must be settled before Pattern is read: in their rows versatile index 0
    // holds RollingSec, which would be mistaken for a size.
    if (IsAssistEvolved()) return Loaded::AttackAssistSkillEvolvedEgg;
    if (IsNormalEvolved()) return Loaded::AttackSkillEvolvedEgg;
    const auto* versatile = params.VersatileParams();
    // A row without versatile params counts as Pattern 0 and so takes the default branch, while
    // Pattern 2 gives the middle egg.
    switch (versatile ? versatile->IntOrZero(static_cast<int>(VersatileIndex::Pattern)) : 0) {
        case 1:
            return Loaded::AttackSkillEggSmall;
        case 2:
            return Loaded::AttackSkillEggMiddle;
        case 3:
            return Loaded::AttackSkillEggLarge;
        default:
            return Loaded::AttackSkillEvolvedEgg;
    }
}

engine::Task<void> PlayerSkillProcessEgg::GenerateLoopAsync(engine::CancellationToken cancel) {
    for (;;) {
        const Skill::LevelParams* params = co_await BeginCycleAsync(cancel);
        // A null row ends the coroutine for good, as nothing here starts it again.
        if (!params) co_return;
        PlaySound(IsNormalEvolved()   ? SoundKind::SubSkill_EvolvedEgg_Appear
                  : IsAssistEvolved() ? SoundKind::SubSkill_AssistEvolved_AppearEgg
                                      : SoundKind::SubSkill_Egg_Appear);
        const int count = params->SkillNum();
        const Loaded kind = GetEggAssetId(*params);
        for (int i = 0; i < count; ++i) {
            // The player is looked up again for each egg. If it is gone, the remaining eggs are
            // dropped but the waits below still run.
            const Player* player = MyPlayer();
            if (!player) break;
            // The same angle places the egg and is passed to Setup, so it starts on the side it is
            // thrown towards.
            const float angle = engine::Random::Range(0.0f, 360.0f);
            const engine::Vector3 start = player->GetCenterPosition() +
                                          MathMisc::AngleToDirection(angle) * params->ForwardPositionOffset();
            if (auto* egg = LendAttackObject<AttackSkillEgg>(kind, start)) {
                egg->Setup(playerId, SkillProcesser(), levelParams, AttackPower(), ShieldDamageRate(), angle,
                           false, nullptr);
                CountHits(*egg);
            }
        }
        // The waits add up: a LifeTime of 120 and a CoolTime of 60 put 180 frames between a throw
        // and the next call of BeginCycleAsync.
        co_await DelayFrameByActionDeltaTime(params->LifeTime(), cancel);
        co_await DelayFrameByActionDeltaTime(params->CoolTime(), cancel);
    }
}
