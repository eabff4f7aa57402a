/*
 * Fills the screen for one character and handles its buttons. Setup wires the callbacks, stores
 * the list of ids and calls Refresh(int), which later paging and popup completions go through as
 * well. Refresh joins two sources: the master row, without which nothing is shown, and the
 * player's record, which may be absent and then gives starting values. It sets characterData and
 * masterCharacter before its first await, and the paging and popup methods read those fields to
 * know which character they act on.
 */
#include "outgame/characterscreens/CharacterDetailControllerBase.h"

#include <algorithm>
#include <string>

#include "backend/cache/PlayerDataManager.h"
#include "core/loading/ILoadingOverlay.h"
#include "core/singletons/Installed.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/task/Waits.h"
#include "engine/ui/Text.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/MasterDataTables.h"
#include "masterdata/tables/CharacterTables.h"
#include "outgame/characters/CharacterDetailSpineExpansionController.h"
#include "outgame/characters/CharacterSpineGenerator.h"
#include "outgame/characters/EvoPopup.h"
#include "outgame/characters/LevelUpPopupController.h"
#include "outgame/characters/NftIcon.h"
#include "outgame/characters/SkillCheckPopup.h"
#include "outgame/characters/WeaponTypeIcon.h"
#include "outgame/characterscreens/CharacterDetailPanels.h"
#include "outgame/characterscreens/CharacterScreenParams.h"
#include "outgame/common/rewards/RarityWidgets.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/popups/PopupManager.h"
#include "outgame/ui/text/GameTextStringExtensions.h"
#include "outgame/ui/widgets/AttributeIcon.h"
#include "stats/CharacterUtility.h"
#include "stats/NftUtility.h"

namespace {

// Template fields may be unset; this helper and the two below then do nothing.
void SetText(const engine::ObjectRef<engine::Text>& label, const std::string& text) {
    if (engine::Text* shown = label.Get()) shown->SetText(text);
}

void SetShown(const engine::ObjectRef<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.Get()) target->SetActive(shown);
}

// The callback is assigned, not added, so running Setup again does not make one click act twice.
void Bind(const engine::ObjectRef<KorvoButton>& button, std::function<void()> onClick) {
    if (KorvoButton* target = button.Get()) target->CustomOnClickCallBack = std::move(onClick);
}

// Returns a copy, so holders are unaffected when the cached list changes, but they see new values
// only after another Refresh. Gives null when there is no list or no record of the id.
std::shared_ptr<KorvoFunctionApp::CharacterData> RecordOf(int characterId) {
    const auto& list = PlayerDataManager::Instance()->CharacterListData;
    if (!list || !list->characters) return nullptr;
    for (const KorvoFunctionApp::CharacterData& record : *list->characters)
        if (record.characterId == characterId)
            return std::make_shared<KorvoFunctionApp::CharacterData>(record);
    return nullptr;
}

}  // namespace

engine::Task<void> CharacterDetailControllerBase::Setup(OutGameMenuParam param) {
    // Comes before the record check, so the loading overlay closes even when the record has
    // another type.
    if (ILoadingOverlay* overlay = Installed<ILoadingOverlay>::Get()) overlay->Close(true).Forget();
    const auto detail = std::dynamic_pointer_cast<CharacterDetailParamBase>(param);
    if (!detail) return engine::CompletedTask();
    Bind(returnButton, [this] { Return(); });
    Bind(leftArrowButton, [this] { PrevPage(); });
    Bind(rightArrowButton, [this] { NextPage(); });
    Bind(levelUpButton, [this] { OpenLevelUpPopup(); });
    Bind(awakeButton, [this] { OpenEvolutionPopup(); });
    Bind(expansionButton, [this] { StartExpansionMode(); });
    Bind(skillCheckButton, [this] { OpenSkillCheckPopup(); });
    if (CharacterDetailSpineExpansionController* zoom = spineExpansionController.Get()) zoom->Setup();
    // Stored before Refresh, which counts the ids to decide whether the arrows show.
    characterSortedIds = detail->CharacterSortedIds;
    return Refresh(detail->CharacterId);
}

