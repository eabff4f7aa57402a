/*
 * Looks up the behaviour of a monster kind in one table and checks master data against what that
 * behaviour needs. FindEntry is the shared way in: creation, row checks, template checks and the
 * warning for unknown kinds go through it. The checks change nothing and return either no value,
 * when all is met, or a message about the first unmet need. CollectLentKinds gathers from a set of
 * entries the objects they need lent, merging those that several behaviours share.
 */
#include "ingame/enemies/zako/framework/EnemyZakoProcess.h"

#include <algorithm>

#include "core/utility/EnumExtensions.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcessBase.h"
#include "masterdata/tables/EnemyAttackTables.h"
#include "masterdata/tables/EnemyTables.h"

namespace {

std::string Named(const KorvoMasterData::MasterEnemy& row) {
    return "enemy " + std::to_string(row.id) + " (" + NameOf(row.ZakoAIKind()) + ")";
}

std::string Range(int min, int max) {
    return "[" + std::to_string(min) + ", " + std::to_string(max) + "]";
}

// Works for monster and attack rows alike, since each field carries a pointer to its column. Both
// bounds are inclusive: with a range of 0 to 64, 64 passes and 65 is reported. The first field out
// of range ends the check.
template <class Row>
std::optional<std::string> CheckFields(const Row& row, const std::vector<EnemyZakoColumnRange<Row>>& fields,
                                       const std::string& where) {
    for (const EnemyZakoColumnRange<Row>& field : fields) {
        const int value = row.*field.column;
        if (value < field.min || value > field.max)
            return where + field.name + " " + std::to_string(value) + " is outside " +
                   Range(field.min, field.max);
    }
    return std::nullopt;
}

std::optional<std::string> CheckColonEntries(
    const std::optional<MasterDataParamReaders::ColonParamsParser>& parser,
    const std::vector<EnemyZakoColonEntry>& entries, EnemyZakoColonEntry::Row row, const std::string& where) {
    for (const EnemyZakoColonEntry& colon : entries) {
        // One list holds the entries of both rows, so those of the other row are passed over. An
        // entry marked ifStringGiven is excused only when there is no parser at all; once there is
        // one, its index must be usable like the rest.
        if (colon.row != row || (colon.ifStringGiven && !parser)) continue;
        const std::string name = where + "versatile_string_value entry " + std::to_string(colon.index);
        // The parser is tested first, as a required entry can get here without one.
        if (!parser || !parser->CanUseIndex(colon.index)) return name + " is missing or not an integer";
        const int value = parser->GetInt(colon.index);
        if (value < colon.min || value > colon.max)
            return name + " " + std::to_string(value) + " is outside " + Range(colon.min, colon.max);
    }
    return std::nullopt;
}

std::string AttackWhere(const KorvoMasterData::MasterEnemyAttack& attack) {
    return "attack " + std::to_string(attack.id) + " ";
}

// A row whose object is lent by its attack_asset_id: a text that names no catalogue kind.
std::optional<std::string> CheckLentAsset(const KorvoMasterData::MasterEnemyAttack& attack,
                                          const std::string& where) {
    // An empty id passes, as it names nothing that could be wrong; only a text that resolves to
    // None is reported.
    if (attack.attack_asset_id.empty() || attack.AttackAssetId() != IngameManagerDefs::LoadedObjects::None)
        return std::nullopt;
    return where + "attack_asset_id '" + attack.attack_asset_id + "' names no catalogue kind";
}

// A row naming, in place of the behaviour's kind, a kind driven by another class.
std::optional<std::string> CheckAssetClass(const KorvoMasterData::MasterEnemyAttack& attack,
                                           IngameManagerDefs::LoadedObjects expected,
                                           const std::string& where) {
    if (attack.attack_asset_id.empty()) return std::nullopt;
    // The id has to resolve before the catalogue is asked; otherwise a misspelt name would find no
    // resource and pass below.
    if (auto unmet = CheckLentAsset(attack, where)) return unmet;
    const IngameCommonResourceTable& catalogue = IngameManagerBase::IngameCommonResources();
    const IngameCommonResource* named = catalogue.Find(attack.AttackAssetId());
    const IngameCommonResource* wanted = catalogue.Find(expected);
    // The component class is compared, not the kind, so another kind driven by the same class is
    // accepted. If the catalogue lacks either resource there is nothing to compare and the row
    // passes.
    if (!named || !wanted || named->componentType == wanted->componentType) return std::nullopt;
    return where + "attack_asset_id '" + attack.attack_asset_id + "' is a " +
           std::string(named->componentType) + ", not a " + std::string(wanted->componentType);
}

}  // namespace

