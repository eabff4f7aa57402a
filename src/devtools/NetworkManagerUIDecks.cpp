// The debug start screen's deck entries, base values, buffs and debug character sets.
#include <algorithm>
#include <string>

#include "backend/records/TreasureRecords.h"
#include "devtools/NetworkManagerUI.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Dropdown.h"
#include "ingame/core/InGameBridgeManager.h"
#include "ingame/player/InGameBattlePowerBaseValue.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/AppTables.h"
#include "masterdata/tables/BotTables.h"
#include "masterdata/tables/CharacterTables.h"
#include "multiplayer/buffs/InGameBattlePowerUtility.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"
#include "stats/BuffSkillUtility.h"
#include "stats/StatErrors.h"

namespace {

using Category = InGameDebugEquipmentSelectorUI::Category;
// Not "Element": a unity batch may hold the in-game Element class.
using EquipmentElement = InGameDebugEquipmentSelectorUI::EquipmentElement;

// Level 1 with a rarity of at least 1 keeps a start weapon clear of the zero test that marks a
// weapon as unset in UpdateEditPlayerDeckCommon.
constexpr int kStartWeaponLevel = 1;
// Used when there is no panel, or when the panel holds no equipment for the slot.
constexpr int kStartWeaponRarityWithoutPanel = 5;
// Used when the panel has equipment for the slot but its weapon is incomplete.
constexpr int kStartWeaponRarityFallback = 1;

// Folds two cases into one null: no master data manager yet, or no row for the id. Callers need a
// single check.
const KorvoMasterData::MasterCharacter* MasterCharacterOf(int characterId) {
    const MasterDataManager* master = MasterDataManager::Instance();
    return master ? master->GetCharacter(characterId) : nullptr;
}

// Pointers to members, so that one SetPiece can write any of the six pieces. They name fields of
// the class and are bound to an actual entry only by the .* operator.
struct PieceFields {
    std::int32_t InitialPlayerParamNetworkObject::*id;
    std::uint8_t InitialPlayerParamNetworkObject::*level;
    std::uint8_t InitialPlayerParamNetworkObject::*rarity;
    std::uint8_t InitialPlayerParamNetworkObject::*awakend;
};

// The six pieces in the order Weapon, Armor, Necklace, Earring, Arm, Boot.
constexpr std::pair<Category, PieceFields> kPieces[] = {
    {Category::Weapon,
     {&InitialPlayerParamNetworkObject::WeaponId, &InitialPlayerParamNetworkObject::WeaponLevel,
      &InitialPlayerParamNetworkObject::WeaponRarity, &InitialPlayerParamNetworkObject::WeaponAwakend}},
    {Category::Armor,
     {&InitialPlayerParamNetworkObject::ArmorId, &InitialPlayerParamNetworkObject::ArmorLevel,
      &InitialPlayerParamNetworkObject::ArmorRarity, &InitialPlayerParamNetworkObject::ArmorAwakend}},
    {Category::Necklace,
     {&InitialPlayerParamNetworkObject::NecklaceId, &InitialPlayerParamNetworkObject::NecklaceLevel,
      &InitialPlayerParamNetworkObject::NecklaceRarity, &InitialPlayerParamNetworkObject::NecklaceAwakend}},
    {Category::Earring,
     {&InitialPlayerParamNetworkObject::EarringId, &InitialPlayerParamNetworkObject::EarringLevel,
      &InitialPlayerParamNetworkObject::EarringRarity, &InitialPlayerParamNetworkObject::EarringAwakend}},
    {Category::Arm,
     {&InitialPlayerParamNetworkObject::ArmId, &InitialPlayerParamNetworkObject::ArmLevel,
      &InitialPlayerParamNetworkObject::ArmRarity, &InitialPlayerParamNetworkObject::ArmAwakend}},
    {Category::Boot,
     {&InitialPlayerParamNetworkObject::BootId, &InitialPlayerParamNetworkObject::BootLevel,
      &InitialPlayerParamNetworkObject::BootRarity, &InitialPlayerParamNetworkObject::BootAwakend}},
};

// Level, rarity and awakend are narrowed to eight bits, so they must lie in 0 to 255; 256 would be
// stored as 0. The id keeps its 32 bits.
void SetPiece(InitialPlayerParamNetworkObject& entry, const PieceFields& fields,
              const EquipmentElement& element) {
    entry.*fields.id = element.EquipmentId;
    entry.*fields.level = static_cast<std::uint8_t>(element.Level);
    entry.*fields.rarity = static_cast<std::uint8_t>(element.Rarity);
    entry.*fields.awakend = static_cast<std::uint8_t>(element.Awakend);
}

// Relies on the weapon being the first entry of kPieces. Reordering that table would write the
// start weapon into another piece's fields.
void SetStartWeapon(InitialPlayerParamNetworkObject& entry, int weaponId, int rarity) {
    SetPiece(entry, kPieces[0].second, EquipmentElement{weaponId, kStartWeaponLevel, 0, rarity});
}

}  // namespace

