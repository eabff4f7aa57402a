/*
 * Lets the player pick the deck for a quest and keeps its power, stamina cost and ticket use in
 * step with that choice. Setup collects the usable decks and wires the buttons; after that
 * ShowDeck redraws everything that depends on the deck, and SetApText everything that depends on
 * the double-AP choice, ending with the ticket display. The selected index, the ticket count and
 * the locally saved choices are the state these methods share. A decision closes the popup before
 * the caller hears of it.
 */
#include "outgame/home/DeckSelectPopup.h"

#include <algorithm>
#include <string>
#include <utility>

#include "backend/cache/PlayerDataManager.h"
#include "core/configuration/ProjectDefinition.h"
#include "core/save/LocalSaveManagerExtension.h"
#include "core/utility/NumberAbbreviationUtility.h"
#include "core/utility/StringExtensions.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/CharacterTables.h"
#include "masterdata/tables/ItemTables.h"
#include "masterdata/tables/QuestTables.h"
#include "outgame/characters/AssistSaveData.h"
#include "outgame/characters/AssistSlotParts.h"
#include "outgame/characters/OutGameAssistUtility.h"
#include "outgame/core/notifications/UINotificationTextOnly.h"
#include "outgame/home/DeckSelectCharacterCell.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/text/GameTextStringExtensions.h"
#include "outgame/ui/toggles/KorvoToggleButton.h"
#include "stats/SharedUtility.h"

namespace {

constexpr int kExpTicketItem = static_cast<int>(ProjectDefinition::ItemID::ExpUpTicket);

// A deck counts as usable when its first slot holds a character; an id of 0 marks an empty slot.
// The checks run from the outside in, so front() is not reached on a missing or empty list.
bool HasMainMember(const KorvoFunctionApp::ResDeckData& deck) {
    return deck.deckChara && !deck.deckChara->empty() && deck.deckChara->front().characterData &&
           deck.deckChara->front().characterData->characterId != 0;
}

// The master row of the exp boost ticket, or null.
const KorvoMasterData::MasterItem* ExpUpTicketRow() {
    const MasterDataManager* master = MasterDataManager::Instance();
    const auto* items = master ? master->GetItemData() : nullptr;
    if (!items) return nullptr;
    for (const KorvoMasterData::MasterItem& item : *items)
        if (item.id == kExpTicketItem) return &item;
    return nullptr;
}

// The quest's cost, doubled by an active double AP.
int QuestCost(const KorvoMasterData::MasterQuest* quest) {
    return quest ? quest->CostWithApDoubleCheck(PlayerDataManager::IsDoubleApAvaliableAndActive()) : 0;
}

// Missing player data counts as 0 AP, which leaves any quest with a positive cost unaffordable.
int PlayerAp() {
    const auto cache = PlayerDataManager::Instance();
    return cache && cache->PlayerData ? cache->PlayerData->ap : 0;
}

void ShowText(const engine::ObjectRef<engine::Text>& label, const std::string& text) {
    if (engine::Text* shown = label.Get()) shown->SetText(text);
}

std::string Red(const std::string& text) {
    return StringExtensions::AppendColor(text, engine::Color(1, 0, 0, 1));
}

}  // namespace

// ShowDoubleApIfAvailable is derived from the quest here, while AllowShowSetting keeps its default
// of true until the caller changes it on the finished object.
DeckSelectPopup::DeckSelectPopupParam::DeckSelectPopupParam(
    bool setIsDeckChange, const KorvoMasterData::MasterQuest* setMasterQuest,
    KorvoFunctionApp::StageData setQuestData, bool setIsMulti,
    std::function<void(const KorvoFunctionApp::ResDeckData&)> setOnDecideCallback,
    std::function<void()> setPopupCloseAction)
    : isDeckChange(setIsDeckChange),
      masterQuest(setMasterQuest),
      questData(setQuestData),
      isMulti(setIsMulti),
      onDecideCallback(std::move(setOnDecideCallback)),
      popupCloseAction(std::move(setPopupCloseAction)),
      ShowDoubleApIfAvailable(setMasterQuest && setMasterQuest->double_ap_reward != 0) {}

