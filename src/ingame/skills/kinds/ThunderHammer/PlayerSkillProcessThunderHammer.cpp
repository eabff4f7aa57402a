/*
 * Drives the hammer attack as an endless cycle: wait for the start, lend the hammers, wait for a
 * strike, cool down. Start creates the parent object and launches two loops under one cancellation
 * token, one keeping the parent on the player and one running the cycles. A hammer reports back
 * through the callback given in SetupThunderHammer, which leads to GenerateShockwave. That method
 * raises the flag the cycle loop is waiting on, and for the evolved form it also starts the
 * delayed ice crash.
 */
#include "ingame/skills/kinds/ThunderHammer/PlayerSkillProcessThunderHammer.h"

#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/task/Waits.h"
#include "ingame/core/MathMisc.h"
#include "ingame/player/Player.h"
#include "ingame/skills/framework/AttackSkillCommonStational.h"
#include "ingame/skills/kinds/ThunderHammer/AttackSkillThunderHammer.h"

using Reader = SkillProcessTable::Reader;
using Loaded = IngameManagerDefs::LoadedObjects;

// The attack-object table also calls this, so both read a row the same way. A row without
// versatile parameters yields the zero defaults of ExtraParam.
PlayerSkillProcessThunderHammer::ExtraParam PlayerSkillProcessThunderHammer::CreateExtraParam(
    const Skill::LevelParams& levelParams) {
    ExtraParam param;
    const MasterDataParamReaders::ColonParamsParser* parser = levelParams.VersatileParams();
    if (!parser) return param;
    const auto at = [](VersatileIndex index) { return static_cast<int>(index); };
    param.HammerSpawnOffset = parser->RateOrZero(at(VersatileIndex::HammerSpawnOffset));
    param.ImpactOffset = parser->RateOrZero(at(VersatileIndex::ImpactOffset));
    param.HammerSlant = static_cast<float>(parser->IntOrZero(at(VersatileIndex::HammerSlant)));
    // The row holds seconds while the hammer counts 60 frames to the second, so a read value of
    // 0.5 becomes 30 frames. The swing time below is converted the same way.
    param.SwingDownStartDealy = parser->RateOrZero(at(VersatileIndex::SwingDownStartDealy)) * 60.0f;
    param.SwingDownFrame = parser->RateOrZero(at(VersatileIndex::SwingDownSec)) * 60.0f;
    param.ShakePower = parser->IntOrZero(at(VersatileIndex::ShakePower));
    return param;
}

// Describes the process to the table. The readers must match CreateExtraParam: RateFrames marks
// the two values that are multiplied by 60 there, Rate the plain rates and Int the whole numbers.
// The lambda takes auto because the indices come from three different enums.
SkillProcessTable::Entry PlayerSkillProcessThunderHammer::TableEntry() {
    const auto at = [](auto index) { return static_cast<int>(index); };
    return {"PlayerSkillProcessThunderHammer",
            {{SkillDefs::Kind::ThunderHammer, {{at(SubEffectIndex::Shockwave), "Shockwave"}}},
             {SkillDefs::Kind::EvolvedThunderHammer,
              {{at(SubEffectIndexEvolved::EvolvedSwingDown), "EvolvedSwingDown"},
               {at(SubEffectIndexEvolved::Crash), "Crash"}}}},
            &SkillProcessTable::New<PlayerSkillProcessThunderHammer>,
            {{at(VersatileIndex::HammerSpawnOffset), "HammerSpawnOffset", Reader::Rate},
             {at(VersatileIndex::ImpactOffset), "ImpactOffset", Reader::Rate},
             {at(VersatileIndex::HammerSlant), "HammerSlant", Reader::Int},
             {at(VersatileIndex::SwingDownStartDealy), "SwingDownStartDealy", Reader::RateFrames},
             {at(VersatileIndex::SwingDownSec), "SwingDownSec", Reader::RateFrames},
             {at(VersatileIndex::ShakePower), "ShakePower", Reader::Int}}};
}

void PlayerSkillProcessThunderHammer::Start() {
    PlayerSkillProcessBase::Start();
    hammerParentObject =
        engine::ObjectRef<engine::GameObject>(engine::GameObject::Create("ThunderHammerParentObject"));
    // Placed once before the loops start, so the first hammer is measured from the player and not
    // from where the new object was created.
    PlaceHammerParent();
    const engine::CancellationToken cancel = CancelByDestroySelfOrPlayer();
    UpdateHammerParentLoopAsync(cancel).Forget();
    ThunderHummerLoopAsync(cancel).Forget();
}

