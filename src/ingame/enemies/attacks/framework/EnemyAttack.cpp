/*
 * Keeps one table that ties each boss attack kind to its process class, its factory and the
 * demands it makes on its master row. Creation, lookup, row checking and the list of objects to
 * lend all work from that table, so they agree on which kinds exist. Check walks a row's demands
 * and gives back the first unmet one as text, or nothing when the row fits. LentKinds reads the
 * same demands to tell which pooled objects a row needs and how many, and passes over what it
 * cannot resolve instead of reporting it. Both go on into sub-attack rows by calling themselves.
 */
#include "ingame/enemies/attacks/framework/EnemyAttack.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "core/utility/EnumExtensions.h"
#include "ingame/enemies/attacks/bombs/EnemyAttackBombExplosion.h"
#include "ingame/enemies/attacks/framework/EnemyAttackObjectTable.h"
#include "ingame/enemies/bosses/attacks/BindArea/EnemyAttackProcessBindArea.h"
#include "ingame/enemies/bosses/attacks/Bomb/EnemyAttackProcessBomb.h"
#include "ingame/enemies/bosses/attacks/BoundDash/EnemyAttackProcessBoundDash.h"
#include "ingame/enemies/bosses/attacks/CityBoss/EnemyAttackProcessCityBossOmniDirectionBullet.h"
#include "ingame/enemies/bosses/attacks/CityBoss/EnemyAttackProcessCityBossRandomBullet.h"
#include "ingame/enemies/bosses/attacks/CityBoss/EnemyAttackProcessCityBossSignatureAttack.h"
#include "ingame/enemies/bosses/attacks/CityBoss/EnemyAttackProcessCityBossSignatureTargetBullet.h"
#include "ingame/enemies/bosses/attacks/CityBoss/EnemyAttackProcessCityBossSimultaneousFiring.h"
#include "ingame/enemies/bosses/attacks/CityBoss/EnemyAttackProcessCityBossStarBitAttack.h"
#include "ingame/enemies/bosses/attacks/CityBoss/EnemyAttackProcessCityBossTargetBullet.h"
#include "ingame/enemies/bosses/attacks/DashAttack/EnemyAttackProcessDashAttack.h"
#include "ingame/enemies/bosses/attacks/GeyserEruption/EnemyAttackProcessGeyserEruption.h"
#include "ingame/enemies/bosses/attacks/HealMagic/EnemyAttackProcessHealMagic.h"
#include "ingame/enemies/bosses/attacks/HomingBullet/EnemyAttackProcessHomingBullet.h"
#include "ingame/enemies/bosses/attacks/JumpAndBomb/EnemyAttackProcessJumpAndBomb.h"
#include "ingame/enemies/bosses/attacks/LichSickleSlash/EnemyAttackProcessLichSickleSlash.h"
#include "ingame/enemies/bosses/attacks/Meteor/EnemyAttackProcessMeteor.h"
#include "ingame/enemies/bosses/attacks/MowingDownBeam/EnemyAttackProcessMowingDownBeam.h"
#include "ingame/enemies/bosses/attacks/MultiArrows/EnemyAttackProcessMultiArrows.h"
#include "ingame/enemies/bosses/attacks/PoisonBomb/EnemyAttackProcessPoisonBomb.h"
#include "ingame/enemies/bosses/attacks/RapidArrows/EnemyAttackProcessRapidArrows.h"
#include "ingame/enemies/bosses/attacks/SnowMountain/EnemyAttackProcessSnowMtBossCrystalBomb.h"
#include "ingame/enemies/bosses/attacks/SnowMountain/EnemyAttackProcessSnowMtBossFlyingRush.h"
#include "ingame/enemies/bosses/attacks/SnowMountain/EnemyAttackProcessSnowMtBossIceMachinegun.h"
#include "ingame/enemies/bosses/attacks/SnowMountain/EnemyAttackProcessSnowMtBossSignatureAttack.h"
#include "ingame/enemies/bosses/attacks/SnowMountain/EnemyAttackProcessSnowMtBossSnowBall.h"
#include "ingame/enemies/bosses/attacks/SnowMountain/EnemyAttackProcessSnowMtBossSummonCrystal.h"
#include "ingame/enemies/bosses/attacks/SnowMountain/EnemyAttackProcessSnowMtBossSummonGeyser.h"
#include "ingame/enemies/bosses/attacks/SnowMountain/EnemyAttackProcessSnowMtBossTimeStop.h"
#include "ingame/enemies/bosses/attacks/StraightBeam/EnemyAttackProcessStraightBeam.h"
#include "ingame/enemies/bosses/attacks/StraightBullet/EnemyAttackProcessStraightBullet.h"
#include "ingame/enemies/bosses/attacks/SurroundArea/EnemyAttackProcessSurroundArea.h"
#include "ingame/enemies/bosses/attacks/SwordCircleSlash/EnemyAttackProcessSwordCircleSlash.h"
#include "ingame/enemies/bosses/attacks/SwordSlash/EnemyAttackProcessSwordSlash.h"
#include "ingame/enemies/bosses/attacks/TargetHealMagic/EnemyAttackProcessTargetHealMagic.h"
#include "ingame/enemies/bosses/attacks/WarpAndBeam/EnemyAttackProcessWarpAndBeam.h"
#include "ingame/enemies/bosses/attacks/WarpToMapCorner/EnemyAttackProcessWarpToMapCorner.h"
#include "masterdata/tables/EnemyAttackTables.h"

