/*
 * Fills one party cell from deck data and passes its taps on with the member's character id. Setup
 * stores the callbacks and wires the buttons first, then either shows the empty frame or awaits
 * the two images and writes the member's values. Images are cached per character id, so a
 * returning character reuses its objects. A reorder can exchange slot number and drag state
 * through VisualState and SetVisualState without another Setup.
 */
#include "outgame/party/PartyEditCharacterCell.h"

#include <exception>
#include <memory>
#include <string>

#include "assets/AssetCrateManager.h"
#include "assets/FetchablesKeys.h"
#include "engine/object/GameObject.h"
#include "engine/services/Installed.h"
#include "engine/task/CancellationToken.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/ui/Text.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/CharacterTables.h"
#include "outgame/characters/CharacterEquipmentSlotPanel.h"
#include "outgame/characters/ResDeckDataExtensions.h"
#include "outgame/party/PartiEditStandSpineOffset.h"
#include "outgame/party/PartyEditButton.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/widgets/AttributeIcon.h"

namespace {

void SetText(const engine::ObjectRef<engine::Text>& label, const std::string& text) {
    if (engine::Text* shown = label.Get()) shown->SetText(text);
}

void SetActive(const engine::ObjectRef<engine::GameObject>& object, bool active) {
    if (engine::GameObject* shown = object.Get()) shown->SetActive(active);
}

}  // namespace

// The deck and member are taken by value because the coroutine suspends while the images load and
// reads both afterwards, when the caller's objects may be gone.
engine::Task<void> PartyEditCharacterCell::Setup(int setSlotNumber, PartyEditButtonManager* manager,
                                                 KorvoFunctionApp::ResDeckData deck,
                                                 KorvoFunctionApp::ResDeckCharacterData member,
                                                 ChangeAction setOnClickCharacterChange,
                                                 CharacterAction setOnClickCharacterDetail,
                                                 CharacterAction setOnLongTapCharacter,
                                                 IDeckReorder* deckReorder) {
    // Parameters pooled for an earlier setup belong to the deck and gear of that time, so they are
    // dropped before new ones are requested.
    characterParameterPool.Clear();
    characterDeckData = member;
    SetSlotNumber(setSlotNumber);
    onClickCharacterChange = std::move(setOnClickCharacterChange);
    onClickCharacterDetail = std::move(setOnClickCharacterDetail);
    onLongTapCharacter = std::move(setOnLongTapCharacter);
    if (KorvoButton* banner = characterBannerButton.Get()) {
        banner->CustomOnClickCallBack = [this] { OnClickChangeCharacter(); };
        banner->CustomOnLongTapCallBack = [this] { OnLongTapCharacter(); };
    }
    if (KorvoButton* detail = characterDetailButton.Get())
        detail->CustomOnClickCallBack = [this] { OnClickCharacterDetail(); };
    // This runs before the empty check, so a free slot's button is registered too: it cannot be
    // dragged, but a member can be dropped on it.
    if (PartyEditButton* drag = partyEditButton.Get())
        drag->Setup(slotNumber, manager, member.characterData != nullptr, deckReorder);
    // The lookup below dereferences characterData and relies on this check to have turned away a
    // member without it.
    if (ResDeckDataExtensions::IsEmpty(&member)) {
        SetEmpty(member, onClickCharacterChange);
        co_return;
    }
    const MasterDataManager* master = MasterDataManager::Instance();
    const KorvoMasterData::MasterCharacter* row =
        master ? master->GetCharacter(member.characterData->characterId) : nullptr;
    // A member whose character has no master row gets the empty frame as well, although
    // characterDeckData still holds the member.
    if (!row) {
        SetEmpty(member, onClickCharacterChange);
        co_return;
    }
    // The previous character's images are hidden before the wait, so they do not stand under the
    // new member while loading runs.
    if (engine::GameObject* shown = generatedSpineSd.Get()) shown->SetActive(false);
    if (engine::GameObject* shown = generatedSpineStand.Get()) shown->SetActive(false);
    PartiEditStandSpineOffset* standParent = characterStandSpineOffset.Get();
    const SpinePair spines = co_await LoadSpineAssets(row->id, characterSdSpineParent.Get(),
                                                      standParent ? standParent->transform() : nullptr);
    generatedSpineSd = spines.first;
    generatedSpineStand = spines.second;
    if (PartiEditStandSpineOffset* stand = characterStandSpineOffset.Get()) stand->SetCharaID(row->id);
    // For a character already in the cache these may be the very objects hidden above, so they
    // have to be switched on again.
    if (engine::GameObject* sd = generatedSpineSd.Get()) sd->SetActive(true);
    if (engine::GameObject* stand = generatedSpineStand.Get()) stand->SetActive(true);
    SetActive(awakenObject, true);
    SetText(awakenLevelText, std::to_string(member.characterData->awakened));
    // Class type 2 shows index 1 alone; a type outside the list leaves all marks hidden.
    for (std::size_t i = 0; i < classTypeObjects.size(); ++i)
        SetActive(classTypeObjects[i], static_cast<int>(i) + 1 == row->class_type);
    if (AttributeIcon* icon = attributeIcon.Get()) {
        icon->gameObject()->SetActive(true);
        icon->SetType(row->element);
    }
    const CharacterParameterPool::Parameter parameter = characterParameterPool.Get(
        deck, *member.characterData, member.charaEquip.get(), member.resonance.get());
    SetText(characterNameText, row->name);
    SetText(characterLevelText, std::to_string(member.characterData->level));
    SetText(characterHpText, std::to_string(parameter.Hp));
    SetText(characterAttackText, std::to_string(parameter.Attack));
    SetText(characterBattlePowerText, std::to_string(parameter.BattlePower));
    SetActive(characterActiveCell, true);
    if (CharacterEquipmentSlotPanel* panel = equipmentSlotPanel.Get())
        panel->Setup(static_cast<ClassType>(row->class_type), member.charaEquip.get(), row->id, {}, {}, {});
}