// Picks the weapon by the class of the slot's chosen character: class 3 gives 10002, class 2 gives
// 10001. Other classes and a character without a master row give 10000, so the result is never 0.
int NetworkManagerUI::GetStartWaepon(int slot) const {
    const KorvoMasterData::MasterCharacter* character = MasterCharacterOf(GetCharacterId(slot));
    if (!character) return 10000;
    switch (character->class_type) {
        case 3:
            return 10002;
        case 2:
            return 10001;
        default:
            return 10000;
    }
}

// Builds the slot's entry from its row and the equipment panel and returns it without touching the
// deck. PlayerId and the status come through from the given entry; the callers set the status and
// store the result. A slot without a row gives the entry back unchanged.
InitialPlayerParamNetworkObject NetworkManagerUI::UpdateEditPlayerDeckCommon(
    int slot, const InitialPlayerParamNetworkObject& given) {
    InitialPlayerParamNetworkObject entry = given;
    InGameDebugPlayerSelectDropdown* row = GetPlayerRow(slot);
    if (!row) return entry;
    const InGameDebugPlayerSelectDropdown::Character setting = row->GetSettingData();
    entry.CharacterId = setting.CharacterId;
    entry.CharacterLevel = setting.Level;
    entry.CharacterAwakend = setting.Evolution;
    entry.NftRank = static_cast<std::uint8_t>(setting.NFTRank);
    entry.HpAdjustRate = setting.HpAdjustRate;
    entry.AttackAdjustRate = setting.AttackAdjustRate;
    const KorvoMasterData::MasterCharacter* character = MasterCharacterOf(setting.CharacterId);
    // The slot number is appended, so two slots with the same character still get different names.
    // Without a master row the name is the number alone, such as "2".
    entry.PlayerName = (character ? character->name : std::string()) + std::to_string(slot);

    // The panel may be absent, and it may have nothing for this slot. Both cases leave pieces null
    // and take the else branch.
    const InGameDebugEquipmentSelectorUI* panel = debugEquipmentSelector.Get();
    const auto* pieces = panel ? panel->GetEquipments(slot) : nullptr;
    if (pieces) {
        // Walks the fixed table, not the panel's map, so a category the map lacks is overwritten
        // with an empty element and no old piece survives from the given entry.
        for (const auto& [category, fields] : kPieces) {
            const auto found = pieces->find(category);
            SetPiece(entry, fields, found == pieces->end() ? EquipmentElement{} : found->second);
        }
        // One zero among the three replaces the whole weapon. A chosen weapon with level 0 loses
        // its id too and becomes the class's start weapon at level 1, rarity 1.
        if (entry.WeaponId == 0 || entry.WeaponLevel == 0 || entry.WeaponRarity == 0)
            SetStartWeapon(entry, GetStartWaepon(slot), kStartWeaponRarityFallback);
    } else {
        // Clearing has to come before the start weapon is set, since this loop also wipes the
        // weapon fields.
        for (const auto& [category, fields] : kPieces)
            SetPiece(entry, fields, EquipmentElement{});
        SetStartWeapon(entry, GetStartWaepon(slot), kStartWeaponRarityWithoutPanel);
    }

    using Resonance = InitialPlayerParamNetworkObject::ResonanceEquipmentInfo;
    // All six are reset even without a panel, so resonance data from the given entry is not
    // carried over.
    for (Resonance* info :
         {&entry.ResonanceEquipmentWeapon, &entry.ResonanceEquipmentArmor, &entry.ResonanceEquipmentNecklace,
          &entry.ResonanceEquipmentArm, &entry.ResonanceEquipmentEarring, &entry.ResonanceEquipmentBoots})
        *info = Resonance{};
    if (const auto* resonance = panel ? panel->GetResonanceEquipments(slot) : nullptr) {
        InitialPlayerParamNetworkObject::ResonanceSlotInfo* slots[] = {&entry.ResonanceEquipmentWeapon.Slot1,
                                                                       &entry.ResonanceEquipmentWeapon.Slot2,
                                                                       &entry.ResonanceEquipmentWeapon.Slot3};
        // Element 0 goes to Slot1, element 1 to Slot2 and so on. With five elements the last two
        // are ignored; with one, Slot2 and Slot3 stay reset.
        for (std::size_t i = 0; i < resonance->size() && i < std::size(slots); ++i) {
            slots[i]->Id = (*resonance)[i].EquipmentId;
            slots[i]->Rarity = static_cast<std::uint8_t>((*resonance)[i].Rarity);
        }
    }
    return entry;
}

