#pragma once
// A player debug hook for tests: answers what the test sets (invincible, a base attack power
// override) and records what the battle hands it (DeathProof calls, the per-step deltas, the
// level-ups' player ids). A DeathProof action, when set, runs after the count.
#include <functional>
#include <memory>
#include <vector>

#include "ingame/player/Player.h"
#include "ingame/player/debug/IPlayerDebugable.h"

namespace playertest {

class RecordingPlayerDebugHook final : public IPlayerDebugable {
  public:
    // Installs a new hook on the player, which owns it; the hook lives as long as it is installed.
    static RecordingPlayerDebugHook& InstallOn(Player& player) {
        auto hook = std::make_unique<RecordingPlayerDebugHook>();
        RecordingPlayerDebugHook& installed = *hook;
        player.SetPlayerDebugable(std::move(hook));
        return installed;
    }

    bool IsInvincible() const override { return invincible; }
    void DeathProof() override {
        ++deathProofCalls;
        if (onDeathProof) onDeathProof();
    }
    bool IsEnableBaseAttackPowerOverride() const override { return overrideEnabled; }
    float GetBaseAttackPowerOverride() const override { return overridePower; }
    void DPSCheckProgress(float deltaTime) override { dpsDeltas.push_back(deltaTime); }
    void OnUpdateSkillLevel(int playerId) override { skillLevelPlayerIds.push_back(playerId); }

    bool invincible = false;
    bool overrideEnabled = false;
    float overridePower = 0.0f;
    std::function<void()> onDeathProof;
    int deathProofCalls = 0;
    std::vector<float> dpsDeltas;
    std::vector<int> skillLevelPlayerIds;
};

}  // namespace playertest
