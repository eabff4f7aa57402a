/*
 * Runs the party edit screen on a working copy of the player's decks, editingDeckList, which
 * reaches the server through RequestSetDeckListAsync. Setup and SetupCache take the list and
 * edited flag from the screen's parameter or build the list from the player's cache, then fill the
 * block, name and battle power. Clearing, reordering, automatic editing and renaming change the
 * shown deck and set isEditedParty. That flag makes the footer save on leaving and makes the
 * battle power be summed on the client. The character list receives the same shared list, so its
 * parameter can bring the edits back.
 */
#include "outgame/party/PartyEditController.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "audio/AudioManager.h"
#include "backend/cache/PlayerDataManager.h"
#include "backend/facade/ServerAccessManager.h"
#include "core/loading/LoadingHold.h"
#include "core/save/LocalSaveManager.h"
#include "core/sound/UiSound.h"
#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/definitions/OutGameSoundDefs.h"
#include "outgame/characters/ResDeckDataExtensions.h"
#include "outgame/core/OutGameManager.h"
#include "outgame/core/footer/FooterController.h"
#include "outgame/core/notifications/UINotificationTextOnly.h"
#include "outgame/home/HomeController.h"
#include "outgame/party/AutoPartyEditPopup.h"
#include "outgame/party/DeckUtility.h"
#include "outgame/party/PartyEditPartyBlock.h"
#include "outgame/party/PartyNameChangePopup.h"
#include "outgame/tutorial/TutorialManager.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/popups/MessagePopup.h"
#include "outgame/ui/popups/PagingPopupBase.h"
#include "outgame/ui/popups/PopupManager.h"
#include "outgame/ui/text/GameTextStringExtensions.h"
#include "outgame/ui/text/OutGameText.gen.h"
#include "stats/SharedUtility.h"

namespace {

using KorvoFunctionApp::ResDeckData;
using MenuCategory = OutGameManagerDefs::MenuCategory;

// The server code for which ShowErrorMessage tells the player that the name contains a refused
// word.
constexpr int kNgWordCode = 840;

constexpr std::size_t kSlotCount = 4;

// The deck with a member entry for each of the four slots, free ones added at the end.
ResDeckData WithFourSlots(ResDeckData deck) {
    // The position is read from the size after the entry is added, so a deck with two entries
    // gains positions 3 and 4. Entries already there are not touched, and a list longer than four
    // is not cut.
    if (!deck.deckChara) deck.deckChara.emplace();
    while (deck.deckChara->size() < kSlotCount) {
        deck.deckChara->emplace_back();
        deck.deckChara->back().position = static_cast<int>(deck.deckChara->size());
    }
    return deck;
}

ResDeckData EmptyDeck(int deckNumber) {
    ResDeckData deck;
    deck.deckNumber = deckNumber;
    return WithFourSlots(std::move(deck));
}

std::string DeckNameOf(const ResDeckData& deck) {
    return deck.deckName.value_or("");
}

// The first stage of that id in any stage list of the player's quest data has been cleared.
bool ClearedOnce(int stageId) {
    // Missing quest data counts as not cleared, which keeps SetupTutorial from opening the
    // description popup.
    const auto& quests = PlayerDataManager::Instance()->QuestData();
    if (!quests || !quests->stageInfo) return false;
    for (const KorvoFunctionApp::StageLists& list : *quests->stageInfo)
        if (list.stages)
            for (const KorvoFunctionApp::StageData& stage : *list.stages)
                if (stage.stageId == stageId) return stage.clearCount > 0;
    return false;
}

// "2, 1, 3": the members' master ids in slot order, free slots left out.
std::string MemberList(const ResDeckData& deck) {
    std::string list;
    if (deck.deckChara)
        for (const auto& member : *deck.deckChara)
            if (!ResDeckDataExtensions::IsEmpty(&member))
                list += (list.empty() ? "" : ", ") + std::to_string(member.characterData->characterId);
    return list;
}

// The footer's save runs while the next screen opens: unbound, it outlives the screen's parking.
engine::Task<void> SaveOnLeave(PartyEditController::DeckList decks, int shownNumber) {
    const bool saved = co_await PartyEditController::RequestSetDeckListAsync(
        std::move(decks), PartyEditController::ShowErrorMessage);
    // The log below reads the player's cache and not the list that was sent, so it shows the deck
    // as the cache holds it after the request.
    const auto& cached = PlayerDataManager::Instance()->DeckList;
    if (!saved || !cached) {
        engine::Debug::LogWarning("[PartyEdit] The decks were not saved");
        co_return;
    }
    for (const ResDeckData& deck : *cached)
        if (deck.deckNumber == shownNumber)
            engine::Debug::Log("[PartyEdit] Saved deck " + std::to_string(shownNumber) + " \"" +
                               DeckNameOf(deck) + "\": " + MemberList(deck) + ", power " +
                               std::to_string(SharedUtility::GetDeckBattlePower(deck)));
}

}  // namespace

