/*
 * Lists the process classes with the skill kinds they run and refuses data that does not fit them.
 * Default builds the list once from the TableEntry of each class, and Find then maps a kind to its
 * entry. Three separate checks walk over this data: one compares the entries with each other and
 * with loading.table, one looks up the kinds that the decks of a quest may bring, and one reads
 * the effect rows of the registered kinds. Each throws at the first disagreement, so one run
 * reports one fault. Building the table runs none of them; that is left to the caller.
 */
#include "ingame/skills/framework/SkillProcessTable.h"

#include <map>
#include <string>

#include "core/utility/EnumExtensions.h"
#include "ingame/catalogue/LoadingTargetChecks.h"
#include "ingame/player/skills/SkillManager.h"
#include "ingame/skills/framework/VersatileOffset.h"
#include "ingame/skills/kinds/Balloon/PlayerSkillProcessBalloon.h"
#include "ingame/skills/kinds/Blaze/PlayerSkillProcessBlaze.h"
#include "ingame/skills/kinds/BoundBubble/PlayerSkillProcessBoundBubble.h"
#include "ingame/skills/kinds/Egg/PlayerSkillProcessEgg.h"
#include "ingame/skills/kinds/FireArrow/PlayerSkillProcessFireArrow.h"
#include "ingame/skills/kinds/Firework/PlayerSkillProcessFirework.h"
#include "ingame/skills/kinds/Flash/PlayerSkillProcessFlash.h"
#include "ingame/skills/kinds/FocusHeal/PlayerSkillProcessFocusHeal.h"
#include "ingame/skills/kinds/FocusLaser/PlayerSkillProcessFocusLaser.h"
#include "ingame/skills/kinds/ForceField/PlayerSkillProcessEvolvedDField.h"
#include "ingame/skills/kinds/ForceField/PlayerSkillProcessForceField.h"
#include "ingame/skills/kinds/GuillotineCutter/PlayerSkillProcessGuillotineCutter.h"
#include "ingame/skills/kinds/Hadou/PlayerSkillProcessHadou.h"
#include "ingame/skills/kinds/Kamaitachi/PlayerSkillProcessKamaitachi.h"
#include "ingame/skills/kinds/Kettle/PlayerSkillProcessKettle.h"
#include "ingame/skills/kinds/Landmine/PlayerSkillProcessLandmine.h"
#include "ingame/skills/kinds/LightningChain/PlayerSkillProcessLightningChain.h"
#include "ingame/skills/kinds/LockonMissile/PlayerSkillProcessLockonMissile.h"
#include "ingame/skills/kinds/MagneticDevice/PlayerSkillProcessMagneticDevice.h"
#include "ingame/skills/kinds/MiddleRangeParabola/PlayerSkillProcessMiddleRangeParabola.h"
#include "ingame/skills/kinds/MitigationShield/PlayerSkillProcessMitigationShield.h"
#include "ingame/skills/kinds/Rock/PlayerSkillProcessRock.h"
#include "ingame/skills/kinds/Salamander/PlayerSkillProcessSalamander.h"
#include "ingame/skills/kinds/Scratch/PlayerSkillProcessScratch.h"
#include "ingame/skills/kinds/Shotgun/PlayerSkillProcessShotgun.h"
#include "ingame/skills/kinds/SpreadAim/PlayerSkillProcessEvolvedSpreadAim.h"
#include "ingame/skills/kinds/SpreadAim/PlayerSkillProcessSpreadAim.h"
#include "ingame/skills/kinds/Stone/PlayerSkillProcessStone.h"
#include "ingame/skills/kinds/Stun/PlayerSkillProcessStun.h"
#include "ingame/skills/kinds/Thunder/PlayerSkillProcessThunder.h"
#include "ingame/skills/kinds/ThunderHammer/PlayerSkillProcessThunderHammer.h"
#include "ingame/skills/kinds/WaterBreath/PlayerSkillProcessWaterBreath.h"
#include "ingame/skills/kinds/Whip/PlayerSkillProcessWhip.h"
#include "ingame/skills/kinds/Whip/PlayerSkillProcessWindWhip.h"
#include "ingame/skills/kinds/ZenhouiKakusan/PlayerSkillProcessZenhouiKakusan.h"
#include "ingame/skills/weapons/FireWand/PlayerSkillProcessFireWand.h"
#include "ingame/skills/weapons/FlameScythe/PlayerSkillProcessFlameScythe.h"
#include "ingame/skills/weapons/PenetratingArrow/PlayerSkillProcessPenetratingArrow.h"
#include "ingame/skills/weapons/PineappleWand/PlayerSkillProcessPineappleWand.h"
#include "ingame/skills/weapons/Spear/PlayerSkillProcessSpear.h"
#include "ingame/skills/weapons/WaterCrossbow/PlayerSkillProcessWaterCrossbow.h"
#include "ingame/skills/weapons/WaterGodsChakram/PlayerSkillProcessExWaterGodsChakram.h"
#include "ingame/skills/weapons/WaterSword/PlayerSkillProcessWaterSword.h"
#include "ingame/skills/weapons/WoodBattleAxe/PlayerSkillProcessWoodBattleAxe.h"
#include "ingame/skills/weapons/WoodThunderRod/PlayerSkillProcessWoodThunderRod.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/CharacterTables.h"
#include "masterdata/tables/EquipmentTables.h"
#include "masterdata/tables/SkillTables.h"
#include "multiplayer/slot/InitialPlayerParamNetworkObject.h"