void DeckSelectPopup::Setup(std::shared_ptr<OutGamePopupParamBase> param) {
    PopupControllerBase::Setup(param);
    param_ = std::dynamic_pointer_cast<DeckSelectPopupParam>(param);
    // An empty param takes the place of a missing or foreign one, so the methods called from here
    // on can read param_ without a null check.
    if (!param_) param_ = std::make_shared<DeckSelectPopupParam>();
    const auto& decks = PlayerDataManager::Instance()->DeckList;
    // Setup may run again on the same popup, so the old indexes have to go first.
    selectable_.clear();
    if (decks)
        for (std::size_t i = 0; i < decks->size(); ++i)
            if (HasMainMember((*decks)[i])) selectable_.push_back(static_cast<int>(i));
    const int saved = LocalSaveManagerExtension::Get<int>(KorvoLocalSaveKey::DeckSelectNumber, 0);
    // The saved value is an index into the full deck list, not into selectable_. If decks 0 and 2
    // are usable, a saved 2 is kept, whereas a saved 1 falls back to 0; with no usable deck the
    // index is -1.
    selectedIndex_ = std::ranges::find(selectable_, saved) != selectable_.end() ? saved
                     : selectable_.empty()                                      ? -1
                                                                                : selectable_.front();
    if (engine::Text* name = questNameText.Get())
        name->SetText(param_->masterQuest ? param_->masterQuest->name : std::string());
    // The map from arrow to step lets one loop wire both buttons; step is captured by value
    // because it ends with the iteration.
    for (const auto& [arrow, step] : {std::pair{&leftArrowButton, -1}, std::pair{&rightArrowButton, 1}})
        if (KorvoButton* button = arrow->Get()) {
            button->gameObject()->SetActive(selectable_.size() > 1);
            button->CustomOnClickCallBack = [this, step] { OnClickArrow(step); };
        }
    if (KorvoButton* swap = swapModeButton.Get()) swap->CustomOnClickCallBack = [this] { onClickSwap(); };
    if (KorvoButton* decide = decideButton.Get()) {
        decide->CustomOnClickCallBack = [this] { OnClickDecide(); };
        decide->SetCustomOnDisabledClickCallBack([this] { onDisableClick(); }, nullptr);
    }
    // A player who has the pass but never saved a choice starts with double AP on.
    const bool doubleAp =
        PlayerDataManager::IsDoubleApAvaliable() &&
        LocalSaveManagerExtension::Get<bool>(KorvoLocalSaveKey::MonthlyPassDoubleApToggleOn, true);
    if (KorvoToggleButton* toggle = doubleApToggelButton.Get()) {
        toggle->SetUp(KorvoToggleButtonParam("", [this](bool isOn) { SetApText(isOn); }));
        // Set without notifying, as SetApText is called directly below and would otherwise run
        // twice.
        toggle->SetIsOnWithoutNotify(doubleAp);
    }
    SetApText(doubleAp);
    // Has to come before the ticket toggle is restored: through SetApText and SetExpTicket it
    // reads the owned count and decides whether the toggle is active.
    ShowDeck();
    // Restored once the owned count is known, so that the handler judges it against that count.
    const bool restoredOn = PlayerDataManager::Instance()->IsUsingQuestItem(kExpTicketItem);
    if (KorvoToggleButton* toggle = expUpToggleButton.Get(); toggle && toggle->gameObject()->activeSelf()) {
        toggle->SetUp(KorvoToggleButtonParam("", [this](bool isOn) { SetUseItem(isOn); }));
        // Putting the toggle into the opposite state first makes the following SetIsOn a real
        // change, so that SetUseItem runs even if the toggle already stood at the restored value.
        // The use list was read before this, because SetUseItem rewrites it.
        toggle->SetIsOnWithoutNotify(!restoredOn);
        toggle->SetIsOn(restoredOn);
    } else if (restoredOn) {
        PlayerDataManager::Instance()->UpdateQuestUseItemList(std::vector<KorvoFunctionApp::UseItemData>{});
    }
}