// Rebuilds one slot in place: the stored entry is the base, the row and panel overwrite it, and
// the result goes back into the photon manager's deck as InPreparation.
void NetworkManagerUI::UpdateEditPlayerDeck(int slot) {
    KorvoPhotonManager* photon = KorvoPhotonManager::Instance();
    if (!photon) return;
    PlayerDeck& deck = photon->GetEditPlayerDeck();
    InitialPlayerParamNetworkObject entry =
        UpdateEditPlayerDeckCommon(slot, deck.GetOneParamByPlayerId(slot));
    entry.Status(PlayerNetworkStatus::InPreparation);
    deck.SetParams(entry);
}

// Rebuilds the whole deck in three stages: fill every slot, move the participant to the front,
// then number the entries again from 1. Afterwards an entry's PlayerId may differ from the slot it
// was built from.
void NetworkManagerUI::UpdateEditPlayerDecks(bool isFixed, int joinNum) {
    KorvoPhotonManager* photon = KorvoPhotonManager::Instance();
    if (!photon) return;
    PlayerDeck& deck = photon->GetEditPlayerDeck();
    for (int slot = 1; slot <= NumPlayerSlot; ++slot) {
        InitialPlayerParamNetworkObject entry = UpdateEditPlayerDeckCommon(slot, deck.GetOneParam(slot));
        // With joinNum 2, slots 1 and 2 become Ready if isFixed and InPreparation if not, while
        // slot 3 and up become Empty.
        entry.Status(slot > joinNum ? PlayerNetworkStatus::Empty
                     : isFixed      ? PlayerNetworkStatus::Ready
                                    : PlayerNetworkStatus::InPreparation);
        deck.SetParams(entry);
    }

    // The first shown row marked as participant wins. If there is none the value stays 0, which is
    // no slot number, as slots start at 1.
    int participant = 0;
    for (const auto& [slot, row] : playerTypeDropDowns)
        if (const InGameDebugPlayerSelectDropdown* shown = row.Get();
            shown && shown->IsParticipantOnMulti()) {
            participant = slot;
            break;
        }
    // A copy, so the reordering and the SetParams calls below do not disturb the list being read.
    std::vector<InitialPlayerParamNetworkObject> ordered(deck.initParams.begin(), deck.initParams.end());
    // Stable, so the others keep their order: ids 1, 2, 3, 4 with participant 3 become 3, 1, 2, 4.
    std::stable_partition(
        ordered.begin(), ordered.end(),
        [participant](const InitialPlayerParamNetworkObject& e) { return e.PlayerId == participant; });
    // Filled before the renumbering, so the keys and entries still carry the old ids, 3, 1, 2, 4
    // in that example.
    orderdedDebugPlayersById.clear();
    for (const InitialPlayerParamNetworkObject& entry : ordered)
        orderdedDebugPlayersById.emplace_back(entry.PlayerId, entry);
    // The position becomes the new id: old 3 is now 1, old 1 is now 2, old 2 is now 3. PlayerName
    // is not rebuilt and still ends in the old slot number.
    for (int i = 0; i < static_cast<int>(ordered.size()); ++i) {
        InitialPlayerParamNetworkObject entry = ordered[i];
        entry.PlayerId = i + 1;
        deck.SetParams(entry);
    }
    ApplyBuffInfo();
}

