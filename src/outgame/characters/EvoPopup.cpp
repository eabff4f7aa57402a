/*
 * Shows an owned character's next awakening step and carries it out on the server. Setup stores
 * the parameter and calls Show, which refills the item list from PlayerDataManager before the
 * stars, values, bonuses and cost are drawn from it and from characterData. A click runs
 * CharacterEvolutionAsync: server call, sound and voice, a new characterData from the answer, the
 * effect, the caller's callback and Show again. Show and its helpers dereference characterData and
 * param_ unchecked, so both must be set first.
 */
#include "outgame/characters/EvoPopup.h"

#include <algorithm>
#include <string>

#include "audio/AudioManager.h"
#include "backend/cache/IPlayerDataScreens.h"
#include "backend/cache/PlayerDataManager.h"
#include "backend/facade/ServerAccessManager.h"
#include "core/singletons/Installed.h"
#include "core/sound/UiSound.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/ObjectClone.h"
#include "engine/ui/Text.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/MasterDataTables.h"
#include "masterdata/definitions/OutGameSoundDefs.h"
#include "masterdata/tables/CharacterTables.h"
#include "outgame/characters/EvoPopupEffectController.h"
#include "outgame/characters/SkillCheckLists.h"
#include "outgame/common/rewards/NeedItemCountCell.h"
#include "outgame/common/rewards/RarityWidgets.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "stats/CharacterUtility.h"

namespace {

using KorvoAudioDefinition::AudioManager;

// The row whose level is one above the current count: with awakened 2 it is the row of level 3.
// Null after the last step or without the table, and SetNeedItems then makes no cell and switches
// the button off.
const KorvoMasterData::MasterCharacterEvolution* NextStep(const KorvoFunctionApp::CharacterData& character) {
    const auto* rows = MasterDataManager::Instance()->GetCharacterEvolution();
    if (!rows) return nullptr;
    for (const KorvoMasterData::MasterCharacterEvolution& row : *rows)
        if (row.character_id == character.characterId && row.level == character.awakened + 1) return &row;
    return nullptr;
}

void SetStars(const engine::ObjectRef<RarityStarsWithEmpty>& stars, int count) {
    if (RarityStarsWithEmpty* shown = stars.Get()) shown->SetRarity(count);
}

void SetValue(const engine::ObjectRef<engine::Text>& label, int value) {
    if (engine::Text* shown = label.Get()) shown->SetText(std::to_string(value));
}

}  // namespace

void EvoPopup::Setup(std::shared_ptr<OutGamePopupParamBase> param) {
    PopupControllerBase::Setup(param);
    if (KorvoButton* button = evoButton.Get())
        button->CustomOnClickCallBack = [this] { OnClickEvolutionButton(); };
    param_ = std::dynamic_pointer_cast<EvoPopupParam>(param);
    if (!param_ || !param_->characterData) return;
    characterData = param_->characterData;
    Show();
    AudioManager* audio = AudioManager::Instance();
    evolutionVoiceKind = audio ? audio->GetOutGameCharacterEvolutionVoiceKind(characterData->characterId)
                               : KorvoAudioDefinition::OutGameCharacterVoice::Kind{};
    // Kind 0 stands for no voice and is neither loaded nor played. The clip is requested on
    // opening, without waiting, so that it can be ready by the time an awakening plays it.
    if (audio && static_cast<int>(evolutionVoiceKind) != 0)
        audio->LoadOutGameVoiceSingleAsync(evolutionVoiceKind, GetCancellationTokenOnDestroy()).Forget();
}

void EvoPopup::Show() {
    const PlayerDataManager& player = *PlayerDataManager::Instance();
    // A copy of the cached list; without one it is empty, and OwnedCount then gives 0 for each
    // item.
    playerItemList = player.ItemListData
                         ? player.ItemListData->items.value_or(std::vector<KorvoFunctionApp::ItemInfo>{})
                         : std::vector<KorvoFunctionApp::ItemInfo>{};
    SetStars(nowRarityStar, characterData->awakened);
    SetStars(nextRarityStar, characterData->awakened + 1);
    const CharacterParameters now = CharacterUtility::GetCharacterParameters(
        nullptr, *characterData, param_->charaEquipData.get(), param_->charaEquipResonanceData.get());
    SetValue(nowHpValue, now.Hp);
    SetValue(nowAttackValue, now.Attack);
    SetLockStatus();
    SetNeedItems();
}

int EvoPopup::OwnedCount(int itemId) const {
    for (const KorvoFunctionApp::ItemInfo& item : playerItemList)
        if (item.itemId == itemId) return item.num;
    return 0;
}

