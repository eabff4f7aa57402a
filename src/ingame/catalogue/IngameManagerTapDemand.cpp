// The tap-skill, tap-item and equipment-buff objects a quest needs as pool capacities, and the
// tap-skill objects it loads.
#include <unordered_set>

#include "core/singletons/Installed.h"
#include "ingame/catalogue/CapacityTables.h"
#include "ingame/catalogue/EquipmentBuffObjects.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/catalogue/LoadedObjectPairs.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/BuffTables.h"
#include "masterdata/tables/CharacterTables.h"
#include "masterdata/tables/DropTables.h"
#include "masterdata/tables/QuestAreaTables.h"
#include "masterdata/tables/SpawnerTables.h"
#include "multiplayer/buffs/InGameBattlePowerUtility.h"

namespace {

using Kind = SkillDefs::Kind;
using Decks = std::span<const InitialPlayerParamNetworkObject>;
using capacity_tables::Pair;

// The tap drop kind of a drop-item lottery row.
constexpr int DropItemKindTapItem = 2;

const MasterDataManager* MasterOrNull() {
    return MasterDataManager::Instance();
}

// Quest and area must match in the same row: with rows (1, 2) and (3, 4), the pair (1, 4) is not
// found.
bool AreaListHas(IngameManagerBase::QuestAreaResourceList areas, int questId, int area) {
    for (const KorvoMasterData::MasterQuestAreaResource* row : areas)
        if (row->quest_id == questId && row->area == area) return true;
    return false;
}

}  // namespace

// Keeps one entry per member, in deck order and with repeats, so that two members sharing a tap
// skill both count towards the capacities.
std::vector<Kind> IngameManagerBase::DeckTapSkillKinds(Decks decks) {
    std::vector<Kind> kinds;
    for (const InitialPlayerParamNetworkObject& slot : decks) {
        // Empty slots are passed over, and without master data the result is an empty list.
        if (slot.IsEmpty() || !MasterOrNull()) continue;
        const KorvoMasterData::MasterCharacter* character = MasterOrNull()->GetCharacter(slot.CharacterId);
        if (character && character->TapSkillId() != Kind::None) kinds.push_back(character->TapSkillId());
    }
    return kinds;
}

// Gathers kinds from two sources, the tap-item lotteries of the areas and the drops of breakable
// objects standing in those areas, then removes repeats across both.
std::vector<Kind> IngameManagerBase::QuestTapItemKinds(QuestAreaResourceList areas) {
    std::vector<Kind> kinds;
    const MasterDataManager* master = MasterOrNull();
    if (!master) return kinds;
    for (const KorvoMasterData::MasterQuestAreaResource* area : areas)
        for (const KorvoMasterData::MasterTapItemLottery* lottery :
             master->GetTapItemLotteries(area->tap_item_lot_id))
            kinds.push_back(static_cast<Kind>(lottery->tap_item_id));
    if (const auto* spawners = master->GetMasterBreakableObjectSpawners())
        for (const KorvoMasterData::MasterBreakableObjectSpawner& spawner : *spawners) {
            // Only spawners placed in one of the given quest areas contribute their drops.
            if (!AreaListHas(areas, spawner.quest_id, spawner.area)) continue;
            // item_id is read as a skill kind only for tap drops; rows of other drop kinds are
            // left out.
            for (const KorvoMasterData::MasterDropItemLottery* drop :
                 master->GetMasterDropItemLotteries(spawner.drop_item_lottery_id))
                if (drop->kind == DropItemKindTapItem) kinds.push_back(static_cast<Kind>(drop->item_id));
        }
    std::unordered_set<Kind> seen;
    // insert reports false for a kind already seen, so 5, 3, 5 becomes 5, 3. The set is captured
    // by reference because the algorithm may copy the predicate, and the copies must share it.
    std::erase_if(kinds, [&seen](Kind kind) { return !seen.insert(kind).second; });
    return kinds;
}

// Matches each buff's effect mode against the whole of kBuffObjectTable, so a mode with several
// entries contributes every one of them and a mode with none contributes nothing. A buff listed
// twice is added twice.
IngameManagerBase::CapacityTable CalcWillUseEquipmentBuffLoadedObject(std::span<const BuffInfo> buffs) {
    IngameManagerBase::CapacityTable table;
    for (const BuffInfo& buff : buffs) {
        // The effect mode is read through this pointer, so a buff without a master skill is
        // skipped first.
        if (!buff.MasterBuffSkill) continue;
        const auto mode = static_cast<BuffSkillEffectMode>(buff.MasterBuffSkill->effect_mode);
        for (const BuffObjectEntry& entry : kBuffObjectTable)
            if (entry.effectMode == mode) capacity_tables::AddTable(table, {{entry.kind, entry.count}});
    }
    return table;
}

