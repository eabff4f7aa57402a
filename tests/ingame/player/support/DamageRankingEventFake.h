#pragma once
// The damage-ranking event's battle manager (its subsystem is not built) as the players, their
// skills and the enemies read it: one target enemy, one rate for every skill, the totals it is
// given, and its two events for a test to raise.
#include <tuple>
#include <vector>

#include "engine/task/Subject.h"
#include "ingame/player/IInGameEventDamageRankingManager.h"

namespace playertest {

struct DamageRankingEventFake final : IInGameEventDamageRankingManager {
    engine::Subject<ChangedPlayer>& OnChangedPlayer() override { return changed; }
    void AddDamage(int playerId, SkillDefs::Kind kind, int damage) override {
        added.emplace_back(playerId, kind, damage);
    }
    float AttackSkillDamageRate(int, SkillDefs::Kind) const override { return rate; }
    bool IsTargetEnemy(const IInGameBuffEnemy& enemy) const override { return &enemy == target; }
    engine::Subject<IInGameBuffEnemy*>& OnChangeBossEnemy() override { return bossChanged; }

    engine::Subject<ChangedPlayer> changed;
    engine::Subject<IInGameBuffEnemy*> bossChanged;
    float rate = 1.0f;
    const IInGameBuffEnemy* target = nullptr;
    std::vector<std::tuple<int, SkillDefs::Kind, int>> added;
};

}  // namespace playertest