const EnemyZakoProcessEntry* EnemyZakoProcess::FindEntry(Kind kind) {
    // Kinds count from 1 and the table from 0, so kind 1 is entry 0 and the table's order must
    // follow the kind numbers. Kind 0 becomes -1 and is refused below, as is a kind past the end.
    const int index = static_cast<int>(kind) - 1;
    const std::vector<EnemyZakoProcessEntry>& entries = Entries();
    if (index < 0 || index >= static_cast<int>(entries.size())) return nullptr;
    // The pointer leads into the table itself, so it holds only as long as the table is not
    // changed.
    return &entries[static_cast<std::size_t>(index)];
}

std::shared_ptr<EnemyZakoProcessBase> EnemyZakoProcess::CreateProcesser(Kind kind) {
    const EnemyZakoProcessEntry* entry = FindEntry(kind);
    // Null stands both for a kind outside the table and for an entry without a factory, so callers
    // have to test the result; IsExistProcesser gives the same answer without creating anything.
    return entry && entry->factory ? entry->factory() : nullptr;
}

bool EnemyZakoProcess::IsExistProcesser(Kind kind) {
    const EnemyZakoProcessEntry* entry = FindEntry(kind);
    return entry && entry->factory;
}

std::optional<std::string> EnemyZakoProcess::Check(const KorvoMasterData::MasterEnemy& row,
                                                   const KorvoMasterData::MasterEnemyAttack* attack) {
    const EnemyZakoProcessEntry* entry = FindEntry(row.ZakoAIKind());
    // A kind outside the table passes here; StandStillWarning is what reports it.
    return entry ? Check(*entry, row, attack) : std::nullopt;
}

std::optional<std::string> EnemyZakoProcess::Check(const EnemyZakoProcessEntry& entry,
                                                   const KorvoMasterData::MasterEnemy& row,
                                                   const KorvoMasterData::MasterEnemyAttack* attack) {
    // The prefix grows as the check goes deeper, so a message shows the path to the value: for
    // enemy 12 with attack 5 it ends like "attack 5 num 65 is outside [0, 64]".
    const std::string where = Named(row) + ": ";
    // An entry without a factory is reported before its requirements are looked at, since no
    // behaviour could be created to use the row.
    if (!entry.factory)
        return where + "zako_ai_kind " + std::to_string(row.zako_ai_kind) + " has no behaviour class yet";
    const EnemyZakoProcessRequirements& needs = entry.requirements;
    if (auto unmet = CheckFields(row, needs.monsterFields, where)) return unmet;
    if (auto unmet = CheckColonEntries(row.VersatileParser(), needs.colonEntries,
                                       EnemyZakoColonEntry::Row::Monster, where))
        return unmet;
    // The checks from here on read the attack row, so a missing one ends the work: as an error if
    // the kind needs it, otherwise as a pass with the attack's colon entries left unchecked.
    if (!attack) {
        if (needs.needsAttackRow)
            return where + "zako_action_id " + std::to_string(row.zako_action_id) +
                   " names no attack row of the kind";
        return std::nullopt;
    }
    if (auto unmet = CheckFields(*attack, needs.attackFields, where + AttackWhere(*attack))) return unmet;
    if (needs.attackAssetLent)
        if (auto unmet = CheckLentAsset(*attack, where + AttackWhere(*attack))) return unmet;
    // This also reports an id that names no kind, even when attackAssetLent is off, because
    // CheckAssetClass tests that first.
    if (needs.attackAsset != IngameManagerDefs::LoadedObjects::None)
        if (auto unmet = CheckAssetClass(*attack, needs.attackAsset, where + AttackWhere(*attack)))
            return unmet;
    if (auto unmet = CheckColonEntries(attack->VersatileParser(), needs.colonEntries,
                                       EnemyZakoColonEntry::Row::Attack, where + AttackWhere(*attack)))
        return unmet;
    for (const EnemyZakoSubAttack& sub : needs.subAttacks) {
        // Sub-attacks are found through the main attack row by their place in its list. A listed
        // one must exist, as its fields are read straight after.
        const KorvoMasterData::MasterEnemyAttack* subRow = attack->GetSubAttackMaster(sub.index);
        if (!subRow)
            return where + AttackWhere(*attack) + "sub_attack_ids entry " + std::to_string(sub.index) +
                   " names no row";
        if (auto unmet = CheckFields(*subRow, sub.fields, where + "sub-attack " + AttackWhere(*subRow)))
            return unmet;
        if (sub.assetLent)
            if (auto unmet = CheckLentAsset(*subRow, where + "sub-attack " + AttackWhere(*subRow)))
                return unmet;
    }
    return std::nullopt;
}