void PlayerSkillProcessThunderHammer::OnDestroy() {
    PlayerSkillProcessBase::OnDestroy();
    engine::GameObject* parent = hammerParentObject.Get();
    if (!parent) return;
    std::vector<AttackSkillThunderHammer*> swinging;
    // The hammers are gathered first and ended afterwards, because a hammer that disappears may
    // leave the parent and shift the child indices during the walk.
    for (int i = 0; i < parent->transform()->childCount(); ++i)
        if (auto* hammer =
                parent->transform()->GetChild(i)->gameObject()->GetComponent<AttackSkillThunderHammer>())
            swinging.push_back(hammer);
    for (AttackSkillThunderHammer* hammer : swinging) {
        // Cleared before Disappear, since this callback would otherwise answer with a shockwave
        // from a process that is being destroyed.
        hammer->onDisappeared = nullptr;
        hammer->Disappear();
    }
    // Destroyed only after the hammers have been ended, because destroying a parent takes its
    // remaining children with it.
    engine::Destroy(parent);
    hammerParentObject = {};
}

void PlayerSkillProcessThunderHammer::PlaceHammerParent() {
    engine::GameObject* parent = hammerParentObject.Get();
    const Player* player = MyPlayer();
    if (!parent || !player) return;
    parent->transform()->SetPosition(player->GetCenterPosition());
    // The turn of -90 makes the parent's local up axis point along the movement: a last move angle
    // of 90 gives no rotation.
    parent->transform()->SetEulerAngles(engine::Vector3(0.0f, 0.0f, player->GetLastMoveAngle() - 90.0f));
}

engine::Task<void> PlayerSkillProcessThunderHammer::UpdateHammerParentLoopAsync(
    engine::CancellationToken cancel) {
    // Both are looked up again on each pass, so the loop also ends by itself once the parent or
    // the player is gone.
    while (hammerParentObject.Get() && MyPlayer()) {
        PlaceHammerParent();
        co_await engine::Yield(engine::PlayerLoopTiming::Update, cancel);
    }
}

void PlayerSkillProcessThunderHammer::SetupThunderHammer(bool isLeft, const ExtraParam& extraParam) {
    engine::GameObject* parent = hammerParentObject.Get();
    const Player* player = MyPlayer();
    if (!parent || !player) return;
    // The impact point does not depend on the side, so left and right hammers come down on the
    // same spot; only their arms start apart.
    const engine::Vector3 position =
        parent->transform()->position() +
        MathMisc::AngleToDirection(player->GetLastMoveAngle()) * extraParam.ImpactOffset;
    const Loaded kind =
        IsNormalEvolved() ? Loaded::AttackSkillEvolvedThunderHammer : Loaded::AttackSkillThunderHammer;
    auto* hammer = LendAttackObject<AttackSkillThunderHammer>(kind, position);
    if (!hammer) return;
    // The world position is kept while parenting and then set again explicitly. The identity
    // rotation has to follow the parenting, because it is relative to the parent and gives the
    // hammer the parent's turn.
    hammer->transform()->SetParent(parent->transform(), true);
    hammer->transform()->SetPosition(position);
    hammer->transform()->SetLocalRotation(engine::Quaternion::identity);
    // The callback looks the process up when the hammer strikes, so a strike that comes after the
    // process is gone does nothing.
    engine::ObjectRef<PlayerSkillProcessThunderHammer> self(this);
    hammer->Setup(isLeft, extraParam.HammerSpawnOffset, extraParam.ImpactOffset,
                  isLeft ? extraParam.HammerSlant : -extraParam.HammerSlant, extraParam.SwingDownStartDealy,
                  extraParam.SwingDownFrame, static_cast<PlayerCamera::ShakePower>(extraParam.ShakePower),
                  playerId, levelParams, AttackPower(), ShieldDamageRate(), 0.0f, false,
                  [self](AttackSkillObject& struck) {
                      if (PlayerSkillProcessThunderHammer* process = self.Get())
                          process->GenerateShockwave(struck);
                  });
    CountHits(*hammer);
}