namespace {

using Attack = KorvoMasterData::MasterEnemyAttack;
using Kind = EnemyAttackDefs::Kind;
using Read = EnemyAttackColonEntry::Read;
using Colon = EnemyAttackColonEntry;
// Stands for "no upper limit" in the ranges below. Signed entries use its negative as their lower
// limit, which cannot overflow and shuts out just the lowest int.
constexpr int kAttackIntMax = std::numeric_limits<int>::max();
// Class names in this table are matched by their text against those in the attack object table, so
// a spelling that differs in one letter makes every row of the kind fail its check.
constexpr const char* kStraightBulletClass = "EnemyAttackStraightBullet";
using Loaded = IngameManagerDefs::LoadedObjects;
// A shot's flight: a speed and a life.
const std::vector<EnemyZakoAttackField> kFlightFields = {{"speed", &Attack::speed, 1, kAttackIntMax},
                                                         {"life_time", &Attack::life_time, 1, kAttackIntMax}};
// A meteor's core: its size, warning and life; a ring: those and its width.
const std::vector<EnemyZakoAttackField> kMeteorShockFields = {
    {"versatile_value1", &Attack::versatile_value1, 0, kAttackIntMax},
    {"sign_sec", &Attack::sign_sec, 0, kAttackIntMax},
    {"life_time", &Attack::life_time, 1, kAttackIntMax}};
// Serves both ring rows of the meteor kind, sub rows 1 and 2, so a change here touches both. A
// life of 0 is refused, while size, width and warning may be 0.
const std::vector<EnemyZakoAttackField> kMeteorRingFields = {
    {"versatile_value1", &Attack::versatile_value1, 0, kAttackIntMax},
    {"scale", &Attack::scale, 0, kAttackIntMax},
    {"sign_sec", &Attack::sign_sec, 0, kAttackIntMax},
    {"life_time", &Attack::life_time, 1, kAttackIntMax}};
// A warp's swirls: their life.
const std::vector<EnemyZakoAttackField> kWarpFields = {{"life_time", &Attack::life_time, 1, kAttackIntMax}};
// Two swirls for either warp. The warp that goes on to a beam gets the beam's objects on top,
// because LentKinds also visits its sub row.
const std::vector<EnemyZakoLentKind> kWarpSwirls = {{Loaded::EnemyAttackWarpEffect, 2}};
// The close-range cuts' objects.
constexpr int kSlashPool = 4;
// The snow-mountain boss's class, and the spawn grid its summons read first.
constexpr const char* kSnowMountainBossClass = "EnemySpineBigBossSnowMountainBoss";
// The class of the blasts a row lends as its attack_asset_id.
constexpr const char* kSnowMtBlastClass = "EnemyAttackSimpleBulletBaseObject";
// Takes up indexes 0 to 4, so a kind that adds entries has to number its own from 5. Both
// divisions start at 1, which rules out a grid without cells; the distance may be 0. Entries()
// reads this and the other shared lists when it is first called, so that call must not come from
// another file's static initialiser, which may run before these lists are built.
const std::vector<EnemyAttackColonEntry> kSnowMtSpawnGrid = {
    Colon::Text(0, "AppearanceXRange"), Colon::Text(1, "AppearanceYRange"),
    Colon::Integer(2, "NumOfHorizontalDivision", 1, kAttackIntMax),
    Colon::Integer(3, "NumOfVerticalDivision", 1, kAttackIntMax),
    Colon::Integer(4, "MinimumDistance", 0, kAttackIntMax)};

// The city bosses' class family; their attacks take pooled bullets.
constexpr const char* kCityBossClass = "EnemySpineBigBossCityBossBase";
// Has the same value as kAttackIntMax, so entries limited by it are held to no tighter upper bound
// than the rest.
constexpr int kRateMax = kAttackIntMax;

// Puts the shared grid in front of a kind's own entries. Each entry carries the index it reads, so
// the order of the list does not decide which text is read, only which failure is reported first.
// The crystal summon adds indexes 5 to 8 and ends up with nine entries.
std::vector<EnemyAttackColonEntry> SnowMtSpawnGridAnd(std::vector<EnemyAttackColonEntry> more) {
    // Works on a copy, since the geyser summon uses the shared grid as it stands.
    std::vector<EnemyAttackColonEntry> entries = kSnowMtSpawnGrid;
    entries.insert(entries.end(), more.begin(), more.end());
    return entries;
}

// The kinds whose rows name a bullet class of the regular monsters, not a process.
struct BulletKind {
    // None of the kinds listed this way may also have a line in Entries(): Check looks here only
    // after the lookup there has failed.
    Kind kind;
    // Used for the wording of the refusal alone; nothing is created from this name.
    const char* bulletClass;
};
// Rows of these kinds still fail the check. Being listed just changes the message from "has no
// attack process" to one that names the bullet class, which tells whoever edits the data that the
// kind is known but belongs elsewhere.
constexpr BulletKind kBulletKinds[] = {{Kind::FireBalls, "EnemyAttackGrandDragonBullet"},
                                       {Kind::ChasingWaterBalls, "EnemyAttackDrakeBullet"}};

// Builds the start of each message about a row whose kind has an entry. It ends in a colon and a
// space so that the callers can add their finding directly, and for sub rows they first add
// "sub-attack row" with that row's id. The class name must not be null, as it is joined to a
// string.
std::string Where(const Attack& row, const char* className) {
    return "master_enemy_attacks row " + std::to_string(row.id) + " (" + NameOf(row.AttackKind()) + ", " +
           className + "): ";
}

// Gives, for example, "versatile_string_value entry 2 (MotionSpeedRatio)". The name is there for
// the reader of the message; the value itself is found by index alone, so renaming an entry
// changes no check.
std::string EntryName(const EnemyAttackColonEntry& entry) {
    return "versatile_string_value entry " + std::to_string(entry.index) + " (" + entry.name + ")";
}

// A sub row that names no object of its own falls back on the kind given in the asset's demand.
// LentKinds relies on this, and Check matches it by letting an empty id pass for these sub rows.
IngameManagerDefs::LoadedObjects SubAssetKind(const Attack& subRow, const EnemyAttackSubAsset& asset) {
    return subRow.AttackAssetId() == IngameManagerDefs::LoadedObjects::None ? asset.defaultKind
                                                                            : subRow.AttackAssetId();
}

// Tests one entry of a row's colon-separated text and returns nothing when it fits, or the
// finished message when it does not. The row may be the attack's own or one of its sub rows; the
// caller shows which by the prefix it passes. Presence is tested before content, since every way
// of reading needs the entry to be there.
std::optional<std::string> CheckColonEntry(const Attack& row, const EnemyAttackColonEntry& entry,
                                           const std::string& where) {
    const auto& parser = row.VersatileParser();
    // A row without a parser is reported just like one whose text is too short. With a Count of 3,
    // indexes 0 to 2 exist and index 3 is missing. This has to stay ahead of GetString, which
    // would otherwise be asked for an entry beyond the end.
    if (!parser || entry.index >= parser->Count) return where + EntryName(entry) + " is missing";
    const std::string& text = parser->GetString(entry.index);
    switch (entry.read) {
        case Read::Integer: {
            // Asked before GetInt, so that text which is no number gets a message of its own
            // instead of being judged by whatever number GetInt would make of it.
            if (!parser->CanUseIndex(entry.index))
                return where + EntryName(entry) + " '" + text + "' is not an integer";
            const int value = parser->GetInt(entry.index);
            // Both limits belong to the range. For HealTargetKind with 1 to 4, the values 1 and 4
            // pass, while 5 gives "5 is outside [1, 4]".
            if (value < entry.min || value > entry.max)
                return where + EntryName(entry) + " " + std::to_string(value) + " is outside [" +
                       std::to_string(entry.min) + ", " + std::to_string(entry.max) + "]";
            return std::nullopt;
        }
        // Only emptiness is tested. Whether a text such as AppearanceXRange has the form its
        // process expects is not decided here, so a pass does not mean it can be read as a range.
        case Read::Text:
            if (text.empty()) return where + EntryName(entry) + " is empty";
            return std::nullopt;
        // The count test above has already done the work: the place must exist, but it may be
        // empty. Use this for entries where an empty text is a legal value, and Text where it is
        // not.
        case Read::Present:
            return std::nullopt;
        case Read::CatalogueKind: {
            // Goes from the text to an enum value and from there to a line of the object table. An
            // unknown name leaves the line null without a lookup, so it ends in the same message
            // as a kind that has no line or one of another class.
            const auto kind = EnemyAttack::CatalogueKindOf(text);
            const EnemyAttackObjectEntry* line = kind ? EnemyAttackObjectTable::Find(*kind) : nullptr;
            // The null test has to come first, because the comparison reads the line's class name.
            // The match is on the exact text: a class derived from the demanded one does not pass
            // under its own name.
            if (!line || std::strcmp(line->className, entry.attackObjectClass) != 0)
                return where + EntryName(entry) + " '" + text + "' names no " + entry.attackObjectClass +
                       " kind";
            return std::nullopt;
        }
    }
    // Reached only by a read mode that has no case above, and it lets the entry pass. A new mode
    // therefore needs its own case, or its entries go unchecked beyond being present.
    return std::nullopt;
}

}  // namespace