void DeckSelectPopup::SetExpTicket() {
    KorvoToggleButton* toggle = expUpToggleButton.Get();
    if (!toggle) return;
    // Hidden first, so that each early return below leaves the ticket unavailable; the toggle
    // appears again only once all conditions hold and the counts are written.
    toggle->gameObject()->SetActive(false);
    const KorvoMasterData::MasterQuest* quest = param_->masterQuest;
    if (!param_->AllowShowSetting || !quest || quest->exp_boost_ticket < 1) return;
    expUpItemCurrentNum = PlayerDataManager::Instance()->GetItemNum(kExpTicketItem);
    if (expUpItemCurrentNum < 1) return;
    const KorvoMasterData::MasterItem* ticket = ExpUpTicketRow();
    if (!ticket) return;
    if (engine::Text* name = expUpItemName.Get()) name->SetText(ticket->name);
    SetExpTextCount();
    toggle->gameObject()->SetActive(true);
}

// Both conditions are needed for 2: the quest must offer a double reward and double AP must be
// active. In all other cases, including no quest, a run takes 1.
int DeckSelectPopup::TicketsPerRun() const {
    const KorvoMasterData::MasterQuest* quest = param_->masterQuest;
    return quest && quest->double_ap_reward >= 1 && PlayerDataManager::IsDoubleApAvaliableAndActive() ? 2 : 1;
}

// Speaks of a shortage only while the toggle is on. Owning 1 ticket with 2 per run is a shortage
// when it is on and none when it is off.
bool DeckSelectPopup::IsNotEnoughTicket() const {
    const KorvoToggleButton* toggle = expUpToggleButton.Get();
    return toggle && toggle->isOn() && expUpItemCurrentNum < TicketsPerRun();
}

void DeckSelectPopup::SetExpTextCount() {
    KorvoToggleButton* toggle = expUpToggleButton.Get();
    const bool on = toggle && toggle->isOn();
    // Both labels get the same number and the toggle decides which one is visible. With 5 owned
    // and 2 per run, the text is 3 while the toggle is on and 5 while it is off.
    const std::string left =
        NumberAbbreviationUtility::Abbreviate(expUpItemCurrentNum - (on ? TicketsPerRun() : 0));
    const bool notEnough = IsNotEnoughTicket();
    if (engine::Text* before = expUpItemBeforeNum.Get()) before->SetText(left);
    if (engine::Text* after = expUpItemAfterNum.Get()) after->SetText(notEnough ? Red(left) : left);
    if (notEnough && on) {
        if (const KorvoMasterData::MasterItem* ticket = ExpUpTicketRow())
            UINotificationTextOnly::Show(
                GameTextStringExtensions::GetOutGameLocalizedString(
                    "KEY_NOT_ENOUGH", {engine::NamedArguments::FromPairs({{"item", ticket->name + "\n"}})}))
                .Forget();
        // This goes through the toggle's handler, SetUseItem(false), which enters this method
        // again with the toggle off and sets the labels. That inner pass finds no shortage, so it
        // ends there, and the outer one returns without touching the labels again.
        toggle->SetIsOn(false);
        return;
    }
    if (engine::Text* before = expUpItemBeforeNum.Get()) before->gameObject()->SetActive(!on);
    if (engine::Text* after = expUpItemAfterNum.Get()) after->gameObject()->SetActive(on);
}

void DeckSelectPopup::SetUseItem(bool isOn) {
    if (!param_ || !param_->AllowShowSetting) return;
    // Must be decided before SetExpTextCount, which may switch the toggle off. Asked afterwards,
    // IsNotEnoughTicket would say false for a toggle that is off, and with isOn still true the
    // ticket would enter the list despite the shortage.
    const bool useNone = !isOn || IsNotEnoughTicket();
    SetExpTextCount();
    std::vector<KorvoFunctionApp::UseItemData> items;
    // The entry carries a count of 1 whatever TicketsPerRun says; that number serves the display
    // and the shortage check here.
    if (!useNone) items.push_back({kExpTicketItem, 1});
    PlayerDataManager::Instance()->UpdateQuestUseItemList(std::move(items));
}

