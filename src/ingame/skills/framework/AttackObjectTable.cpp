/*
 * Links each attack-object kind to the class that plays it, the skill it belongs to, its setup
 * call and the master-data positions it reads. GameEntries gathers the lines once for Default, and
 * Find looks a kind up in them. RegisterComponents has to fill a registry, together with the
 * framework's own registration, before CheckAtStart is run on it. CheckPreload and CheckMasterRows
 * then test the loaded templates and the skill rows, and the checks throw AttackObjectTableError
 * at the first mismatch.
 */
#include "ingame/skills/framework/AttackObjectTable.h"

#include <map>

#include "core/utility/EnumExtensions.h"
#include "engine/object/GameObject.h"
#include "engine/templates/ComponentRegistry.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/catalogue/LoadingTargetChecks.h"
#include "ingame/player/skills/SkillManager.h"
#include "ingame/skills/framework/AttackSkillCommonBullet.h"
#include "ingame/skills/framework/AttackSkillCommonStational.h"
#include "ingame/skills/framework/AttackSkillComponentFields.h"
#include "ingame/skills/kinds/Balloon/BalloonAttackObjects.h"
#include "ingame/skills/kinds/Blaze/BlazeAttackObjects.h"
#include "ingame/skills/kinds/BoundBubble/BoundBubbleAttackObjects.h"
#include "ingame/skills/kinds/BuffFloors/BuffFloorAttackObjects.h"
#include "ingame/skills/kinds/BurstAttack/PlayerBurstAttack.h"
#include "ingame/skills/kinds/Egg/EggAttackObjects.h"
#include "ingame/skills/kinds/FireArrow/FireArrowAttackObjects.h"
#include "ingame/skills/kinds/Firework/FireworkAttackObjects.h"
#include "ingame/skills/kinds/Flash/FlashAttackObjects.h"
#include "ingame/skills/kinds/FocusHeal/FocusHealAttackObjects.h"
#include "ingame/skills/kinds/FocusLaser/FocusLaserAttackObjects.h"
#include "ingame/skills/kinds/ForceField/ForceFieldAttackObjects.h"
#include "ingame/skills/kinds/GuillotineCutter/GuillotineCutterAttackObjects.h"
#include "ingame/skills/kinds/Hadou/HadouAttackObjects.h"
#include "ingame/skills/kinds/HealBullet/PlayerHealBullet.h"
#include "ingame/skills/kinds/Kamaitachi/KamaitachiAttackObjects.h"
#include "ingame/skills/kinds/Katana/KatanaAttackObjects.h"
#include "ingame/skills/kinds/Kettle/KettleAttackObjects.h"
#include "ingame/skills/kinds/Landmine/LandmineAttackObjects.h"
#include "ingame/skills/kinds/LightningChain/LightningChainAttackObjects.h"
#include "ingame/skills/kinds/LockonMissile/LockonMissileAttackObjects.h"
#include "ingame/skills/kinds/MagneticDevice/MagneticDeviceAttackObjects.h"
#include "ingame/skills/kinds/MiddleRangeParabola/MiddleRangeParabolaAttackObjects.h"
#include "ingame/skills/kinds/MitigationShield/MitigationShieldAttackObjects.h"
#include "ingame/skills/kinds/Rock/AttackSkillRock.h"
#include "ingame/skills/kinds/Salamander/SalamanderAttackObjects.h"
#include "ingame/skills/kinds/Scratch/ScratchAttackObjects.h"
#include "ingame/skills/kinds/Shotgun/ShotgunAttackObjects.h"
#include "ingame/skills/kinds/SpreadAim/SpreadAimAttackObjects.h"
#include "ingame/skills/kinds/Stone/StoneAttackObjects.h"
#include "ingame/skills/kinds/Stun/StunAttackObjects.h"
#include "ingame/skills/kinds/Thunder/ThunderAttackObjects.h"
#include "ingame/skills/kinds/ThunderHammer/ThunderHammerAttackObjects.h"
#include "ingame/skills/kinds/WaterBreath/WaterBreathAttackObjects.h"
#include "ingame/skills/kinds/Whip/WhipAttackObjects.h"
#include "ingame/skills/kinds/ZenhouiKakusan/ZenhouiKakusanAttackObjects.h"
#include "ingame/skills/weapons/FireWand/FireWandAttackObjects.h"
#include "ingame/skills/weapons/FireWand/PlayerSkillProcessFireWand.h"
#include "ingame/skills/weapons/FlameScythe/FlameScytheAttackObjects.h"
#include "ingame/skills/weapons/PenetratingArrow/PenetratingArrowAttackObjects.h"
#include "ingame/skills/weapons/Spear/SpearAttackObjects.h"
#include "ingame/skills/weapons/WaterCrossbow/WaterCrossbowAttackObjects.h"
#include "ingame/skills/weapons/WaterGodsChakram/WaterGodsChakramAttackObjects.h"
#include "ingame/skills/weapons/WaterSword/WaterSwordAttackObjects.h"
#include "ingame/skills/weapons/WoodBattleAxe/WoodBattleAxeAttackObjects.h"
#include "ingame/skills/weapons/WoodThunderRod/WoodThunderRodAttackObjects.h"
#include "masterdata/tables/SkillTables.h"