void EvoPopup::SetLockStatus() {
    SkillCheckListAwakeScrollView* view = scrollView.Get();
    const auto* rows = MasterDataManager::Instance()->GetCharacterEvolutionBuffSkill();
    if (!view || !rows) return;
    std::vector<const KorvoMasterData::MasterCharacterEvolutionBuffSkill*> bonuses;
    for (const KorvoMasterData::MasterCharacterEvolutionBuffSkill& row : *rows)
        if (row.character_id == characterData->characterId) bonuses.push_back(&row);
    std::stable_sort(bonuses.begin(), bonuses.end(),
                     [](const auto* a, const auto* b) { return a->id < b->id; });
    // A bonus is open once the count reaches its level: with awakened 3, levels 1 to 3 are open
    // and 4 is locked.
    std::vector<SkillCheckListAwakeCellItem> items;
    for (const KorvoMasterData::MasterCharacterEvolutionBuffSkill* row : bonuses)
        items.emplace_back(row, characterData->awakened >= row->level);
    view->UpdateData(std::move(items));
}

void EvoPopup::SetNeedItems() {
    // The old cells go first, since Show runs again after each awakening and their raw pointers
    // must not outlive the objects.
    for (NeedItemCountCell* cell : createdItemCells)
        engine::Object::Destroy(cell->gameObject());
    createdItemCells.clear();
    const KorvoMasterData::MasterCharacterEvolution* step = NextStep(*characterData);
    const NeedItemCountCell* original = defaultNeedItemCell.Get();
    const engine::ComponentRegistry* registry = Installed<const engine::ComponentRegistry>::Get();
    bool paid = false;
    if (step && original && registry) {
        // The template is switched on so that its copy starts active, and off again below whether
        // or not a copy was made.
        original->gameObject()->SetActive(true);
        engine::GameObject* copy =
            engine::ObjectClone::Instantiate(*registry, *original->gameObject(), needItemParent.Get());
        auto* cell = copy->GetComponent<NeedItemCountCell>();
        const int owned = OwnedCount(step->item_id);
        cell->Setup(step->item_id, step->num, owned);
        // Owning exactly the cost is enough: 20 of 20 enables the button, 19 of 20 doesn't.
        // Without a next step paid stays false.
        paid = owned >= step->num;
        createdItemCells.push_back(cell);
    }
    if (original) original->gameObject()->SetActive(false);
    if (KorvoButton* button = evoButton.Get()) button->SetButtonEnable(paid);
}

void EvoPopup::OnClickEvolutionButton() {
    CharacterEvolutionAsync().Forget();
}

engine::Task<void> EvoPopup::CharacterEvolutionAsync() {
    ServerAccessManager* facade = ServerAccessManager::Instance();
    if (!facade || !characterData) co_return;
    // Kept for the log, as characterData is replaced below.
    const int before = characterData->awakened;
    co_await facade->CharacterEvolutionAsync(characterData->uniqueId);
    const auto& answer = PlayerDataManager::Instance()->CharacterEvolutionData;
    // Leaving here keeps the popup as it was: no sound, no new characterData, no callback.
    if (!facade->IsSuccess() || !answer || !answer->characterData) co_return;
    UiSound::PlayOneShotOutGameSound(
        static_cast<int>(KorvoAudioDefinition::OutGameSoundDefs::Kind::CharacterAwakening));
    if (AudioManager* audio = AudioManager::Instance(); audio && static_cast<int>(evolutionVoiceKind) != 0)
        audio->PlayOutGameVoiceAsync(evolutionVoiceKind, 0.0f, nullptr).Forget();
    // A new object instead of writing into the old one, which the caller's parameter still shares.
    characterData = std::make_shared<KorvoFunctionApp::CharacterData>(*answer->characterData);
    engine::Debug::Log("[EvoPopup] Character " + std::to_string(characterData->characterId) + ": awakening " +
                       std::to_string(before) + " → " + std::to_string(characterData->awakened));
    if (EvoPopupEffectController* effect = evoPopupEffect.Get())
        co_await effect->ShowEvolutionEffectAsync(*characterData);
    // Runs only after the effect has been awaited, so the caller and the header refresh once the
    // presentation is over; Show then picks up the new count and the next cost.
    if (param_->onEvolvedAction) param_->onEvolvedAction();
    if (IPlayerDataScreens* screens = Installed<IPlayerDataScreens>::Get()) screens->SetupHeader();
    Show();
}