// A coroutine whose first await comes after both character fields and most widgets are set; the
// derived screen's override reads characterData right after calling it, so keep those assignments
// ahead of any co_await.
engine::Task<void> CharacterDetailControllerBase::Refresh(int characterId) {
    // Compared before masterCharacter is overwritten below. With 5 on screen, Refresh(5) keeps the
    // stand and Refresh(7) replaces it.
    const bool replaceStand = !masterCharacter || masterCharacter->id != characterId;
    characterData = RecordOf(characterId);
    masterCharacter = MasterDataManager::Instance()->GetCharacter(characterId);
    // masterCharacter is null from here, so paging, the skill popup and the Refresh without an id
    // do nothing until a known id is passed.
    if (!masterCharacter) {
        engine::Debug::LogError("[CharacterDetail] No master character " + std::to_string(characterId));
        co_return;
    }
    if (NftIcon* badge = nftIcon.Get()) {
        if (characterData)
            badge->Setup(static_cast<int>(NftUtility::GetNftRank(*characterData)));
        else
            badge->gameObject()->SetActive(false);
    }
    // Without a record the character shows as newly gained: one star here and level 1 below.
    if (RarityStarsWithEmpty* stars = rarityStar.Get())
        stars->SetRarity(characterData ? characterData->awakened : 1);
    SetText(levelText, characterData ? std::to_string(characterData->level) : "1");
    if (AttributeIcon* icon = attributeIcon.Get()) icon->SetType(masterCharacter->element);
    if (WeaponTypeIcon* icon = weaponIcon.Get()) icon->SetType(masterCharacter->class_type);
    SetText(characterNameText, masterCharacter->name);
    // A single id would only page to itself, so the arrows need at least two.
    const bool paged = characterSortedIds.size() > 1;
    for (const engine::ObjectRef<KorvoButton>* arrow : {&leftArrowButton, &rightArrowButton})
        if (KorvoButton* button = arrow->Get()) button->gameObject()->SetActive(paged);
    if (CharacterDetailCharaPieceComponent* pieces = charaPieceComponent.Get()) pieces->Setup(characterId);
    co_await SetClassTextAsync(masterCharacter->class_type);
    if (CharacterSpineGenerator* generator = characterSpineGenerator.Get(); generator && replaceStand)
        co_await generator->GenerateSpine(characterId, false, true);
    const auto* evolutions = MasterDataManager::Instance()->GetCharacterEvolution();
    const PlayerDataManager& player = *PlayerDataManager::Instance();
    // A named local, so that the reference below has an empty list to bind to when the player's
    // items are absent, and the real list is not copied.
    const std::vector<KorvoFunctionApp::ItemInfo> noItems;
    const std::vector<KorvoFunctionApp::ItemInfo>& items =
        player.ItemListData && player.ItemListData->items ? *player.ItemListData->items : noItems;
    // Both badges need a player's record; the evolution badge also needs the master table, so a
    // missing one hides it.
    SetShown(evolutionBadgeObject, characterData && evolutions &&
                                       CharacterUtility::IsEvolvable(*characterData, *evolutions, items));
    SetShown(levelUpBadgeObject, characterData && CharacterUtility::IsLevelUpPossible(*characterData));
}

// Looks up the class row by id and writes its localized name one frame later. A missing table or
// an unknown class leaves the label as it was.
engine::Task<void> CharacterDetailControllerBase::SetClassTextAsync(int classType) {
    const auto* rows = MasterDataManager::Instance()->GetClassType();
    if (!rows) co_return;
    const auto row = std::ranges::find_if(
        *rows, [classType](const KorvoMasterData::MasterClassType& one) { return one.id == classType; });
    if (row == rows->end()) co_return;
    // Copied before the await, so nothing reads the master row after the frame has passed.
    const std::string key = row->localize_key;
    co_await engine::NextFrame();
    SetText(classTypeText, GameTextStringExtensions::GetOutGameLocalizedString(key));
}

