// The main, sub and resonance skill objects a quest needs: pool capacities (attack objects only)
// and load paths (every object), from the deck, the damage-ranking settings or the tutorial.
#include <algorithm>
#include <map>
#include <string>
#include <unordered_set>

#include "core/errors/StandardErrors.h"
#include "core/utility/EnumExtensions.h"
#include "engine/log/Debug.h"
#include "ingame/catalogue/CapacityTables.h"
#include "ingame/catalogue/InGameTutorialProcesser.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/catalogue/LoadedObjectPairs.h"
#include "ingame/catalogue/ProcessClasses.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/CharacterTables.h"
#include "masterdata/tables/EquipmentTables.h"
#include "masterdata/tables/SkillTables.h"

namespace {

using Kind = SkillDefs::Kind;
using Decks = std::span<const InitialPlayerParamNetworkObject>;
using capacity_tables::Pair;
using capacity_tables::SumByKind;
using capacity_tables::Table;

// A skill kind with where it came from, for the refusals.
struct SourcedKind {
    Kind kind;
    // Ends up in exception texts only, so that a missing master row or process class can be traced
    // to its slot, player or setting.
    std::string origin;
};

// Throws when no instance exists, so the lookups below may chain on the result.
const MasterDataManager& Master() {
    const MasterDataManager* master = MasterDataManager::Instance();
    if (!master) throw InvalidOperationException("The object demand needs the master data");
    return *master;
}

// Slot index 2 with PlayerId 0 reads "deck slot 3"; with PlayerId 7 it reads "deck slot 7".
std::string SlotName(const InitialPlayerParamNetworkObject& slot, std::size_t index) {
    return "deck slot " + std::to_string(slot.PlayerId ? slot.PlayerId : static_cast<int>(index) + 1);
}

// Refuses an empty process class, since two kinds without a class would otherwise compare as equal
// and an evolution would be dropped silently. The parameter of is the base kind and serves the
// message only.
std::string_view ClassForComparison(Kind kind, Kind of, const SourcedKind& source) {
    const std::string_view processClass = SkillProcessClass(kind);
    if (processClass.empty())
        throw InvalidOperationException("Skill kind " + NameOf(kind) + " (evolutions of " + NameOf(of) +
                                        ", " + source.origin + ") has no process class");
    return processClass;
}

// The kind, then its evolution and assist evolution where another process class runs them.
void Expand(const SourcedKind& source, std::vector<Kind>& out) {
    const Kind k = source.kind;
    const KorvoMasterData::MasterSkill* row = Master().GetSkill(k, true);
    // A kind without a row stops the whole demand, unlike a missing weapon, character or equipment
    // row, which only skips that entry.
    if (!row)
        throw KeyNotFoundException("Skill kind " + NameOf(k) + " (" + source.origin +
                                   ") has no master skill row");
    out.push_back(k);
    const Kind e = row->EvolvedSkillKind();
    const Kind a = row->AssistEvolvedSkillKind();
    // An evolution of the same process class adds nothing of its own, so it is left out.
    if (e != Kind::None && ClassForComparison(k, k, source) != ClassForComparison(e, k, source))
        out.push_back(e);
    // The assist evolution must differ from both others. With classes P for the kind, Q for the
    // evolution and Q for the assist evolution, the result is the kind and its evolution; with P,
    // P and Q it is the kind and its assist evolution.
    if (a != Kind::None && ClassForComparison(k, k, source) != ClassForComparison(a, k, source) &&
        ClassForComparison(e, k, source) != ClassForComparison(a, k, source))
        out.push_back(a);
}

// Turns {A, B, A} into {A, B}. The set is captured by reference because the algorithm may copy the
// predicate, and copies must share what has been seen.
void KeepFirstOccurrences(std::vector<Kind>& kinds) {
    std::unordered_set<Kind> seen;
    std::erase_if(kinds, [&seen](Kind kind) { return !seen.insert(kind).second; });
}

std::vector<SourcedKind> Sourced(std::span<const Kind> kinds, std::string_view origin) {
    std::vector<SourcedKind> sourced;
    for (Kind kind : kinds)
        sourced.push_back({kind, std::string(origin)});
    return sourced;
}

// The weapon skill of every slot (kind 0 dropped). A weapon without an equipment row is skipped,
// with one error naming slot and weapon when logMissingWeapon.
std::vector<SourcedKind> DeckMainKinds(Decks decks, bool logMissingWeapon = true) {
    std::vector<SourcedKind> kinds;
    for (std::size_t i = 0; i < decks.size(); ++i) {
        const InitialPlayerParamNetworkObject& slot = decks[i];
        // Empty slots are passed over, but the index still counts them, so a slot name built from
        // it stays the real position.
        if (slot.IsEmpty()) continue;
        const KorvoMasterData::MasterEquipment* weapon = Master().GetEquipmentByWeaponID(slot.WeaponId);
        if (!weapon) {
            if (logMissingWeapon)
                engine::Debug::LogError(SlotName(slot, i) + ": weapon " + std::to_string(slot.WeaponId) +
                                        " has no equipment row; its main skill is left out");
            continue;
        }
        const auto kind = static_cast<Kind>(weapon->in_game_skill_kind);
        // Two slots with the same weapon skill give the kind twice. The capacity methods keep the
        // repeat; the path methods remove it in ExpandedKinds.
        if (kind != Kind::None) kinds.push_back({kind, SlotName(slot, i)});
    }
    return kinds;
}

// Collects the attack and support skills a character may have, not a chosen selection. None is not
// filtered here; ExpandedKinds drops it later.
std::vector<SourcedKind> DeckSubKinds(Decks decks) {
    std::vector<SourcedKind> kinds;
    for (std::size_t i = 0; i < decks.size(); ++i) {
        const InitialPlayerParamNetworkObject& slot = decks[i];
        if (slot.IsEmpty()) continue;
        const KorvoMasterData::MasterCharacter* character = Master().GetCharacter(slot.CharacterId);
        // A missing character row skips the slot without a log entry.
        if (!character) continue;
        for (Kind kind : character->InGamePossibleAttackSkills)
            kinds.push_back({kind, SlotName(slot, i)});
        for (Kind kind : character->InGamePossibleSupportSkills)
            kinds.push_back({kind, SlotName(slot, i)});
    }
    return kinds;
}

// One slot can contribute several kinds, one for each resonance equipment whose row names a skill.
// Equipment without a row is skipped silently.
std::vector<SourcedKind> DeckResonanceKinds(Decks decks) {
    std::vector<SourcedKind> kinds;
    for (std::size_t i = 0; i < decks.size(); ++i) {
        const InitialPlayerParamNetworkObject& slot = decks[i];
        if (slot.IsEmpty()) continue;
        for (const auto& resonance : slot.ResonanceEquipmentSlots()) {
            const KorvoMasterData::MasterEquipment* equipment = Master().GetEquipmentByWeaponID(resonance.Id);
            if (!equipment) continue;
            const auto kind = static_cast<Kind>(equipment->in_game_resonance_skill_kind);
            if (kind != Kind::None) kinds.push_back({kind, SlotName(slot, i)});
        }
    }
    return kinds;
}

// Repeats are removed after the expansion, so an evolution reached from two different kinds is
// reduced to one as well. If A expands to A and E, then {A, A} gives A, E, A, E with
// allowMultiKind and A, E without.
std::vector<Kind> ExpandedKinds(std::span<const SourcedKind> initialKind, bool allowMultiKind) {
    std::vector<Kind> kinds;
    for (const SourcedKind& source : initialKind)
        if (source.kind != Kind::None) Expand(source, kinds);
    if (!allowMultiKind) KeepFirstOccurrences(kinds);
    return kinds;
}

// The kinds of the damage-ranking settings, in the map's order; none without settings.
template <class Select>
std::vector<SourcedKind> DamageRankingKinds(const IngameManagerBase& manager, Select select) {
    std::vector<SourcedKind> kinds;
    if (!manager.PlayerDamageRankingSkillDictionary) return kinds;
    // select picks the kinds out of one setting and hands them to the callback, which adds the
    // player for the exception texts.
    for (const auto& [player, setting] : *manager.PlayerDamageRankingSkillDictionary)
        select(setting, [&](Kind kind) {
            kinds.push_back({kind, "damage-ranking player " + std::to_string(player)});
        });
    return kinds;
}

// An unset skill comes through as None here and is dropped in ExpandedKinds.
std::vector<SourcedKind> DamageRankingMainKinds(const IngameManagerBase& manager) {
    return DamageRankingKinds(
        manager, [](const auto& setting, auto add) { add(setting.EquipmentSkillKindAndLevel.first); });
}

// Takes the attack skills only; the support skills of the settings are gathered in
// BattleSkillKinds.
std::vector<SourcedKind> DamageRankingSubKinds(const IngameManagerBase& manager) {
    return DamageRankingKinds(manager, [](const auto& setting, auto add) {
        for (const auto& [kind, level] : setting.AttackSkillKindAndLevelList)
            add(kind);
    });
}

// The settings merely decide whether there is anything to collect: the kinds themselves come from
// the deck's resonance slots.
std::vector<SourcedKind> DamageRankingResonanceKinds(const IngameManagerBase& manager) {
    if (!manager.PlayerDamageRankingSkillDictionary) return {};
    return DeckResonanceKinds(manager.decks);
}

// Filters loaded objects here because the damage-ranking tables are computed with those included.
std::vector<std::string> PathsOfTable(const Table& table, const IngameManagerBase& manager,
                                      std::string_view basePath) {
    std::vector<std::string> paths;
    for (const auto& [kind, capacity] : table)
        if (kind != IngameManagerDefs::LoadedObjects::None && !manager.IsLoaded(kind))
            paths.push_back(capacity_tables::ObjectPath(basePath, kind));
    return paths;
}

}  // namespace

