#pragma once
// A row of one awakening bonus: the awakening count that opens it, the buff's description, the
// description with the bonus value, and the lock while it is not open.
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
namespace KorvoMasterData {
class MasterBuffSkill;
class MasterCharacterEvolutionBuffSkill;
}  // namespace KorvoMasterData
class RarityStars;

class EvoSkillCell : public engine::Behaviour {
  public:
    engine::ObjectRef<RarityStars> rarityStars;
    engine::ObjectRef<engine::Text> skillNameText;
    engine::ObjectRef<engine::Text> skillValueText;
    engine::ObjectRef<engine::Image> lockedMaskImage;

    void Setup(const KorvoMasterData::MasterCharacterEvolutionBuffSkill& evoSkill,
               const KorvoMasterData::MasterBuffSkill& buffSkill, bool isOpen);
};
