/*
 * Gathers the entries that the kinds supply, adds each one's replay and serves them by kind, along
 * with one merged table of their attack objects. The constructor accepts whatever it is given;
 * faults come to light only when the three checks are called. Each check stops at its first fault
 * and throws, turning the attack-object table's own errors into this table's type so that a caller
 * needs to catch only one.
 */
#include "ingame/tap/framework/TapSkillTable.h"

#include <set>
#include <string>
#include <unordered_map>

#include "core/utility/EnumExtensions.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/catalogue/LoadingTargetChecks.h"
#include "ingame/player/skills/SkillManager.h"
#include "ingame/tap/skills/BuffForIvret/TapSkillBuffForIvretProcess.h"
#include "ingame/tap/skills/ChargingHorse/TapSkillChargingHorseProcess.h"
#include "ingame/tap/skills/Decoy/TapSkillDecoyProcess.h"
#include "ingame/tap/skills/DiffusionHeal/TapSkillDiffusionHealProcess.h"
#include "ingame/tap/skills/HammerShockwave/TapSkillHammerShockwaveProcess.h"
#include "ingame/tap/skills/HealCircle/TapSkillHealFieldProcess.h"
#include "ingame/tap/skills/HealingBomb/TapSkillHealingBombProcess.h"
#include "ingame/tap/skills/HealingFollowBarrier/TapSkillHealingFollowBarrierProcess.h"
#include "ingame/tap/skills/Laser/TapSkillLaserProcess.h"
#include "ingame/tap/skills/PetRify/TapSkillPetRifyProcess.h"
#include "ingame/tap/skills/PoisonBogBullet/TapSkillPoisonBogBulletProcess.h"
#include "ingame/tap/skills/RagingDemon/TapSkillRagingDemonProcess.h"
#include "ingame/tap/skills/RegenerateRain/TapSkillRegenerateRainProcess.h"
#include "ingame/tap/skills/RevolvingSlash/TapSkillRevolvingSlashProcess.h"
#include "ingame/tap/skills/Shout/TapSkillShoutProcess.h"
#include "ingame/tap/skills/SpredSake/TapSkillSpredSakeProcess.h"
#include "ingame/tap/skills/TimeStopBomb/TapSkillTimeStopBombProcess.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/CharacterTables.h"
#include "masterdata/tables/InGameConstantTables.h"
#include "masterdata/tables/SkillTables.h"
#include "multiplayer/slot/InitialPlayerParamNetworkObject.h"

namespace {

// Names the process table that CheckAtStart compares each entry's class and kind with.
constexpr std::string_view kProcessTable = "Player.tapSkillTypesByKind";
constexpr std::string_view kSignComponent = "TapSkillSignObject";

using Voice = KorvoAudioDefinition::InGameCharacterVoice::Kind;
using ReplayPower = TapSkillTable::ReplayPower;

// Works on its own copy of the entry and fills in the replay. An entry whose replay is left at the
// default nullopt is refused by CheckAtStart, so a new line needs this wrapper.
TapSkillTable::Entry Replayed(TapSkillTable::Entry entry, Voice voice,
                              ReplayPower power = ReplayPower::None) {
    entry.replay = TapSkillTable::Replay{voice, power};
    return entry;
}

// A line without a third argument replays with ReplayPower::None, so a kind whose replayed process
// needs the caster's attack power must ask for it here. Voice::None still counts as a replay: the
// cast is shown, but silently.
std::vector<TapSkillTable::Entry> GameEntries() {
    // In kind order, each with its replay: the caster's voice, the replayed attack power.
    return {
        Replayed(TapSkillShoutProcess::TableEntry(), Voice::TapSkill_Gavro),
        Replayed(TapSkillSpredSakeProcess::TableEntry(), Voice::TapSkill_Jorum),
        Replayed(TapSkillHammerShockwaveProcess::TableEntry(), Voice::TapSkill_Mavik),
        Replayed(TapSkillDiffusionHealProcess::TableEntry(), Voice::TapSkill_Fennic,
                 ReplayPower::CasterAttackPower),
        Replayed(TapSkillHealFieldProcess::TableEntry(), Voice::TapSkill_Lunde,
                 ReplayPower::CasterAttackPower),
        Replayed(TapSkillPoisonBogBulletProcess::TableEntry(), Voice::TapSkill_Halder),
        Replayed(TapSkillBuffForIvretProcess::TableEntry(), Voice::TapSkill_Ivret),
        Replayed(TapSkillLaserProcess::TableEntry(), Voice::TapSkill_Elsk),
        Replayed(TapSkillDecoyProcess::TableEntry(), Voice::TapSkill_Norrel),
        Replayed(TapSkillTimeStopBombProcess::TableEntry(), Voice::TapSkill_Kessa),
        Replayed(TapSkillRegenerateRainProcess::TableEntry(), Voice::TapSkill_Tavri),
        Replayed(TapSkillPetRifyProcess::TableEntry(), Voice::TapSkill_Pelko),
        Replayed(TapSkillRevolvingSlashProcess::TableEntry(), Voice::TapSkill_Quorv),
        Replayed(TapSkillHealingFollowBarrierProcess::TableEntry(), Voice::TapSkill_Sibba),
        Replayed(TapSkillChargingHorseProcess::TableEntry(), Voice::TapSkill_Tolmar),
        Replayed(TapSkillHealingBombProcess::TableEntry(), Voice::TapSkill_Velun),
        Replayed(TapSkillRagingDemonProcess::TableEntry(), Voice::None),
    };
}

// Copies the objects in entry order and drops no duplicates; judging the merged list is left to
// the attack-object table's checks.
std::vector<AttackObjectTable::Entry> ObjectsOf(const std::vector<TapSkillTable::Entry>& entries) {
    std::vector<AttackObjectTable::Entry> objects;
    for (const TapSkillTable::Entry& entry : entries)
        objects.insert(objects.end(), entry.objects.begin(), entry.objects.end());
    return objects;
}

// A class with no row gives an empty span, so callers can loop over the result without a test. The
// span only views the table's data and is valid no longer than that data.
template <class Value>
std::span<const Value> RowOf(const std::unordered_map<std::string_view, std::span<const Value>>& table,
                             std::string_view className) {
    const auto found = table.find(className);
    return found == table.end() ? std::span<const Value>() : found->second;
}

TapSkillTableError Refusal(const std::string& text) {
    return TapSkillTableError("[TapSkillTable] " + text);
}

}  // namespace

