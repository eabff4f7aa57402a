// Home: the player's whole state for the out-game, built from the store into the client's own
// records. The stamina is refilled on the server clock first (and kept); the stages are those of
// the enabled master quests, each open when it opens by no quest (open_quest_id 0) or its opening
// quest is cleared; the features are those stored for the player. The first call of a game day
// moves the running limited login bonuses on a day (LimitedLoginBonuses.h) and answers what they
// granted; the login data carries the days reached. The sections of areas that keep nothing yet
// are present and empty.
#include <map>
#include <memory>

#include "BackendFunctions.h"
#include "FunctionSupport.h"
#include "LimitedLoginBonuses.h"
#include "PlayerSections.h"
#include "backend/records/HomeRecords.h"
#include "backend/records/RecordCodec.h"

namespace localserver {

namespace records = KorvoFunctionApp;
using std::make_shared;

namespace {

// The entry of an owned character or assist; id: the member that names it.
template <class Data>
Data OwnedData(const OwnedCharacter& owned, std::int32_t Data::*id) {
    // The id serves twice, as uniqueId and through the member pointer, which lets characterId and
    // assistCharacterId share this code. emplace() makes the optional list present but empty.
    Data data;
    data.uniqueId = owned.id;
    data.isOpen = true;
    data.*id = owned.id;
    data.level = owned.level;
    data.experience = owned.experience;
    data.awakened = owned.awakening;
    data.nftCharaInfoList.emplace();
    return data;
}

// Starts with an empty charaEquip; what a character wears is kept per deck and filled in by
// DeckList.
records::CharacterData CharacterOf(const OwnedCharacter& owned) {
    records::CharacterData character = OwnedData(owned, &records::CharacterData::characterId);
    character.charaEquip = make_shared<records::CharaEquip>();
    return character;
}

records::AssistCharacterData AssistOf(const OwnedCharacter& owned) {
    return OwnedData(owned, &records::AssistCharacterData::assistCharacterId);
}

// The list record of owned characters (or assists): its counter and an entry per owned one.
template <class List, class Entry>
std::shared_ptr<List> OwnedList(const std::vector<OwnedCharacter>& owned,
                                std::optional<std::vector<Entry>> List::*entries,
                                Entry (*entryOf)(const OwnedCharacter&)) {
    auto list = make_shared<List>();
    // The counter is the number of entries, so 3 owned characters give charaCounter 3 and 3
    // entries; with none owned the list is present and empty.
    list->charaCounter = static_cast<std::int32_t>(owned.size());
    (*list.*entries).emplace().reserve(owned.size());
    for (const OwnedCharacter& one : owned)
        (*list.*entries)->push_back(entryOf(one));
    return list;
}

}  // namespace

std::shared_ptr<records::CharacterListData> CharacterListOf(const std::vector<OwnedCharacter>& owned) {
    return OwnedList(owned, &records::CharacterListData::characters, &CharacterOf);
}

std::shared_ptr<records::AssistCharacterListData> AssistCharacterListOf(
    const std::vector<OwnedCharacter>& owned) {
    return OwnedList(owned, &records::AssistCharacterListData::assistCharacters, &AssistOf);
}

// Entries come in ascending item id, the map's order. An item 5 owned 12 times becomes {"5", 5,
// 12}: the id as text, the id and the count.
std::shared_ptr<records::ItemListData> ItemList(const std::map<int, int>& counts) {
    auto list = make_shared<records::ItemListData>();
    list->items.emplace().reserve(counts.size());
    for (const auto& [itemId, count] : counts)
        list->items->push_back({std::to_string(itemId), itemId, count});
    return list;
}

std::shared_ptr<records::EquipmentList> EquipmentListOf(const std::vector<OwnedEquipment>& pieces) {
    auto list = make_shared<records::EquipmentList>();
    list->equipmentDatas.emplace().reserve(pieces.size());
    for (const OwnedEquipment& piece : pieces) {
        records::EquipmentData& data = list->equipmentDatas->emplace_back();
        // The uid as text identifies the piece; DeckList writes the same form for worn and
        // resonance pieces, so the two can be matched.
        data.itemInstanceId = std::to_string(piece.uid);
        data.equipmentId = piece.id;
        data.status = make_shared<records::EquipmentCustomData>();
        data.status->isLocked = piece.locked;
        data.status->level = piece.level;
        data.status->rarity = piece.rarity;
    }
    return list;
}

// The list inside characters must be present, as CharacterListOf leaves it, because it is read
// without a check. The assists are built here from the holdings.
std::shared_ptr<records::ResDeckList> DeckList(const PlayerHoldings& holdings,
                                               const records::CharacterListData& characters) {
    const std::shared_ptr<records::AssistCharacterListData> assists = AssistCharacterListOf(holdings.assists);
    auto list = make_shared<records::ResDeckList>();
    list->deckList.emplace();
    for (const DeckRecord& deck : holdings.decks) {
        records::ResDeckData& data = list->deckList->emplace_back();
        data.deckNumber = deck.number;
        data.deckName = deck.name;
        data.deckChara.emplace();
        data.deckAssistChara.emplace();
        for (std::size_t slot = 0; slot < deck.characters.size(); ++slot) {
            // Slots count from 0 and positions from 1, and worn and resonance are keyed by
            // position: the character in slot 0 has its pieces under 1.
            const int position = static_cast<int>(slot + 1);
            records::ResDeckCharacterData& member = data.deckChara->emplace_back();
            member.position = position;
            // A slot whose id matches no owned character still yields a member at its position,
            // with characterData unset. The copied record shares its charaEquip with the character
            // list, so the deck's pieces go into a new CharaEquip on the member; written into the
            // shared one, they would show up in every deck with that character.
            for (const records::CharacterData& character : *characters.characters)
                if (character.characterId == deck.characters[slot])
                    member.characterData = make_shared<records::CharacterData>(character);
            member.charaEquip = make_shared<records::CharaEquip>();
            // A member without an entry in worn keeps an empty CharaEquip, and a category for
            // which WornIdOf gives no field is passed over.
            if (const auto worn = deck.worn.find(position); worn != deck.worn.end())
                for (const auto& [category, uid] : worn->second)
                    if (auto* id = WornIdOf(*member.charaEquip, category)) *id = std::to_string(uid);
            member.resonance = make_shared<records::EquipmentResonanceData>();
            member.resonance->weapon = make_shared<records::ResonanceSlotData>();
            if (const auto slots = deck.resonance.find(position); slots != deck.resonance.end())
                for (const auto& [index, uid] : slots->second)
                    if (auto* id = ResonanceSlotOf(*member.resonance->weapon, index))
                        *id = std::to_string(uid);
            member.mainSkillIds.emplace();
            member.subSkillIds.emplace();
        }
        // Assists carry their own slot number, so one that is not owned can be left out without
        // shifting the others.
        for (const auto& [slot, assistId] : deck.assists)
            for (const records::AssistCharacterData& assist : *assists->assistCharacters)
                if (assist.assistCharacterId == assistId)
                    data.deckAssistChara->push_back(
                        {slot, make_shared<records::AssistCharacterData>(assist)});
    }
    return list;
}

std::shared_ptr<records::UserStageList> StageList(const std::vector<MasterQuest>& quests,
                                                  const std::vector<StageProgress>& progress) {
    // Points into progress, which outlives the map. Should a stage occur twice, the later entry
    // counts.
    std::map<int, const StageProgress*> byStage;
    for (const StageProgress& stage : progress)
        byStage[stage.stageId] = &stage;
    // Asks the progress alone, so a quest now disabled still opens those that depend on it once it
    // was cleared; a quest without progress counts as not cleared.
    const auto cleared = [&](int questId) {
        const auto it = byStage.find(questId);
        return it != byStage.end() && it->second->clearCount > 0;
    };
    // Groups by quest type in ascending order; a type whose quests are all disabled gets no group.
    std::map<int, records::StageLists> byType;
    for (const MasterQuest& quest : quests) {
        if (quest.enable == 0) continue;
        records::StageLists& group = byType[quest.quest_type];
        group.stageType = quest.quest_type;
        // The first stage of a type creates the vector and the later ones append; emplacing it
        // again would throw away the stages already there.
        records::StageData& stage =
            group.stages ? group.stages->emplace_back() : group.stages.emplace().emplace_back();
        stage.stageId = quest.id;
        // With open_quest_id 11, quest 12 stays closed until the progress of stage 11 has a
        // clearCount of at least 1.
        stage.isOpen = quest.open_quest_id == 0 || cleared(quest.open_quest_id);
        if (const auto it = byStage.find(quest.id); it != byStage.end()) {
            stage.playCount = it->second->playCount;
            stage.clearCount = it->second->clearCount;
            stage.isFirstRewardReceived = it->second->firstRewardReceived;
        }
    }
    auto list = make_shared<records::UserStageList>();
    list->stageInfo.emplace();
    for (auto& [type, group] : byType)
        list->stageInfo->push_back(std::move(group));
    list->playLimitInfos.emplace();
    list->eventRights.emplace();
    return list;
}

FunctionAnswer BackendFunctions::Home(const FunctionCall& call) {
    std::optional<PlayerRecord> player = store_.Player(call.userId);
    if (!player) return UnknownAccount();
    // Works on the copy read from the store, so a changed stamina is written back before the
    // bonuses run: the player may be read anew after them, and an unwritten refill would be lost.
    const StaminaRefill refill = Refill(*player, call.now);
    // While full the next step is only held ahead, which every later refill does again.
    if (refill.changed) store_.SetStamina(call.userId, player->ap, player->apRechargeAt);
    LimitedLoginBonusState loginBonuses =
        AdvanceLimitedLoginBonuses(store_, master_, call.userId, call.now, Today(call.now));
    // Granted rewards can change the stored player, which leaves the copy in hand out of date; the
    // holdings are read after the bonuses for the same reason.
    if (!loginBonuses.rewards.empty()) player = store_.Player(call.userId);
    const PlayerHoldings holdings = store_.Holdings(call.userId);

    records::HomeData home;
    home.playerData = PlayerDataOf(*player, HomeCharacterOf(holdings));
    home.playerData->loginData = make_shared<records::LoginData>();
    home.playerData->loginData->lastLoginTime = call.now;
    // Only the days are moved here; the rewards stay in loginBonuses until dailyLoginRewards takes
    // them.
    home.playerData->loginData->loginDayInfos = std::move(loginBonuses.days);
    home.characterList = CharacterListOf(holdings.characters);
    home.assistCharacterList = AssistCharacterListOf(holdings.assists);
    home.itemList = ItemList(holdings.items);
    home.equipmentList = EquipmentListOf(holdings.equipment);
    home.staminaRechargeData = RechargeDataOf(*player, refill);
    home.playerStaminaRecover = StaminaRecoverOf(call.userId, call.now);
    home.openedFeatures = holdings.features;
    // Without emplace(), here and below, the optional would hold no value at all instead of an
    // empty one.
    home.justBeforeOpenedFeatures.emplace();
    // Needs characterList, set above, whose entries the deck members copy.
    home.deckData = DeckList(holdings, *home.characterList);
    home.stageList = StageList(master_.Quests(), holdings.stages);

    // The areas that keep nothing yet.
    home.trainingData = make_shared<records::PlayerTrainingData>();
    home.expeditionData = make_shared<records::PlayerExpeditionData>();
    home.dailyQuestData = make_shared<records::PlayerDailyQuest>();
    home.dailyLoginRewards = std::move(loginBonuses.rewards);
    home.dailyLoginReward.emplace();
    home.totalLoginReward.emplace();
    home.friendLists = make_shared<records::FriendLists>();
    home.nftCharacterItems.emplace();
    home.treasureDatas.emplace();
    home.treasureBoxInfo = make_shared<records::TreasureBoxInfo>();
    home.rankUpPassData = make_shared<records::RankUpPassData>();
    home.ShopTypeLists.emplace();
    home.gachaLists.emplace();
    home.presentData = make_shared<records::GetPresentResponse>();
    home.presentReceiveData = make_shared<records::GetPresentResponse>();
    home.chanceLotteryDatas.emplace();
    home.newCharaEffectList = TakeNewCharacters(call.userId);
    home.damageRankingEventInfo = make_shared<records::DamageRankingEventInfo>();
    home.myRoomCharacterIds.emplace();
    home.nftCharacters.emplace();
    // Written straight as text: the answer of a large player is large.
    answerText_.clear();
    // Appends to a member that outlives the call, hence the clear before it: without that the
    // previous answer would stand in front of this one.
    records::AppendRecordText(answerText_, home);
    return FunctionAnswer::SuccessText(answerText_);
}

}  // namespace localserver