// The single list of attack kinds that have a process. A new kind needs one line here; creation,
// checking and lending then pick it up without further changes. Each kind should appear once,
// because the lookups stop at the first match. The demands use designated initialisers, which C++
// requires in the order the struct declares its members, so a demand cannot simply be tacked on at
// the end of a line. A process that begins to read another column or entry of its row needs that
// demand added here too, or Check will pass rows that lack it.
const std::vector<EnemyAttackEntry>& EnemyAttack::Entries() {
    // Built once, on the first call, and kept until the program ends, so pointers to its lines
    // stay valid. As an example of reading a line, WarpAndBeam asks for a life of at least 1, two
    // lent swirls and a sub row 0 of kind MowingDownBeam. That sub row then has to meet the
    // MowingDownBeam line in full, including its own life and scale of at least 1.
    static const std::vector<EnemyAttackEntry> entries = {
        {Kind::StraightBullet,
         "EnemyAttackProcessStraightBullet",
         &Table::New<EnemyAttackProcessStraightBullet>,
         {.attackFields = {{"speed", &Attack::speed, 0, kAttackIntMax},
                           {"life_time", &Attack::life_time, 1, kAttackIntMax}},
          .colonEntries = {Colon::CatalogueKind(0, "AttackObjectID", kStraightBulletClass, 8),
                           Colon::Text(1, "AttackMotinName"),
                           Colon::Integer(2, "MotionSpeedRatio", 0, kAttackIntMax),
                           Colon::Integer(3, "ShotFrontOffset", -kAttackIntMax, kAttackIntMax),
                           Colon::Integer(4, "ShotDelayFrame", 0, kAttackIntMax)},
          .subAttacks = {},
          .attackAssetClass = nullptr,
          .bossClass = nullptr}},
        // The beams.
        {Kind::StraightBeam,
         "EnemyAttackProcessStraightBeam",
         &Table::New<EnemyAttackProcessStraightBeam>,
         {.attackFields = {{"life_time", &Attack::life_time, 1, kAttackIntMax}},
          .attackAssetClass = "EnemyAttackBeamBullet",
          .attackAssetMayBeEmpty = true,
          .attackAssetLentCount = 4}},
        {Kind::MowingDownBeam,
         "EnemyAttackProcessMowingDownBeam",
         &Table::New<EnemyAttackProcessMowingDownBeam>,
         {.attackFields = {{"versatile_value3", &Attack::versatile_value3, 1, kAttackIntMax},
                           {"life_time", &Attack::life_time, 1, kAttackIntMax},
                           {"scale", &Attack::scale, 1, kAttackIntMax}},
          .attackAssetClass = "EnemyAttackBeamSoldierBeam",
          .attackAssetMayBeEmpty = true,
          .attackAssetLentCount = 2,
          .defaultAssetKind = Loaded::EnemyAttackBeamSoldierBeam}},
        // The warps.
        {Kind::WarpToMapCorner,
         "EnemyAttackProcessWarpToMapCorner",
         &Table::New<EnemyAttackProcessWarpToMapCorner>,
         {.attackFields = kWarpFields, .fixedLentKinds = kWarpSwirls}},
        {Kind::WarpAndBeam,
         "EnemyAttackProcessWarpAndBeam",
         &Table::New<EnemyAttackProcessWarpAndBeam>,
         {.attackFields = kWarpFields,
          .subAttacks = {{0, {}}},
          .fixedLentKinds = kWarpSwirls,
          .subAttackKind = Kind::MowingDownBeam}},
        // The arrows.
        {Kind::MultiArrows,
         "EnemyAttackProcessMultiArrows",
         &Table::New<EnemyAttackProcessMultiArrows>,
         {.attackFields = kFlightFields,
          .colonEntries = {Colon::Integer(0, "attackCount", 0, kAttackIntMax),
                           Colon::Integer(1, "attackRange", 0, 360)},
          .fixedLentKinds = {{Loaded::EnemyAttackMArcherArrow, 16}}}},
        {Kind::RapidArrows,
         "EnemyAttackProcessRapidArrows",
         &Table::New<EnemyAttackProcessRapidArrows>,
         {.attackFields = kFlightFields,
          .attackAssetClass = "EnemyAttackMArcherArrow",
          .attackAssetMayBeEmpty = true,
          .attackAssetLentCount = 4,
          .defaultAssetKind = Loaded::EnemyAttackMArcherArrow}},
        // The close-range cuts, the surround area, the heal and the dash.
        {Kind::SwordSlash,
         "EnemyAttackProcessSwordSlash",
         &Table::New<EnemyAttackProcessSwordSlash>,
         {.attackFields = {{"scale", &Attack::scale, 1, kAttackIntMax},
                           {"versatile_value1", &Attack::versatile_value1, 0, kAttackIntMax}},
          .colonEntries = {},
          .subAttacks = {},
          .attackAssetClass = "EnemyAttackSteeltitanSlash",
          .bossClass = nullptr,
          .attackAssetLentCount = kSlashPool}},
        {Kind::SwordCircleSlash,
         "EnemyAttackProcessSwordCircleSlash",
         &Table::New<EnemyAttackProcessSwordCircleSlash>,
         {.attackFields = {{"scale", &Attack::scale, 1, kAttackIntMax},
                           {"life_time", &Attack::life_time, 1, kAttackIntMax}},
          .colonEntries = {},
          .subAttacks = {},
          .attackAssetClass = "EnemyAttackSteeltitanCircleSlash",
          .bossClass = nullptr,
          .attackAssetLentCount = kSlashPool}},
        {Kind::LichSickleSlash,
         "EnemyAttackProcessLichSickleSlash",
         &Table::New<EnemyAttackProcessLichSickleSlash>,
         {.attackFields = {{"scale", &Attack::scale, 1, kAttackIntMax},
                           {"life_time", &Attack::life_time, 1, kAttackIntMax}},
          .colonEntries = {},
          .subAttacks = {},
          .attackAssetClass = "EnemyAttackLichSickleSlash",
          .bossClass = nullptr,
          .attackAssetLentCount = kSlashPool}},
        {Kind::SurroundArea,
         "EnemyAttackProcessSurroundArea",
         &Table::New<EnemyAttackProcessSurroundArea>,
         {.attackFields = {{"scale", &Attack::scale, 1, kAttackIntMax},
                           {"life_time", &Attack::life_time, 1, kAttackIntMax},
                           {"versatile_value1", &Attack::versatile_value1, 0, kAttackIntMax},
                           {"versatile_value2", &Attack::versatile_value2, 0, kAttackIntMax}},
          .colonEntries = {},
          .subAttacks = {},
          .fixedLentKinds = {{IngameManagerDefs::LoadedObjects::EnemyAttackGreenExplosion, 8}}}},
        {Kind::TargetHealMagic,
         "EnemyAttackProcessTargetHealMagic",
         &Table::New<EnemyAttackProcessTargetHealMagic>,
         {.attackFields = {{"versatile_value1", &Attack::versatile_value1, 0, kAttackIntMax},
                           {"versatile_value2", &Attack::versatile_value2, 0, kAttackIntMax},
                           {"num", &Attack::num, 0, kAttackIntMax}},
          .colonEntries = {},
          .subAttacks = {}}},
        {Kind::DashAttack,
         "EnemyAttackProcessDashAttack",
         &Table::New<EnemyAttackProcessDashAttack>,
         {.attackFields = {{"versatile_value1", &Attack::versatile_value1, 0, kAttackIntMax}},
          .colonEntries = {Colon::Integer(0, "StockAccTime", 0, kAttackIntMax),
                           Colon::Integer(1, "StockAccSpeed", 0, kAttackIntMax),
                           Colon::Integer(2, "AccTime", 0, kAttackIntMax),
                           Colon::Integer(3, "AccSpeed", 0, kAttackIntMax),
                           Colon::Integer(4, "DecTime", 0, kAttackIntMax),
                           Colon::Integer(5, "DecSpeed", 0, kAttackIntMax)},
          .subAttacks = {}}},
        // The area's circle needs a size; the area, the binding and the finishing hit a life.
        {Kind::BindArea,
         "EnemyAttackProcessBindArea",
         &Table::New<EnemyAttackProcessBindArea>,
         {.attackFields = {{"scale", &Attack::scale, 1, kAttackIntMax},
                           {"life_time", &Attack::life_time, 1, kAttackIntMax},
                           {"versatile_value1", &Attack::versatile_value1, 0, 10000}},
          .colonEntries = {},
          .subAttacks = {{0, {{"life_time", &Attack::life_time, 1, kAttackIntMax}}},
                         {1, {{"life_time", &Attack::life_time, 1, kAttackIntMax}}}},
          .attackAssetClass = nullptr,
          .bossClass = nullptr,
          .fixedLentKinds = {{IngameManagerDefs::LoadedObjects::EnemyAttackBindArea, 2},
                             {IngameManagerDefs::LoadedObjects::EnemyAttackBinding, 4},
                             {IngameManagerDefs::LoadedObjects::EnemyAttackBindFinish, 4}}}},
        // The snow-mountain boss's summons.
        {Kind::SnowMtBossSummonCrystal,
         "EnemyAttackProcessSnowMtBossSummonCrystal",
         &Table::New<EnemyAttackProcessSnowMtBossSummonCrystal>,
         {.attackFields = {{"versatile_value1", &Attack::versatile_value1, 0, kAttackIntMax},
                           {"versatile_value2", &Attack::versatile_value2, 0, kAttackIntMax},
                           {"versatile_value3", &Attack::versatile_value3, 0, kAttackIntMax},
                           {"num", &Attack::num, 0, kAttackIntMax}},
          .colonEntries =
              SnowMtSpawnGridAnd({Colon::Integer(5, "RedCrystalAppearWeigth", 0, kAttackIntMax),
                                  Colon::Integer(6, "GreenCrystalAppearWeigth", 0, kAttackIntMax),
                                  Colon::Integer(7, "MaxYellowCrystalCount", 0, kAttackIntMax),
                                  Colon::Integer(8, "YellowCrystalAppearWeigth", 0, kAttackIntMax)}),
          .bossClass = kSnowMountainBossClass}},
        {Kind::SnowMtBossSummonGeyser,
         "EnemyAttackProcessSnowMtBossSummonGeyser",
         &Table::New<EnemyAttackProcessSnowMtBossSummonGeyser>,
         {.attackFields = {{"versatile_value1", &Attack::versatile_value1, 0, kAttackIntMax},
                           {"num", &Attack::num, 0, kAttackIntMax}},
          .colonEntries = kSnowMtSpawnGrid,
          .bossClass = kSnowMountainBossClass}},
        {Kind::SnowMtBossTimeStop,
         "EnemyAttackProcessSnowMtBossTimeStop",
         &Table::New<EnemyAttackProcessSnowMtBossTimeStop>,
         {.attackFields = {{"scale", &Attack::scale, 1, kAttackIntMax},
                           {"num", &Attack::num, 0, kAttackIntMax},
                           {"hit_repeat_sec", &Attack::hit_repeat_sec, 0, kAttackIntMax}},
          .attackAssetClass = "EnemyAttackSnowMtTimeStopAttack",
          .bossClass = kSnowMountainBossClass,
          .attackAssetMayBeEmpty = true,
          .attackAssetLentCount = 8}},
        // The boss's blast and its crystals' (sub-attack 0), each warned for the sign frames.
        {Kind::SnowMtBossCrystalBomb,
         "EnemyAttackProcessSnowMtBossCrystalBomb",
         &Table::New<EnemyAttackProcessSnowMtBossCrystalBomb>,
         {.attackFields = {{"scale", &Attack::scale, 1, kAttackIntMax},
                           {"sign_sec", &Attack::sign_sec, 0, kAttackIntMax}},
          .subAttacks = {{0, {{"scale", &Attack::scale, 1, kAttackIntMax}}}},
          .attackAssetClass = kSnowMtBlastClass,
          .bossClass = kSnowMountainBossClass,
          .attackAssetMayBeEmpty = true,
          .attackAssetLentCount = 2}},
        {Kind::SnowMtBossSnowBall,
         "EnemyAttackProcessSnowMtBossSnowBall",
         &Table::New<EnemyAttackProcessSnowMtBossSnowBall>,
         {.attackFields = {{"scale", &Attack::scale, 1, kAttackIntMax},
                           {"life_time", &Attack::life_time, 0, kAttackIntMax},
                           {"versatile_value1", &Attack::versatile_value1, 1, kAttackIntMax},
                           {"versatile_value2", &Attack::versatile_value2, 1, kAttackIntMax}},
          .colonEntries = {Colon::Text(0, "AppearanceXRange"), Colon::Text(1, "AppearanceYRange"),
                           Colon::Integer(2, "NumOfHorizontalDivision", 1, kAttackIntMax),
                           Colon::Integer(3, "NumOfVerticalDivision", 1, kAttackIntMax)},
          .attackAssetClass = "EnemyAttackFreeFallBullet",
          .bossClass = kSnowMountainBossClass,
          .attackAssetMayBeEmpty = true,
          .attackAssetLentCount = 16}},
        // The rush's hit area (default 561) and the landing's shock wave (sub-attack 0).
        {Kind::SnowMtBossFlyingRush,
         "EnemyAttackProcessSnowMtBossFlyingRush",
         &Table::New<EnemyAttackProcessSnowMtBossFlyingRush>,
         {.attackFields = {{"speed", &Attack::speed, 1, kAttackIntMax}},
          .subAttacks = {{0, {{"scale", &Attack::scale, 1, kAttackIntMax}}}},
          .attackAssetClass = "EnemyAttackSnowMtFlyingRushAttack",
          .bossClass = kSnowMountainBossClass,
          .attackAssetMayBeEmpty = true,
          .attackAssetLentCount = 2,
          .defaultAssetKind = Loaded::EnemyAttackSnowMtFlyingRushAttack}},
        // Two guns firing until the exit: a positive interval and bullet life.
        {Kind::SnowMtBossIceMachinegun,
         "EnemyAttackProcessSnowMtBossIceMachinegun",
         &Table::New<EnemyAttackProcessSnowMtBossIceMachinegun>,
         {.attackFields = {{"speed", &Attack::speed, 1, kAttackIntMax},
                           {"scale", &Attack::scale, 1, kAttackIntMax},
                           {"versatile_value2", &Attack::versatile_value2, 1, kAttackIntMax},
                           {"versatile_value3", &Attack::versatile_value3, 1, kAttackIntMax}},
          .colonEntries = {Colon::Integer(0, "OffsetAngle", -kAttackIntMax, kAttackIntMax),
                           Colon::Integer(1, "FiringPositionAngle", -kAttackIntMax, kAttackIntMax)},
          .attackAssetClass = "EnemyAttackStraightBullet",
          .bossClass = kSnowMountainBossClass,
          .attackAssetLentCount = 32}},
        // The special runs summon crystal, snowball and crystal bomb rows, in that order.
        {Kind::SnowMtBossSpecialAttack,
         "EnemyAttackProcessSnowMtBossSpecialAttack",
         &Table::New<EnemyAttackProcessSnowMtBossSpecialAttack>,
         {.attackFields = {{"scale", &Attack::scale, 1, kAttackIntMax},
                           {"versatile_value1", &Attack::versatile_value1, 0, kAttackIntMax}},
          .subAttacks = {{0, {}}, {1, {}}, {2, {}}},
          .bossClass = kSnowMountainBossClass,
          .subAttackKindsInOrder = {Kind::SnowMtBossSummonCrystal, Kind::SnowMtBossSnowBall,
                                    Kind::SnowMtBossCrystalBomb}}},
        // The snow mountain's crystal heal and its geysers' eruption. The heal's first target
        // kind must name a race (1-4).
        {Kind::HealMagic,
         "EnemyAttackProcessHealMagic",
         &Table::New<EnemyAttackProcessHealMagic>,
         {.attackFields = {{"versatile_value1", &Attack::versatile_value1, 0, kAttackIntMax},
                           {"versatile_value2", &Attack::versatile_value2, 0, kAttackIntMax},
                           {"num", &Attack::num, 0, kAttackIntMax},
                           {"hit_repeat_sec", &Attack::hit_repeat_sec, 0, kAttackIntMax}},
          .colonEntries = {Colon::Integer(0, "HealTargetKind", 1, 4)}}},
        {Kind::GeyserEruption,
         "EnemyAttackProcessGeyserEruption",
         &Table::New<EnemyAttackProcessGeyserEruption>,
         {.attackFields = {{"num", &Attack::num, 0, kAttackIntMax},
                           {"versatile_value1", &Attack::versatile_value1, 0, kAttackIntMax},
                           {"life_time", &Attack::life_time, 0, kAttackIntMax}},
          .attackAssetClass = "EnemyAttackGeyserEruption",
          .attackAssetMayBeEmpty = true,
          .attackAssetLentCount = 1,
          .defaultAssetKind = Loaded::EnemyAttackGeyserEruption}},
        // The thrown bomb: sub row 0 its explosion.
        {Kind::Bomb,
         "EnemyAttackProcessBomb",
         &Table::New<EnemyAttackProcessBomb>,
         {.attackFields = {{"versatile_value1", &Attack::versatile_value1, 0, kAttackIntMax},
                           {"speed", &Attack::speed, 1, kAttackIntMax}},
          .subAttacks = {{0, {{"scale", &Attack::scale, 0, kAttackIntMax}}}},
          .attackAssetClass = EnemyAttackBomb::kTypeName,
          .attackAssetMayBeEmpty = true,
          .attackAssetLentCount = 2,
          .defaultAssetKind = EnemyAttackProcessBomb::DefaultBomb,
          .subAttackAssets = {{static_cast<int>(EnemyAttackProcessBomb::SubMasterIndex::Explosion),
                               EnemyAttackBombExplosion::kTypeName, EnemyAttackProcessBomb::DefaultExplosion,
                               2}}}},
        // The poison bombs: sub row 0 their pools.
        {Kind::PoisonBomb,
         "EnemyAttackProcessPoisonBomb",
         &Table::New<EnemyAttackProcessPoisonBomb>,
         {.attackFields = {{"versatile_value2", &Attack::versatile_value2, 0, kAttackIntMax},
                           {"versatile_value3", &Attack::versatile_value3, 0, kAttackIntMax},
                           {"life_time", &Attack::life_time, 1, kAttackIntMax}},
          .subAttacks = {{0,
                          {{"scale", &Attack::scale, 0, kAttackIntMax},
                           {"life_time", &Attack::life_time, 0, kAttackIntMax}}}},
          .fixedLentKinds = {{Loaded::EnemyAttackPoisonBomb, 4}, {Loaded::Enemy003Poison, 4}}}},
        // The jump and bombs: sub row 0 the rolling bombs, 1 their explosions.
        {Kind::JumpAndBomb,
         "EnemyAttackProcessJumpAndBomb",
         &Table::New<EnemyAttackProcessJumpAndBomb>,
         {.attackFields = {{"versatile_value1", &Attack::versatile_value1, 0, kAttackIntMax},
                           {"versatile_value2", &Attack::versatile_value2, 0, kAttackIntMax}},
          .subAttacks = {{0,
                          {{"num", &Attack::num, 0, kAttackIntMax},
                           {"speed", &Attack::speed, 0, kAttackIntMax},
                           {"life_time", &Attack::life_time, 1, kAttackIntMax}}},
                         {1, {{"scale", &Attack::scale, 0, kAttackIntMax}}}},
          .fixedLentKinds = {{Loaded::EnemyAttackRollingBomb, 8},
                             {Loaded::EnemyAttackBomberBombExplosion, 8},
                             {Loaded::EnemyAttackCommonShockWave, 1}}}},
        // The homing balls.
        {Kind::HomingBullet,
         "EnemyAttackProcessHomingBullet",
         &Table::New<EnemyAttackProcessHomingBullet>,
         {.attackFields = {{"num", &Attack::num, 0, kAttackIntMax},
                           {"versatile_value1", &Attack::versatile_value1, 0, kAttackIntMax},
                           {"versatile_value2", &Attack::versatile_value2, 0, kAttackIntMax},
                           {"versatile_value3", &Attack::versatile_value3, 0, kAttackIntMax},
                           {"speed", &Attack::speed, 0, kAttackIntMax},
                           {"life_time", &Attack::life_time, 1, kAttackIntMax}},
          .attackAssetClass = EnemyAttackHomingBall::kTypeName,
          .attackAssetMayBeEmpty = true,
          .attackAssetLentCount = 8,
          .defaultAssetKind = EnemyAttackProcessHomingBullet::DefaultBall}},
        // The bound dash: the whirl's flight from the row.
        {Kind::BoundDash,
         "EnemyAttackProcessBoundDash",
         &Table::New<EnemyAttackProcessBoundDash>,
         {.attackFields = {{"num", &Attack::num, 0, kAttackIntMax},
                           {"sign_sec", &Attack::sign_sec, 0, kAttackIntMax},
                           {"scale", &Attack::scale, 0, kAttackIntMax},
                           {"speed", &Attack::speed, 0, kAttackIntMax},
                           {"life_time", &Attack::life_time, 1, kAttackIntMax},
                           {"versatile_value2", &Attack::versatile_value2, 0, kAttackIntMax}},
          .fixedLentKinds = {{EnemyAttackProcessBoundDash::Whirl, 2}}}},
        // The meteors: sub row 0 the core, 1 and 2 the inner and outer rings.
        {Kind::Meteor,
         "EnemyAttackProcessMeteor",
         &Table::New<EnemyAttackProcessMeteor>,
         {.attackFields = {{"num", &Attack::num, 0, kAttackIntMax},
                           {"versatile_value2", &Attack::versatile_value2, 0, kAttackIntMax},
                           {"speed", &Attack::speed, 0, kAttackIntMax},
                           {"life_time", &Attack::life_time, 1, kAttackIntMax}},
          .subAttacks = {{0, kMeteorShockFields}, {1, kMeteorRingFields}, {2, kMeteorRingFields}},
          .fixedLentKinds = {{Loaded::EnemyAttackMeteor, 4},
                             {Loaded::EnemyAttackMeteorShockCore, 4},
                             {Loaded::EnemyAttackMeteorShockInner, 4},
                             {Loaded::EnemyAttackMeteorShockOuter, 4}}}},
        // The city bosses' bullet attacks.
        {Kind::CityBossOmniDirectionBullet,
         "EnemyAttackProcessCityBossOmniDirectionBullet",
         &Table::New<EnemyAttackProcessCityBossOmniDirectionBullet>,
         {.attackFields = {{"versatile_value1", &Attack::versatile_value1, 1, kAttackIntMax},
                           {"versatile_value2", &Attack::versatile_value2, 0, kAttackIntMax},
                           {"versatile_value3", &Attack::versatile_value3, 0, kAttackIntMax}},
          .colonEntries = {Colon::Present(0, "StartPosition"), Colon::Present(1, "EndPosition"),
                           Colon::Integer(2, "StartMoveSpeed", 0, kRateMax),
                           Colon::Integer(3, "AttackStartDelay", 0, kRateMax),
                           Colon::Integer(4, "MoveSpeed", 0, kRateMax),
                           Colon::Integer(5, "ShotOffset", 0, kRateMax),
                           Colon::Present(6, "BulletColorTypes")},
          .bossClass = kCityBossClass,
          .usesBulletPool = true}},
        {Kind::CityBossTargetBullet,
         "EnemyAttackProcessCityBossTargetBullet",
         &Table::New<EnemyAttackProcessCityBossTargetBullet>,
         {.attackFields = {{"versatile_value1", &Attack::versatile_value1, 0, kAttackIntMax},
                           {"versatile_value2", &Attack::versatile_value2, 0, kAttackIntMax}},
          .colonEntries = {Colon::Integer(0, "ShotCount", 0, kAttackIntMax),
                           Colon::Integer(1, "ShotIntervalSec", 0, kRateMax),
                           Colon::Integer(2, "SecondShotStartDelaySec", 0, kRateMax),
                           Colon::Integer(3, "ThirdShotStartDelaySec", 0, kRateMax),
                           Colon::Integer(4, "IsSpecialAttackMode", 0, 1)},
          .attackAssetClass = "EnemyAttackCityBossCommonBullet",
          .bossClass = kCityBossClass,
          .attackAssetMayBeEmpty = true,
          .usesBulletPool = true}},
        // Sub row 0 the small bullets (a speed stage with a speed lasts at least a frame), 1 the large.
        {Kind::CityBossSimultaneousFiring,
         "EnemyAttackProcessCityBossSimultaneousFiring",
         &Table::New<EnemyAttackProcessCityBossSimultaneousFiring>,
         {.colonEntries = {Colon::Integer(0, "StartMoveSpeed", 0, kRateMax),
                           Colon::Integer(1, "AttackStartDelay", 0, kRateMax),
                           Colon::Integer(2, "SmallBulletShotNum", 1, kAttackIntMax),
                           Colon::Present(3, "OmniDirBulletShotDealySec"),
                           Colon::Integer(4, "SmallBulletShotOffset", 0, kRateMax),
                           Colon::Integer(5, "LargeBulletShotOffset", 0, kRateMax),
                           Colon::Integer(6, "LargeBulletShotDelay", 0, kRateMax)},
          .subAttacks = {{0,
                          {{"versatile_value1", &Attack::versatile_value1, 1, kAttackIntMax},
                           {"versatile_value2", &Attack::versatile_value2, 0, kAttackIntMax},
                           {"life_time", &Attack::life_time, 1, kAttackIntMax}}},
                         {1,
                          {{"versatile_value1", &Attack::versatile_value1, 1, kAttackIntMax},
                           {"versatile_value2", &Attack::versatile_value2, 0, kAttackIntMax},
                           {"life_time", &Attack::life_time, 1, kAttackIntMax}}}},
          .bossClass = kCityBossClass,
          .subAttackColonEntries = {{0,
                                     false,
                                     {Colon::Integer(0, "FirstAccelSpeed", 0, kRateMax),
                                      Colon::Integer(1, "FirstAccelFrame", 0, kAttackIntMax),
                                      Colon::Integer(2, "DecelerationSpeed", 0, kRateMax),
                                      Colon::Integer(3, "WaitTimeSecond", 0, kRateMax),
                                      Colon::Integer(4, "SecondAccelSpeed", 0, kRateMax),
                                      Colon::Integer(5, "SecondAccelFrame", 0, kAttackIntMax),
                                      Colon::Present(6, "BulletColorTypes")}}},
          .usesBulletPool = true}},
        {Kind::CityBossStarBitAttack,
         "EnemyAttackProcessCityBossStarBitAttack",
         &Table::New<EnemyAttackProcessCityBossStarBitAttack>,
         {.attackAssetClass = "EnemyAttackCityBossLargeStartBullet",
          .bossClass = kCityBossClass,
          .attackAssetMayBeEmpty = true,
          .subAttackColonEntries = {{1,
                                     true,
                                     {Colon::Present(0, "StartPosition"), Colon::Present(1, "EndPosition"),
                                      Colon::Integer(2, "ShotOffset", 0, kRateMax),
                                      Colon::Integer(3, "NextShotDelaySec", 0, kRateMax)}}},
          .minSubAttackCount = 1,
          .usesBulletPool = true}},
        {Kind::CityBossRandomBullet,
         "EnemyAttackProcessCityBossRandomBullet",
         &Table::New<EnemyAttackProcessCityBossRandomBullet>,
         {.attackFields = {{"versatile_value3", &Attack::versatile_value3, 0, kAttackIntMax}},
          .colonEntries = {Colon::Integer(0, "StartMoveSpeed", 0, kRateMax),
                           Colon::Integer(1, "AttackStartDelay", 0, kRateMax),
                           Colon::Integer(2, "AappearanceRaduis", 0, kRateMax),
                           Colon::Present(3, "BulletColorTypes"),
                           Colon::Integer(4, "BulletEraseRadius", 0, kRateMax)},
          .subAttacks = {{0, {{"life_time", &Attack::life_time, 1, kAttackIntMax}}}},
          .bossClass = kCityBossClass,
          .usesBulletPool = true}},
        {Kind::CityBossSpecialAttack,
         "EnemyAttackProcessCityBossSpecialAttack",
         &Table::New<EnemyAttackProcessCityBossSpecialAttack>,
         {.attackFields = {{"scale", &Attack::scale, 1, kAttackIntMax}},
          .bossClass = kCityBossClass,
          .minSubAttackCount = EnemyAttackProcessCityBossSpecialAttack::kSubAttackRows,
          .usesBulletPool = true}},
        {Kind::CityBossSpTargetBullet,
         "EnemyAttackProcessCityBossSpecialTargetBullet",
         &Table::New<EnemyAttackProcessCityBossSpecialTargetBullet>,
         {.attackFields = {{"versatile_value2", &Attack::versatile_value2, 0, kAttackIntMax},
                           {"num", &Attack::num, 0, kAttackIntMax}},
          .attackAssetClass = "EnemyAttackCityBossCommonBullet",
          .bossClass = kCityBossClass,
          .attackAssetMayBeEmpty = true,
          .usesBulletPool = true}},
    };
    // Handed out by reference and const: callers may keep pointers into the list, and none of them
    // can change it.
    return entries;
}