std::vector<IngameManagerBase::Pair> IngameManagerBase::PairsOfKinds(std::span<const SkillDefs::Kind> kinds,
                                                                     bool ignoreAlreadyLoaded,
                                                                     bool onlyAttack,
                                                                     bool isItemSkill) const {
    // Lists the pairs skill by skill without merging, so an object used by two skills appears
    // twice. With ignoreAlreadyLoaded, objects that have a template already are left out, which
    // suits loading but not pool sizes.
    std::vector<Pair> pairs;
    for (Kind kind : kinds)
        for (const auto& pair : GetLoadedObjects(kind, onlyAttack, isItemSkill))
            if (pair.kind != LoadedObjects::None && !(ignoreAlreadyLoaded && IsLoaded(pair.kind)))
                pairs.emplace_back(pair.kind, pair.count);
    return pairs;
}

std::vector<IngameManagerBase::Pair> IngameManagerBase::GetEvolutionFixedLoadedAndMaxPairs(
    std::span<const SkillDefs::Kind> initialKind, bool ignoreAlreadyLoaded, bool onlyAttack,
    bool allowMultiKind, std::string_view origin) const {
    // The kinds get their origin, are expanded with their evolutions and then become object pairs.
    // The final false marks them as ordinary skills, not item skills.
    return PairsOfKinds(ExpandedKinds(Sourced(initialKind, origin), allowMultiKind), ignoreAlreadyLoaded,
                        onlyAttack, false);
}

