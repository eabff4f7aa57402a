/*
 * Fills the two kinds of buff line from master rows. Each UpdateContent takes its number and
 * description from the item's row and its lock marks from the item's open flag, and skips any
 * template object that is not set.
 */
#include "outgame/characters/SkillCheckLists.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "masterdata/tables/AssistCharacterTables.h"
#include "masterdata/tables/CharacterTables.h"
#include "outgame/common/rewards/RarityWidgets.h"
#include "stats/BuffSkillUtility.h"

namespace {

// Switches the whole object that carries the component, not just the component.
template <class T>
void Show(const engine::ObjectRef<T>& object, bool shown) {
    if (T* shownObject = object.Get()) shownObject->gameObject()->SetActive(shown);
}

}  // namespace

void SkillCheckListPassiveCell::UpdateContent(const SkillCheckListPassiveCellItem& item) {
    const KorvoMasterData::MasterCharacterLevelBuffSkill* row = item.MasterCharacterLevelBuffSkill;
    if (row == nullptr) return;
    if (engine::Text* text = levelText.Get()) text->SetText(std::to_string(row->level));
    // Both lock marks are set for open items too, so a cell filled again loses the lock of its
    // earlier item.
    if (engine::GameObject* lock = lockIconObj.Get()) lock->SetActive(!item.IsOpenFlg);
    Show(grayOutImage, !item.IsOpenFlg);
    const std::string description = BuffSkillUtility::GetCharacterLevelBuffSkillDescription(*row);
    if (engine::Text* text = statusText.Get())
        text->SetText(item.IsOpenFlg ? description : RemoveRichTextTags(description));
}

// The character row wins if both are set. Its star count comes from level, that of an assist row
// from awakened.
void SkillCheckListAwakeCell::UpdateContent(const SkillCheckListAwakeCellItem& item) {
    int stars = 0;
    std::string description;
    if (item.masterEvoSkill != nullptr) {
        stars = item.masterEvoSkill->level;
        description = BuffSkillUtility::GetCharacterEvolutionBuffSkillDescription(*item.masterEvoSkill);
    } else if (item.masterAssitEvoSkill != nullptr) {
        stars = item.masterAssitEvoSkill->awakened;
        description =
            BuffSkillUtility::GetAssistCharacterEvolutionBuffSkillDescription(*item.masterAssitEvoSkill);
    } else {
        // Leaves before any write, so stars, text and mask stay consistent with each other.
        return;
    }
    if (RarityStars* rarity = rarityStars.Get()) rarity->SetRarity(stars);
    if (engine::Text* text = skillValueText.Get()) text->SetText(description);
    Show(lockedMaskImage, !item.isOpen);
}
