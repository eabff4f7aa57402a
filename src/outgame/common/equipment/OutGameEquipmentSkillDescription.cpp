/*
 * Fills rows of skill text from an equipment's buff rows. The public builders differ in where the
 * buff rows come from and which utility function words them; they all end in Fill, which advances
 * a shared index and hands each line to a row's Setup. Since a builder returns the next free
 * index, its result can be passed to another builder to append further lines to the same array.
 * Instance ids are first resolved to master rows and rarities, then go through the weapon builder.
 */
#include "outgame/common/equipment/OutGameEquipmentSkillDescription.h"

#include "backend/cache/PlayerDataManager.h"
#include "core/utility/LineFeedUtility.h"
#include "core/utility/RichTextUtility.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/definitions/EquipmentCategoryDefs.h"
#include "masterdata/tables/EquipmentTables.h"
#include "stats/BuffSkillUtility.h"

namespace {

using KorvoMasterData::MasterEquipment;
using KorvoMasterData::MasterEquipmentRarityBuffSkill;
using Rows = OutGameEquipmentSkillDescription::Rows;
using LinesOf = std::vector<std::string> (*)(const MasterEquipmentRarityBuffSkill&);

// Rarity 1 takes icons[0]; rarity 0, or one beyond the set, gives null, and Setup passes that null
// on to the image.
std::shared_ptr<const engine::Sprite> ByRarity(
    const std::vector<std::shared_ptr<const engine::Sprite>>& icons, int rarity) {
    const int index = rarity - 1;
    return index >= 0 && index < static_cast<int>(icons.size()) ? icons[index] : nullptr;
}

// Sets up the next rows with the buff row's lines; false once a line finds the array full.
bool Fill(const MasterEquipmentRarityBuffSkill& buff, LinesOf lines, bool isResonance, bool isLocked,
          const Rows& rows, int& index) {
    for (const std::string& line : lines(buff)) {
        // Checked for each line, so a buff row can be shown in part: with 3 rows and index 2, the
        // first of two lines goes to rows[2], index becomes 3 and the second line returns false. A
        // buff that exactly fills the array still returns true, and the next line stops the build.
        if (index < 0 || index >= static_cast<int>(rows.size())) return false;
        if (OutGameEquipmentSkillDescription* row = rows[index].Get()) {
            row->gameObject()->SetActive(true);
            row->Setup(line, buff, isResonance, isLocked);
        }
        // Advances even when the reference was empty, so an unassigned row uses up its line and
        // that line is not shown.
        ++index;
    }
    return true;
}

int BuildByRarity(int rarity, const OutGameEquipmentSkillDescription::RarityBuffs& rarityBuffs, LinesOf lines,
                  const Rows& rows, int index) {
    // Null entries are skipped. At rarity 3, a buff row of rarity 3 is unlocked and one of rarity
    // 4 is locked. isResonance is passed as false, so resonance lines built this way carry the
    // ordinary skill icons too.
    for (const MasterEquipmentRarityBuffSkill* buff : rarityBuffs)
        if (buff && !Fill(*buff, lines, false, rarity < buff->rarity, rows, index)) break;
    return index;
}

// Both the equipment and the exact rarity must match; there is no fallback to a lower rarity. The
// pointer refers into the master list, so it must not outlive that data.
const MasterEquipmentRarityBuffSkill* FirstBuffRow(int equipmentId, int rarity) {
    const MasterDataManager* master = MasterDataManager::Instance();
    const auto* buffs = master ? master->GetMasterEquipmentRarityBuffSkills() : nullptr;
    if (!buffs) return nullptr;
    for (const MasterEquipmentRarityBuffSkill& row : *buffs)
        if (row.equipment_id == equipmentId && row.rarity == rarity) return &row;
    return nullptr;
}

}  // namespace