// Returns the raw kinds: no evolutions are added, repeats stay and None may occur. Deck, tutorial
// and damage-ranking kinds are joined here, whereas the capacity getters choose one source.
std::vector<SkillDefs::Kind> IngameManagerBase::BattleSkillKinds() const {
    std::vector<Kind> kinds;
    const auto add = [&kinds](const std::vector<SourcedKind>& sourced) {
        for (const SourcedKind& source : sourced)
            kinds.push_back(source.kind);
    };
    // A weapon without an equipment row was reported by the object demand already.
    add(DeckMainKinds(decks, false));
    add(DeckSubKinds(decks));
    add(DeckResonanceKinds(decks));
    const std::vector<Kind> tapSkills = DeckTapSkillKinds(decks);
    kinds.insert(kinds.end(), tapSkills.begin(), tapSkills.end());
    if (IsTutoring()) {
        kinds.push_back(InGameTutorialProcesser::TutolialEquipmentSkill);
        for (Kind kind : InGameTutorialProcesser::TutolialAttackSkills)
            kinds.push_back(kind);
    }
    // These add nothing without damage-ranking settings, so no test of the quest type is needed.
    add(DamageRankingMainKinds(*this));
    add(DamageRankingSubKinds(*this));
    add(DamageRankingKinds(*this, [](const auto& setting, auto addKind) {
        for (const auto& [kind, level] : setting.SupportSkillKindAndLevelList)
            addKind(kind);
    }));
    return kinds;
}