// Builds the factory table from Entries() on first use, so a kind is creatable exactly when it has
// a line there. Entries() must not call back into this function: it takes the addresses of the
// factories and no more, and a call from there could re-enter a static that is still being set up.
const EnemyAttack::Table& EnemyAttack::Processes() {
    static const Table table = [] {
        Table made("EnemyAttack");
        // Entries() finishes its own static during this loop, before the table is complete.
        // Statics are destroyed in the reverse order, so the list outlives the table made from it.
        for (const EnemyAttackEntry& entry : Entries())
            made.Add({entry.kind}, entry.factory);
        return made;
    }();
    return table;
}

// Returns a pointer into the static list, which the caller neither owns nor frees, or null when
// the kind has no line. Null is an ordinary answer: Check turns it into a message and LentKinds
// into an empty list.
const EnemyAttackEntry* EnemyAttack::FindEntry(Kind kind) {
    const std::vector<EnemyAttackEntry>& entries = Entries();
    // A plain search from front to back, so if a kind were listed twice, the earlier line's
    // demands would count and the later ones would be ignored.
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [kind](const EnemyAttackEntry& entry) { return entry.kind == kind; });
    // The iterator is followed and its address taken again, which turns it into a pointer. At the
    // end there is nothing to follow, hence the test first.
    return found == entries.end() ? nullptr : &*found;
}