void OutGameEquipmentSkillDescription::Setup(const std::string& description,
                                             const MasterEquipmentRarityBuffSkill& masterBuffSkill,
                                             bool isResonance, bool isLocked) {
    const std::string text = LineFeedUtility::ReplaceLf(description);
    // Text and icon go to the widgets of one look only; those of the other keep what they held
    // before.
    if (isResonance || !isLocked) {
        if (engine::Image* image = skillIconImage.Get())
            image->SetSprite(ByRarity(isResonance ? resonanceIcons : skillIcons, masterBuffSkill.rarity));
        if (engine::Text* label = skillDescription.Get()) label->SetText(text);
    } else {
        if (engine::Image* image = lockedSkillIconImage.Get())
            image->SetSprite(ByRarity(skillLockedIcons, masterBuffSkill.rarity));
        if (engine::Text* label = lockedSkillDescription.Get()) label->SetText(RemoveRichTextTags(text));
    }
    if (engine::GameObject* locked = lockedSkillParent.Get()) locked->SetActive(isLocked);
    if (engine::GameObject* unlocked = unLockSkillParent.Get()) unlocked->SetActive(!isLocked);
}

// Shares its walk with the per-rarity resonance builder below; only the function that words the
// lines differs.
int OutGameEquipmentSkillDescription::BuildEquipDescriptions(int rarity, const RarityBuffs& rarityBuffs,
                                                             const Rows& skillDescriptions,
                                                             int skillDescriptionsIndex) {
    return BuildByRarity(rarity, rarityBuffs, &BuffSkillUtility::GetEquipmentBuffSkillDescription,
                         skillDescriptions, skillDescriptionsIndex);
}

int OutGameEquipmentSkillDescription::BuildResonanceDescriptions(int rarity, const RarityBuffs& rarityBuffs,
                                                                 const Rows& skillDescriptions,
                                                                 int skillDescriptionsIndex) {
    return BuildByRarity(rarity, rarityBuffs, &BuffSkillUtility::GetResonanceBuffSkillDescription,
                         skillDescriptions, skillDescriptionsIndex);
}

int OutGameEquipmentSkillDescription::BuildResonanceDescriptions(
    const std::vector<EquipmentAtRarity>& masterEquipments, const Rows& skillDescriptions,
    int skillDescriptionsIndex) {
    int index = skillDescriptionsIndex;
    for (const auto& [equipment, rarity] : masterEquipments) {
        // Resonance slots hold weapons only.
        if (!equipment ||
            equipment->equipment_type != static_cast<int>(EquipmentCategoryDefs::EquipCategoryEnum::Weapon))
            continue;
        const MasterEquipmentRarityBuffSkill* buff = FirstBuffRow(equipment->id, rarity);
        // A weapon without a buff row at this rarity takes no index, so the following weapon's
        // lines close the gap.
        if (!buff) continue;
        // FirstBuffRow matched the rarity exactly, so the lock test is false here and these rows
        // are set up unlocked.
        if (!Fill(*buff, &BuffSkillUtility::GetResonanceBuffSkillDescription, true, rarity < buff->rarity,
                  skillDescriptions, index))
            break;
    }
    return index;
}

int OutGameEquipmentSkillDescription::BuildResonanceDescriptionsWithIntanceIds(
    const std::vector<std::string>& equipInstanceIds, const Rows& skillDescriptions,
    int skillDescriptionsIndex) {
    const auto& owned = PlayerDataManager::Instance()->GetEquipmentListData;
    const MasterDataManager* master = MasterDataManager::Instance();
    const auto* equipment = master ? master->GetEquipment() : nullptr;
    std::vector<EquipmentAtRarity> pairs;
    // Walks the ids, not the owned list, to keep their order; an id given twice is shown twice.
    for (const std::string& id : equipInstanceIds) {
        // If either list is missing, pairs stays empty and the index comes back unchanged.
        if (!owned || !equipment) break;
        const KorvoFunctionApp::EquipmentData* piece = nullptr;
        for (const KorvoFunctionApp::EquipmentData& candidate : *owned)
            if (candidate.itemInstanceId == id) {
                piece = &candidate;
                break;
            }
        if (!piece) continue;
        const MasterEquipment* row = nullptr;
        for (const MasterEquipment& candidate : *equipment)
            if (candidate.id == piece->equipmentId) {
                row = &candidate;
                break;
            }
        // A piece without a status counts as rarity 0, so it yields lines only if a buff row of
        // rarity 0 exists for it.
        if (row) pairs.emplace_back(row, piece->status ? piece->status->rarity : 0);
    }
    // Non-weapons are still among the pairs; the called builder drops them.
    return BuildResonanceDescriptions(pairs, skillDescriptions, skillDescriptionsIndex);
}