// For pool sizes, repeats are allowed, loaded objects are included and only attack objects count.
// If two slots carry the same weapon skill with an object of count 3, two pairs of 3 reach
// SumByKind.
IngameManagerBase::CapacityTable IngameManagerBase::CalcWillUseMainSkillLoadedObject(Decks decks) const {
    return SumByKind(PairsOfKinds(ExpandedKinds(DeckMainKinds(decks), true), false, true, false));
}

IngameManagerBase::CapacityTable IngameManagerBase::CalcWillUseSubSkillLoadedObject(Decks decks) const {
    return SumByKind(PairsOfKinds(ExpandedKinds(DeckSubKinds(decks), true), false, true, false));
}

IngameManagerBase::CapacityTable IngameManagerBase::CalcWillUseResonanceSkillLoadedObject(Decks decks) const {
    return SumByKind(PairsOfKinds(ExpandedKinds(DeckResonanceKinds(decks), true), false, true, false));
}

// Serves both uses: true gives the attack objects for the pools, false gives the objects to load
// as well.
IngameManagerBase::CapacityTable IngameManagerBase::DamageRankingMainSkillLoadedAndMaxPairs(
    bool onlyAttack) const {
    return SumByKind(
        PairsOfKinds(ExpandedKinds(DamageRankingMainKinds(*this), true), false, onlyAttack, false));
}

IngameManagerBase::CapacityTable IngameManagerBase::DamageRankingSubSkillLoadedAndMaxPairs(
    bool onlyAttack) const {
    return SumByKind(
        PairsOfKinds(ExpandedKinds(DamageRankingSubKinds(*this), true), false, onlyAttack, false));
}

// Built from the deck's resonance slots, and empty without damage-ranking settings.
IngameManagerBase::CapacityTable IngameManagerBase::DamageRankingResonanceSkillLoadedAndMaxPairs(
    bool onlyAttack) const {
    return SumByKind(
        PairsOfKinds(ExpandedKinds(DamageRankingResonanceKinds(*this), true), false, onlyAttack, false));
}

// Every pair of each tutorial skill in turn; a kind entered twice throws.
IngameManagerBase::CapacityTable IngameManagerBase::TutorialSkillTable(
    std::span<const SkillDefs::Kind> kinds) const {
    CapacityTable table;
    for (Kind kind : kinds)
        for (const auto& pair : GetLoadedObjects(kind, true, false)) {
            // A non-zero capacity shows that the kind was entered before. Tutorial skills are
            // neither expanded nor summed, so the tutorial's kinds must not share an attack
            // object.
            if (capacity_tables::CapacityOf(table, pair.kind) != 0)
                throw ArgumentException(DuplicateKeyMessage(), NameOf(pair.kind));
            table.emplace_back(pair.kind, pair.count);
        }
    return table;
}

IngameManagerBase::CapacityTable IngameManagerBase::TutorialMainSkillLoadedAndMaxPairs() const {
    const Kind kinds[] = {InGameTutorialProcesser::TutolialEquipmentSkill};
    return TutorialSkillTable(kinds);
}