std::span<const OutGamePartsLoaderAttribute> PartyEditController::LoaderAttributes() {
    static constexpr OutGamePartsLoaderAttribute attributes[] = {{"default", "PartyEdit"}};
    return attributes;
}

OutGameControllerBase::BgmKind PartyEditController::Bgm() const {
    return HomeController::GetDefaultBgm();
}

// The result has DeckCount decks with deck n at index n - 1, whatever the order or gaps of the
// cache; the index arithmetic in this class depends on that. A cache holding decks 3 and 1 gives
// deck 1, an empty deck 2, deck 3, and empty decks for the numbers after that. The records are
// copies, so replacing a member here leaves the cached deck as it was.
std::shared_ptr<PartyEditController::DeckList> PartyEditController::BuildWorkingList() {
    auto decks = std::make_shared<DeckList>();
    const auto& cached = PlayerDataManager::Instance()->DeckList;
    for (int number = 1; number <= DeckCount; ++number) {
        const ResDeckData* found = nullptr;
        if (cached)
            for (const ResDeckData& deck : *cached)
                if (deck.deckNumber == number) {
                    // The first cached deck with the number wins; a second one with the same
                    // number is ignored.
                    found = &deck;
                    break;
                }
        decks->push_back(found ? WithFourSlots(*found) : EmptyDeck(number));
    }
    return decks;
}

// The returned task is already complete when the caller gets it: Init starts the filling of the
// block without waiting, so the members may appear later. SetupCache, in contrast, awaits these
// steps.
engine::Task<void> PartyEditController::Setup(OutGameMenuParam param) {
    if (KorvoButton* button = partyNameEditButton.Get())
        button->CustomOnClickCallBack = [this] { OpenPartyNameChangePopup(); };
    if (KorvoButton* button = arrowLeftButton.Get())
        button->CustomOnClickCallBack = [this] { OnClickLeftArrowButton(); };
    if (KorvoButton* button = arrowRightButton.Get())
        button->CustomOnClickCallBack = [this] { OnClickRightArrowButton(); };
    if (KorvoButton* button = partyAutoEditButton.Get())
        button->CustomOnClickCallBack = [this] { OnClickAutoEdit(); };
    if (KorvoButton* button = tipsButton.Get())
        button->CustomOnClickCallBack = [this] { OpenClassAndElementDescriptionPopup(); };
    if (KorvoButton* button = partyAllClearButton.Get()) {
        button->CustomOnClickCallBack = [this] { OnClickClearParty(); };
        // setAutoClearButton disables this button when the deck has neither member nor assist; a
        // tap then shows the notice that nothing is set.
        button->SetCustomOnDisabledClickCallBack(
            [] {
                UINotificationTextOnly::Show(
                    GameTextStringExtensions::GetOutGameLocalizedString(OutGameText::KEY_PARTY_EDIT_NOT_SET))
                    .Forget();
            },
            nullptr);
    }
    // The footer opens the screen without a record: the deck shown last.
    if (!param) {
        const LocalSaveManager* save = LocalSaveManager::Instance();
        param = std::make_shared<PartyEditControllerParam>(
            save ? save->GetInt(KorvoLocalSaveKey::PartyEditLastSelectPartyNumber, FirstDeckNumber)
                 : FirstDeckNumber,
            false, nullptr);
    }
    // A parameter of another type fails the cast and leaves the decks and the block alone; just
    // the footer callback is still registered.
    if (auto record = std::dynamic_pointer_cast<PartyEditControllerParam>(param)) {
        controllerParam = record;
        // The number may come from the local save, so it is forced into range: one above DeckCount
        // opens the last deck, one below FirstDeckNumber the first.
        selectedPartyNumber = std::clamp(record->OpenPartyNumber, FirstDeckNumber, DeckCount);
        isEditedParty = record->IsEdited;
        // A DeckParam carries the working list back from another screen, and its deck number
        // overrides the record's. The edited flag is set if either of the two has it, otherwise
        // edits made before the detour would not be saved by the footer.
        if (record->DeckParam) {
            editingDeckList = record->DeckParam->editingDeckData;
            isEditedParty = record->IsEdited || record->DeckParam->isPartyEdited;
            selectedPartyNumber =
                std::clamp(record->DeckParam->editingPartyNumber, FirstDeckNumber, DeckCount);
        }
        Init();
        SetupTutorial().Forget();
    }
    RegisterFooterCallback();
    return engine::CompletedTask();
}

