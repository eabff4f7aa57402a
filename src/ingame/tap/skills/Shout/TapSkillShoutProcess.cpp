/*
 * Plays a cast as one coroutine that lends, sets up and awaits shockwaves in turn. StartProcess
 * makes the list of taunted enemies and starts AttackAsync without waiting for it. The coroutine
 * works out the taunt time and the offset once, and the waves share them and the list. Whether the
 * loop ends by its count or by a failed lend, control reaches Disappear.
 */
#include "ingame/tap/skills/Shout/TapSkillShoutProcess.h"

#include <cmath>

#include "engine/templates/ComponentRegistry.h"
#include "ingame/core/MathMisc.h"
#include "ingame/player/Player.h"
#include "ingame/player/buffs/PlayerBuffParams.h"
#include "ingame/skills/framework/AttackSkillComponentFields.h"
#include "ingame/tap/skills/Shout/TapSkillShoutShockwave.h"

namespace {

using Loaded = IngameManagerDefs::LoadedObjects;

}  // namespace

TapSkillShoutProcess::ExtraParam TapSkillShoutProcess::CreateExtraParam(
    const Skill::LevelParams& levelParams) {
    ExtraParam extra;
    // A row without versatile values leaves both fields at 0: the waves start on the centre and
    // only the caster's buff gives taunt time.
    if (const auto* versatile = levelParams.VersatileParams()) {
        extra.ShockwaveOffset = versatile->RateOrZero(static_cast<int>(VersatileIndex::ShockwaveOffset));
        // The row gives seconds and the game counts 60 frames to each, so 1.5 becomes 90.
        extra.ForceHateEffectFrame =
            versatile->RateOrZero(static_cast<int>(VersatileIndex::ForceHateEffectTime)) * 60.0f;
    }
    return extra;
}

TapSkillTable::Entry TapSkillShoutProcess::TableEntry() {
    using Reader = TapSkillTable::Reader;
    return {"TapSkillShoutProcess",
            SkillDefs::Kind::TapSkillShout,
            &TapSkillTable::New<TapSkillShoutProcess>,
            Loaded::TapSkillShoutSign,
            TapSkillTable::SetupForm::Base,
            TapSkillTable::RecordForm::CentreAndAngle,
            {{static_cast<int>(VersatileIndex::ShockwaveOffset), "ShockwaveOffset", Reader::Rate},
             {static_cast<int>(VersatileIndex::ForceHateEffectTime), "ForceHateEffectTime", Reader::Rate}},
            {{"TapSkillShoutShockwave",
              {"TapSkillAttackObject", "AttackSkillCommonBase", "AttackSkillObject", "ActionObject"},
              {{Loaded::TapSkillShoutShockwave, SkillDefs::Kind::TapSkillShout}},
              [](engine::ComponentRegistry& registry) {
                  registry.Register<TapSkillShoutShockwave>(
                      "TapSkillShoutShockwave",
                      AttackSkillCommonBaseFields<TapSkillShoutShockwave>()
                          .Field("colliderGenerator", &TapSkillShoutShockwave::colliderGenerator)
                          .Field("animationParticles", &TapSkillShoutShockwave::animationParticles));
              },
              [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
                 const Skill::LevelParams& params) {
                  static_cast<TapSkillShoutShockwave&>(object).Setup(
                      playerId, &params, attackPower, shieldDamageRate, 0, 0.0f,
                      TapSkillAttackObject::ServerTimeStamp(), 0.0f, std::make_shared<HatedEnemies>(), false);
              },
              {},
              {}}}};
}

void TapSkillShoutProcess::StartProcess() {
    // A new list for each cast, so enemies taunted by an earlier cast can be taunted again.
    hatedEnemies = std::make_shared<HatedEnemies>();
    AttackAsync().Forget();
}

engine::Task<void> TapSkillShoutProcess::AttackAsync() {
    const engine::CancellationToken cancel = CancelByDestroySelfOrPlayer();
    const Player* caster = MyPlayer();
    if (!levelParams || !caster) {
        Disappear();
        co_return;
    }
    const ExtraParam extra = CreateExtraParam(*levelParams);
    const PlayerBuffParams* buffs = caster->GetBuffParams();
    // A buff value of 2 seconds and a row value of 90 frames give 2 * 60 + 90 = 210 frames.
    const float hateFrames =
        static_cast<float>(buffs ? buffs->CalculatedTapSkillHateTimeSecondValue() : 0) * 60.0f +
        extra.ForceHateEffectFrame;
    // Fixed before the first wave, so the later waves keep the same direction and distance from
    // the caster.
    const engine::Vector3 offset = MathMisc::AngleToDirection(angle) * extra.ShockwaveOffset;
    PlaySound(SoundKind::TapSkill_Shout);
    for (int i = 0; i < levelParams->SkillNum(); ++i) {
        TapSkillShoutShockwave* shockwave = LendAttackObject<TapSkillShoutShockwave>(
            Loaded::TapSkillShoutShockwave, transform()->position() + offset);
        if (!shockwave) break;
        // Each wave is stamped with its own start; with the cast's stamp, the time spent on
        // earlier waves would count as lateness.
        shockwave->Setup(playerId, levelParams, playerAttackPower, playerShieldDamageRate, fixedDamageValue,
                         angle, TapSkillAttackObject::ServerTimeStamp(), hateFrames, hatedEnemies,
                         std::fabs(angle) > 90.0f);
        shockwave->positionTrackable = std::make_shared<PlayerPositionTrackable>(offset);
        CountHits(*shockwave);
        // Setup has to come before this, because it creates the completion source being awaited;
        // without one the wait returns at once and the waves would overlap.
        co_await shockwave->WaitForDisappearedTask();
        // The pause follows the last wave too, so 3 waves with a RepeatTime of 10 add 30 frames to
        // the cast, not 20.
        co_await DelayFrameByActionDeltaTime(levelParams->RepeatTime(), cancel);
    }
    Disappear();
}