void DeckSelectPopup::ShowDeck() {
    const KorvoFunctionApp::ResDeckData* shown = ShownDeck();
    ShowMembers(shown);
    setupAssist(shown);
    // A change of deck can change whether the decision is allowed, so the stamina part is run
    // again with the stored choice. Setup has already stored one through SetApText, so the default
    // plays no part.
    SetApText(LocalSaveManagerExtension::Get<bool>(KorvoLocalSaveKey::MonthlyPassDoubleApToggleOn, false));
    if (!shown) {
        if (engine::Text* name = deckNameText.Get()) name->SetText("");
        if (engine::Text* power = powerText.Get()) power->SetText("");
        return;
    }
    const KorvoFunctionApp::ResDeckData& deck = *shown;
    if (engine::Text* name = deckNameText.Get())
        name->SetText(deck.deckName && !deck.deckName->empty() ? *deck.deckName
                                                               : "Deck " + std::to_string(deck.deckNumber));
    const KorvoMasterData::MasterQuest* quest = param_->masterQuest;
    const bool multiOnly = quest && quest->join_type == static_cast<int>(JoinType::Multi);
    // In a co-op-only quest the other members do not count, so the number shown is the main
    // character's own.
    const int shownPower = multiOnly ? SharedUtility::GetMainCharacterBattlePower(&deck)
                                     : SharedUtility::GetDeckBattlePower(deck);
    // The higher of the two powers is the bar: with 5000 recommended and 3000 required, a deck of
    // 4800 is shown in red. Without a quest the bar is 0.
    const int needed = quest ? std::max(quest->recommend_force, quest->require_force) : 0;
    if (engine::Text* power = powerText.Get()) {
        const std::string value = std::to_string(shownPower);
        power->SetText(shownPower < needed ? Red(value) : value);
    }
    ShowRequirement(shownPower);
}

void DeckSelectPopup::ShowRequirement(int power) {
    const KorvoMasterData::MasterQuest* quest = param_->masterQuest;
    engine::Text* label = showBpText.Get();
    if (!quest || !label) return;
    const int need = std::max(quest->recommend_force, quest->require_force);
    if (need == 0) return;
    const std::string line = quest->GetReccommendOrRequireBpLabel([](const std::string& key) {
        return GameTextStringExtensions::GetOutGameLocalizedString(key);
    }) + " " + std::to_string(need);
    std::string separator;
    std::string tail;
    const KorvoMasterData::MasterQuest::StageData stage{param_->questData.stageId,
                                                        param_->questData.clearCount};
    // The stage is passed in the quest's own StageData type, built from the id and clear count the
    // caller supplied.
    if (quest->HasAutoplayingSetting(&stage, {})) {
        const int autoPower = quest->auto_require_force;
        tail = GameTextStringExtensions::GetOutGameLocalizedString(
            "KEY_AUTO_BATTLE_REQIRED_FORCE",
            {engine::NamedArguments::FromPairs({{"AutoBp", std::to_string(autoPower)}})});
        separator = "  :  ";
        // The parts are coloured separately. With a need of 5000 and an automatic play power of
        // 8000, a deck of 6000 turns just the tail red, and one of 4000 turns the line, separator
        // and tail red. The separator is red only when both sides are.
        if (power < autoPower) {
            tail = Red(tail);
            if (power < need) separator = Red(separator);
        }
    }
    label->SetText((power < need ? Red(line) : line) + separator + tail);
}

// The pointer leads into the cached deck list, so callers use it at once and do not keep it. The
// index was taken from that list in Setup and relies on the list not becoming shorter while the
// popup is open.
const KorvoFunctionApp::ResDeckData* DeckSelectPopup::ShownDeck() const {
    const auto& decks = PlayerDataManager::Instance()->DeckList;
    return selectedIndex_ < 0 || !decks ? nullptr : &(*decks)[static_cast<std::size_t>(selectedIndex_)];
}

// False without a quest too, so a popup opened without one keeps its decision disabled even though
// the cost is then 0.
bool DeckSelectPopup::IsShownDeckPlayable(const KorvoFunctionApp::ResDeckData* deck) const {
    return deck && param_->masterQuest && SharedUtility::IsQuestPlayable(*deck, param_->masterQuest->id);
}