void PartyEditController::OnDestroy() {
    // SetupTutorial may have opened the unmask layer around this screen's button, so the layer
    // must not outlive the screen.
    if (TutorialManager::HasInstance()) TutorialManager::Instance()->CloseUnmaskLayer();
    OutGameCachedControllerBase::OnDestroy();
}

engine::Task<void> PartyEditController::SetupTutorial() {
    using Phase = TutorialManager::TutorialPhase;
    if (TutorialManager::HasInstance()) {
        TutorialManager& tutorial = *TutorialManager::Instance();
        // In either phase the guide points at the automatic edit button and the method ends, so
        // the description popup does not open on top of it.
        if (tutorial.IsProcessing(Phase::PartyEdit) || tutorial.IsProcessing(Phase::DeckEdit2)) {
            co_await tutorial.BlockInputAsync(1000);
            // The button is looked up after the wait, because it may have been destroyed in the
            // meantime.
            if (KorvoButton* button = partyAutoEditButton.Get())
                tutorial.OpenUnmaskLayer(button->transform(), true, true);
            co_return;
        }
    }
    const PlayerDataManager& player = *PlayerDataManager::Instance();
    // The popup opens by itself when the player data exists, does not yet record it as watched,
    // and the required quest has been cleared at least once.
    if (!player.PlayerData || player.PlayerData->isDeckImageWatched ||
        !ClearedOnce(ClassAndElementRequiredQuestId))
        co_return;
    PopupManager* popups = PopupManager::Instance();
    if (!popups) co_return;
    PopupControllerBase* popup = co_await popups->OpenPopupAsync(
        PopupDefinition::PopupCategory::ClassAndElementDescriptionPopup,
        std::make_shared<PagingPopupBaseParam>(KorvoLocalSaveKey::IsClassAndElementDescriptionPopupWatched));
    // Waiting for the close keeps the watched request below from being sent while the popup is
    // still open.
    if (popup) co_await popup->WaitUntilClosePopup();
    engine::Debug::Log("[PartyEdit] The class and element description was shown");
    if (ServerAccessManager* server = ServerAccessManager::Instance())
        server->SetDeckImageWatchedAsync().Forget();
}

void PartyEditController::OpenClassAndElementDescriptionPopup() {
    if (PopupManager* popups = PopupManager::Instance())
        popups->OpenPopup(PopupDefinition::PopupCategory::ClassAndElementDescriptionPopup,
                          std::make_shared<PagingPopupBaseParam>(
                              KorvoLocalSaveKey::IsClassAndElementDescriptionPopupWatched));
}

// Refills the screen while staying on the deck already selected; the number in the record is not
// read. Without a parameter, or with a record that has no DeckParam, the working list is built
// anew from the player's cache, which drops edits that were not saved.
engine::Task<void> PartyEditController::SetupCache(OutGameMenuParam param) {
    if (!param) param = std::make_shared<PartyEditControllerParam>(selectedPartyNumber, false, nullptr);
    if (auto record = std::dynamic_pointer_cast<PartyEditControllerParam>(param)) {
        isEditedParty = record->IsEdited;
        if (record->DeckParam) {
            isEditedParty = record->IsEdited || record->DeckParam->isPartyEdited;
            editingDeckList = record->DeckParam->editingDeckData;
        } else {
            editingDeckList = BuildWorkingList();
        }
        // A null list or one of another size would break the rule that deck n is at index n - 1,
        // so it is replaced.
        if (!editingDeckList || editingDeckList->size() != DeckCount) editingDeckList = BuildWorkingList();
        const std::vector<int> usedIds = GetUsedCharacterIds(selectedPartyNumber);
        if (isEditedParty) SetupDeckSetVoiceTable(usedIds);
        co_await setPartyBlock(selectedPartyNumber);
        SetDeckNameUI(selectedPartyNumber);
        co_await OpenPartyDeckByNumber(selectedPartyNumber);
        SetBattlePower();
    }
    RegisterFooterCallback();
}

void PartyEditController::RegisterFooterCallback() {
    OutGameManager* manager = OutGameManager::Instance();
    // The callback holds an ObjectRef and not the bare pointer, so a footer tap after the screen
    // has been destroyed does nothing.
    if (::FooterController* footer = manager ? manager->FooterController() : nullptr)
        footer->SetSelectedToggleChangedCallback([screen = engine::ObjectRef<PartyEditController>(this)] {
            if (PartyEditController* alive = screen.Get()) alive->OnClickFooterMenu();
        });
}

// A working list of the right size is kept, so calling this after a clear or an automatic edit
// redraws the edited decks and does not fetch the cached ones.
void PartyEditController::Init() {
    if (!editingDeckList || editingDeckList->size() != DeckCount) editingDeckList = BuildWorkingList();
    if (PartyEditPartyBlock* block = defaultPartyBlock.Get()) block->gameObject()->SetActive(true);
    InitAsync().Forget();
}

