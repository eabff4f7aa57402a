/*
 * Supplies the hammer's part of a shared boomerang throw: the loop started by EnterThrowLoop does
 * the work, and the overrides here give it the wind-up, sound and asset of the throw, the flight
 * values, the launch point and the animations for stopping and catching. The first entry reads
 * these values from the attack row and the enemy row before the loop starts, because the overrides
 * only return what was stored.
 */
#include "ingame/enemies/zako/EliteHammer/EnemyZakoProcessEliteHammer.h"

#include <limits>

#include "ingame/enemies/core/EnemySpriteSmallObject.h"
#include "ingame/enemies/zako/framework/EnemyZakoEliteAttacker.h"
#include "ingame/enemies/zako/framework/SpriteAnimation.h"
#include "masterdata/tables/EnemyAttackTables.h"

namespace {
using Loaded = IngameManagerDefs::LoadedObjects;
}

EnemyZakoProcessRequirements EnemyZakoProcessEliteHammer::Requirements() {
    using Attack = KorvoMasterData::MasterEnemyAttack;
    using Colon = EnemyZakoColonEntry;
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    EnemyZakoProcessRequirements needs;
    needs.needsAttackRow = true;
    needs.attackAssetLent = true;
    needs.attackAsset = Loaded::EnemyAttackEliteHammerBullet;
    // The second value may be negative, while the first and third and both cool times may not.
    needs.attackFields = {{"versatile_value1", &Attack::versatile_value1, 0, kMax},
                          {"versatile_value2", &Attack::versatile_value2, kMin, kMax},
                          {"versatile_value3", &Attack::versatile_value3, 0, kMax},
                          {"min_cool_time", &Attack::min_cool_time, 0, kMax},
                          {"max_cool_time", &Attack::max_cool_time, 0, kMax}};
    // A string, when given, holds all three values.
    needs.colonEntries = {{Colon::Row::Attack, 0, kMin, kMax, true},
                          {Colon::Row::Attack, 1, kMin, kMax, true},
                          {Colon::Row::Attack, 2, 0, kMax, true}};
    needs.lentKinds = {{Loaded::EnemyAttackEliteHammerBullet, 8}};
    return needs;
}

// Without a parsed string all three values are 0. They are filled in by position, so their order
// has to match the fields of ExtraParam.
EnemyZakoProcessEliteHammer::ExtraParam EnemyZakoProcessEliteHammer::CreateExtraParam(
    const KorvoMasterData::MasterEnemyAttack& master) {
    const auto& parser = master.VersatileParser();
    if (!parser) return {};
    return {parser->RateOrZero(static_cast<int>(VersatileIndex::HammerRotationSpeed)),
            parser->RateOrZero(static_cast<int>(VersatileIndex::BrekingAccellSpeed)),
            parser->RateOrZero(static_cast<int>(VersatileIndex::ReturnSpeed))};
}

void EnemyZakoProcessEliteHammer::Enter() {
    // Only the reading is limited to the first entry; the throw loop is started at each one, with
    // the values kept from before.
    if (IsFirstEntry())
        if (const KorvoMasterData::MasterEnemyAttack* row = GetEnemyAttackMaster()) {
            ReadThrowRow(*row);
            extraParam = CreateExtraParam(*row);
            emitterOffset = EnemyZakoElite::EmitterOffsetOf(GetEnemyMaster());
        }
    EnterThrowLoop();
}

void EnemyZakoProcessEliteHammer::OnStopWalking() {
    Context->SetSpriteAnimTrigger(SpriteAnimation::hashToIdle, 1.0f, true);
}

// The wind-up is given in seconds, as the constant's name and place in the throw show.
EnemyZakoBoomerangThrower::Throw EnemyZakoProcessEliteHammer::ThrowOf() const {
    return {AttackStartDelaySec, KorvoAudioDefinition::InGameEnemySoundDefs::Kind::EliteHammer_ThrowHammer,
            Loaded::EnemyAttackEliteHammerBullet};
}

// Also filled by position: rotation, braking, then return speed. Swapping two of them would still
// compile, as all are plain numbers.
EnemyZakoBoomerangThrower::Flight EnemyZakoProcessEliteHammer::FlightOf() const {
    return {extraParam.HammerRotationSpeed, extraParam.BrekingAccellSpeed, extraParam.ReturnSpeed};
}

// The emitter offset is mirrored with the monster's facing, but the part along the aim is not: aim
// (0, 1) with a shot offset of 2 adds (0, 2) whichever way it faces. A longer aim vector would
// stretch that part.
engine::Vector3 EnemyZakoProcessEliteHammer::LaunchOffset(engine::Vector3 aim) const {
    return EnemyZakoElite::Mirrored(*Context, emitterOffset) + aim * shotOffset;
}

// Plays the stop animation once the hammer is back, where a stop after walking plays the idle one.
void EnemyZakoProcessEliteHammer::OnCaught() {
    Context->SetSpriteAnimTrigger(SpriteAnimation::hashToStop, 1.0f, true);
}