void NetworkManagerUI::ApplyBuffInfo() {
    KorvoPhotonManager* photon = KorvoPhotonManager::Instance();
    if (!photon) return;
    std::vector<BuffInfo> treasureBuffs;
    // A missing master row throws before the assignment, so the list stays empty and the assists
    // are still handed over below.
    try {
        treasureBuffs =
            BuffSkillUtility::GetBuffSkillListByTreasure(GetTreasureSelectorUI()->GetTreasureInfos());
    } catch (const MasterRowMissingException& missing) {
        engine::Debug::LogWarning(std::string("NetworkManagerUI: the treasures give no buffs: ") +
                                  missing.what());
    }
    photon->ApplyBuffInfo(std::move(treasureBuffs), std::nullopt, GetDebugAssistSelector()->GetAssists(), 0,
                          0);
}

// Works from the stored deck entry, not from the row's current choices, so the deck must be up to
// date before the call.
void NetworkManagerUI::UpdatePlayerStats(int slot) {
    InGameDebugPlayerSelectDropdown* row = GetPlayerRow(slot);
    KorvoPhotonManager* photon = KorvoPhotonManager::Instance();
    if (!row || !photon) return;
    const InitialPlayerParamNetworkObject entry = photon->GetEditPlayerDeck().GetOneParamByPlayerId(slot);
    const std::vector<BuffInfo> treasureBuffs =
        InGameBattlePowerUtility::GetTreasureBuffListByPhotonManager(-1);
    const std::vector<BuffInfo> allCharaBuffs =
        InGameBattlePowerUtility::GetAllCharaBuffListByPhotonManager(-1);
    const auto assists = InGameBattlePowerUtility::GetAssistCharacterInfoListByPhotonManager(-1);
    // Any row that is not the participant is calculated as an AI player, for both HP and attack
    // power.
    const bool isAI = !row->IsParticipantOnMulti();
    // A developer may choose a level or a piece the master data has no status row for: the slot
    // then keeps its old values and the screen goes on.
    try {
        const std::vector<BuffInfo> charaBuffs = BuffSkillUtility::GetBuffInfoListByDeck(entry);
        row->UpdateBaseHPText(CalcCharacterBaseValue(CalcTarget::Hp, entry, charaBuffs, treasureBuffs,
                                                     allCharaBuffs, assists.list, assists.totalHp, isAI));
        row->UpdateBaseAttackPowerText(CalcCharacterBaseValue(CalcTarget::AttackPower, entry, charaBuffs,
                                                              treasureBuffs, allCharaBuffs, assists.list,
                                                              assists.totalAttack, isAI));
    } catch (const MasterRowMissingException& missing) {
        engine::Debug::LogWarning("NetworkManagerUI: no base values for slot " + std::to_string(slot) + ": " +
                                  missing.what());
    }
}

// The order matters: the stats are read from the deck entry that the first call writes.
void NetworkManagerUI::OnUpdateCharacterData(int slot) {
    UpdateEditPlayerDeck(slot);
    UpdatePlayerStats(slot);
}

// Refreshes all rows in playerTypeDropDowns, whichever slot's equipment was changed.
void NetworkManagerUI::OnUpdateEquipment() {
    for (const auto& entry : playerTypeDropDowns)
        OnUpdateCharacterData(entry.first);
}

void NetworkManagerUI::OnUpdateTreasure() {
    OnUpdateEquipment();
    ApplyBuffInfo();
}

