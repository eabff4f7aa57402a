/*
 * Gives a tap item's attack object its cast data, finds it a free spot near the player and puts it
 * on the field. Setup stores position, angle and server time and passes the attack values to the
 * base class; Play then copies the stored placement to the transform. PlaceAhead changes only the
 * stored values, so it belongs between the two. The placement search swings outwards from the cast
 * angle and tests each spot against walls and the map's walkable ground.
 */
#include "ingame/tap/framework/TapItemObject.h"

#include <cmath>
#include <tuple>

#include "audio/AudioManager.h"
#include "core/errors/StandardErrors.h"
#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "ingame/core/Coordinate.h"
#include "ingame/core/MathMisc.h"
#include "ingame/field/MapManager.h"
#include "ingame/field/MapObject.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/player/skills/SkillManager.h"
#include "ingame/tap/framework/TapItemManager.h"
#include "masterdata/tables/DropTables.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"

TapItemObject::TapItemObject() = default;
TapItemObject::~TapItemObject() = default;

void TapItemObject::Setup(Skill::Kind tapItemKind, int playerId, OwnerType owner, engine::Vector3 position,
                          float angle, int timeStamp) {
    const PlayerManager* players = PlayerManager::Instance();
    // The leading :: is needed because the member function Player() hides the class name inside
    // this class.
    const ::Player* player = players ? players->GetPlayerById(playerId) : nullptr;
    if (!player) {
        // Nothing to set up for: back to the pool rather than lent for good.
        Disappear();
        return;
    }
    // The attack values come from the player as they are at this moment. This form is neither
    // destroyed by walls nor given a callback, and it has stayingHit set.
    Setup(tapItemKind, playerId, owner, player->CalculatedAttackPower,
          player->CalculatedShieldDamageRateForTapItem, position, angle, false, true, timeStamp, nullptr);
}

void TapItemObject::Setup(Skill::Kind tapItemKind, int playerId, OwnerType owner, float attackPower,
                          float shieldDamageRate, engine::Vector3 position, float angle, bool destroyByWall,
                          bool stayingHit, int timeStamp, OnDisappeared disappeared) {
    ownerType = owner;
    initialPosition = position;
    initialAngle = angle;
    startTimeStamp = timeStamp;
    baseAlpha = CalcAlphaTapSkillFromPlayer(playerId);
    const TapItemManager* items = TapItemManager::Instance();
    // GetTapItemData throws KeyNotFoundException for a kind without a master row. Only a missing
    // manager leaves the pointer null, and then no fixed damage is set below.
    masterTapItem = items ? &items->GetTapItemData(static_cast<int>(tapItemKind)) : nullptr;
    SkillManager* skills = SkillManager::Instance();
    ownRow_ = skills ? skills->KeptSkillLevelParams(PlayerOf(playerId), tapItemKind, Skill::FixedTapItemLevel)
                     : nullptr;
    // The row is looked up before this call because it is one of its arguments; it is null when
    // there is no skill manager.
    SetupSkill(playerId, attackPower, shieldDamageRate, ownRow_, false);
    SetOnTriggerSetting(destroyByWall, stayingHit);
    if (masterTapItem) SetFixedDamageValue(masterTapItem->InitalFixedDamageValue());
    onDisappeared = std::move(disappeared);
}

// Clears the cast's values so that an object taken from the pool again does not start with the
// previous cast's place, time or owner type.
void TapItemObject::Reset() {
    AttackSkillObject::Reset();
    masterTapItem = nullptr;
    startTimeStamp = 0;
    initialPosition = engine::Vector3();
    initialAngle = 0.0f;
    ownerType = OwnerType::None;
}

void TapItemObject::Play() {
    AttackSkillObject::Play();
    // The base Play can end with the object released, and its transform must then be left alone.
    if (IsReleased()) return;
    transform()->SetPosition(initialPosition);
    transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, initialAngle));
    // Multiplies the scale the transform has now rather than setting it, so running this line
    // twice would apply the factor twice.
    transform()->SetLocalScale(transform()->localScale() * scale);
}

void TapItemObject::FixedUpdate() {
    if (IsReleased() || IsPause()) return;
    MoveProgress(GetActionDT());
}

// Empty here, so an item without movement of its own stays where Play put it.
void TapItemObject::MoveProgress(float) {}

void TapItemObject::OnTriggerCommon2D(engine::Collider2D& other) {
    OnTriggerCommon(other, *this);
}

// Gives the cast's age in frames from the server clock, or 0 without a gateway, as if it had just
// been cast.
float TapItemObject::FramesSinceCast() const {
    const KorvoPhotonManager* photon = KorvoPhotonManager::Instance();
    return photon ? MathMisc::CalcLateFrames(photon->GetPhotonServerTimeStamp(), startTimeStamp) : 0.0f;
}