IngameManagerBase::CapacityTable IngameManagerBase::TutorialSubSkillLoadedAndMaxPairs() const {
    return TutorialSkillTable(InGameTutorialProcesser::TutolialAttackSkills);
}

// The tutorial takes precedence over damage ranking, and the deck is the fallback. The sub and
// resonance getters test in the same order.
IngameManagerBase::CapacityTable IngameManagerBase::GetMainSkillLoadedAndMaxPairs() const {
    if (IsTutoring()) return TutorialMainSkillLoadedAndMaxPairs();
    if (IsDamageRankingQuest()) return DamageRankingMainSkillLoadedAndMaxPairs(true);
    return CalcWillUseMainSkillLoadedObject(decks);
}

IngameManagerBase::CapacityTable IngameManagerBase::GetSubSkillLoadedAndMaxPairs() const {
    if (IsTutoring()) return TutorialSubSkillLoadedAndMaxPairs();
    if (IsDamageRankingQuest()) return DamageRankingSubSkillLoadedAndMaxPairs(true);
    return CalcWillUseSubSkillLoadedObject(decks);
}

IngameManagerBase::CapacityTable IngameManagerBase::GetResonanceSkillLoadedAndMaxPairs() const {
    // The tutorial has no resonance skills, so no pools are planned for them.
    if (IsTutoring()) return {};
    if (IsDamageRankingQuest()) return DamageRankingResonanceSkillLoadedAndMaxPairs(true);
    return CalcWillUseResonanceSkillLoadedObject(decks);
}

// Does no filtering of its own: the callers pass pairs from which PairsOfKinds has already removed
// None and the loaded objects. Repeated pairs give repeated paths.
std::vector<std::string> IngameManagerBase::PathsOfPairs(std::span<const Pair> pairs,
                                                         std::string_view basePath) {
    std::vector<std::string> paths;
    for (const auto& pair : pairs)
        paths.push_back(capacity_tables::ObjectPath(basePath, pair.first));
    return paths;
}

// Loading turns the pool settings round: each skill kind once, loaded objects left out, and
// objects other than attacks included. The result therefore depends on what is registered at the
// time of the call.
std::vector<std::string> IngameManagerBase::DeckMainSkillObjectPaths(std::string_view basePath) const {
    return PathsOfPairs(PairsOfKinds(ExpandedKinds(DeckMainKinds(decks), false), true, false, false),
                        basePath);
}

std::vector<std::string> IngameManagerBase::DeckSubSkillObjectPaths(std::string_view basePath) const {
    return PathsOfPairs(PairsOfKinds(ExpandedKinds(DeckSubKinds(decks), false), true, false, false),
                        basePath);
}

// Reads the deck alone; the choice between this and the damage-ranking list is made in
// LoadResonanceSkillObjectsAsync.
std::vector<std::string> IngameManagerBase::DeckResonanceSkillPaths(std::string_view basePath) const {
    return PathsOfPairs(PairsOfKinds(ExpandedKinds(DeckResonanceKinds(decks), false), true, false, false),
                        basePath);
}

// Passes false so that objects other than attacks are loaded too; the loaded ones are filtered out
// in PathsOfTable, not in the table.
std::vector<std::string> IngameManagerBase::DamageRankingMainSkillObjectPaths(
    std::string_view basePath) const {
    return PathsOfTable(DamageRankingMainSkillLoadedAndMaxPairs(false), *this, basePath);
}

std::vector<std::string> IngameManagerBase::DamageRankingSubSkillObjectPaths(
    std::string_view basePath) const {
    return PathsOfTable(DamageRankingSubSkillLoadedAndMaxPairs(false), *this, basePath);
}

// Without damage-ranking settings the table is empty, and so is the list of paths, whatever the
// deck holds.
std::vector<std::string> IngameManagerBase::DamageRankingResonanceSkillObjectPaths(
    std::string_view basePath) const {
    return PathsOfTable(DamageRankingResonanceSkillLoadedAndMaxPairs(false), *this, basePath);
}