void NetworkManagerUI::OnChangeDebugCharaSetDropdown(int index) {
    // Entry 0 selects no set, and entry n stands for debugSetIdList[n - 1]. With three sets,
    // indexes 1 to 3 are accepted.
    if (index <= 0 || index > static_cast<int>(debugSetIdList.size())) return;
    const int setId = debugSetIdList[index - 1];
    const MasterDataManager* master = MasterDataManager::Instance();
    if (!master) return;
    const KorvoMasterData::MasterDataListLookups& tables = *master;
    const auto* users = tables.GetDebugUsers();
    const auto* bots = tables.GetBotUsers();
    const auto* equipments = tables.GetBotEquipments();
    // Only users and bots are required. Without the equipment table the characters are still
    // filled in and the pieces are left alone.
    if (!users || !bots) return;
    int slot = 1;
    // Matching users take slots 1, 2, 3 in table order. Users beyond NumPlayerSlot are dropped,
    // and slots beyond the last user keep their settings.
    for (const KorvoMasterData::MasterDebugUser& user : *users) {
        if (user.debug_set_id != setId) continue;
        if (slot > NumPlayerSlot) break;
        const auto bot = std::find_if(
            bots->begin(), bots->end(),
            [&](const KorvoMasterData::MasterBotUser& row) { return row.id == user.bot_user_id; });
        InGameDebugPlayerSelectDropdown* row = GetPlayerRow(slot);
        // A user without a bot or row still uses up a slot, so if the second of three fails, the
        // third goes to slot 3, not 2.
        if (bot == bots->end() || !row) {
            ++slot;
            continue;
        }
        // The adjust rates are stored in ten-thousandths: 12500 becomes 1.25. Invincibility and
        // the participant mark are read back from the row, so choosing a set does not change them.
        row->SetCharacterParams(InGameDebugPlayerSelectDropdown::Character(
            bot->character_id, bot->level, bot->evolution, bot->nft_rank, row->InvincibleType(),
            static_cast<float>(user.hp_adjust_rate) / 10000.0f,
            static_cast<float>(user.ap_adjust_rate) / 10000.0f, row->IsParticipantOnMulti()));
        if (equipments) {
            InGameDebugEquipmentSelectorUI* panel = GetEquipmentSelectorUI();
            // The table's equipment_type is cast straight to Category, so its numbers must agree
            // with that enum.
            for (const KorvoMasterData::MasterBotEquipment& piece : *equipments)
                if (piece.equipment_set_id == bot->equipment_set_id)
                    panel->SetEquipmentParams(slot, static_cast<Category>(piece.equipment_type),
                                              piece.equipment_id, piece.level, piece.awakened, piece.rarity);
        }
        UpdatePlayerStats(slot);
        ++slot;
    }
    std::vector<const KorvoMasterData::MasterBotTreasure*> treasures;
    // The debug set's own id serves as the treasure set id. The pointers refer to rows inside the
    // master table, so they are valid only while that table is.
    if (const auto* rows = tables.GetBotTreasures())
        for (const KorvoMasterData::MasterBotTreasure& row : *rows)
            if (row.treasure_set_id == setId) treasures.push_back(&row);
    GetTreasureSelectorUI()->FillTreasureDatas(treasures);
    GetEquipmentSelectorUI()->SetCurrentDorpdown(1);
}

void NetworkManagerUI::ApplyDamageRankinsSkillList() {
    InGameBridgeManager* bridge = InGameBridgeManager::Instance();
    if (!bridge) return;
    // Cleared before the lists are checked, so a missing attack or support list leaves the
    // dictionary empty and not filled with earlier settings.
    bridge->PlayerDamageRankingSkillSettingDictionary.clear();
    const DebugSkillLists* attack = GetDebugAttackSkillForDamageRankingList();
    const DebugSkillLists* support = GetDebugSupportSkillForDamageRankingList();
    if (!attack || !support) return;
    for (int player = 1; player <= NumPlayerSlot; ++player) {
        InGameBridgeManager::PlayerDamageRankingSkillSetting setting;
        // Players count from 1 and the lists from 0. A player past the end of a list keeps the
        // default for that part.
        if (player - 1 < static_cast<int>(attack->size())) {
            const auto& list = (*attack)[player - 1];
            // The first element is the equipment skill and the rest are attack skills: A, B, C
            // gives A as equipment skill and B, C as attack skills.
            if (!list.empty()) setting.EquipmentSkillKindAndLevel = list.front();
            if (list.size() > 1) setting.AttackSkillKindAndLevelList.assign(list.begin() + 1, list.end());
        }
        if (player - 1 < static_cast<int>(support->size()))
            setting.SupportSkillKindAndLevelList = (*support)[player - 1];
        // Stored even when both lists had nothing for the player, so each player from 1 to
        // NumPlayerSlot has an entry.
        bridge->PlayerDamageRankingSkillSettingDictionary[player] = setting;
    }
}