std::span<const LoadingTarget::Pair> TapSkillTable::Entry::ReservedAttack() const {
    return RowOf(LoadingTarget::attackTable(), className);
}

// If the class reserves 4 of object A and nothing else, A gives 4 and B gives 1. The first pair
// that names the object decides.
int TapSkillTable::Entry::ReservedCount(IngameManagerDefs::LoadedObjects object) const {
    for (const LoadingTarget::Pair& reserved : ReservedAttack())
        if (reserved.kind == object) return reserved.count;
    return 1;
}

std::span<const LoadingTarget::SoundKind> TapSkillTable::Entry::ReservedSe() const {
    return RowOf(LoadingTarget::seTable(), className);
}

// attackObjects_ is built from entries_, not from the parameter, which has already been moved
// from. This works because entries_ is declared first in the class; members are initialised in
// declaration order, so that order must stay.
TapSkillTable::TapSkillTable(std::vector<Entry> entries)
    : entries_(std::move(entries)), attackObjects_(ObjectsOf(entries_)) {
    // emplace keeps the first class when a kind occurs twice, which matches Find. The class names
    // are views, so their text must outlive the table.
    for (const Entry& entry : entries_)
        typesByKind_.emplace(entry.kind, entry.className);
}

// Built on the first call and shared from then on. Building it runs none of the checks.
const TapSkillTable& TapSkillTable::Default() {
    static const TapSkillTable table(GameEntries());
    return table;
}

// The pointer leads into entries_ and stays good as long as the table does, since nothing changes
// the list after construction.
const TapSkillTable::Entry* TapSkillTable::Find(Kind kind) const {
    for (const Entry& entry : entries_)
        if (entry.kind == kind) return &entry;
    return nullptr;
}

