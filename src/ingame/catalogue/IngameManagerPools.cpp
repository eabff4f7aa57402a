// The quest's attack pools: the demand tables, the developer settings' extra tables and one
// registration per kind.
#include <algorithm>
#include <unordered_set>

#include "core/utility/EnumExtensions.h"
#include "engine/log/Debug.h"
#include "ingame/catalogue/CapacityTables.h"
#include "ingame/catalogue/IngameManagerBase.h"

namespace {

using Kind = SkillDefs::Kind;
using LoadedObjects = IngameManagerDefs::LoadedObjects;
using capacity_tables::Table;
using SkillLists = std::optional<std::vector<GameManager::IngameDebugSetting::SkillList>>;

// The ordered union of the demand tables. A resonance kind that is there already keeps its
// earlier capacity; any other kind met twice keeps the larger capacity, with one warning.
class PoolPlan {
  public:
    // Entries keep the order of first appearance. A kind added with 3, then 5, then 4 ends at 5,
    // with one warning at the second table.
    void Add(const Table& table) {
        for (const auto& [kind, capacity] : table) {
            const auto found = Find(kind);
            if (found == entries_.end()) {
                entries_.emplace_back(kind, capacity);
                continue;
            }
            // insert reports true for a kind's first clash only, which limits the warning to one
            // per plan.
            if (warned_.insert(kind).second)
                engine::Debug::LogWarning("[IngameManager] Two demand tables name " + NameOf(kind) +
                                          "; one pool of the larger capacity is made");
            found->second = std::max(found->second, capacity);
        }
    }
    // Takes in the kinds not yet planned, silently. The lookup also sees entries appended by this
    // same call, so a repeat within the table keeps its first capacity.
    void AddUnregistered(const Table& table) {
        for (const auto& [kind, capacity] : table)
            if (Find(kind) == entries_.end()) entries_.emplace_back(kind, capacity);
    }
    const Table& Entries() const { return entries_; }

  private:
    // A linear search, because the table is a vector that preserves order. The iterator is invalid
    // after an emplace_back, so look up again after appending.
    Table::iterator Find(LoadedObjects kind) {
        return std::find_if(entries_.begin(), entries_.end(),
                            [kind](const auto& e) { return e.first == kind; });
    }
    Table entries_;
    std::unordered_set<LoadedObjects> warned_;
};

// The head of each non-empty list is its main skill. None and -1 are still included;
// CalcPoolDemand filters them afterwards.
std::vector<Kind> MainKinds(const SkillLists& attackLists) {
    std::vector<Kind> kinds;
    if (attackLists)
        for (const auto& list : *attackLists)
            if (!list.empty()) kinds.push_back(list.front().first);
    return kinds;
}

// Appends to what kinds already holds and keeps repeats; an absent setting adds nothing.
void AppendKinds(const SkillLists& lists, const std::vector<Kind>& leaveOut, std::vector<Kind>& kinds) {
    if (!lists) return;
    for (const auto& list : *lists)
        for (const auto& [kind, level] : list)
            if (kind != Kind::None && std::find(leaveOut.begin(), leaveOut.end(), kind) == leaveOut.end())
                kinds.push_back(kind);
}

}  // namespace

IngameManagerBase::PoolDemand IngameManagerBase::CalcPoolDemand(
    QuestAreaResourceList questAreaResourceList) const {
    PoolDemand demand;
    demand.tapSkills = CalcWillUseTapSkillLoadedObject(decks);
    // These three getters choose between tutorial, damage ranking and deck themselves, while the
    // tap skill, tap item and equipment tables are computed from decks in any case.
    demand.mainSkills = GetMainSkillLoadedAndMaxPairs();
    demand.subSkills = GetSubSkillLoadedAndMaxPairs();
    demand.resonanceSkills = GetResonanceSkillLoadedAndMaxPairs();
    demand.tapItems = CalcWillUseTapItemLoadedObject(decks, questAreaResourceList);
    demand.equipmentBuffs = CalcWillUseEquipmentBuffLoadedObjecgt(decks);
    if (!DebugSetting) return demand;

    const GameManager::IngameDebugSetting& debug = *DebugSetting;
    const std::vector<Kind> mainKinds = MainKinds(debug.debugAttackSkillList);
    std::vector<Kind> mainExtra;
    for (Kind kind : mainKinds)
        if (kind != Kind::None && static_cast<int>(kind) != -1) mainExtra.push_back(kind);
    std::vector<Kind> subExtra;
    // The main kinds are left out of all the lists, not just of the one they head. With attack
    // lists {A, B} and {C, A}, A and C are main and only B becomes a sub skill.
    AppendKinds(debug.debugAttackSkillList, mainKinds, subExtra);
    AppendKinds(debug.debugSupportSkillList, mainKinds, subExtra);
    std::vector<Kind> resonanceExtra;
    AppendKinds(debug.debugResonanceSkillList, {}, resonanceExtra);
    std::vector<Kind> tapItemExtra;
    if (debug.debugTapItemList)
        for (const auto& list : *debug.debugTapItemList)
            for (const auto& [item, number] : list)
                if (item != 0) tapItemExtra.push_back(static_cast<Kind>(item));

    // Objects already loaded are included, since a loaded template still needs its pool. Repeated
    // kinds stay repeated up to SumByKind. The origin text appears in the exception when a kind
    // has no master row.
    const auto extra = [this](const std::vector<Kind>& kinds) {
        return capacity_tables::SumByKind(
            GetEvolutionFixedLoadedAndMaxPairs(kinds, false, true, true, "developer settings"));
    };
    capacity_tables::AddTable(demand.mainSkills, extra(mainExtra));
    capacity_tables::AddTable(demand.subSkills, extra(subExtra));
    capacity_tables::AddTable(demand.resonanceSkills, extra(resonanceExtra));
    capacity_tables::AddTable(demand.tapItems, capacity_tables::SumByKind(GetItemSkillLoadedAndMaxPairs(
                                                   tapItemExtra, false, true, true)));
    return demand;
}

// The pool set is replaced before registration, because RegisterAttackPool is called on pool_.
// Pools from an earlier call are gone afterwards.
void IngameManagerBase::InitializePools(const PoolDemand& demand, int maxInGameMapExpObjects) {
    CreatePoolSet(maxInGameMapExpObjects);
    PoolPlan plan;
    plan.Add(demand.tapSkills);
    plan.Add(demand.mainSkills);
    plan.Add(demand.subSkills);
    // The position matters: main and sub skills have already set their capacities. A kind planned
    // there with 6 stays at 6 though resonance asks for 10, but a tap item asking for 8 would then
    // raise it to 8 with a warning.
    plan.AddUnregistered(demand.resonanceSkills);
    plan.Add(demand.tapItems);
    plan.Add(demand.equipmentBuffs);
    // The burst attacks are planned whatever the deck holds; a larger capacity from an earlier
    // table wins.
    plan.Add({{LoadedObjects::PlayerBurstAttack, 4}, {LoadedObjects::PlayerBurstAttackIndirect, 15}});
    for (const auto& [kind, capacity] : plan.Entries())
        pool_->RegisterAttackPool(kind, capacity);
    attackPoolCount_ = plan.Entries().size();
}

void IngameManagerBase::InitializePools(QuestAreaResourceList questAreaResourceList,
                                        int maxInGameMapExpObjects) {
    // The demand is computed before the pools are touched, so an exception in CalcPoolDemand
    // leaves the previous set in place.
    InitializePools(CalcPoolDemand(questAreaResourceList), maxInGameMapExpObjects);
}
