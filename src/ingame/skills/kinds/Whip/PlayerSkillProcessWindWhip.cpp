/*
 * Runs the wind whip's volleys, each step lending a pair of opposite swings. GenerateSwing gives
 * every swing a callback that leads back to GenerateFinish, so the blast is timed by the swing's
 * sequence and not by the loop. The loop collects the disappearance tasks of the lent swings and
 * awaits them before cooling down. Explosion sounds run detached on their own delay.
 */
#include "ingame/skills/kinds/Whip/PlayerSkillProcessWindWhip.h"

#include <optional>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "ingame/player/Player.h"
#include "ingame/skills/framework/AttackSkillCommonStational.h"

SkillProcessTable::Entry PlayerSkillProcessWindWhip::TableEntry() {
    return {"PlayerSkillProcessWindWhip",
            {{SkillDefs::Kind::WindWhip, {{static_cast<int>(SubEffectIndex::Finish), "Finish"}}}},
            &SkillProcessTable::New<PlayerSkillProcessWindWhip>,
            {}};
}

void PlayerSkillProcessWindWhip::Start() {
    PlayerSkillProcessBase::Start();
    GenerateLoopAsync(CancelByDestroySelfOrPlayer()).Forget();
}

void PlayerSkillProcessWindWhip::GenerateFinish(engine::Vector3 position) {
    // The blast takes its values from the sub-effect row, not from the swing's own row. Without
    // that row no blast is lent.
    const Skill::LevelParams* finish =
        levelParams ? SubEffect(*levelParams, static_cast<int>(SubEffectIndex::Finish)) : nullptr;
    if (!finish || IsAreaCleared()) return;
    auto* blast = LendAttackObject<AttackSkillCommonStational>(
        IngameManagerDefs::LoadedObjects::AttackSkillWindWhipFinish, position);
    if (!blast) return;
    blast->Setup(playerId, finish, AttackPower(), ShieldDamageRate(), 0.0f, false, false, false, true,
                 nullptr, nullptr, false);
    CountHits(*blast);
}

std::optional<engine::Task<void>> PlayerSkillProcessWindWhip::GenerateSwing(
    AttackSkillWindWhip::Direction direction, engine::CancellationToken cancel) {
    const Player* player = MyPlayer();
    if (!player) return std::nullopt;
    auto* swing = LendAttackObject<AttackSkillWindWhip>(IngameManagerDefs::LoadedObjects::AttackSkillWindWhip,
                                                        player->GetCenterPosition());
    if (!swing) return std::nullopt;
    // The swing may outlive this process, so the callback checks the reference before it lends a
    // blast.
    engine::ObjectRef<PlayerSkillProcessWindWhip> self(this);
    swing->Setup(playerId, AttackPower(), ShieldDamageRate(), levelParams, direction,
                 [self](engine::Transform& endPoint) {
                     if (PlayerSkillProcessWindWhip* process = self.Get())
                         process->GenerateFinish(endPoint.position());
                 });
    CountHits(*swing);
    // Must follow Setup, which replaces the completion source this task comes from.
    return swing->WaitForDisappearedTask(std::move(cancel));
}

engine::Task<void> PlayerSkillProcessWindWhip::GenerateLoopAsync(engine::CancellationToken cancel) {
    for (;;) {
        UpdateSkillLevelParams();
        // The row and count read here serve the whole cycle, however long the waits below take.
        const Skill::LevelParams* params = levelParams;
        if (!params) co_return;
        const int count = params->SkillNum();
        disappearances_.clear();
        co_await WaitUntilPossibleSkillAttackAsync(cancel);
        PlaySound(SoundKind::SubSkill_EvolvedWip_Shoot);
        for (int i = 0; i < count; ++i) {
            // Asked again at every step because an attack may have become impossible during
            // RepeatTime; the wait above only holds back the sound.
            co_await WaitUntilPossibleSkillAttackAsync(cancel);
            for (AttackSkillWindWhip::Direction direction :
                 {AttackSkillWindWhip::Direction::Right, AttackSkillWindWhip::Direction::Left})
                if (std::optional<engine::Task<void>> gone = GenerateSwing(direction, cancel))
                    disappearances_.push_back(std::move(*gone));
            if (const Player* player = MyPlayer(); player && player->IsCurrentPlayer())
                PlayExplosionSoundAsync(cancel).Forget();
            // Does not wait for the swings or the explosion sound. With RepeatTime 30 and no other
            // waiting, the second step starts at frame 30, and the two explosions sound at 60 and
            // 90.
            co_await DelayFrameByActionDeltaTime(params->RepeatTime(), cancel);
        }
        // Every swing of the volley gone (each awaited in turn).
        for (engine::Task<void>& gone : disappearances_)
            co_await gone;
        disappearances_.clear();
        // Counted from the last disappearance. Since the swings run at the same time, awaiting
        // them in turn takes as long as the longest one, not their sum.
        co_await DelayFrameByActionDeltaTime(params->CoolTime(), cancel);
    }
}

engine::Task<void> PlayerSkillProcessWindWhip::PlayExplosionSoundAsync(engine::CancellationToken cancel) {
    co_await DelayFrameByActionDeltaTime(ExplosionSoundDelayFrame, cancel);
    // The owner is looked up again, as it may have gone during the delay.
    if (const Player* player = MyPlayer(); player && player->IsCurrentPlayer())
        PlaySound(SoundKind::SubSkill_EvolvedWip_Explosion);
}