// Passes the id already shown, so the stand stays while the record, labels and badges are read
// again.
void CharacterDetailControllerBase::Refresh() {
    if (masterCharacter) Refresh(masterCharacter->id).Forget();
}

// In zoom mode leaving takes two presses: the first ends the zoom, the second reaches GoBack.
void CharacterDetailControllerBase::Return() {
    CharacterDetailSpineExpansionController* zoom = spineExpansionController.Get();
    if (zoom && zoom->IsExpansionMode())
        zoom->FinishExpansion();
    else
        GoBack();
}

void CharacterDetailControllerBase::StartExpansionMode() {
    if (CharacterDetailSpineExpansionController* zoom = spineExpansionController.Get())
        zoom->StartExpansion();
}

void CharacterDetailControllerBase::NextPage() {
    ShowPage(1);
}

void CharacterDetailControllerBase::PrevPage() {
    ShowPage(-1);
}

// Steps through the sorted ids and wraps at both ends. With ids 4, 7, 9 and 9 shown, an offset of
// 1 gives index 3, which becomes 0 and shows 4; from 4, an offset of -1 gives -1, which becomes 2
// and shows 9.
void CharacterDetailControllerBase::ShowPage(int offset) {
    if (characterSortedIds.empty() || !masterCharacter) return;
    const auto found = std::ranges::find(characterSortedIds, masterCharacter->id);
    const int count = static_cast<int>(characterSortedIds.size());
    // A character outside the list counts as index -1: the next page is then 0, the first id, and
    // the previous one is -2, which wraps to the last.
    const int index = found == characterSortedIds.end()
                          ? -1
                          : static_cast<int>(std::distance(characterSortedIds.begin(), found));
    int next = index + offset;
    if (next >= count) next = 0;
    if (next < 0) next = count - 1;
    Refresh(characterSortedIds[static_cast<std::size_t>(next)]).Forget();
}

// The popup may finish after the screen is gone, so the callback holds an ObjectRef and looks the
// screen up when called, instead of capturing this.
std::function<void()> CharacterDetailControllerBase::RefreshWhileShown() {
    return [self = engine::ObjectRef<CharacterDetailControllerBase>(this)] {
        if (CharacterDetailControllerBase* screen = self.Get()) screen->Refresh();
    };
}

// Needs a player's record. The popup shares the same record object as this screen, and its
// completion callback rereads the record through Refresh.
void CharacterDetailControllerBase::OpenLevelUpPopup() {
    if (!characterData) return;
    PopupManager::Instance()->OpenPopup(
        PopupDefinition::PopupCategory::LevelUpPopup,
        std::make_shared<LevelUpPopupParam>(characterData, nullptr, nullptr, masterCharacter,
                                            RefreshWhileShown()));
}

void CharacterDetailControllerBase::OpenSkillCheckPopup() {
    if (!masterCharacter) return;
    // A record with isOpen false is passed as null, so the popup treats the character as not
    // owned.
    const bool owned = characterData && characterData->isOpen;
    PopupManager::Instance()->OpenPopup(
        PopupDefinition::PopupCategory::SkillCheckPopup,
        std::make_shared<SkillCheckPopupParam>(owned ? characterData : nullptr, masterCharacter));
}

// Follows the level-up popup: no record means no popup, and its completion refreshes the screen.
void CharacterDetailControllerBase::OpenEvolutionPopup() {
    if (!characterData) return;
    PopupManager::Instance()->OpenPopup(
        PopupDefinition::PopupCategory::EvoPopup,
        std::make_shared<EvoPopupParam>(characterData, nullptr, nullptr, masterCharacter,
                                        RefreshWhileShown()));
}

KorvoButton* CharacterDetailControllerBase::LevelUpButton() const {
    return levelUpButton.Get();
}