namespace {

constexpr std::string_view kProcessTable = "PlayerSkillProcesser.processTypesByKind";

// One line per class; a class missing here is unknown to Find, whatever its own header declares.
// Find takes the first entry that serves a kind, and CheckAtStart refuses a kind claimed twice, so
// the order of the lines has no effect on lookups in a checked table.
std::vector<SkillProcessTable::Entry> GameEntries() {
    return {
        PlayerSkillProcessRock::TableEntry(),
        PlayerSkillProcessFireWand::TableEntry(),
        PlayerSkillProcessPineappleWand::TableEntry(),
        PlayerSkillProcessFlameScythe::TableEntry(),
        PlayerSkillProcessPenetratingArrow::TableEntry(),
        PlayerSkillProcessWaterSword::TableEntry(),
        PlayerSkillProcessWoodBattleAxe::TableEntry(),
        PlayerSkillProcessWoodThunderRod::TableEntry(),
        PlayerSkillProcessWaterCrossbow::TableEntry(),
        PlayerSkillProcessExWaterGodsChakram::TableEntry(),
        PlayerSkillProcessSpear::TableEntry(),
        PlayerSkillProcessThunder::TableEntry(),
        PlayerSkillProcessShotgun::TableEntry(),
        PlayerSkillProcessHadou::TableEntry(),
        PlayerSkillProcessForceField::TableEntry(),
        PlayerSkillProcessEvolvedDField::TableEntry(),
        PlayerSkillProcessStone::TableEntry(),
        PlayerSkillProcessWhip::TableEntry(),
        PlayerSkillProcessWindWhip::TableEntry(),
        PlayerSkillProcessSpreadAim::TableEntry(),
        PlayerSkillProcessEvolvedSpreadAim::TableEntry(),
        PlayerSkillProcessThunderHammer::TableEntry(),
        PlayerSkillProcessZenhouiKakusan::TableEntry(),
        PlayerSkillProcessWaterBreath::TableEntry(),
        PlayerSkillProcessStun::TableEntry(),
        PlayerSkillProcessMitigationShield::TableEntry(),
        PlayerSkillProcessFireArrow::TableEntry(),
        PlayerSkillProcessLandmine::TableEntry(),
        PlayerSkillProcessBlaze::TableEntry(),
        PlayerSkillProcessBoundBubble::TableEntry(),
        PlayerSkillProcessLightningChain::TableEntry(),
        PlayerSkillProcessGuillotineCutter::TableEntry(),
        PlayerSkillProcessKamaitachi::TableEntry(),
        PlayerSkillProcessMiddleRangeParabola::TableEntry(),
        PlayerSkillProcessBalloon::TableEntry(),
        PlayerSkillProcessEgg::TableEntry(),
        PlayerSkillProcessFirework::TableEntry(),
        PlayerSkillProcessSalamander::TableEntry(),
        PlayerSkillProcessKettle::TableEntry(),
        PlayerSkillProcessMagneticDevice::TableEntry(),
        PlayerSkillProcessLockonMissile::TableEntry(),
        PlayerSkillProcessFlash::TableEntry(),
        PlayerSkillProcessFocusLaser::TableEntry(),
        PlayerSkillProcessFocusHeal::TableEntry(),
        PlayerSkillProcessScratch::TableEntry(),
    };
}

// Looks up a class in one of the loading.table maps. An absent class gives an empty span, the same
// as a class that reserves nothing, so callers can loop over the result without a test. The span
// only views the rows and copies none.
template <class Value>
std::span<const Value> RowOf(const std::unordered_map<std::string_view, std::span<const Value>>& table,
                             std::string_view className) {
    const auto found = table.find(className);
    return found == table.end() ? std::span<const Value>() : found->second;
}

SkillProcessTableError Refusal(const std::string& text) {
    return SkillProcessTableError("[SkillProcessTable] " + text);
}

// What is wrong with the row's position for its reader: empty when it reads.
std::string PositionFault(const MasterDataParamReaders::ColonParamsParser* parser,
                          const SkillProcessTable::VersatilePosition& position) {
    using Reader = SkillProcessTable::Reader;
    // Text and Offset positions need only exist: with two values, indexes 0 and 1 are present and
    // 2 is missing. The numeric readers ask the parser whether the index can be used. A null
    // parser makes the position missing for either sort.
    const bool text = position.reader == Reader::Text || position.reader == Reader::Offset;
    const bool present = parser && (text ? position.index < static_cast<int>(parser->values.size())
                                         : parser->CanUseIndex(position.index));
    if (!present) return "is missing";
    if (position.reader == Reader::Offset && !VersatileOffset::Parse(parser->GetString(position.index)))
        return "\"" + parser->GetString(position.index) + "\" is not two integers around \"/\"";
    // Only Int positions honour a minimum, and the least value itself passes. With a minimum of 1,
    // a parsed 0 gives "is 0, below 1" while a parsed 1 gives the empty text; a minimum set on a
    // Rate position is not looked at.
    if (position.reader == Reader::Int && position.minimum &&
        parser->GetInt(position.index) < *position.minimum)
        return "is " + std::to_string(parser->GetInt(position.index)) + ", below " +
               std::to_string(*position.minimum);
    return "";
}

std::string PositionRefusal(const SkillProcessTable::VersatilePosition& position, const std::string& fault) {
    return "versatile position " + std::to_string(position.index) + " " + std::string(position.name) + " " +
           fault;
}

void CheckSubEffectRow(const KorvoMasterData::MasterSkillEffect& subRow, const std::string& where,
                       const SkillProcessTable::SubEffectPosition& sub) {
    const auto& parser = subRow.VersatileParams();
    // A row with no parser or with a count of zero carries nothing and passes; when
    // withoutVersatile is set, a single parameter is enough to refuse it.
    if (sub.withoutVersatile && parser && parser->Count > 0)
        throw Refusal(where + "sub-effect " + std::string(sub.name) + " row " + std::to_string(subRow.id) +
                      ": carries versatile parameters \"" + subRow.versatile_string_value +
                      "\" where its class reads none");
    // An absent parser is passed on as null, so a row without parameters is refused at the first
    // position listed here, and passes if the list is empty.
    for (const SkillProcessTable::VersatilePosition& position : sub.versatile)
        if (const std::string fault = PositionFault(parser ? &*parser : nullptr, position); !fault.empty())
            throw Refusal(where + "sub-effect " + std::string(sub.name) + " row " +
                          std::to_string(subRow.id) + ": " + PositionRefusal(position, fault));
}

}  // namespace