// Looks at the kind alone. Whether a row has what the process will read is a matter for Check, and
// nothing here calls it. The result is null for a kind without a process, so callers must test it
// before use.
std::shared_ptr<EnemyAttackProcessSpineBossBase> EnemyAttack::CreateProcesser(Kind kind) {
    // Asked first so that an unknown kind, such as FireBalls with its bullet class, comes back as
    // null and never reaches Create.
    if (!Processes().Contains(kind)) return nullptr;
    return Processes().Create(kind);
}

// Makes the same test as CreateProcesser, so a caller can ask without making an object. FireBalls
// and ChasingWaterBalls give false, although the checker knows their names.
bool EnemyAttack::IsExistProcesser(Kind kind) {
    return Processes().Contains(kind);
}

// Takes the class name, which is not always the kind's name with a prefix: the kind
// CityBossSpTargetBullet is served by EnemyAttackProcessCityBossSpecialTargetBullet. The match is
// exact, upper and lower case included, and an unknown or empty name gives null.
std::shared_ptr<EnemyAttackProcessSpineBossBase> EnemyAttack::CreateProcesserByClassName(
    std::string_view className) {
    // Calls the factory kept in the list directly, without going through Processes(), because that
    // table is keyed by kind and cannot be searched by class name.
    for (const EnemyAttackEntry& entry : Entries())
        if (className == entry.className) return entry.factory();
    return nullptr;
}

