/*
 * Fills one awakening bonus row from its two master rows. The value line is the description with
 * the number put straight after it, no space or sign added, so "HP +" and 5 give "HP +5"; the lock
 * mask shows while isOpen is false.
 */
#include "outgame/characters/EvoSkillCell.h"

#include <string>

#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "masterdata/tables/BuffTables.h"
#include "masterdata/tables/CharacterTables.h"
#include "outgame/common/rewards/RarityWidgets.h"

void EvoSkillCell::Setup(const KorvoMasterData::MasterCharacterEvolutionBuffSkill& evoSkill,
                         const KorvoMasterData::MasterBuffSkill& buffSkill, bool isOpen) {
    if (RarityStars* stars = rarityStars.Get()) stars->SetRarity(evoSkill.level);
    if (engine::Text* name = skillNameText.Get()) name->SetText(buffSkill.description);
    if (engine::Text* value = skillValueText.Get())
        value->SetText(buffSkill.description + std::to_string(evoSkill.value));
    if (engine::Image* mask = lockedMaskImage.Get()) mask->gameObject()->SetActive(!isOpen);
}