namespace {

using Kind = AttackObjectTable::Kind;
using Reader = AttackObjectTable::Reader;

// Shared by the two common lines below. It is built with this file's other globals, so Default()
// may first be called only once those are ready.
const std::vector<std::string_view> kCommonBaseChain = {"AttackSkillCommonBase", "AttackSkillObject",
                                                        "ActionObject"};

// An entry's parts are, in order: class name, base chain, forms (attack kind with skill kind),
// component registration, setup call, versatile positions and sub-effect positions. The last two
// feed CheckMasterRows and do not change what the setup call reads.
std::vector<AttackObjectTable::Entry> GameEntries() {
    using Rock = PlayerSkillProcessRock::VersatileIndex;
    using FireWand = PlayerSkillProcessFireWand;
    std::vector<AttackObjectTable::Entry> entries = {
        {"AttackSkillRock",
         {"AttackSkillCommonBase", "AttackSkillObject", "ActionObject"},
         {{Kind::AttackSkillRock, SkillDefs::Kind::Rock},
          {Kind::AttackSkillBigRock, SkillDefs::Kind::EvolvedBigRock}},
         [](engine::ComponentRegistry& registry) {
             // Adds the two fields of this class to those of its common base, so a template can
             // fill them all by name.
             registry.Register<AttackSkillRock>(
                 "AttackSkillRock", AttackSkillCommonBaseFields<AttackSkillRock>()
                                        .Field("animator", &AttackSkillRock::animator)
                                        .Field("secondHitCollider", &AttackSkillRock::secondHitCollider));
         },
         [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
            const Skill::LevelParams& params) {
             // The extra parameters are made from the level row's versatile values. The positions
             // listed after this lambda are the ones CheckMasterRows demands, so keep that list in
             // step with what CreateExtraParam reads.
             static_cast<AttackSkillRock&>(object).Setup(
                 playerId, &params, attackPower, shieldDamageRate,
                 PlayerSkillProcessRock::CreateExtraParam(params.VersatileParams()));
         },
         {{static_cast<int>(Rock::AttackRange), "AttackRange", Reader::Rate},
          {static_cast<int>(Rock::ScatterRange), "ScatterRange", Reader::Rate},
          {static_cast<int>(Rock::Until2ndAttackStartDelay), "Until2ndAttackStartDelay", Reader::Rate},
          {static_cast<int>(Rock::SecondAttackDamageRate), "SecondAttackDamageRate", Reader::Rate},
          {static_cast<int>(Rock::LandedDamageRate), "LandedDamageRate", Reader::Rate},
          {static_cast<int>(Rock::SecondAttackDamageType), "SecondAttackDamageType", Reader::Int}},
         {}},
        // The common bases register with the framework's components (no registration here).
        {"AttackSkillCommonBullet",
         kCommonBaseChain,
         {{Kind::ESFireWandFireball, SkillDefs::Kind::FireWand},
          {Kind::ESEFireWandFireball, SkillDefs::Kind::EvolvedFireWand}},
         nullptr,
         [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
            const Skill::LevelParams& params) {
             // The fireball is set up from the wand's own level row, whereas the bomb in the next
             // entry takes its values from a sub-effect of that row.
             FireWand::SetupFireball(static_cast<AttackSkillCommonBullet&>(object), playerId, params,
                                     attackPower, shieldDamageRate, 0.0f, nullptr);
         },
         {},
         {}},
        {"AttackSkillCommonStational",
         kCommonBaseChain,
         {{Kind::ESFireWandBomb, SkillDefs::Kind::FireWand},
          {Kind::ESEFireWandBomb, SkillDefs::Kind::EvolvedFireWand}},
         nullptr,
         [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
            const Skill::LevelParams& params) {
             // Without an Explosion sub-effect the object is not set up at all; there is no
             // fallback to the level row as in CommonStationalEntry. The position is therefore
             // listed as a sub-effect below, so that CheckMasterRows refuses a row lacking it.
             const int plain = static_cast<int>(FireWand::SubEffectIndex::Explosion);
             if (const Skill::LevelParams* explosion = FireWand::SubEffect(params, plain))
                 FireWand::SetupExplosion(static_cast<AttackSkillCommonStational&>(object), playerId,
                                          *explosion, attackPower, shieldDamageRate);
         },
         {},
         {{static_cast<int>(FireWand::SubEffectIndex::Explosion), "Explosion"}}},
    };
    // The list holds plain functions, which must all have the same signature for it to compile. A
    // new skill family has to be added here, or Find returns null for its kinds. Each call returns
    // entries that are moved into the table; their order matters to Find only if two lines claim
    // one kind, which CheckAtStart refuses.
    for (auto family : {FireWandAttackObjectEntries,
                        FlameScytheAttackObjectEntries,
                        PenetratingArrowAttackObjectEntries,
                        WaterSwordAttackObjectEntries,
                        WoodBattleAxeAttackObjectEntries,
                        WoodThunderRodAttackObjectEntries,
                        WaterCrossbowAttackObjectEntries,
                        WaterGodsChakramAttackObjectEntries,
                        SpearAttackObjectEntries,
                        ThunderAttackObjectEntries,
                        ShotgunAttackObjectEntries,
                        HadouAttackObjectEntries,
                        ForceFieldAttackObjectEntries,
                        StoneAttackObjectEntries,
                        WhipAttackObjectEntries,
                        SpreadAimAttackObjectEntries,
                        ThunderHammerAttackObjectEntries,
                        ZenhouiKakusanAttackObjectEntries,
                        WaterBreathAttackObjectEntries,
                        StunAttackObjectEntries,
                        KatanaAttackObjectEntries,
                        KettleAttackObjectEntries,
                        MitigationShieldAttackObjectEntries,
                        FireArrowAttackObjectEntries,
                        LandmineAttackObjectEntries,
                        BuffFloorAttackObjectEntries,
                        BurstAttackObjectEntries,
                        BlazeAttackObjectEntries,
                        BoundBubbleAttackObjectEntries,
                        LightningChainAttackObjectEntries,
                        GuillotineCutterAttackObjectEntries,
                        KamaitachiAttackObjectEntries,
                        MiddleRangeParabolaAttackObjectEntries,
                        BalloonAttackObjectEntries,
                        EggAttackObjectEntries,
                        FireworkAttackObjectEntries,
                        SalamanderAttackObjectEntries,
                        MagneticDeviceAttackObjectEntries,
                        LockonMissileAttackObjectEntries,
                        FlashAttackObjectEntries,
                        FocusLaserAttackObjectEntries,
                        FocusHealAttackObjectEntries,
                        ScratchAttackObjectEntries})
        for (AttackObjectTable::Entry& entry : family())
            entries.push_back(std::move(entry));
    // This class supplies a single entry and not a list, so it is added outside the loop.
    entries.push_back(PlayerHealBullet::TableEntry());
    return entries;
}

}  // namespace