engine::Task<void> PartyEditController::InitAsync() {
    SetupDeckSetVoiceTable(GetUsedCharacterIds(selectedPartyNumber));
    SetDeckNameUI(selectedPartyNumber);
    co_await setPartyBlock(selectedPartyNumber);
    // The number is the one already selected, so this call does not fill the block; it resets the
    // cells and updates the name and clear buttons. That is why setPartyBlock is awaited
    // separately before it.
    co_await OpenPartyDeckByNumber(selectedPartyNumber);
    SetBattlePower();
}

// The pointer leads into editingDeckList and goes stale when that list is replaced, so code that
// waits or rebuilds the list has to call this again.
ResDeckData* PartyEditController::ShownDeck() {
    if (!editingDeckList || selectedPartyNumber < 1 ||
        selectedPartyNumber > static_cast<int>(editingDeckList->size()))
        return nullptr;
    return &(*editingDeckList)[static_cast<std::size_t>(selectedPartyNumber - 1)];
}

// Fills the block but leaves selectedPartyNumber alone. The handlers passed along act on the deck
// selected at the time of the tap, not on deckNumber, so a caller that shows another deck must
// update the selection afterwards.
engine::Task<void> PartyEditController::setPartyBlock(int deckNumber) {
    PartyEditPartyBlock* block = defaultPartyBlock.Get();
    if (!block || !editingDeckList || deckNumber < 1 ||
        deckNumber > static_cast<int>(editingDeckList->size()))
        co_return;
    co_await block->Setup((*editingDeckList)[static_cast<std::size_t>(deckNumber - 1)],
                          [this](int characterId, int slot) { OnClickCharacterChange(characterId, slot); },
                          [this](int characterId) { OnClickCharacterDetail(characterId); },
                          [this](int characterId) { OnLongTapCharacter(characterId); }, this);
}

void PartyEditController::SetDeckNameUI(int deckNumber) {
    if (!editingDeckList || deckNumber < 1 || deckNumber > static_cast<int>(editingDeckList->size())) return;
    // Setting the text without notification keeps the field's change handlers from treating a name
    // set by code as typed input.
    if (engine::InputField* field = partyNameInputField.Get())
        field->SetTextWithoutNotify(DeckNameOf((*editingDeckList)[static_cast<std::size_t>(deckNumber - 1)]));
}

void PartyEditController::ShowDeckName(const std::string& name) {
    if (engine::Text* placeholder = partyNamePlaceHolder.Get()) placeholder->SetText(name);
    if (engine::InputField* field = partyNameInputField.Get()) field->SetTextWithoutNotify(name);
}

// With another deck's number this refills the block, moves the selection and stores it; with the
// current number it only refreshes the cells, name and clear buttons. A number outside the working
// list is ignored.
engine::Task<void> PartyEditController::OpenPartyDeckByNumber(int deckNum) {
    if (!editingDeckList || deckNum < 1 || deckNum > static_cast<int>(editingDeckList->size())) co_return;
    const bool switching = deckNum != selectedPartyNumber;
    // The hold exists only for a real switch and covers the refill of the block. As a local object
    // it also goes away if the refill throws.
    std::optional<LoadingHold> loading;
    if (switching) {
        loading.emplace(LoadingManager::LoadingType::AsnycLoadWait);
        co_await setPartyBlock(deckNum);
    }
    // For FirstDeckNumber the clear object is hidden altogether, while setAutoClearButton merely
    // enables or disables the button according to the deck's contents.
    if (engine::GameObject* clear = clearPartyButton.Get()) clear->SetActive(deckNum != FirstDeckNumber);
    if (PartyEditPartyBlock* block = defaultPartyBlock.Get()) block->ResetAllPartyEditCharacterCell();
    ShowDeckName(DeckNameOf((*editingDeckList)[static_cast<std::size_t>(deckNum - 1)]));
    setAutoClearButton(deckNum);
    if (switching) {
        // The selection moves once the block shows the new deck, and before SetBattlePower, which
        // reads the deck through it. The number saved below is the one Setup reads when the footer
        // opens the screen.
        selectedPartyNumber = deckNum;
        SetBattlePower();
        loading.reset();
        if (LocalSaveManager* save = LocalSaveManager::Instance())
            save->SetInt(KorvoLocalSaveKey::PartyEditLastSelectPartyNumber, deckNum, true);
    }
}

// The two arrows form a ring: left from FirstDeckNumber goes to DeckCount, and right from
// DeckCount goes back to FirstDeckNumber.
void PartyEditController::OnClickLeftArrowButton() {
    OpenPartyDeckByNumber(selectedPartyNumber == FirstDeckNumber ? DeckCount : selectedPartyNumber - 1)
        .Forget();
}