void PlayerSkillProcessThunderHammer::GenerateShockwave(AttackSkillObject& attackSkillObject) {
    // Flag and count are updated before the early return, so the cycle loop is released even when
    // the area is cleared and no shockwave follows.
    isAlreadyGenerateShockwave = true;
    ++shockwaveGenerateCount;
    if (IsAreaCleared() || !levelParams) return;
    const engine::Vector3 position = attackSkillObject.transform()->position();
    const bool evolved = IsNormalEvolved();
    // Slot 0 serves both forms: the evolved table entry calls it EvolvedSwingDown, but the index
    // is the same. Without that row no shockwave is lent, yet the sound and the ice crash still go
    // ahead.
    const Skill::LevelParams* shockwaveRow =
        SubEffect(*levelParams, static_cast<int>(SubEffectIndex::Shockwave));
    auto* shockwave = shockwaveRow ? LendAttackObject<AttackSkillCommonStational>(
                                         evolved ? Loaded::AttackSkillEvolvedThunderHammerShockwave
                                                 : Loaded::AttackSkillThunderHammerShockwave,
                                         position)
                                   : nullptr;
    if (shockwave) {
        shockwave->Setup(playerId, shockwaveRow, AttackPower(), ShieldDamageRate(), 0.0f, false, true, false,
                         true, nullptr, nullptr, false);
        CountHits(*shockwave);
    }
    // With two hammers in a cycle, the first raises the count to 1 and is heard, and the second
    // raises it to 2 and stays silent.
    if (shockwaveGenerateCount == 1)
        PlaySound(evolved ? SoundKind::SubSkill_EvolvedThunderHammer_Explosion
                          : SoundKind::SubSkill_ThunderHammer_Shockwave);
    // The position is handed over by value, because the hammer is already disappearing and cannot
    // be asked for it after the delay.
    if (evolved)
        DelayGenerateIceCrashAsync(IceCrashStartDelaySec * 60.0f, position, CancelByDestroySelfOrPlayer())
            .Forget();
}

engine::Task<void> PlayerSkillProcessThunderHammer::DelayGenerateIceCrashAsync(
    float delayFrame, engine::Vector3 impactPosition, engine::CancellationToken cancel) {
    co_await DelayFrameByActionDeltaTime(delayFrame, cancel);
    // The row and the area state are read after the wait, not before it, so a change during the
    // delay is respected.
    const Skill::LevelParams* crashRow =
        levelParams ? SubEffect(*levelParams, static_cast<int>(SubEffectIndexEvolved::Crash)) : nullptr;
    if (!crashRow || IsAreaCleared()) co_return;
    auto* crash = LendAttackObject<AttackSkillEvolvedThunderHammerCrash>(
        Loaded::AttackSkillEvolvedThunderHammerCrash, impactPosition);
    if (!crash) co_return;
    crash->Setup(playerId, crashRow, AttackPower(), ShieldDamageRate(), 0.0f, false);
    CountHits(*crash);
}

engine::Task<void> PlayerSkillProcessThunderHammer::ThunderHummerLoopAsync(engine::CancellationToken cancel) {
    for (;;) {
        // Lowered before the new cycle lends its hammers, or the wait below would pass at once on
        // the previous cycle's strike.
        isAlreadyGenerateShockwave = false;
        const Skill::LevelParams* params = co_await BeginCycleAsync(cancel);
        // A null row ends the loop for good.
        if (!params) co_return;
        // Reset only once the cycle really begins, so ShockwaveGenerateCount still reports the
        // previous cycle during the wait above.
        shockwaveGenerateCount = 0;
        const bool evolved = IsNormalEvolved();
        PlaySound(evolved ? SoundKind::SubSkill_EvolvedThunderHammer_Appear
                          : SoundKind::SubSkill_ThunderHammer_Appear);
        // Index 1 alone is the left hammer: a SkillNum of 3 gives right, left, right.
        for (int i = 0; i < params->SkillNum(); ++i)
            SetupThunderHammer(i == 1, CreateExtraParam(*params));
        PlaySound(evolved ? SoundKind::SubSkill_EvolvedThunderHammer_Spark
                          : SoundKind::SubSkill_ThunderHammer_Spark);
        // The flag is raised by a hammer's disappearance, one fixed step after its swing reaches
        // the origin. The first one is enough, so CoolTime can already be running while another
        // hammer is still swinging.
        co_await engine::WaitUntil([this] { return isAlreadyGenerateShockwave; },
                                   engine::PlayerLoopTiming::Update, cancel);
        co_await DelayFrameByActionDeltaTime(params->CoolTime(), cancel);
    }
}