std::optional<std::string> EnemyZakoProcess::CheckTemplate(const KorvoMasterData::MasterEnemy& row,
                                                           const engine::GameObject* monster) {
    const EnemyZakoProcessEntry* entry = FindEntry(row.ZakoAIKind());
    // An empty has function means that the kind asks nothing of its template.
    if (!entry || !entry->requirements.templateComponent.has) return std::nullopt;
    const EnemyZakoTemplateComponent& needed = entry->requirements.templateComponent;
    // A null template counts as lacking the component, so it is reported too.
    if (monster && needed.has(*monster)) return std::nullopt;
    return Named(row) + ": its template has no " + needed.name;
}

std::optional<std::string> EnemyZakoProcess::CheckAttackFields(
    const KorvoMasterData::MasterEnemyAttack& row, const std::vector<EnemyZakoAttackField>& fields,
    const std::string& where) {
    // Gives callers outside the same range check with a prefix of their own, so that their
    // messages read alike.
    return CheckFields(row, fields, where);
}

std::optional<std::string> EnemyZakoProcess::StandStillWarning(const KorvoMasterData::MasterEnemy& row) {
    const EnemyZakoProcessEntry* entry = FindEntry(row.ZakoAIKind());
    // Only a kind outside the table is warned about; an entry that merely lacks a factory is left
    // to Check.
    if (!entry)
        return "enemy " + std::to_string(row.id) + ": zako_ai_kind " + std::to_string(row.zako_ai_kind) +
               " names no behaviour; the monster stands still";
    return std::nullopt;
}

std::vector<EnemyZakoLentKind> EnemyZakoProcess::CollectLentKinds(
    std::span<const EnemyZakoProcessEntry* const> entries) {
    std::vector<EnemyZakoLentKind> kinds;
    for (const EnemyZakoProcessEntry* entry : entries) {
        // Null entries are skipped, so results of FindEntry can be passed in unfiltered.
        if (!entry) continue;
        for (const EnemyZakoLentKind& lent : entry->requirements.lentKinds) {
            const auto found = std::find_if(kinds.begin(), kinds.end(),
                                            [&](const EnemyZakoLentKind& k) { return k.kind == lent.kind; });
            // A kind asked for by several behaviours is listed once with the largest count, not
            // the sum: 16 and 10 give 16. The list keeps the order in which the kinds first
            // appear.
            if (found == kinds.end())
                kinds.push_back(lent);
            else
                found->defaultCount = std::max(found->defaultCount, lent.defaultCount);
        }
    }
    return kinds;
}
