#pragma once
// Stand-ins for the player library's contracts: a player component whose "current player" flag a
// test sets, and skill level parameters over a skill row of a given type (or none).
#include <memory>
#include <optional>

#include "engine/object/Behaviour.h"
#include "ingame/core/IInGamePlayer.h"
#include "ingame/core/ISkillLevelParams.h"
#include "masterdata/tables/SkillTables.h"

namespace ingametest {

class FakeInGamePlayer : public engine::Behaviour, public IInGamePlayer {
  public:
    bool isCurrentPlayer = false;
    bool IsCurrentPlayer() const override { return isCurrentPlayer; }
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