void PartyEditController::OnClickRightArrowButton() {
    OpenPartyDeckByNumber(selectedPartyNumber == DeckCount ? FirstDeckNumber : selectedPartyNumber + 1)
        .Forget();
}

void PartyEditController::SetBattlePower() {
    const ResDeckData* deck = ShownDeck();
    engine::Text* label = deckBattlePowerValueText.Get();
    if (!deck || !label) return;
    // An edited deck's stored total is stale: its sum is computed on the client.
    ResDeckData shown = *deck;
    // The total is zeroed on the copy, so the deck in the working list keeps its stored value.
    if (isEditedParty) shown.totalPower = 0;
    label->SetText(std::to_string(SharedUtility::GetDeckBattlePower(shown)));
}

void PartyEditController::setAutoClearButton(int deckNum) {
    KorvoButton* button = partyAllClearButton.Get();
    if (!button || !editingDeckList) return;
    // There is no range check here: the caller must pass a deck number within the working list, as
    // OpenPartyDeckByNumber does after its own check.
    const ResDeckData& deck = (*editingDeckList)[static_cast<std::size_t>(deckNum - 1)];
    const bool hasMember = deck.deckChara && std::ranges::any_of(*deck.deckChara, [](const auto& member) {
                               return member.characterData != nullptr;
                           });
    // An assist alone is enough to enable the button, since OnClickClearParty removes assists as
    // well as members.
    const bool hasAssist =
        deck.deckAssistChara && std::ranges::any_of(*deck.deckAssistChara, [](const auto& assist) {
            return assist.assistCharaData != nullptr;
        });
    button->SetButtonEnable(hasMember || hasAssist);
}

void PartyEditController::OnClickClearParty() {
    if (ResDeckData* deck = ShownDeck()) {
        // The entries stay and only their contents go, so the deck keeps its slots and their
        // positions for the block and the next save.
        if (deck->deckChara)
            for (auto& member : *deck->deckChara) {
                member.characterData = nullptr;
                member.charaEquip = nullptr;
                member.resonance = nullptr;
                member.combatPower = 0;
            }
        deck->totalPower = 0;
        // Clearing leaves the optional list present but empty, so ToSetDeckInfos sends an empty
        // assist list. An absent list would not be sent at all.
        if (deck->deckAssistChara) deck->deckAssistChara->clear();
    }
    // No request is sent here; the flag leaves the save to the footer or to a later request, which
    // sends the whole working list.
    isEditedParty = true;
    UiSound::PlayOneShotOutGameSound(
        static_cast<int>(KorvoAudioDefinition::OutGameSoundDefs::Kind::EquipmentAttachOrRemove));
    engine::Debug::Log("[PartyEdit] Cleared deck " + std::to_string(selectedPartyNumber));
    Init();
}

void PartyEditController::OnClickCharacterChange(int characterId, int position) {
    const ResDeckData* deck = ShownDeck();
    if (!deck || !deck->deckChara) return;
    const auto memberAt = [deck](int slot) {
        return slot >= 1 && slot <= static_cast<int>(deck->deckChara->size())
                   ? &(*deck->deckChara)[static_cast<std::size_t>(slot - 1)]
                   : nullptr;
    };
    // A tap on a free slot moves left to the first slot of that free run, so no gap arises. With a
    // member in slot 1 alone, a tap on slot 4 goes to 3 and then 2, and stops because slot 1 is
    // taken; in an empty deck it ends at 1. An occupied slot keeps its position.
    while (position > 1 && ResDeckDataExtensions::IsEmpty(memberAt(position)) &&
           ResDeckDataExtensions::IsEmpty(memberAt(position - 1)))
        --position;
    // The working list is passed as a shared pointer together with the edited flag, so the list
    // screen works on the same decks and can hand both back.
    auto deckParam = std::make_shared<CharacterListDeckParam>(true, characterId, selectedPartyNumber,
                                                              position, editingDeckList, isEditedParty);
    auto listParam = std::make_shared<CharacterListControllerParam>(
        std::move(deckParam), ElementDefs::Type::None, 0, 0, false, CharacterListTabParam::kContentIndex);
    engine::Debug::Log("[PartyEdit] Member choice for deck " + std::to_string(selectedPartyNumber) +
                       " slot " + std::to_string(position));
    if (OutGameManager* manager = OutGameManager::Instance())
        manager->ChangeMenu(MenuCategory::CharacterList, std::move(listParam), false, true);
}

