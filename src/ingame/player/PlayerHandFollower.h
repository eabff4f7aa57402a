#pragma once
// The weapon sprite held in the character's hand: pinned each late update to the skeleton's
// weapon bone ("weapon_" + the weapon word; an empty name for a weapon type without one, which
// pins nothing), scaled and turned by the weapon row and drawn from the atlas SDWeapnImages.
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "ingame/player/PlayerAnimationName.h"

namespace engine {
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace engine
namespace KorvoMasterData {
class MasterEquipment;
}
class Player;

class PlayerHandFollower : public engine::Behaviour {
  public:
    engine::ObjectRef<engine::SpriteRenderer> spriteRenderer;
    engine::ObjectRef<engine::SkeletonAnimation> parentSkeltonAnimation;
    std::string boneName;
    int playerId = 0;
    PlayerAnimationName::WeaponType weaponType = PlayerAnimationName::WeaponType::None;
    float weaponScale = 1.0f;
    float weaponRotation = 0.0f;

    void Setup(const Player& player, engine::SkeletonAnimation* skeletonAnimation,
               const KorvoMasterData::MasterEquipment& weaponData);

  protected:
    void LateUpdate() override;
};