void DeckSelectPopup::SetApText(bool isOn) {
    if (isOn && !PlayerDataManager::IsDoubleApAvaliable()) {
        if (KorvoToggleButton* toggle = doubleApToggelButton.Get()) toggle->SetIsOnWithoutNotify(false);
        // The second call takes the path for off, which skips this branch, so it goes one level
        // deep and stores the choice as off.
        SetApText(false);
        return;
    }
    // Stored before the cost is computed, since QuestCost and TicketsPerRun ask PlayerDataManager
    // for the active state instead of receiving isOn.
    LocalSaveManagerExtension::Set<bool>(KorvoLocalSaveKey::MonthlyPassDoubleApToggleOn, isOn);
    const int cost = QuestCost(param_->masterQuest);
    const int ap = PlayerAp();
    ShowText(apText, param_->masterQuest ? std::to_string(cost) : std::string());
    // With 30 AP and a cost of 20 the lines read 30 and 10. With 15 AP they read 15 and 0, both
    // red, so a negative remainder is not shown.
    const bool paid = ap >= cost;
    ShowText(apBeforeText, paid ? std::to_string(ap) : Red(std::to_string(ap)));
    ShowText(apAfterText, paid ? std::to_string(ap - cost) : Red("0"));
    if (KorvoButton* decide = decideButton.Get())
        decide->SetButtonEnable(paid && IsShownDeckPlayable(ShownDeck()));
    if (engine::GameObject* group = apGroup.Get()) group->SetActive(param_->ShowDoubleApIfAvailable);
    ShowText(doubleApToggelText, GameTextStringExtensions::GetOutGameLocalizedString(
                                     "KEY_MONTHLYPASS_APDOUBLE_TOGGLE_TEXT",
                                     {engine::NamedArguments::FromPairs({{"times", "2"}})}));
    // Comes last because the tickets per run depend on the choice just stored.
    SetExpTicket();
}

void DeckSelectPopup::onDisableClick() {
    const KorvoFunctionApp::ResDeckData* shown = ShownDeck();
    const KorvoMasterData::MasterQuest* quest = param_->masterQuest;
    // The decision needs both stamina and a playable deck, so a playable deck behind a disabled
    // button means the stamina is short. When both are lacking, the power message is the one
    // shown.
    const char* key = IsShownDeckPlayable(shown) ? "KEY_COMMON_NO_AP"
                      : quest && quest->join_type == static_cast<int>(JoinType::Multi)
                          ? "KEY_COMMON_MAIN_POTENTIAL_NOT_ENOUGH"
                          : "KEY_COMMON_POTENTIAL_NOT_ENOUGH";
    UINotificationTextOnly::Show(GameTextStringExtensions::GetOutGameLocalizedString(key)).Forget();
}

void DeckSelectPopup::ShowMembers(const KorvoFunctionApp::ResDeckData* deck) {
    const std::size_t members = deck && deck->deckChara ? deck->deckChara->size() : 0;
    // Runs over the cells rather than the members: cells past the last member are reset, a null
    // deck resets them all, and members beyond the last cell are not shown.
    for (std::size_t i = 0; i < deckSelectCharacterCells.size(); ++i) {
        DeckSelectCharacterCell* cell = deckSelectCharacterCells[i].Get();
        if (!cell) continue;
        const KorvoFunctionApp::ResDeckCharacterData* member = i < members ? &(*deck->deckChara)[i] : nullptr;
        const KorvoMasterData::MasterCharacter* master =
            member && member->characterData
                ? KorvoMasterData::MasterCharacter::Get(member->characterData->characterId)
                : nullptr;
        // A member whose character has no master row is treated like an empty slot. The greying
        // follows the caller's isMulti flag, not the quest's join type.
        if (master)
            cell->Setup(*master, *deck, *member, param_->isMulti && i != MainCharacter,
                        characterParameterPool);
        else
            cell->ResetUI();
    }
}

