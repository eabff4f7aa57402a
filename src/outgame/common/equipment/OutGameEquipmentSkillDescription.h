#pragma once
// One row of an equipment's buff-skill description, in an unlocked or a locked look (the locked
// look drops the text's rich-text tags), and the builders that fill an array of such rows from
// the per-rarity buff rows. Each builder writes from `skillDescriptionsIndex` on, one row per
// description line of each buff row in order, activating the rows it sets up; it stops as soon as
// the array is full and returns the index of the next free row. Rows after it are left as they
// were. Main thread.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"

namespace engine {
class GameObject;
class Image;
class Text;
struct Sprite;
}  // namespace engine
namespace KorvoMasterData {
class MasterEquipment;
class MasterEquipmentRarityBuffSkill;
}  // namespace KorvoMasterData

class OutGameEquipmentSkillDescription : public engine::Behaviour {
  public:
    using Rows = std::vector<engine::ObjectRef<OutGameEquipmentSkillDescription>>;
    using RarityBuffs = std::vector<const KorvoMasterData::MasterEquipmentRarityBuffSkill*>;
    // A master equipment and the rarity it is shown at.
    using EquipmentAtRarity = std::pair<const KorvoMasterData::MasterEquipment*, int>;

    // --- template (the icon sets are indexed by rarity - 1) ---
    std::vector<std::shared_ptr<const engine::Sprite>> skillIcons;
    std::vector<std::shared_ptr<const engine::Sprite>> skillLockedIcons;
    std::vector<std::shared_ptr<const engine::Sprite>> resonanceIcons;
    engine::ObjectRef<engine::Image> skillIconImage;
    engine::ObjectRef<engine::Image> lockedSkillIconImage;
    engine::ObjectRef<engine::GameObject> lockedSkillParent;
    engine::ObjectRef<engine::GameObject> unLockSkillParent;
    engine::ObjectRef<engine::Text> skillDescription;
    engine::ObjectRef<engine::Text> lockedSkillDescription;

    // The description with its "\n" pairs as line breaks: in the unlocked look with the skill icon
    // (the resonance icon when isResonance) of the row's rarity, or, locked and not resonance, in
    // the locked look with the locked icon and without tags.
    void Setup(const std::string& description,
               const KorvoMasterData::MasterEquipmentRarityBuffSkill& masterBuffSkill, bool isResonance,
               bool isLocked);

    // The equipment buff lines of each row; a row above `rarity` is locked.
    static int BuildEquipDescriptions(int rarity, const RarityBuffs& rarityBuffs,
                                      const Rows& skillDescriptions, int skillDescriptionsIndex);
    // The resonance lines of each row; a row above `rarity` is locked.
    static int BuildResonanceDescriptions(int rarity, const RarityBuffs& rarityBuffs,
                                          const Rows& skillDescriptions, int skillDescriptionsIndex);
    // The resonance lines, with the resonance icons, of the first row of each weapon at its rarity;
    // other equipment and pairs without a row are skipped.
    static int BuildResonanceDescriptions(const std::vector<EquipmentAtRarity>& masterEquipments,
                                          const Rows& skillDescriptions, int skillDescriptionsIndex);
    // The owned pieces of the instance ids (missing ones, and ones whose master row is missing,
    // dropped) at their current rarity, in the order of the ids.
    static int BuildResonanceDescriptionsWithIntanceIds(const std::vector<std::string>& equipInstanceIds,
                                                        const Rows& skillDescriptions,
                                                        int skillDescriptionsIndex);
};