// Counts attack objects only. A tap skill without a process class or row gives a null answer,
// which iterates as an empty range and so adds nothing.
IngameManagerBase::CapacityTable IngameManagerBase::CalcWillUseTapSkillLoadedObject(Decks decks) const {
    std::vector<Pair> pairs;
    for (Kind kind : DeckTapSkillKinds(decks))
        for (const auto& pair : GetLoadedObjectsByTapSkillKind(kind, true))
            if (pair.kind != LoadedObjects::None) pairs.emplace_back(pair.kind, pair.count);
    return capacity_tables::SumByKind(pairs);
}

// Every object of every member's tap skill not loaded yet; a tap skill two members share names
// its objects twice.
std::vector<std::string> IngameManagerBase::TapSkillObjectPaths(std::string_view basePath) const {
    // Asks for the whole row, not just the attack objects, so paths can include objects that
    // CalcWillUseTapSkillLoadedObject does not count.
    std::vector<std::string> paths;
    for (Kind kind : DeckTapSkillKinds(decks))
        for (const auto& pair : GetLoadedObjectsByTapSkillKind(kind, false))
            if (pair.kind != LoadedObjects::None && !IsLoaded(pair.kind))
                paths.push_back(capacity_tables::ObjectPath(basePath, pair.kind));
    return paths;
}

std::vector<IngameManagerBase::Pair> IngameManagerBase::GetItemSkillLoadedAndMaxPairs(
    std::span<const SkillDefs::Kind> initialKind, bool ignoreAlreadyLoaded, bool onlyAttack,
    bool allowMultiKind) const {
    // None is dropped before the repeats are handled, so it never reaches PairsOfKinds.
    std::vector<Kind> kinds;
    for (Kind kind : initialKind)
        if (kind != Kind::None) kinds.push_back(kind);
    // With allowMultiKind a repeated kind is passed on as often as it occurs; otherwise only its
    // first occurrence stays.
    if (!allowMultiKind) {
        std::unordered_set<Kind> seen;
        std::erase_if(kinds, [&seen](Kind kind) { return !seen.insert(kind).second; });
    }
    return PairsOfKinds(kinds, ignoreAlreadyLoaded, onlyAttack, true);
}

IngameManagerBase::CapacityTable IngameManagerBase::CalcWillUseTapItemLoadedObject(
    Decks, QuestAreaResourceList questAreaResourceList) const {
    // The decks are ignored: the demand depends on the quest areas alone. The kinds arrive without
    // repeats, so allowing multiple kinds in the next call does not count one twice.
    const std::vector<Kind> kinds = QuestTapItemKinds(questAreaResourceList);
    return capacity_tables::SumByKind(GetItemSkillLoadedAndMaxPairs(kinds, false, true, true), 4);
}

// Joins the buffs of three sources without removing repeats, so a buff reported by two of them
// appears twice.
std::vector<BuffInfo> EquipmentBuffsOfSlot(const InitialPlayerParamNetworkObject& slot) {
    std::vector<BuffInfo> buffs;
    // This step assigns the list instead of appending, so it has to come before the two loops.
    // With no deck source installed, the list starts empty.
    if (const IDeckBuffSource* deckBuffs = Installed<const IDeckBuffSource>::Get())
        buffs = deckBuffs->GetBuffInfoListByDeck(slot);
    for (const BuffInfo& buff : InGameBattlePowerUtility::GetTreasureBuffListByPhotonManager(slot.ActorId))
        buffs.push_back(buff);
    for (const BuffInfo& buff : InGameBattlePowerUtility::GetAllCharaBuffListByPhotonManager(slot.ActorId))
        buffs.push_back(buff);
    return buffs;
}

// Works slot by slot, merging each non-empty slot's table into the total.
IngameManagerBase::CapacityTable IngameManagerBase::CalcWillUseEquipmentBuffLoadedObjecgt(Decks decks) const {
    CapacityTable table;
    for (const InitialPlayerParamNetworkObject& slot : decks)
        if (!slot.IsEmpty())
            capacity_tables::AddTable(table,
                                      CalcWillUseEquipmentBuffLoadedObject(EquipmentBuffsOfSlot(slot)));
    return table;
}