void PartyEditController::GoToCharacterDetail(int characterId, bool isEquipmentMode) {
    ResDeckData* deck = ShownDeck();
    const KorvoFunctionApp::ResDeckCharacterData* member =
        DeckUtility::GetDeckCharacterData(deck, characterId);
    const MasterDataManager* master = MasterDataManager::Instance();
    const KorvoMasterData::MasterCharacter* row =
        member && master ? master->GetCharacter(member->characterData->characterId) : nullptr;
    OutGameManager* manager = OutGameManager::Instance();
    // A row is found only through a member of the deck, so the code below uses deck and its member
    // list without testing them again.
    if (!row || !manager) return;
    std::vector<int> memberIds;
    for (const auto& each : *deck->deckChara)
        if (each.characterData && each.characterData->characterId != 0)
            memberIds.push_back(each.characterData->characterId);
    // Both screens get the ids of the deck's members in slot order. Equipment mode adds the deck,
    // while the plain detail gets the record that Setup kept.
    if (isEquipmentMode)
        manager->ChangeMenu(
            MenuCategory::PartyEditCharacterDetail,
            std::make_shared<PartyEditCharacterDetailParam>(row->id, std::move(memberIds), *deck), false,
            true);
    else
        manager->ChangeMenu(
            MenuCategory::CharacterDetail,
            std::make_shared<CharacterDetailParam>(row->id, std::move(memberIds), controllerParam), false,
            true);
}

void PartyEditController::OnClickCharacterDetail(int characterId) {
    GoToCharacterDetail(characterId, true);
}

void PartyEditController::OnLongTapCharacter(int characterId) {
    UiSound::Play(UiSound::BuiltInSound::TAP);
    GoToCharacterDetail(characterId, false);
}

// Moves one member and shifts those in between; it does not exchange two. The range checks also
// keep the iterator arithmetic below inside the four-entry list.
void PartyEditController::ReorderPartySlot(int sourceSlot, int targetSlot) {
    ResDeckData* deck = ShownDeck();
    if (sourceSlot == targetSlot || !deck || sourceSlot < 1 || sourceSlot > 4 || targetSlot < 1 ||
        targetSlot > 4)
        return;
    // Each entry is an old slot number, listed in the new order. Moving slot 1 to 3 gives {2, 3,
    // 4} after the erase and {2, 3, 1, 4} after the insert; moving slot 4 to 2 gives {1, 4, 2, 3}.
    std::vector<int> order{1, 2, 3, 4};
    order.erase(order.begin() + (sourceSlot - 1));
    order.insert(order.begin() + (targetSlot - 1), sourceSlot);
    const std::vector<int> compacted = ResDeckDataExtensions::GetCompactedDeckOrder(*deck, &order);
    // The deck and the block get the same order, or the cells would show members other than those
    // the deck holds in their slots.
    ResDeckDataExtensions::Reorder(*deck, compacted);
    if (PartyEditPartyBlock* block = defaultPartyBlock.Get()) block->Reorder(compacted);
    isEditedParty = true;
    engine::Debug::Log("[PartyEdit] Deck " + std::to_string(selectedPartyNumber) + " slot " +
                       std::to_string(sourceSlot) + " onto " + std::to_string(targetSlot) + ": " +
                       MemberList(*deck));
}

void PartyEditController::OnClickAutoEdit() {
    // The popup just collects class, element and priority; the deck is built in the callback,
    // which runs without being awaited.
    if (PopupManager* popups = PopupManager::Instance())
        popups->OpenPopup(PopupDefinition::PopupCategory::AutoPartyEditPopup,
                          std::make_shared<AutoPartyEditPopupParam>(
                              [this](ClassType classType, ElementDefs::Type element,
                                     AutoPartyGenerator::PriorityWeaponParameter priority) {
                                  PartyEditByAutoPopupAction(classType, element, priority).Forget();
                              }));
}