// Turns a name written in the data into the enum value with exactly that name. CheckColonEntry and
// LentKinds both use it, so a name that passes the check is also the one that gets lent.
std::optional<IngameManagerDefs::LoadedObjects> EnemyAttack::CatalogueKindOf(std::string_view name) {
    // None is left out by its value, so a member standing for "no object" is treated like an
    // unknown name and callers need to test just the empty optional. The whole enum is walked on
    // each call, which suits checks and preparation better than work done every frame.
    for (const EnumMember<IngameManagerDefs::LoadedObjects>& member :
         EnumMembers<IngameManagerDefs::LoadedObjects>::List())
        if (member.name == name && member.value != IngameManagerDefs::LoadedObjects::None)
            return member.value;
    return std::nullopt;
}

// The way in for callers that hold just a row: it finds the line by the row's own kind and leaves
// the rest to the other overload. The boss class may be null, which counts as having none. A row
// whose kind has no line fails in any case, and the code below only chooses the wording.
std::optional<std::string> EnemyAttack::Check(const Attack& row, const char* bossClass) {
    if (const EnemyAttackEntry* entry = FindEntry(row.AttackKind())) return Check(*entry, row, bossClass);
    // Prints the raw number as well as the name, so that the value to look for in the data is in
    // the message. There is no class name to show, which is why Where is not used.
    const std::string where = "master_enemy_attacks row " + std::to_string(row.id) + ": attack_kind " +
                              std::to_string(row.attack_kind) + " (" + NameOf(row.AttackKind()) + ")";
    for (const BulletKind& bullet : kBulletKinds)
        if (bullet.kind == row.AttackKind())
            return where + " names the bullet class " + bullet.bulletClass + ", not an attack process";
    return where + " has no attack process";
}