void TapSkillTable::CheckAtStart(const engine::ComponentRegistry& registry) const {
    std::set<Kind> seen;
    for (const Entry& entry : entries_) {
        // insert reports false in second when the kind is already in the set, so the class named
        // in the message is the later of the two.
        if (!seen.insert(entry.kind).second)
            throw Refusal(NameOf(entry.kind) + " is registered twice (again by " +
                          std::string(entry.className) + "): keep one line per kind");
        if (!entry.factory) throw Refusal(std::string(entry.className) + " has no factory");
        if (!entry.replay)
            throw Refusal(std::string(entry.className) +
                          " has no replay of a peer's cast: give its line one");
        // The registration check takes a list of kinds; a tap-skill class stands for just one,
        // hence the array of one element.
        const Kind kinds[] = {entry.kind};
        // The check answers with a text describing the disagreement, and an empty text means the
        // two tables agree.
        if (const std::string disagreement = CheckProcessRegistration(kProcessTable, entry.className, kinds);
            !disagreement.empty())
            throw Refusal(disagreement);
        // Only the sign checks follow in this loop, so a kind without a sign is finished here. A
        // check meant for every kind has to go above this line.
        if (entry.sign == IngameManagerDefs::LoadedObjects::None) continue;
        const IngameCommonResource* sign = IngameManagerBase::IngameCommonResources().Find(entry.sign);
        // The sign must be in the catalogue and carry the sign component; a resource of another
        // type is refused just like a missing one.
        if (!sign || sign->componentType != kSignComponent)
            throw Refusal(std::string(entry.className) + ": the sign " + NameOf(entry.sign) +
                          " is no catalogue kind of " + std::string(kSignComponent));
    }
    // The attack objects are checked last, after every entry has passed. Their error is thrown
    // again with its text kept, so the caller sees a TapSkillTableError here too.
    try {
        attackObjects_.CheckAtStart(registry);
    } catch (const AttackObjectTableError& error) {
        throw Refusal(error.what());
    }
}

// Looks only at the kinds the decks bring along, so a gap in the data of a kind nobody plays does
// not stop the quest.
void TapSkillTable::CheckQuestKinds(const MasterDataManager& master,
                                    std::span<const InitialPlayerParamNetworkObject> decks) const {
    for (std::size_t slot = 0; slot < decks.size(); ++slot) {
        if (decks[slot].IsEmpty()) continue;
        const KorvoMasterData::MasterCharacter* character = master.GetCharacter(decks[slot].CharacterId);
        // A character id without master data is passed over here, as there is no tap skill to look
        // up.
        if (!character) continue;
        const Kind kind = character->TapSkillId();
        // Slots are counted from 1 in the message, so index 0 reads as "slot 1". The text ends
        // with a space because the reason is appended to it.
        const std::string where = "slot " + std::to_string(slot + 1) + ", character " +
                                  std::to_string(decks[slot].CharacterId) + ": tap skill " + NameOf(kind) +
                                  " ";
        bool hasRow = false;
        // If the whole table is absent, hasRow stays false and the slot is refused just as for a
        // single missing row.
        if (const auto* rows = master.GetTapSkills())
            for (const KorvoMasterData::MasterTapSkill& row : *rows)
                hasRow = hasRow || row.Id() == kind;
        if (!hasRow) throw Refusal(where + "has no master_tap_skills row");
        if (!Find(kind)) throw Refusal(where + "has no registered class");
    }
}

// Compares what each class says it reads with the level-1 row it will read from, so a short row is
// reported by name before a cast depends on it.
void TapSkillTable::CheckMasterRows(const SkillManager& skills) const {
    for (const Entry& entry : entries_) {
        const KorvoMasterData::MasterSkillEffect* row =
            skills.GetSkillEffectData(entry.kind, Skill::FixedTapSkillLevel);
        // A kind without a level-1 effect row is passed over, because there is nothing to compare;
        // the remaining kinds are still checked.
        if (!row) continue;
        const auto& parser = row->VersatileParams();
        for (const VersatilePosition& position : entry.versatile) {
            // A text position only has to lie within the values: with 3 values, index 2 passes and
            // index 3 is refused. Other readers ask the parser whether the index can be used. With
            // no parser at all, every listed position counts as missing.
            const bool present = parser && (position.reader == Reader::Text
                                                ? position.index < static_cast<int>(parser->values.size())
                                                : parser->CanUseIndex(position.index));
            if (!present)
                throw Refusal("master_skill_effects row " + std::to_string(row->id) + " (" +
                              std::string(entry.className) + "): versatile position " +
                              std::to_string(position.index) + " " + std::string(position.name) +
                              " is missing");
        }
        // Sub-effects are counted from 0, so a row with one of them satisfies index 0 and is
        // refused for index 1.
        for (const AttackObjectTable::SubEffectPosition& position : entry.subEffects)
            if (position.index >= static_cast<int>(row->SubMastersById().size()))
                throw Refusal("master_skill_effects row " + std::to_string(row->id) + " (" +
                              std::string(entry.className) + "): sub-effect " +
                              std::to_string(position.index) + " " + std::string(position.name) +
                              " is missing");
    }
    try {
        attackObjects_.CheckMasterRows(skills);
    } catch (const AttackObjectTableError& error) {
        throw Refusal(error.what());
    }
}