std::span<const LoadingTarget::Pair> SkillProcessTable::Entry::ReservedAttack() const {
    return RowOf(LoadingTarget::attackTable(), className);
}

std::span<const LoadingTarget::SoundKind> SkillProcessTable::Entry::ReservedSe() const {
    return RowOf(LoadingTarget::seTable(), className);
}

bool SkillProcessTable::Entry::Serves(Kind kind) const {
    for (const Form& form : forms)
        if (form.kind == kind) return true;
    return false;
}

const SkillProcessTable& SkillProcessTable::Default() {
    static const SkillProcessTable table(GameEntries());
    return table;
}

// Scans the entries and their forms in order. The returned pointer reaches into entries_, so it is
// valid only as long as this table lives.
const SkillProcessTable::Entry* SkillProcessTable::Find(Kind kind) const {
    for (const Entry& entry : entries_)
        if (entry.Serves(kind)) return &entry;
    return nullptr;
}

// Fills owners across all classes while walking, so a clash is found at the second registration
// and the message can still name the first holder. A kind listed twice within one class is refused
// in the same way, with that class named twice.
void SkillProcessTable::CheckAtStart() const {
    std::map<Kind, std::string_view> owners;
    for (const Entry& entry : entries_) {
        std::vector<Kind> kinds;
        for (const Form& form : entry.forms) {
            const auto [found, added] = owners.emplace(form.kind, entry.className);
            if (!added)
                throw Refusal(NameOf(form.kind) + " is registered by " + std::string(found->second) +
                              " and by " + std::string(entry.className) + ": keep one line per kind");
            kinds.push_back(form.kind);
        }
        if (!entry.factory) throw Refusal(std::string(entry.className) + " has no factory");
        // The kinds collected from the forms go into the comparison with loading.table; an empty
        // answer means that both sides agree, and other text becomes the refusal.
        const std::string disagreement = CheckProcessRegistration(kProcessTable, entry.className, kinds);
        if (!disagreement.empty()) throw Refusal(disagreement);
    }
}

