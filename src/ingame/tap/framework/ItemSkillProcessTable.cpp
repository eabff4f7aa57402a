/*
 * Gathers the entries of the item process classes into one table, answers which entry serves a
 * kind, and checks the entries against the loading table and the master rows. The constructor also
 * joins the entries' field objects into a single attack-object table. Both checks throw at the
 * first disagreement, so one run reports one problem.
 */
#include "ingame/tap/framework/ItemSkillProcessTable.h"

#include <map>
#include <string>

#include "core/utility/EnumExtensions.h"
#include "ingame/catalogue/LoadingTargetChecks.h"
#include "ingame/player/skills/SkillManager.h"
#include "ingame/tap/items/Barrier/PlayerTapItemProcessBarrier.h"
#include "ingame/tap/items/Bomb/PlayerTapItemProcessBomb.h"
#include "ingame/tap/items/CrystalTurret/PlayerTapItemProcessCrystalTurret.h"
#include "ingame/tap/items/PowerUpDrink/DropItemSkillProcessPowerUpDrink.h"
#include "ingame/tap/items/Tatsumaki/PlayerTapItemProcessTatsumaki.h"
#include "ingame/tap/items/Torch/PlayerTapItemProcessTorch.h"
#include "masterdata/tables/SkillTables.h"

namespace {

constexpr std::string_view kProcessTable = "ItemSkillProcesser.ProcessTypesByKind";

// Each class describes itself in its TableEntry; a class left out of this list is unknown to
// lookups, checks and component registration alike.
std::vector<ItemSkillProcessTable::Entry> GameEntries() {
    return {
        PlayerTapItemProcessTatsumaki::TableEntry(), PlayerTapItemProcessBomb::TableEntry(),
        PlayerTapItemProcessBarrier::TableEntry(),   PlayerTapItemProcessCrystalTurret::TableEntry(),
        PlayerTapItemProcessTorch::TableEntry(),     DropItemSkillProcessPowerUpDrink::TableEntry(),
    };
}

// Returns the error instead of throwing it, which keeps the throw visible at the call site.
ItemSkillProcessTableError Refusal(const std::string& text) {
    return ItemSkillProcessTableError("[ItemSkillProcessTable] " + text);
}

// Copies the objects in entry order. The entries keep their own lists, which CheckMasterRows needs
// to pair an object with its item's row.
std::vector<AttackObjectTable::Entry> ObjectsOf(const std::vector<ItemSkillProcessTable::Entry>& entries) {
    std::vector<AttackObjectTable::Entry> objects;
    for (const ItemSkillProcessTable::Entry& entry : entries)
        objects.insert(objects.end(), entry.objects.begin(), entry.objects.end());
    return objects;
}

}  // namespace

// The objects are read from the entries_ member, because the parameter has already been moved
// from. This relies on entries_ being declared before attackObjects_ in the class.
ItemSkillProcessTable::ItemSkillProcessTable(std::vector<Entry> entries)
    : entries_(std::move(entries)), attackObjects_(ObjectsOf(entries_)) {}

// For example, a stored 15000 reads as 1.5 with Rate and as 90 frames with RateFrames, while Int
// gives 15000.
float ReadItemVersatile(const MasterDataParamReaders::ColonParamsParser* versatile,
                        const ItemSkillProcessTable::VersatilePosition& position) {
    if (!versatile) return 0.0f;
    switch (position.reader) {
        case ItemSkillProcessTable::Reader::Int:
            return static_cast<float>(versatile->IntOrZero(position.index));
        case ItemSkillProcessTable::Reader::RateFrames:
            return versatile->RateOrZero(position.index) * 60.0f;
        // These readers share the plain rate read after the switch. Leaving out a default lets
        // compiler warnings point at a newly added reader.
        case ItemSkillProcessTable::Reader::Rate:
        case ItemSkillProcessTable::Reader::Text:
        case ItemSkillProcessTable::Reader::Offset:
            break;
    }
    return versatile->RateOrZero(position.index);
}

// Built on the first call and kept until the program ends, so entry pointers from Find stay valid.
const ItemSkillProcessTable& ItemSkillProcessTable::Default() {
    static const ItemSkillProcessTable table(GameEntries());
    return table;
}

// The first match wins, so a kind listed twice would hide the later entry; CheckAtStart refuses
// that case.
const ItemSkillProcessTable::Entry* ItemSkillProcessTable::Find(Kind kind) const {
    for (const Entry& entry : entries_)
        for (Kind served : entry.kinds)
            if (served == kind) return &entry;
    return nullptr;
}

void ItemSkillProcessTable::CheckAtStart() const {
    std::map<Kind, std::string_view> owners;
    for (const Entry& entry : entries_) {
        for (Kind kind : entry.kinds) {
            // emplace leaves an existing owner in place, so found names the earlier class. A kind
            // repeated within one entry is refused as well.
            const auto [found, added] = owners.emplace(kind, entry.className);
            if (!added)
                throw Refusal(NameOf(kind) + " is registered by " + std::string(found->second) + " and by " +
                              std::string(entry.className) + ": keep one line per kind");
        }
        // An empty text means the two tables agree.
        const std::string disagreement =
            CheckProcessRegistration(kProcessTable, entry.className, entry.kinds);
        if (!disagreement.empty()) throw Refusal(disagreement);
    }
}

void ItemSkillProcessTable::CheckMasterRows(const SkillManager& skills) const {
    for (const Entry& entry : entries_)
        for (Kind kind : entry.kinds) {
            const KorvoMasterData::MasterSkillEffect* row =
                skills.GetSkillEffectData(kind, Skill::FixedTapItemLevel);
            // A kind without a level-1 row is skipped, not refused.
            if (!row) continue;
            const auto& parser = row->VersatileParams();
            // A row without versatile values counts as 0, so any position its class reads is
            // refused. With a count of 3, positions 0 to 2 pass and 3 is refused.
            const int count = parser ? parser->Count : 0;
            for (const VersatilePosition& position : entry.versatile)
                if (position.index >= count)
                    throw Refusal("master_skill_effects row " + std::to_string(row->id) + " (" +
                                  std::string(entry.className) + "): versatile position " +
                                  std::to_string(position.index) + " " + std::string(position.name) +
                                  " is missing");
            // Sub-effects are also counted from 0: a row with two of them satisfies position 1 but
            // not 2.
            for (const AttackObjectTable::Entry& object : entry.objects)
                for (const AttackObjectTable::SubEffectPosition& position : object.subEffects)
                    if (position.index >= static_cast<int>(row->SubMastersById().size()))
                        throw Refusal("master_skill_effects row " + std::to_string(row->id) + " (" +
                                      std::string(object.className) + "): sub-effect " +
                                      std::to_string(position.index) + " " + std::string(position.name) +
                                      " is missing");
            // The class's own check comes last, so it can rely on the positions tested above. Its
            // text is thrown without the row and class added, so it must name them itself.
            if (!entry.checkRow) continue;
            if (const std::string refusal = entry.checkRow(skills, *row); !refusal.empty())
                throw Refusal(refusal);
        }
}