engine::Task<void> PartyEditController::PartyEditByAutoPopupAction(
    ClassType classType, ElementDefs::Type elementType,
    AutoPartyGenerator::PriorityWeaponParameter priority) {
    const PlayerDataManager& player = *PlayerDataManager::Instance();
    const MasterDataManager* master = MasterDataManager::Instance();
    ResDeckData* current = ShownDeck();
    // The generator below dereferences both master tables, so without either of them the deck
    // stays as it is and nothing is redrawn or sent.
    if (!master || !current || !master->GetCharacters() || !master->GetEquipment()) co_return;
    std::vector<KorvoFunctionApp::CharacterData> characters;
    if (player.CharacterListData && player.CharacterListData->characters)
        characters = *player.CharacterListData->characters;
    const AutoPartyGenerator generator(
        std::move(characters),
        player.GetEquipmentListData.value_or(std::vector<KorvoFunctionApp::EquipmentData>{}),
        *master->GetCharacters(), *master->GetEquipment());
    // No result, or one equal to the current deck, leaves the working list unchanged, yet the
    // redraw, sound, voice and save below still run.
    std::optional<ResDeckData> generated =
        generator.Generate(current->deckNumber, current->deckName, classType, elementType, priority);
    if (generated) {
        // The assist is applied before the comparison, so a deck that differs just in its assist
        // can count as edited.
        AutoPartyGenerator::ApplyAssistCharacter(*generated);
        if (AutoPartyGenerator::IsEdited(*generated, *current)) {
            *current = std::move(*generated);
            isEditedParty = true;
        }
    }
    engine::Debug::Log("[PartyEdit] Automatic edit of deck " + std::to_string(selectedPartyNumber) + ": " +
                       MemberList(*ShownDeck()));
    // InitAsync rebuilds the voice table before the first step it awaits, so the voice picked
    // below belongs to a member of the new deck.
    Init();
    UiSound::PlayOneShotOutGameSound(
        static_cast<int>(KorvoAudioDefinition::OutGameSoundDefs::Kind::EquipmentAttachOrRemove));
    KorvoAudioDefinition::AudioManager* audio = KorvoAudioDefinition::AudioManager::Instance();
    if (audio && !deckSetCharacterVoiceKindTable.empty()) {
        // The index stays inside the table because the upper bound of the range is left out: with
        // three entries it is 0, 1 or 2. A picked entry of kind None plays nothing.
        const int picked = engine::Random::Range(0, static_cast<int>(deckSetCharacterVoiceKindTable.size()));
        const auto voice = deckSetCharacterVoiceKindTable[static_cast<std::size_t>(picked)].second;
        if (voice != KorvoAudioDefinition::OutGameCharacterVoice::Kind::None)
            audio->LoadAndPlayOutGameVoiceAsync(voice, 0.0f, nullptr).Forget();
    }
    // An automatic edit is sent at once, whereas clearing and reordering wait for a later save.
    co_await RequestSetDeckList();
}

void PartyEditController::OpenPartyNameChangePopup() {
    if (PopupManager* popups = PopupManager::Instance())
        popups->OpenPopup(PopupDefinition::PopupCategory::PartyNameChangePopup,
                          std::make_shared<PartyNameChangePopupParam>(this));
}

engine::Task<void> PartyEditController::EndEditingPartyName(std::string inputFieldText) {
    ResDeckData* deck = ShownDeck();
    if (!deck) co_return;
    // The optional itself is kept, so after a failed save a deck that had no name goes back to
    // having none and not to an empty one.
    const std::optional<std::string> oldName = deck->deckName;
    if (inputFieldText != DeckNameOf(*deck)) {
        // The name goes into the working list first because that list is what gets sent; member
        // edits not yet saved travel with it.
        deck->deckName = inputFieldText;
        const bool saved = co_await RequestSetDeckList();
        // The list or the selection may have changed during the request, so the earlier pointer
        // must not be used again.
        deck = ShownDeck();
        if (!saved) {
            if (deck) deck->deckName = oldName;
            ShowDeckName(oldName.value_or(""));
            co_return;
        }
        // After a successful save the list is taken anew from the player's cache. That frees the
        // deck the pointer led to unless another screen still holds the old list, so the pointer
        // is fetched once more.
        editingDeckList = BuildWorkingList();
        deck = ShownDeck();
        engine::Debug::Log("[PartyEdit] Deck " + std::to_string(selectedPartyNumber) + " named \"" +
                           DeckNameOf(*deck) + "\"");
    }
    ShowDeckName(DeckNameOf(*deck));
    isEditedParty = true;
}

// Reduces the full deck records to what the request carries: members and assists go by uniqueId,
// while worn pieces and resonance are passed along as they are.
std::vector<KorvoFunctionApp::SetDeckInfo> PartyEditController::ToSetDeckInfos(const DeckList& decks) {
    std::vector<KorvoFunctionApp::SetDeckInfo> infos;
    for (const ResDeckData& deck : decks) {
        KorvoFunctionApp::SetDeckInfo info;
        info.deckNumber = deck.deckNumber;
        info.deckName = deck.deckName;
        // The member list is sent even when the deck has none, as an empty list; the assist list
        // below is sent only if the deck has one.
        info.deckChara.emplace();
        if (deck.deckChara)
            for (const auto& member : *deck.deckChara) {
                KorvoFunctionApp::DeckCharacterData sent;
                sent.position = member.position;
                // A free slot is still sent with its position, and its characterDataId stays at
                // the default.
                if (member.characterData) sent.characterDataId = member.characterData->uniqueId;
                sent.charaEquip = member.charaEquip;
                sent.resonance = member.resonance;
                info.deckChara->push_back(std::move(sent));
            }
        if (deck.deckAssistChara) {
            info.deckAssistChara.emplace();
            for (const auto& assist : *deck.deckAssistChara) {
                KorvoFunctionApp::DeckAssistCharacterData sent;
                sent.position = assist.position;
                if (assist.assistCharaData) sent.assistCharacterDataId = assist.assistCharaData->uniqueId;
                info.deckAssistChara->push_back(std::move(sent));
            }
        }
        infos.push_back(std::move(info));
    }
    return infos;
}