// The level, HP, attack and battle power texts keep their old contents here and are rewritten by
// the next Setup that shows a member. Setup passes in the cell's own callback; the parameter is a
// copy, so moving it back loses nothing.
void PartyEditCharacterCell::SetEmpty(const KorvoFunctionApp::ResDeckCharacterData& member,
                                      ChangeAction setOnClickCharacterChange) {
    onClickCharacterChange = std::move(setOnClickCharacterChange);
    characterDeckData = member;
    SetActive(characterActiveCell, false);
    SetText(characterNameText, "");
    if (AttributeIcon* icon = attributeIcon.Get()) icon->gameObject()->SetActive(false);
    for (const auto& mark : classTypeObjects)
        SetActive(mark, false);
    SetActive(awakenObject, false);
}

bool PartyEditCharacterCell::IsEmpty() const {
    return ResDeckDataExtensions::IsEmpty(&characterDeckData);
}

void PartyEditCharacterCell::SetSlotNumber(int number) {
    slotNumber = number;
    UpdateGradationAndTitle();
}

PartyEditCharacterVisualState PartyEditCharacterCell::VisualState() const {
    const PartyEditButton* drag = partyEditButton.Get();
    // Without a drag button the state carries just the slot number, with zero positions and
    // sibling index.
    return drag ? PartyEditCharacterVisualState::From(*drag)
                : PartyEditCharacterVisualState{slotNumber, {}, {}, 0};
}

// The cell and its drag button each hold a slot number: taps report the cell's, drops the
// button's. Both are set here, because a mismatch would send a drop to the wrong slot.
void PartyEditCharacterCell::SetVisualState(const PartyEditCharacterVisualState& state) {
    SetSlotNumber(state.SlotNumber);
    if (PartyEditButton* drag = partyEditButton.Get()) state.ApplyTo(*drag);
}

