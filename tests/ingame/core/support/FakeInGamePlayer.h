#pragma once
// Stand-ins for the player library's contracts: a player component whose flags a test sets, a
// player manager that files them by id in its holder slot, and skill level parameters over a
// skill row of a given type (or none).
#include <map>
#include <memory>
#include <optional>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectRef.h"
#include "ingame/core/IInGamePlayer.h"
#include "ingame/core/IInGamePlayerRegistry.h"
#include "ingame/core/ISkillLevelParams.h"
#include "masterdata/tables/SkillTables.h"

namespace ingametest {

class FakeInGamePlayer : public engine::Behaviour, public IInGamePlayer {
  public:
    bool isCurrentPlayer = false;
    bool isUserControl = true;
    bool isDead = false;
    bool IsCurrentPlayer() const override { return isCurrentPlayer; }
    bool IsUserControl() const override { return isUserControl; }
    bool IsDead() const override { return isDead; }
    engine::Vector3 WorldPosition() const override { return transform()->position(); }
};

// Fills the PlayerManager slot of the holders made after its Awake.
class FakePlayerManager : public engine::Behaviour, public IInGamePlayerRegistry {
  public:
    IInGamePlayer* GetPlayerById(int id) const override {
        const auto found = players_.find(id);
        return found == players_.end() ? nullptr : found->second.Get();
    }
    void CachePlayerList() override { ++cacheRebuilds; }
    int cacheRebuilds = 0;
    // A player object of that id at the origin.
    FakeInGamePlayer* AddPlayer(int id) {
        FakeInGamePlayer* player = engine::GameObject::Create("Player")->AddComponent<FakeInGamePlayer>();
        players_[id] = player;
        return player;
    }

  protected:
    void Awake() override { ManagerHolder::FillSlot(ManagerId::PlayerManager, this); }

  private:
    std::map<int, engine::ObjectRef<FakeInGamePlayer>> players_;
};

class FakeSkillLevelParams : public ISkillLevelParams {
  public:
    explicit FakeSkillLevelParams(std::optional<SkillDefs::Type> type) {
        if (type) {
            master_ = std::make_unique<KorvoMasterData::MasterSkill>();
            master_->type = static_cast<int>(*type);
        }
    }
    const KorvoMasterData::MasterSkill* SkillMaster() const override { return master_.get(); }
    bool IsResonance() const override { return master_ && master_->IsResonanceCartridge(); }

  private:
    std::unique_ptr<KorvoMasterData::MasterSkill> master_;
};

}  // namespace ingametest