// Collects the kinds each filled slot can bring and refuses the first one that no class serves. A
// weapon or character id without a master row adds no roots, so it is not refused here.
void SkillProcessTable::CheckQuestKinds(const MasterDataManager& master,
                                        std::span<const InitialPlayerParamNetworkObject> decks) const {
    for (const InitialPlayerParamNetworkObject& slot : decks) {
        if (slot.IsEmpty()) continue;
        const std::string character = "character " + std::to_string(slot.CharacterId);
        std::vector<Kind> roots;
        if (const KorvoMasterData::MasterEquipment* weapon = master.GetEquipmentByWeaponID(slot.WeaponId))
            roots.push_back(static_cast<Kind>(weapon->in_game_skill_kind));
        if (const KorvoMasterData::MasterCharacter* row = master.GetCharacter(slot.CharacterId))
            roots.insert(roots.end(), row->InGamePossibleAttackSkills.begin(),
                         row->InGamePossibleAttackSkills.end());
        for (Kind root : roots) {
            if (root == Kind::None) continue;
            // Each root is widened to at most three kinds: itself, its evolved form and its
            // assist-evolved form. Without a skill row only the root is looked up. None is skipped
            // both as a root and as a form, so a skill with no evolved form still passes.
            std::vector<Kind> forms = {root};
            if (const KorvoMasterData::MasterSkill* skill = master.GetSkill(root, true)) {
                forms.push_back(skill->EvolvedSkillKind());
                forms.push_back(skill->AssistEvolvedSkillKind());
            }
            for (Kind kind : forms)
                if (kind != Kind::None && !Find(kind))
                    throw Refusal("skill kind " + NameOf(kind) + " of " + character +
                                  " has no registered process class");
        }
        // Resonance kinds are looked up as they stand, without further forms. An id with no
        // equipment row or a kind of None is skipped; the others need a class, since
        // ResonanceSkillProcesser only logs an error and runs nothing for a kind without one.
        for (const auto& resonance : slot.ResonanceEquipmentSlots()) {
            const KorvoMasterData::MasterEquipment* equipment = master.GetEquipmentByWeaponID(resonance.Id);
            if (!equipment) continue;
            const auto kind = static_cast<Kind>(equipment->in_game_resonance_skill_kind);
            if (kind != Kind::None && !Find(kind))
                throw Refusal("slot " + std::to_string(slot.PlayerId) + ", resonance equipment " +
                              std::to_string(equipment->id) + ": resonance kind " + NameOf(kind) +
                              " has no registered process class");
        }
    }
}

// Reads the level rows of each registered kind from 1 up to and including the maximum level. Kinds
// without skill data and levels without a row are skipped rather than refused.
void SkillProcessTable::CheckMasterRows(const SkillManager& skills) const {
    for (const Entry& entry : entries_) {
        for (const Form& form : entry.forms) {
            if (!skills.IsExistSkillData(form.kind)) continue;
            for (int level = 1; level <= skills.GetSkillMaxLevel(form.kind); ++level) {
                const KorvoMasterData::MasterSkillEffect* row = skills.GetSkillEffectData(form.kind, level);
                if (!row) continue;
                const std::string where = "master_skill_effects row " + std::to_string(row->id) + " (" +
                                          std::string(entry.className) + "): ";
                const auto& parser = row->VersatileParams();
                // The class's positions hold for all its forms, and the form's own are added to
                // them; both lists are checked against the same row, the class's first.
                for (const auto* positions : {&entry.versatile, &form.versatile})
                    for (const VersatilePosition& position : *positions)
                        if (const std::string fault = PositionFault(parser ? &*parser : nullptr, position);
                            !fault.empty())
                            throw Refusal(where + PositionRefusal(position, fault));
                const auto& subRows = row->SubMastersById();
                const int subEffects = static_cast<int>(subRows.size());
                for (const SubEffectPosition& sub : form.subEffects) {
                    // An optional sub-effect beyond the end falls through to a loop that does not
                    // run. EverySubEffect is -1 and so lies below any size, which means that a row
                    // with no sub-effects passes it even when required is set.
                    if (sub.index >= subEffects && sub.required)
                        throw Refusal(where + "sub-effect " + std::to_string(sub.index) + " " +
                                      std::string(sub.name) + " is missing");
                    const bool every = sub.index == EverySubEffect;
                    // Runs once for a plain index and over all sub-effect rows for EverySubEffect.
                    // With three of them, index 1 starts at 1 and stops when i becomes 2, index -1
                    // goes through 0, 1 and 2, and an optional index 3 runs no turn.
                    for (int i = every ? 0 : sub.index; i < subEffects && (every || i == sub.index); ++i)
                        CheckSubEffectRow(*subRows[static_cast<std::size_t>(i)].second, where, sub);
                }
            }
        }
    }
}
