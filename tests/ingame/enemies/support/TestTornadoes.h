#pragma once
// Stands in for the tap items' tornado registry.
#include <cstdint>
#include <map>

#include "engine/math/Vector3.h"
#include "ingame/enemies/core/IEnemyTatsumakiRegistry.h"

namespace enemytest {

// The tornadoes the tap items would register, by id: each stands where it is put, pulls with its
// power and ends when told.
class TestTornadoes final : public IEnemyTatsumakiRegistry {
  public:
    class Tornado final : public IEnemyTatsumakiInfo {
      public:
        engine::Vector3 Position() const override { return position; }
        bool IsFinished() const override { return finished; }
        float GetInhalePower(const EnemyObject&) const override { return power; }
        float Radius() const override { return radius; }
        float BlowUpStartTime() const override { return blowUpStartTime; }
        int ZakoEnemyInhaleLimitCount() const override { return limit; }
        std::uint8_t AttackUID() const override { return 9; }
        int FixedDamage() const override { return 0; }
        const Skill::LevelParams* RepeatDamageLevelParams() const override { return nullptr; }
        const Skill::LevelParams* LandedDamageLevelParams() const override { return nullptr; }

        engine::Vector3 position;
        bool finished = false;
        float power = 0.05f;
        float radius = 1.0f;
        float blowUpStartTime = 60.0f;
        int limit = 10;
    };

    const IEnemyTatsumakiInfo* GetTatsumakiInfo(int tatsumakiId) const override {
        const auto found = tornadoes.find(tatsumakiId);
        return found == tornadoes.end() ? nullptr : &found->second;
    }
    std::map<int, Tornado> tornadoes;
};

}  // namespace enemytest