void PartyEditCharacterCell::ResetPartyEditButton() {
    if (PartyEditButton* drag = partyEditButton.Get()) drag->ResetAll();
}

int PartyEditCharacterCell::MemberCharacterId() const {
    return characterDeckData.characterData ? characterDeckData.characterData->characterId : 0;
}

void PartyEditCharacterCell::OnClickChangeCharacter() {
    // A free slot reports character id 0 together with its slot number, so it can still be filled.
    // The long tap and detail handlers below ignore a cell without a member.
    if (onClickCharacterChange) onClickCharacterChange(MemberCharacterId(), slotNumber);
}

void PartyEditCharacterCell::OnLongTapCharacter() {
    if (characterDeckData.characterData && onLongTapCharacter) onLongTapCharacter(MemberCharacterId());
}

void PartyEditCharacterCell::OnClickCharacterDetail() {
    if (characterDeckData.characterData && onClickCharacterDetail)
        onClickCharacterDetail(MemberCharacterId());
}

void PartyEditCharacterCell::UpdateGradationAndTitle() {
    // Slot 1 shows index 0 and slots 2 to 4 show index 1. The same index drives both lists, so
    // heading and gradation change together.
    const std::size_t shown = slotNumber == 1 ? 0 : 1;
    for (std::size_t i = 0; i < gradations.size(); ++i)
        SetActive(gradations[i], i == shown);
    for (std::size_t i = 0; i < titleStringEvents.size(); ++i)
        SetActive(titleStringEvents[i], i == shown);
}

engine::Task<PartyEditCharacterCell::SpinePair> PartyEditCharacterCell::LoadSpineAssets(
    int characterId, engine::Transform* sdParent, engine::Transform* standParent) {
    // The two loads run one after the other, so the standing image is not requested until the SD
    // figure has finished or failed.
    engine::ObjectRef<engine::GameObject> sd = co_await LoadSpine(
        _spineSDCache, characterId, FetchablesKeys::GetSpineSDAddress(characterId), sdParent);
    engine::ObjectRef<engine::GameObject> stand = co_await LoadSpine(
        _spineStandCache, characterId, FetchablesKeys::GetSpineStandAddress(characterId), standParent);
    co_return SpinePair{sd, stand};
}

engine::Task<engine::ObjectRef<engine::GameObject>> PartyEditCharacterCell::LoadSpine(
    SpineCache& cache, int characterId, std::string address, engine::Transform* parent) {
    // A cached reference whose object has been destroyed tests false, so the image is loaded again
    // and its entry replaced.
    if (const auto made = cache.find(characterId); made != cache.end() && made->second)
        co_return made->second;
    // The parent may be destroyed during the load; the ObjectRef notices that, where the raw
    // pointer would dangle.
    engine::ObjectRef<engine::Transform> under = parent;
    std::shared_ptr<engine::ObjectTemplate> loaded;
    if (AssetCrateManager* assets = AssetCrateManager::Instance()) {
        try {
            loaded = co_await assets->LoadAssetAsync<engine::ObjectTemplate>(
                std::move(address), AssetCrateReleaseLabel::Outgame, GetCancellationTokenOnDestroy());
        } catch (const engine::OperationCanceledException&) {
            // Cancellation comes from the cell's destruction. It is passed on so that Setup ends
            // here and does not go on to fill a destroyed cell.
            throw;
        } catch (const std::exception&) {
            // A missing template leaves the image out; the next setup tries again.
        }
    }
    const engine::ComponentRegistry* registry = engine::Installed<const engine::ComponentRegistry>::Get();
    // Nothing is cached on this path, so a missing registry, like a failed load, does not block a
    // later attempt.
    if (!loaded || !registry) co_return engine::ObjectRef<engine::GameObject>{};
    engine::ObjectRef<engine::GameObject> made = loaded->Instantiate(*registry, under.Get());
    cache[characterId] = made;
    co_return made;
}
