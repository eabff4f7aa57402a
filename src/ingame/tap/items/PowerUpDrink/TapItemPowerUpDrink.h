#pragma once
// The power-up drink's object form: as it plays it sits on its owner, applies the drink's HP and
// attack steps to the owner and goes back to its pool.
#include "ingame/tap/framework/TapItemObject.h"
#include "ingame/tap/items/PowerUpDrink/DropItemSkillProcessPowerUpDrink.h"

class TapItemPowerUpDrink final : public TapItemObject {
  public:
    static constexpr std::array<LoadingTarget::SoundKind, 0> RESERVED_SE{};

    using TapItemObject::Setup;

    void Setup(Skill::Kind tapItemKind, int playerId, OwnerType ownerType, engine::Vector3 position,
               float angle, int startTimeStamp) override;
    void Reset() override;
    void Play() override;

  private:
    DropItemSkillProcessPowerUpDrink::ExtraParam extraParam;
};