void TapItemObject::PlaySound(KorvoAudioDefinition::InGamePlayerSound::Kind kind) {
    if (auto* audio = KorvoAudioDefinition::AudioManager::Instance())
        audio->PlayInGamePlayerSound(kind, 0.0f, nullptr, nullptr);
}

// --- Placement.

void TapItemObject::PlaceAhead(float spawnOffset) {
    const ::Player* player = Player();
    if (IsReleased() || !player) return;
    // Both results replace the stored values, so a second call would step ahead again from the new
    // spot. Half the scale serves as the radius to keep clear of walls.
    std::tie(initialPosition, initialAngle) = AdjustInitialPositionAndAngleByWallHit(
        *player, initialPosition, spawnOffset, initialAngle, scale * 0.5f);
}

MapObject* TapItemObject::GetPlayerMapObject(const ::Player& player) {
    const MapManager* maps = MapManager::Instance();
    if (!maps) return nullptr;
    // GetMapObject reports an unknown id by throwing; it is turned into null here so that
    // placement can fall back instead of failing.
    try {
        return maps->GetMapObject(player.CurrentMapId);
    } catch (const KeyNotFoundException&) {
        // A peer's player on a map this device has no object of.
        return nullptr;
    }
}

const MapAnalyzer* TapItemObject::GetMapAnalyzer(const ::Player& player) {
    const MapObject* map = GetPlayerMapObject(player);
    return map ? map->GetMapAnalyzer() : nullptr;
}

engine::Vector3 TapItemObject::CalculatePosition(engine::Vector3 position, float angle, float distance) {
    return position + MathMisc::AngleToDirection(angle) * distance;
}

bool TapItemObject::CheckWallHit(engine::Vector3 position, float angle, float radius) {
    const engine::Vector3 hit = IngameUtility::Coordinate::CalcWallHitPosition(position, angle);
    const float dx = hit.x - position.x;
    const float dy = hit.y - position.y;
    // Compares squares and so needs no root. A wall point 3 and 4 away with radius 5 gives 25 <
    // 25, which is false: a wall exactly at the radius does not count as hit. Only the wall along
    // the given angle is measured, not those to the sides.
    return dx * dx + dy * dy < radius * radius;
}

bool TapItemObject::IsValidPosition(const MapAnalyzer* mapAnalyzer, engine::Vector3 position, float angle,
                                    float radius) {
    // Without an analyzer no position is valid, so the search runs through all its angles and the
    // caller's fallback decides.
    return !CheckWallHit(position, angle, radius) && mapAnalyzer &&
           mapAnalyzer->IsWalkablePosition(position, MapAnalyzer::WallKind::ThickWallAndDitch);
}

std::optional<TapItemObject::Placement> TapItemObject::TryFindValidPosition(
    const MapAnalyzer* mapAnalyzer, engine::Vector3 position, float baseAngle, float startOffset,
    float maxOffset, float step, float distance, float radius) {
    const auto tryAngle = [&](float angle) -> std::optional<Placement> {
        const engine::Vector3 candidate = CalculatePosition(position, angle, distance);
        if (IsValidPosition(mapAnalyzer, candidate, angle, radius)) return Placement{candidate, angle};
        return std::nullopt;
    };
    // Tries the two sides in turn, so the smallest turn away from the base angle wins and the plus
    // side wins a tie. With base 30 and step 10 the order is 30, 40, 20, 50, 10 and so on. The
    // step must be above 0 or the loop would not end.
    for (float offset = startOffset; offset <= maxOffset; offset += step) {
        if (auto found = tryAngle(baseAngle + offset)) return found;
        // At offset 0 both sides are the same angle, so the second test is skipped.
        if (offset == 0.0f) continue;
        if (auto found = tryAngle(baseAngle - offset)) return found;
    }
    return std::nullopt;
}

TapItemObject::Placement TapItemObject::AdjustInitialPositionAndAngleByWallHit(const ::Player& player,
                                                                               engine::Vector3 position,
                                                                               float spawnOffset, float angle,
                                                                               float radius) {
    const MapAnalyzer* analyzer = GetMapAnalyzer(player);
    // Looks through the front half first, up to 90 degrees to either side, and only then behind
    // the player, from 100 to 180. Every candidate lies spawnOffset away from the given position;
    // only the direction changes.
    if (auto near = TryFindValidPosition(analyzer, position, angle, 0.0f, 90.0f, 10.0f, spawnOffset, radius))
        return *near;
    if (auto far =
            TryFindValidPosition(analyzer, position, angle, 100.0f, 180.0f, 10.0f, spawnOffset, radius))
        return *far;
    // When no angle fits, the item still appears straight ahead, unchecked, so the returned place
    // may lie in a wall.
    return {CalculatePosition(position, angle, spawnOffset), angle};
}