// The decks are taken by value so that the request does not depend on the caller's list while it
// waits. Without a server manager the result is false, as for a failed save, but errorRsp is not
// called.
engine::Task<bool> PartyEditController::RequestSetDeckListAsync(DeckList decks, FailedAction errorRsp) {
    ServerAccessManager* server = ServerAccessManager::Instance();
    if (!server) co_return false;
    co_return co_await server->SetDeckListAsync(ToSetDeckInfos(decks), false, std::move(errorRsp));
}

engine::Task<bool> PartyEditController::RequestSetDeckList() {
    if (!editingDeckList) co_return false;
    // Passing the list by value makes a snapshot, so edits made while the request runs are not
    // part of it.
    co_return co_await RequestSetDeckListAsync(*editingDeckList, ShowErrorMessage);
}

void PartyEditController::ShowErrorMessage(const AuthAccessErrorResponse* errorRsp) {
    // A missing response and other codes show nothing here; the caller still learns of the failure
    // from the false result.
    if (!errorRsp || errorRsp->Code != kNgWordCode) return;
    engine::Debug::Log("[PartyEdit] Deck name refused (840)");
    if (PopupManager* popups = PopupManager::Instance())
        popups->OpenPopup(
            PopupDefinition::PopupCategory::MessagePopup,
            std::make_shared<MessagePopupParam>(
                GameTextStringExtensions::GetOutGameLocalizedString(OutGameText::KEY_ERROR_TITLE),
                GameTextStringExtensions::GetOutGameLocalizedString(OutGameText::KEY_NAME_CONTAINS_NGWORD)));
}

void PartyEditController::OnClickFooterMenu() {
    // An untouched party sends nothing. Otherwise the list is copied into the task, which goes on
    // without this screen.
    if (!isEditedParty || !editingDeckList) return;
    SaveOnLeave(*editingDeckList, selectedPartyNumber).Forget();
}

void PartyEditController::SetupDeckSetVoiceTable(const std::vector<int>& characterIds) {
    deckSetCharacterVoiceKindTable.clear();
    const KorvoAudioDefinition::AudioManager* audio = KorvoAudioDefinition::AudioManager::Instance();
    for (const int id : characterIds) {
        // A repeated id is entered once, so it does not raise that character's chance in the
        // random pick of PartyEditByAutoPopupAction.
        if (std::ranges::any_of(deckSetCharacterVoiceKindTable,
                                [id](const auto& entry) { return entry.first == id; }))
            continue;
        // An entry is made even without an audio manager, with kind None, so the table still lists
        // the deck's characters.
        deckSetCharacterVoiceKindTable.emplace_back(
            id, audio ? audio->GetOutGameDeckSetCharacterVoiceKind(id)
                      : KorvoAudioDefinition::OutGameCharacterVoice::Kind::None);
    }
}

engine::Task<void> PartyEditController::UnloadAsync() {
    if (!deckSetCharacterVoiceKindTable.empty()) {
        std::vector<KorvoAudioDefinition::OutGameCharacterVoice::Kind> kinds;
        for (const auto& [id, kind] : deckSetCharacterVoiceKindTable)
            kinds.push_back(kind);
        if (KorvoAudioDefinition::AudioManager* audio = KorvoAudioDefinition::AudioManager::Instance())
            audio->UnloadOutGameVoiceBatch(kinds);
        // Emptying the table makes a second call do nothing; the next setup of the voice table
        // fills it again.
        deckSetCharacterVoiceKindTable.clear();
    }
    return engine::CompletedTask();
}

// Number 0 collects from all decks, another number from that deck alone. Ids come in the order
// first met, each once, and free slots are skipped: decks holding 101001, 101003 and then 101003,
// 101005 give 101001, 101003, 101005 for number 0.
std::vector<int> PartyEditController::GetUsedCharacterIds(int deckNumber) const {
    std::vector<int> ids;
    if (!editingDeckList) return ids;
    for (const ResDeckData& deck : *editingDeckList) {
        if ((deckNumber != 0 && deck.deckNumber != deckNumber) || !deck.deckChara) continue;
        for (const auto& member : *deck.deckChara) {
            const int id = member.characterData ? member.characterData->characterId : 0;
            if (id != 0 && std::ranges::find(ids, id) == ids.end()) ids.push_back(id);
        }
    }
    return ids;
}
