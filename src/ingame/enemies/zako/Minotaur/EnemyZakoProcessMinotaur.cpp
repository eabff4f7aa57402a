/*
 * Feeds the minotaur's own values into the throw loop it inherits from EnemyZakoBoomerangThrower.
 * The attack row is read at the first entry only, and its three string rates are kept in
 * extraParam. ThrowOf and FlightOf are the overrides that supply the wind-up, sound, axe and
 * flight speeds to the base.
 */
#include "ingame/enemies/zako/Minotaur/EnemyZakoProcessMinotaur.h"

#include <limits>

#include "masterdata/tables/EnemyAttackTables.h"

namespace {
using Loaded = IngameManagerDefs::LoadedObjects;
}

EnemyZakoProcessRequirements EnemyZakoProcessMinotaur::Requirements() {
    using Attack = KorvoMasterData::MasterEnemyAttack;
    using Colon = EnemyZakoColonEntry;
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    EnemyZakoProcessRequirements needs;
    needs.needsAttackRow = true;
    needs.attackAssetLent = true;
    needs.attackAsset = Loaded::EnemyAttackMinotaurAxe;
    // versatile_value3 is the hold at the far point, a duration like the two cool times, so none
    // of them may be negative.
    needs.attackFields = {{"versatile_value1", &Attack::versatile_value1, 0, kMax},
                          {"versatile_value3", &Attack::versatile_value3, 0, kMax},
                          {"min_cool_time", &Attack::min_cool_time, 0, kMax},
                          {"max_cool_time", &Attack::max_cool_time, 0, kMax}};
    // A string, when given, holds all three speeds.
    needs.colonEntries = {{Colon::Row::Attack, 0, kMin, kMax, true},
                          {Colon::Row::Attack, 1, kMin, kMax, true},
                          {Colon::Row::Attack, 2, 0, kMax, true}};
    needs.lentKinds = {{Loaded::EnemyAttackMinotaurAxe, 8}};
    return needs;
}

EnemyZakoProcessMinotaur::ExtraParam EnemyZakoProcessMinotaur::CreateExtraParam(
    const KorvoMasterData::MasterEnemyAttack& row) {
    // A row without a string leaves all three rates at 0. Otherwise the enum values are the
    // positions in the string, so renumbering them changes which entry is read:
    // "7200000:-50000:80000" gives 720, -5 and 8.
    const auto& parser = row.VersatileParser();
    if (!parser) return {};
    return {parser->RateOrZero(static_cast<int>(VersatileIndex::AxeRotationSpeed)),
            parser->RateOrZero(static_cast<int>(VersatileIndex::BrekingAccellSpeed)),
            parser->RateOrZero(static_cast<int>(VersatileIndex::ReturnSpeed))};
}

void EnemyZakoProcessMinotaur::Enter() {
    if (IsFirstEntry())
        if (const KorvoMasterData::MasterEnemyAttack* row = GetEnemyAttackMaster()) {
            ReadThrowRow(*row);
            extraParam = CreateExtraParam(*row);
        }
    // Started after the row has been read, so the loop finds its values in place; later entries
    // reuse them.
    EnterThrowLoop();
}

EnemyZakoBoomerangThrower::Throw EnemyZakoProcessMinotaur::ThrowOf() const {
    return {ThrowSecond, KorvoAudioDefinition::InGameEnemySoundDefs::Kind::MinotaurThrowAxe,
            Loaded::EnemyAttackMinotaurAxe};
}

EnemyZakoBoomerangThrower::Flight EnemyZakoProcessMinotaur::FlightOf() const {
    // Filled by position, so the order here has to match that of Flight.
    return {extraParam.AxeRotationSpeed, extraParam.BrekingAccellSpeed, extraParam.ReturnSpeed};
}