// Runs through the demands from the boss class to the sub rows and stops at the first that is not
// met, so correcting one fault in a row may bring up the next. The entry has to be the one for the
// row's kind; both callers make sure of that. Nothing is changed in the row or the table.
std::optional<std::string> EnemyAttack::Check(const EnemyAttackEntry& entry, const Attack& row,
                                              const char* bossClass) {
    // Handed on to each helper, so that a finding about a sub row still begins with the row that
    // refers to it.
    const std::string where = Where(row, entry.className);
    const EnemyAttackRequirements& needs = entry.requirements;
    // A null boss class fails whenever a class is demanded. The text must be equal: the city kinds
    // ask for the family name EnemySpineBigBossCityBossBase, so a caller has to pass that and not
    // the name of a class derived from it. Kinds that name no boss class skip the test.
    if (needs.bossClass && (!bossClass || std::strcmp(needs.bossClass, bossClass) != 0))
        return where + "the boss class " + (bossClass ? bossClass : "none") + " is not " + needs.bossClass;
    if (auto unmet = EnemyZakoProcess::CheckAttackFields(row, needs.attackFields, where)) return unmet;
    // Entries are tested in the order of the list, so the first bad one there is the one reported.
    for (const EnemyAttackColonEntry& colon : needs.colonEntries)
        if (auto unmet = CheckColonEntry(row, colon, where)) return unmet;
    // An empty id is excused only where the line says it may be empty. An id that is filled in is
    // looked up in either case, so a wrong name is reported even for a kind that could have done
    // without one. Lines that demand no class skip the block.
    if (needs.attackAssetClass && !(needs.attackAssetMayBeEmpty && row.attack_asset_id.empty())) {
        const EnemyAttackObjectEntry* line = EnemyAttackObjectTable::Find(row.AttackAssetId());
        if (!line || std::strcmp(line->className, needs.attackAssetClass) != 0)
            return where + "attack_asset_id '" + row.attack_asset_id + "' names no " +
                   needs.attackAssetClass + " kind";
    }
    // Meant for kinds that take a list of sub rows of open length. A StarBit row with an empty
    // list is told that it "holds 0 ids; the kind reads 1".
    if (needs.minSubAttackCount > 0) {
        if (row.SubAttackCount() < needs.minSubAttackCount)
            return where + "sub_attack_ids '" + row.sub_attack_ids + "' holds " +
                   std::to_string(row.SubAttackCount()) + " ids; the kind reads " +
                   std::to_string(needs.minSubAttackCount);
        // Goes over all the ids the row lists, not just the demanded number. With a minimum of 1
        // and four ids, all four must name a row, since extra ids count as part of the attack.
        for (int i = 0; i < row.SubAttackCount(); ++i)
            if (!row.GetSubAttackMaster(i))
                return where + "sub_attack_ids entry " + std::to_string(i) + " names no row";
    }
    // Without andLater the loop runs once, for sub.index alone, whatever the row holds, so a
    // missing sub row is noticed. With it, the loop runs to the end of the list: from index 1 with
    // four ids it visits 1, 2 and 3, and with a single id it visits none and the row passes.
    for (const EnemyAttackSubColonEntries& sub : needs.subAttackColonEntries)
        for (int i = sub.index; i < (sub.andLater ? row.SubAttackCount() : sub.index + 1); ++i) {
            const Attack* subRow = row.GetSubAttackMaster(i);
            // Has to come before the entries are read, as the row is dereferenced there. It is
            // reached mainly by fixed indexes, where the list may be too short.
            if (!subRow) return where + "sub_attack_ids entry " + std::to_string(i) + " names no row";
            for (const EnemyAttackColonEntry& colon : sub.entries)
                if (auto unmet = CheckColonEntry(
                        *subRow, colon, where + "sub-attack row " + std::to_string(subRow->id) + " "))
                    return unmet;
        }
    // These sub rows name an object of their own to lend. The sub row itself must exist even when
    // its id is empty, because the thrown bomb, for one, also reads the size of its explosion from
    // it.
    for (const EnemyAttackSubAsset& asset : needs.subAttackAssets) {
        const Attack* subRow = row.GetSubAttackMaster(asset.index);
        if (!subRow) return where + "sub_attack_ids entry " + std::to_string(asset.index) + " names no row";
        // An empty id is fine here and means the default object, which SubAssetKind fills in when
        // the lent kinds are gathered.
        if (subRow->attack_asset_id.empty()) continue;
        const EnemyAttackObjectEntry* line = EnemyAttackObjectTable::Find(subRow->AttackAssetId());
        if (!line || std::strcmp(line->className, asset.attackObjectClass) != 0)
            return where + "sub-attack row " + std::to_string(subRow->id) + " attack_asset_id '" +
                   subRow->attack_asset_id + "' names no " + asset.attackObjectClass + " kind";
    }
    // Counts by position because subAttackKindsInOrder runs alongside this list. The position i
    // picks the demanded kind, while sub.index picks the row; the two need not be equal, so they
    // must not be swapped.
    for (std::size_t i = 0; i < needs.subAttacks.size(); ++i) {
        const EnemyZakoSubAttack& sub = needs.subAttacks[i];
        const Attack* subRow = row.GetSubAttackMaster(sub.index);
        if (!subRow) return where + "sub_attack_ids entry " + std::to_string(sub.index) + " names no row";
        // These are the columns the parent attack reads from the sub row. They are tested whatever
        // the sub row's own kind is, and before that kind is looked at.
        if (auto unmet = EnemyZakoProcess::CheckAttackFields(
                *subRow, sub.fields, where + "sub-attack row " + std::to_string(subRow->id) + " "))
            return unmet;
        // The ordered list wins where it is long enough, and otherwise the single kind applies to
        // the sub row. The special attack at i = 1 gets SnowMtBossSnowBall from the list;
        // WarpAndBeam has no list, so its i = 0 falls to MowingDownBeam.
        const Kind subKind =
            i < needs.subAttackKindsInOrder.size() ? needs.subAttackKindsInOrder[i] : needs.subAttackKind;
        // None asks nothing of the sub row's own kind: it serves as a set of numbers for the
        // parent, and its existence and columns are all that is checked.
        if (subKind == Kind::None) continue;
        const EnemyAttackEntry* subEntry = FindEntry(subKind);
        // A demanded kind that has no line of its own fails here too, which keeps the null pointer
        // from reaching the call below.
        if (subRow->AttackKind() != subKind || !subEntry)
            return where + "sub_attack_ids entry " + std::to_string(sub.index) + " names row " +
                   std::to_string(subRow->id) + " of " + NameOf(subRow->AttackKind()) + ", not " +
                   NameOf(subKind);
        // The sub row must meet its own kind's line in full, for the same boss. The depth is set
        // by the table and not by the data: the special attack leads to three kinds and
        // WarpAndBeam to one, and none of those demands a further kind. A line that asked for its
        // own kind would break this, since a row listing itself would then never finish.
        if (auto unmet = Check(*subEntry, *subRow, bossClass)) return unmet;
    }
    return std::nullopt;
}

