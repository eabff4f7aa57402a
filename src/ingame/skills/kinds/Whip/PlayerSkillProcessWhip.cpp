/*
 * Runs the endless volley loop of the whip and lends its lashes one by one. Start launches the
 * loop detached; each pass of it calls GenerateWhip with the lash's index. The direction chosen at
 * the first lash is kept in a member, which every lash of that volley receives at setup.
 */
#include "ingame/skills/kinds/Whip/PlayerSkillProcessWhip.h"

#include "engine/object/GameObject.h"
#include "ingame/player/Player.h"

SkillProcessTable::Entry PlayerSkillProcessWhip::TableEntry() {
    return {"PlayerSkillProcessWhip",
            {{SkillDefs::Kind::Whip, {}}},
            &SkillProcessTable::New<PlayerSkillProcessWhip>,
            {}};
}

void PlayerSkillProcessWhip::Start() {
    PlayerSkillProcessBase::Start();
    AttackLoopAsync(CancelByDestroySelfOrPlayer()).Forget();
}

void PlayerSkillProcessWhip::GenerateWhip(int count) {
    const Player* player = MyPlayer();
    if (!player) return;
    auto* lash = LendAttackObject<AttackSkillWhip>(IngameManagerDefs::LoadedObjects::AttackSkillWhip,
                                                   player->GetCenterPosition());
    if (!lash) return;
    // The index decides side and height: with base direction Right, lashes 0 to 3 strike right,
    // left, right, left.
    lash->Setup(playerId, AttackPower(), ShieldDamageRate(), levelParams, count, whipBaseDirection);
    CountHits(*lash);
}

engine::Task<void> PlayerSkillProcessWhip::AttackLoopAsync(engine::CancellationToken cancel) {
    for (;;) {
        const Skill::LevelParams* params = co_await BeginCycleAsync(cancel);
        if (!params) co_return;
        const int count = params->SkillNum();
        for (int i = 0; i < count; ++i) {
            if (i == 0) {
                const Player* player = MyPlayer();
                whipBaseDirection =
                    player && player->GetHorizontalDirection() == Player::HorizontalDirection::Right
                        ? AttackSkillWhip::Direction::Right
                        : AttackSkillWhip::Direction::Left;
                PlaySound(SoundKind::SubSkill_Wip_Shoot);
            }
            GenerateWhip(i);
            // A lash that could not be lent still takes its step. With SkillNum 4 and RepeatTime
            // 6, lashes fall at frames 0, 6, 12 and 18, and CoolTime starts at 24.
            co_await DelayFrameByActionDeltaTime(params->RepeatTime(), cancel);
        }
        co_await DelayFrameByActionDeltaTime(params->CoolTime(), cancel);
    }
}