// Built on the first call and constant afterwards, so entry pointers returned by Find on this
// table stay valid until the program ends.
const AttackObjectTable& AttackObjectTable::Default() {
    static const AttackObjectTable table(GameEntries());
    return table;
}

// Searches line by line and returns the first entry with a matching form. Null means that the
// table does not know the kind, which callers must expect: CheckPreload, for one, passes over such
// kinds.
const AttackObjectTable::Entry* AttackObjectTable::Find(Kind kind) const {
    for (const Entry& entry : entries_)
        for (const Form& form : entry.forms)
            if (form.kind == kind) return &entry;
    return nullptr;
}

void AttackObjectTable::RegisterComponents(engine::ComponentRegistry& registry) const {
    // Entries without a function are registered elsewhere, as the common bullet and stational are
    // by the framework. Several entries may name the same class, but just one of them may carry
    // its registration, because a type registered twice throws.
    for (const Entry& entry : entries_)
        if (entry.registerComponent) entry.registerComponent(registry);
}

// Expects a registry that is already filled. For each entry it tests the kinds first, then that
// the class is registered, and last that the registered component really is an attack object.
void AttackObjectTable::CheckAtStart(const engine::ComponentRegistry& registry) const {
    std::map<Kind, std::string_view> owners;
    for (const Entry& entry : entries_) {
        for (const Form& form : entry.forms) {
            // emplace leaves an existing owner in place, so on a repeat found->second is the class
            // that claimed the kind first and the message can name both. A kind listed twice
            // within one entry is refused as well.
            const auto [found, added] = owners.emplace(form.kind, entry.className);
            if (!added)
                throw AttackObjectTableError("[AttackObjectTable] " + NameOf(form.kind) +
                                             " is registered by " + std::string(found->second) + " and by " +
                                             std::string(entry.className) + ": keep one line per kind");
            // The result is the text of the disagreement, and an empty text means that kind, class
            // name and base chain agree.
            const std::string disagreement =
                CheckComponentRegistration(form.kind, entry.className, entry.classBases);
            if (!disagreement.empty()) throw AttackObjectTableError("[AttackObjectTable] " + disagreement);
        }
        // Looked up by name, so a misspelt class name in an entry shows up here, as does a class
        // whose registration was never run.
        const engine::ComponentRegistry::Entry* component = registry.Find(entry.className);
        if (!component)
            throw AttackObjectTableError("[AttackObjectTable] " + std::string(entry.className) +
                                         " is not registered as a template component");
        // The registry entry offers a create function, so the type is found out by making one
        // component on a throwaway object. That object is switched off before the component is
        // added to it.
        engine::GameObject* scratch = engine::GameObject::Create("AttackObjectTableCheck");
        scratch->SetActive(false);
        const bool isAttack = dynamic_cast<AttackSkillObject*>(component->create(*scratch)) != nullptr;
        // The answer is already held in isAttack, so the scratch object can go before the throw
        // below and is not left behind when the check fails.
        engine::Destroy(scratch);
        if (!isAttack)
            throw AttackObjectTableError("[AttackObjectTable] " + std::string(entry.className) +
                                         " is registered for attack kinds but is no AttackSkillObject");
    }
}

