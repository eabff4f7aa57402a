/*
 * Compares the player's item counts with what the master data asks for and writes the result into
 * two widgets. Each Setup starts from the character's master row and changes nothing when there is
 * none. The release panel checks the pieces against the release price and connects its buttons to
 * the caller's callbacks; the counter picks its target from the owned record and the evolution
 * table. Neither widget follows later changes, so Setup must be called again after the counts
 * change.
 */
#include "outgame/characterscreens/CharacterDetailPanels.h"

#include <string>

#include "backend/cache/PlayerDataManager.h"
#include "core/utility/NumberAbbreviationUtility.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Text.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/MasterDataTables.h"
#include "masterdata/tables/CharacterTables.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/text/GameTextStringExtensions.h"
#include "outgame/ui/widgets/ItemIcon.h"

namespace {

void SetPanelText(const engine::ObjectRef<engine::Text>& label, const std::string& text) {
    if (engine::Text* shown = label.Get()) shown->SetText(text);
}

void SetPanelShown(const engine::ObjectRef<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.Get()) target->SetActive(shown);
}

// The player's count in abbreviated form, for display only; comparisons use the plain number.
std::string Owned(int itemId) {
    return NumberAbbreviationUtility::Abbreviate(PlayerDataManager::Instance()->GetItemNum(itemId));
}

void ShowIcon(const engine::ObjectRef<ItemIconBase>& icon, int itemId) {
    if (ItemIconBase* shown = icon.Get()) shown->SetupItemIcon(itemId, 0, AssetCrateReleaseLabel::Outgame);
}

// Requires isOpen, so a record not released yet counts as not owned. The pointer leads into the
// cached list and must not be kept beyond the calling Setup.
const KorvoFunctionApp::CharacterData* OwnedRecord(int characterId) {
    const auto& list = PlayerDataManager::Instance()->CharacterListData;
    if (!list || !list->characters) return nullptr;
    for (const KorvoFunctionApp::CharacterData& record : *list->characters)
        if (record.characterId == characterId && record.isOpen) return &record;
    return nullptr;
}

// Finds the row for exactly this character and level; null means there is no such step, which the
// counter shows as the maximum.
const KorvoMasterData::MasterCharacterEvolution* Evolution(int characterId, int level) {
    const auto* rows = MasterDataManager::Instance()->GetCharacterEvolution();
    if (!rows) return nullptr;
    for (const KorvoMasterData::MasterCharacterEvolution& row : *rows)
        if (row.character_id == characterId && row.level == level) return &row;
    return nullptr;
}

}  // namespace

void CharacterDetailReleasePanel::Setup(int characterId,
                                        std::function<void(ReleaseType)> onClickReleaseButton,
                                        std::function<void()> onClickSkillCheckButton) {
    const KorvoMasterData::MasterCharacter* master = MasterDataManager::Instance()->GetCharacter(characterId);
    if (!master) return;
    if (KorvoButton* button = gemButton.Get()) {
        // A price of 0 means the character cannot be released with gems, so the button is hidden.
        button->gameObject()->SetActive(master->stone_num > 0);
        // The lambdas copy the callbacks because they are called long after Setup has returned and
        // its parameters are gone.
        button->CustomOnClickCallBack = [onClickReleaseButton] { onClickReleaseButton(ReleaseType::Stone); };
    }
    SetPanelText(gemText, "x" + std::to_string(master->stone_num));
    const int owned = PlayerDataManager::Instance()->GetItemNum(master->entity_item_id);
    // Having exactly the needed number is enough: with a price of 30, 29 pieces are short and 30
    // are not.
    const bool isShort = owned < master->entity_num;
    SetPanelShown(charaPieceShortageObject, isShort);
    SetPanelShown(charaPieceSurplusObject, !isShort);
    // The short case writes the exact count into two labels, such as "29" and "/30"; the other
    // uses a single label with an abbreviated count.
    if (isShort) {
        SetPanelText(charaPieceShortageNumeratorText, std::to_string(owned));
        SetPanelText(charaPieceShortageDenominatorText, "/" + std::to_string(master->entity_num));
    } else {
        SetPanelText(charaPieceSurplusText,
                     NumberAbbreviationUtility::Abbreviate(owned) + "/" + std::to_string(master->entity_num));
    }
    if (KorvoButton* button = charaPieceButton.Get()) {
        button->SetButtonEnable(!isShort, !isShort);
        button->CustomOnClickCallBack = [onClickReleaseButton] { onClickReleaseButton(ReleaseType::Item); };
    }
    ShowIcon(charaPieceIcon, master->entity_item_id);
    if (KorvoButton* button = skillCheckButton.Get())
        button->CustomOnClickCallBack = [onClickSkillCheckButton] { onClickSkillCheckButton(); };
    engine::Transform* buttonParent = skillCheckButtonParent.Get();
    // Both transforms must be set, or the button stays where it is. The parent changes first
    // because the sibling order applies among the children of the current parent.
    if (buttonParent && skillCheckButtonCenteringTransform.Get()) {
        buttonParent->SetParent(skillCheckButtonCenteringTransform.Get());
        buttonParent->SetAsLastSibling();
    }
}

void CharacterDetailCharaPieceComponent::Setup(int characterId) {
    const KorvoMasterData::MasterCharacter* master = MasterDataManager::Instance()->GetCharacter(characterId);
    if (!master) return;
    const KorvoFunctionApp::CharacterData* owned = OwnedRecord(characterId);
    // The next step is one above the current awakening: a character at 3 looks for the row of
    // level 4. Characters not owned skip the lookup and show the release price.
    const KorvoMasterData::MasterCharacterEvolution* next =
        owned ? Evolution(characterId, owned->awakened + 1) : nullptr;
    if (next) {
        SetPanelText(countText, Owned(next->item_id) + " / " + std::to_string(next->num));
        ShowIcon(icon, next->item_id);
        return;
    }
    // Reached when the character is not owned or has no further step. With 12 pieces and a price
    // of 30, the first case shows "12 / 30"; the second puts the localized maximum text after the
    // slash.
    SetPanelText(countText, Owned(master->entity_item_id) + " / " +
                                (owned ? GameTextStringExtensions::GetOutGameLocalizedString("KEY_COMMON_MAX")
                                       : std::to_string(master->entity_num)));
    ShowIcon(icon, master->entity_item_id);
}

KorvoButton* CharacterDetailReleasePanel::GetCharaPieceButton() const {
    return charaPieceButton.Get();
}