// Lists object kinds with the number wanted of each, in the order fixed kinds, own object, sub
// rows, sub-row objects, then kinds named in the text. Nothing is merged, so one kind can turn up
// several times and the caller has to allow for that. Missing sub rows and unknown names are left
// out without a message; finding them is the job of Check.
std::vector<EnemyZakoLentKind> EnemyAttack::LentKinds(const Attack& row) {
    const EnemyAttackEntry* entry = FindEntry(row.AttackKind());
    if (!entry) return {};
    const EnemyAttackRequirements& needs = entry->requirements;
    // A copy, since the list grows below and the table's own must stay as it is.
    std::vector<EnemyZakoLentKind> kinds = needs.fixedLentKinds;
    // A count above 0 is what makes an object lent, not the mention of a class. The city bosses'
    // target bullets demand a class but give no count here, as their line uses the bullet pool.
    if (needs.attackAssetLentCount > 0) {
        // The row's own choice comes before the default. A MowingDownBeam row without an id is
        // lent two of EnemyAttackBeamSoldierBeam.
        const IngameManagerDefs::LoadedObjects asset =
            row.AttackAssetId() == IngameManagerDefs::LoadedObjects::None ? needs.defaultAssetKind
                                                                          : row.AttackAssetId();
        // Still None when the row names no object and the line has no default, as can happen with
        // StraightBeam. Nothing is added then.
        if (asset != IngameManagerDefs::LoadedObjects::None)
            kinds.push_back({asset, needs.attackAssetLentCount});
    }
    // Follows the sub rows named in the demands, not every id the row lists, and uses each one's
    // actual kind. A WarpAndBeam row thus gives two swirls and then the two beams of its
    // MowingDownBeam row. A sub row whose kind has no line adds nothing. The pointer comparison
    // keeps a row that lists itself as a sub attack from calling this without end.
    for (const EnemyZakoSubAttack& sub : needs.subAttacks)
        if (const Attack* subRow = row.GetSubAttackMaster(sub.index); subRow && subRow != &row)
            for (const EnemyZakoLentKind& lent : LentKinds(*subRow))
                kinds.push_back(lent);
    // Adds the object a sub row stands for within the parent attack. A bomb row with both ids
    // empty comes to two default bombs and two default explosions.
    for (const EnemyAttackSubAsset& asset : needs.subAttackAssets)
        if (const Attack* subRow = row.GetSubAttackMaster(asset.index))
            kinds.push_back({SubAssetKind(*subRow, asset), asset.lentCount});
    // The last step reads the row's text, so without a parser the kinds found so far are the full
    // answer.
    if (!row.VersatileParser()) return kinds;
    for (const EnemyAttackColonEntry& colon : needs.colonEntries) {
        // Three reasons to pass over an entry: it names no object, it asks for none to be lent, or
        // the row's text is too short to hold it. The last matters because this function may be
        // given a row that was never checked.
        if (colon.read != Read::CatalogueKind || colon.lentCount <= 0 ||
            colon.index >= row.VersatileParser()->Count)
            continue;
        // The object's class is not compared here; only Check does that. For StraightBullet this
        // is entry 0, so the bullet it names is added with the count from the line above.
        if (const auto kind = CatalogueKindOf(row.VersatileParser()->GetString(colon.index)))
            kinds.push_back({*kind, colon.lentCount});
    }
    return kinds;
}