void DeckSelectPopup::setupAssist(const KorvoFunctionApp::ResDeckData* deck) {
    // The saved view is applied before the strip is looked up, so it holds even when there is no
    // strip.
    applyMode();
    AssistSlotParts* strip = assistSlot.Get();
    if (!strip) return;
    std::vector<std::shared_ptr<AssistIconData>> list;
    if (deck && deck->deckAssistChara)
        for (const KorvoFunctionApp::ResDeckAssistCharacterData& entry : *deck->deckAssistChara)
            if (entry.assistCharaData)
                list.push_back(AssistIconData::CreateData(entry.assistCharaData, {}, {}, 0));
    // Entries without assist data were left out above, so the set assists move together and the
    // empty and locked slots follow them.
    strip->Setup(OutGameAssistUtility::AddEmptyAndLockSlot(list, {}));
}

void DeckSelectPopup::onClickSwap() {
    AssistSaveData record = AssistSaveData::Load();
    // Flips between 0 and 1. The whole record is loaded and saved again, so its other fields are
    // kept, and the save must precede applyMode, which reads the mode back from storage.
    record.lastMode = (record.lastMode + 1) % 2;
    record.Save();
    applyMode();
}

void DeckSelectPopup::applyMode() {
    const bool assist = AssistSaveData::Load().lastMode == static_cast<int>(Mode::Assist);
    for (const engine::ObjectRef<engine::GameObject>& object : normalGroup)
        if (engine::GameObject* o = object.Get()) o->SetActive(!assist);
    for (const engine::ObjectRef<engine::GameObject>& object : assistGroup)
        if (engine::GameObject* o = object.Get()) o->SetActive(assist);
    // The caption names the view a tap leads to, not the one on screen.
    if (engine::Text* caption = swapModeButtonText.Get())
        caption->SetText(
            GameTextStringExtensions::GetOutGameLocalizedString(assist ? "KEY_STATUS" : "KEY_ASSIST"));
}

void DeckSelectPopup::OnClickArrow(int step) {
    if (selectable_.empty()) return;
    const auto at = std::ranges::find(selectable_, selectedIndex_);
    const int position = at == selectable_.end() ? 0 : static_cast<int>(at - selectable_.begin());
    const int count = static_cast<int>(selectable_.size());
    // The step moves through selectable_, so unusable decks are passed over. Adding count before
    // the second remainder is needed because % keeps the sign in C++: from position 0 of 3, step
    // -1 gives -1, then 2, the last deck.
    selectedIndex_ = selectable_[static_cast<std::size_t>(((position + step) % count + count) % count)];
    ShowDeck();
}

void DeckSelectPopup::OnClickDecide() {
    const auto& decks = PlayerDataManager::Instance()->DeckList;
    if (selectedIndex_ < 0 || !decks) return;
    // Writes the use list once more from the toggle, with the shortage check repeated, so that it
    // matches what is shown at the moment of the decision.
    if (KorvoToggleButton* toggle = expUpToggleButton.Get(); toggle && toggle->gameObject()->activeSelf())
        SetUseItem(toggle->isOn());
    // The deck and the callback are copied to locals, so that the call after Close depends neither
    // on the cached list nor on param_.
    const KorvoFunctionApp::ResDeckData deck = (*decks)[static_cast<std::size_t>(selectedIndex_)];
    LocalSaveManagerExtension::Set<int>(KorvoLocalSaveKey::DeckSelectNumber, selectedIndex_);
    engine::Debug::Log("[DeckSelectPopup] Deck " + std::to_string(deck.deckNumber) + " decided");
    const std::function<void(const KorvoFunctionApp::ResDeckData&)> callback = param_->onDecideCallback;
    // Close runs popupCloseAction, so the caller's close action comes before its decide callback.
    Close();
    if (callback) callback(deck);
}

void DeckSelectPopup::Close() {
    // Taken before the base class closes the popup, so the action can still be run afterwards.
    // param_ is null if Setup has not run, and there is then no action.
    const std::function<void()> closeAction = param_ ? param_->popupCloseAction : nullptr;
    PopupControllerBase::Close();
    if (closeAction) closeAction();
}