// Meant for the time after preloading: each kind in loadedKinds that the table knows must have a
// template in the manager. Kinds without an entry are not judged, and an empty list passes.
void AttackObjectTable::CheckPreload(const IngameManagerBase& manager,
                                     std::span<const Kind> loadedKinds) const {
    for (Kind kind : loadedKinds) {
        const Entry* entry = Find(kind);
        if (entry && !manager.IsLoaded(kind))
            throw AttackObjectTableError("[AttackObjectTable] " + NameOf(kind) + " of " +
                                         std::string(entry->className) + " has no loaded template");
    }
}

// Reads the level rows of every skill named in a form and throws on the first one that lacks a
// listed position, so missing data is reported with its row id before an attack object is set up
// from it. Entries with no listed positions, such as those of CommonShotEntry, pass whatever the
// rows hold.
void AttackObjectTable::CheckMasterRows(const SkillManager& skills) const {
    for (const Entry& entry : entries_) {
        for (const Form& form : entry.forms) {
            // A skill that is absent from the master data is no error; its kinds are skipped.
            if (!skills.IsExistSkillData(form.skillKind)) continue;
            // Levels count from 1 and include the maximum: a skill with a maximum of 5 has rows 1
            // to 5 looked up, and a level without a row is passed over.
            for (int level = 1; level <= skills.GetSkillMaxLevel(form.skillKind); ++level) {
                const KorvoMasterData::MasterSkillEffect* row =
                    skills.GetSkillEffectData(form.skillKind, level);
                if (!row) continue;
                const MasterDataParamReaders::ColonParamsParser parser(row->versatile_string_value);
                for (const VersatilePosition& position : entry.versatile) {
                    // A text position needs nothing more than to exist: index 2 passes with three
                    // values and fails with two, and an empty text still counts as present. The
                    // other readers leave the decision to CanUseIndex.
                    const bool present = position.reader == Reader::Text
                                             ? position.index < static_cast<int>(parser.values.size())
                                             : parser.CanUseIndex(position.index);
                    if (!present)
                        throw AttackObjectTableError("[AttackObjectTable] master_skill_effects row " +
                                                     std::to_string(row->id) + " (" +
                                                     std::string(entry.className) + "): versatile position " +
                                                     std::to_string(position.index) + " " +
                                                     std::string(position.name) + " is missing");
                }
                // Positions count from 0, so the row must hold more sub-effects than the index:
                // index 0 fails on a row with none, and index 1 on a row with one.
                for (const SubEffectPosition& position : entry.subEffects)
                    if (position.index >= static_cast<int>(row->SubMastersById().size()))
                        throw AttackObjectTableError(
                            "[AttackObjectTable] master_skill_effects row " + std::to_string(row->id) + " (" +
                            std::string(entry.className) + "): sub-effect " + std::to_string(position.index) +
                            " " + std::string(position.name) + " is missing");
            }
        }
    }
}
