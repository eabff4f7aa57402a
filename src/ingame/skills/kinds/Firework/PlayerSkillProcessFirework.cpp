/*
 * Runs the firework skill as an endless loop: each cycle sets fireworks at the owner's centre and
 * puts a weak reference to each in lifeQueue, oldest first. That queue is the shared state. The
 * loop adds to it and trims it, while the callback handed to each firework's Setup takes the
 * firework out when it disappears. TableEntry supplies the names and positions by which the
 * skill's values and sub-effects are read, so they must agree with the enums used here.
 */
#include "ingame/skills/kinds/Firework/PlayerSkillProcessFirework.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "ingame/player/Player.h"
#include "ingame/skills/kinds/Firework/AttackSkillFirework.h"

using Loaded = IngameManagerDefs::LoadedObjects;

SkillProcessTable::Entry PlayerSkillProcessFirework::TableEntry() {
    using Reader = SkillProcessTable::Reader;
    using Sub = SkillProcessTable::SubEffectPosition;
    const auto at = [](auto index) { return static_cast<int>(index); };
    const SkillProcessTable::VersatilePosition launch = {at(VersatileIndex::LaunchTime), "LaunchTime",
                                                         Reader::Int};
    // Positions are looked up per skill kind, so Bomb and FireLarge can both stand at 1.
    // LaunchTime is read for the evolved Bullet, FireLarge and FireMiddle, but not for FireSmall.
    return {"PlayerSkillProcessFirework",
            {{SkillDefs::Kind::Firework,
              {Sub{at(SubEffectIndex::Bullet), "Bullet"}, Sub{at(SubEffectIndex::Bomb), "Bomb"}}},
             {SkillDefs::Kind::EvolvedFirework,
              {Sub{at(SubEffectIndex::Bullet), "Bullet", {launch}},
               Sub{at(SubEffectIndex::FireLarge), "FireLarge", {launch}},
               Sub{at(SubEffectIndex::FireMiddle), "FireMiddle", {launch}},
               Sub{at(SubEffectIndex::FireSmall), "FireSmall"}}}},
            &SkillProcessTable::New<PlayerSkillProcessFirework>,
            {{at(VersatileIndex::MaxSkillNum), "MaxSkillNum", Reader::Int}}};
}

float PlayerSkillProcessFirework::LaunchFrames(const Skill::LevelParams& params) {
    const auto* versatile = params.VersatileParams();
    const int stored = versatile ? versatile->IntOrZero(static_cast<int>(VersatileIndex::LaunchTime)) : 0;
    // The stored integer is in ten-thousandths of a second, at 60 frames a second: 5000 gives 0.5
    // s, so 30 frames. Missing parameters give 0.
    return static_cast<float>(stored) / 10000.0f * 60.0f;
}

void PlayerSkillProcessFirework::Start() {
    PlayerSkillProcessBase::Start();
    GenerateFireworkLoopAsync(CancelByDestroySelfOrPlayer()).Forget();
}

// A firework outliving the process leaves nothing behind.
AttackSkillObject::OnDisappeared PlayerSkillProcessFirework::LeaveQueue() {
    // The callback holds a reference rather than `this`, because a firework can disappear after
    // the process has gone.
    engine::ObjectRef<PlayerSkillProcessFirework> self(this);
    return [self](AttackSkillObject& firework) {
        if (PlayerSkillProcessFirework* process = self.Get())
            std::erase_if(process->lifeQueue, [&firework](const engine::ObjectRef<AttackSkillObject>& ref) {
                return ref.Get() == &firework || !ref.Get();
            });
    };
}

engine::Task<void> PlayerSkillProcessFirework::GenerateFireworkLoopAsync(engine::CancellationToken cancel) {
    for (;;) {
        const Skill::LevelParams* params = co_await BeginCycleAsync(cancel);
        if (!params) co_return;
        const auto* versatile = params->VersatileParams();
        const int maxNum =
            versatile ? versatile->IntOrZero(static_cast<int>(VersatileIndex::MaxSkillNum)) : 0;
        const int skillNum = params->SkillNum();
        for (int i = 0; i < skillNum; ++i) {
            if (const Player* player = MyPlayer()) {
                const engine::Vector3 center = player->GetCenterPosition();
                AttackSkillObject* set = nullptr;
                if (IsNormalEvolved()) {
                    if (auto* firework = LendAttackObject<AttackSkillEvolvedFirework>(
                            Loaded::AttackSkillEvolvedFirework, center)) {
                        firework->Setup(playerId, levelParams, AttackPower(), ShieldDamageRate(),
                                        LeaveQueue());
                        set = firework;
                    }
                } else if (auto* firework =
                               LendAttackObject<AttackSkillFirework>(Loaded::AttackSkillFirework, center)) {
                    firework->Setup(playerId, levelParams, AttackPower(), ShieldDamageRate(), LeaveQueue());
                    set = firework;
                }
                if (set) {
                    CountHits(*set);
                    lifeQueue.emplace_back(set);
                    // With a maximum of 3, the fourth firework makes the size 4 and pushes out the
                    // first. With a maximum of 0, the new firework itself is pushed out at once.
                    if (static_cast<int>(lifeQueue.size()) > maxNum) {
                        AttackSkillObject* oldest = lifeQueue.front().Get();
                        // The entry leaves the queue before Disappear, since the firework's
                        // callback erases from this same vector.
                        lifeQueue.erase(lifeQueue.begin());
                        if (oldest && !oldest->IsReleased()) oldest->Disappear();
                    }
                }
            }
            // This wait also follows the last firework, so three of them take three RepeatTimes
            // before CoolTime starts.
            co_await DelayFrameByActionDeltaTime(params->RepeatTime(), cancel);
        }
        co_await DelayFrameByActionDeltaTime(params->CoolTime(), cancel);
    }
}
