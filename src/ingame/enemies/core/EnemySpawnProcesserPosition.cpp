// Where the next enemy of a spawner appears: circle or ring, rectangle (both optionally limited to a
// sector), line, circumference, rectangular frame, around a crowd centre or around the parent
// spawner's first enemy of the play. Offsets are relative to the map object.
#include <cmath>
#include <string>

#include "engine/log/Debug.h"
#include "engine/object/Transform.h"
#include "ingame/core/Coordinate.h"
#include "ingame/enemies/core/EnemySpawnProcesser.h"
#include "ingame/enemies/core/IEnemyMapHost.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "masterdata/tables/SpawnerTables.h"

namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// The angle is in degrees, measured from the positive x axis towards positive y, so 90 with
// distance 2 lands at center plus (0, 2). The z of the center passes through unchanged.
engine::Vector3 CalcCircleAreaPosition(engine::Vector3 center, float angle, float distance) {
    const float radians = angle * kDegToRad;
    return center + engine::Vector3(std::cos(radians), std::sin(radians), 0.0f) * distance;
}

engine::Vector3 CalcRectAreaPosition(engine::Vector3 center, float x, float y) {
    return center + engine::Vector3(x, y, 0.0f);
}

engine::Vector2 Flat(engine::Vector3 v) {
    return {v.x, v.y};
}

}  // namespace

// The old offsets stay in the array. Resetting both counters is enough, because CheckOverlap reads
// only the first storeCount slots.
void EnemySpawnProcesser::AppearOffsetHistory::Initialize() {
    index = 0;
    storeCount = 0;
}

// Writes round the array, so once ten offsets are held the eleventh overwrites slot 0, the oldest.
void EnemySpawnProcesser::AppearOffsetHistory::Store(engine::Vector2 offset) {
    offsets[static_cast<std::size_t>(index)] = offset;
    index = (index + 1) % maxHistory;
    if (storeCount < maxHistory) ++storeCount;
}

// Slots fill from 0 upwards, so the first storeCount are the valid ones even after index has
// wrapped. Comparing squared lengths avoids a square root, and a radius of 0 never reports an
// overlap.
bool EnemySpawnProcesser::AppearOffsetHistory::CheckOverlap(engine::Vector2 offset, float radius) const {
    for (int i = 0; i < storeCount; ++i)
        if ((offsets[static_cast<std::size_t>(i)] - offset).sqrMagnitude() < radius * radius) return true;
    return false;
}

bool EnemySpawnProcesser::IsCrowdMode() const {
    return spawnerMaster->crowd_type == kCrowdTypeNormalCrowd &&
           spawnerMaster->AappearAreaType() != AppearAreaType::nLine;
}

// Picks the position source in order of precedence: the parent, then the crowd centre, then the
// row's area type. enemyCount serves as the index of the enemy about to appear, so it must still
// be the count before this spawn; 0 marks the first enemy of the play.
engine::Vector3 EnemySpawnProcesser::GetSpawnOffset() {
    const bool hasParent = spawnerMaster->parent_quest_area_uid != 0;
    engine::Vector3 offset;
    if (IsCrowdMode() && enemyCount == 0) {
        // The centre must be drawn before the first offset, and later enemies of the play reuse
        // it. With a parent it does not affect the position, but its draws still advance myRandom,
        // so skipping them would shift every later result for the same seed.
        crowdCenter = LotCrowdCenter();
        offset = hasParent ? LotAppearOffsetInCircle(ParentOffset(), ParentInnerRadius(), appearMaxR)
                           : LotAppearOffsetInCircle(crowdCenter, 0.0f, crowdRadius);
    } else if (hasParent) {
        offset = LotAppearOffsetInCircle(ParentOffset(), ParentInnerRadius(), appearMaxR);
    } else if (IsCrowdMode()) {
        offset = LotAppearOffsetInCircle(crowdCenter, 0.0f, crowdRadius);
    } else {
        engine::Vector3 base = appearPosition;
        // Candidates take turns by enemy index: with three players, enemies 0, 1, 2 and 3 use
        // players 0, 1, 2 and 0. appearPosition then acts as an offset from the chosen player.
        // Without candidates the base stays relative to the map object.
        if (spawnerMaster->appear_type == kAppearTypePlayer && !tempPlayerList.empty())
            base = GetPlayerOffsetOnMap(
                       tempPlayerList[static_cast<std::size_t>(enemyCount) % tempPlayerList.size()]) +
                   appearPosition;
        switch (spawnerMaster->AappearAreaType()) {
            case AppearAreaType::nCircle:
                offset = LotAppearOffsetInCircle(base, appearMinR, appearMaxR);
                break;
            case AppearAreaType::nLine:
                offset = CalcAppearOffsetOnLine();
                break;
            case AppearAreaType::nCircumference:
                offset = CalcAppearOffsetOnCircumference(base);
                break;
            case AppearAreaType::nRectFrameArea:
                offset = LotAppearOffsetInRectFrameArea();
                break;
            default:
                offset = LotAppearOffsetInRect(base);
                break;
        }
    }
    // Every accepted offset is remembered, including one that still overlapped after the retries,
    // so it counts against the next candidates.
    appearOffsetHistory.Store(Flat(offset));
    return offset;
}

// Without a parent info (no parent, or a direct call before the parent's first enemy) the ring
// stands around the map object's origin.
engine::Vector3 EnemySpawnProcesser::ParentOffset() const {
    if (!currentParentEnemyInfo) return {};
    return {currentParentEnemyInfo->Offset.x, currentParentEnemyInfo->Offset.y, 0.0f};
}

// Half the parent's scale plus half this enemy's collider size: a parent of scale 4 and a collider
// size of 2 give 3. Without a parent info only the collider half remains.
float EnemySpawnProcesser::ParentInnerRadius() const {
    const float parentScale = currentParentEnemyInfo ? currentParentEnemyInfo->Scale : 0.0f;
    return parentScale / 2.0f + enemyColliderSize / 2.0f;
}

// Unlike the per-enemy rotation in GetSpawnOffset, this uses the play's planned target, so a whole
// crowd gathers around one player. A null result makes GetPlayerOffsetOnMap return zero.
Player* EnemySpawnProcesser::PlanTargetPlayer() const {
    if (targetPlayerIdList.empty()) return nullptr;
    return PlayerManager::GetCurrentTargetPlayer(tempPlayerList,
                                                 targetPlayerIdList[static_cast<std::size_t>(PlanIndex())]);
}

engine::Vector3 EnemySpawnProcesser::GetPlayerOffsetOnMap(const Player* player) const {
    if (!player) return {};
    const engine::Vector3 difference = player->GetCenterPosition() - baseMapObject->GetPosition();
    return {difference.x, difference.y, 0.0f};
}

// The order of the draws matters for the seed: x before y, and here angle before distance, the
// reverse of LotAppearOffsetInCircle. The sector limit is not applied to the centre. Area types
// other than rectangle and circle use the map object's origin and draw nothing.
engine::Vector3 EnemySpawnProcesser::LotCrowdCenter() {
    const bool aroundPlayer = spawnerMaster->appear_type == kAppearTypePlayer;
    switch (spawnerMaster->AappearAreaType()) {
        case AppearAreaType::nRect: {
            const float x = myRandom.Rangef1000(-appearRect.x / 2.0f, appearRect.x / 2.0f);
            const float y = myRandom.Rangef1000(-appearRect.y / 2.0f, appearRect.y / 2.0f);
            const engine::Vector3 base =
                aroundPlayer ? GetPlayerOffsetOnMap(PlanTargetPlayer()) + appearPosition : appearPosition;
            return CalcRectAreaPosition(base, x, y);
        }
        case AppearAreaType::nCircle: {
            const float angle = myRandom.Rangef1000(0.0f, 360.0f);
            const float distance = myRandom.Rangef1000(appearMinR, appearMaxR);
            const engine::Vector3 base =
                aroundPlayer ? GetPlayerOffsetOnMap(PlanTargetPlayer()) + appearPosition : appearPosition;
            return CalcCircleAreaPosition(base, angle, distance);
        }
        default:
            return {};
    }
}

// Draws at most four candidates: the first three are checked against the history, and the fourth
// is taken unchecked so that a crowded area cannot block a spawn. The number of random draws
// therefore depends on the history, which must match wherever the same seed is to give the same
// positions.
template <class Draw>
engine::Vector3 EnemySpawnProcesser::LotWithOverlapRetries(Draw draw) {
    engine::Vector3 candidate;
    for (int attempt = 0; attempt <= overlapCheckCount; ++attempt) {
        candidate = draw();
        if (attempt == overlapCheckCount ||
            !appearOffsetHistory.CheckOverlap(Flat(candidate), enemyColliderSize))
            break;
    }
    return candidate;
}

float EnemySpawnProcesser::LotLimitedAngle() {
    const float range = spawnerMaster->ApeparAreaLimitRange;
    const float value = spawnerMaster->ApeparAreaLimitAngle - range / 2.0f + myRandom.Rangef1000(0.0f, range);
    // Brings the angle into one turn, also from below zero: a limit angle of 10, a range of 60 and
    // a draw of 15 give -5, which becomes 355.
    const float wrapped = value - std::floor(value / 360.0f) * 360.0f;
    return std::fmin(std::fmax(wrapped, 0.0f), 360.0f);
}

engine::Vector3 EnemySpawnProcesser::LotAppearOffsetInCircle(engine::Vector3 base, float minR, float maxR) {
    return LotWithOverlapRetries([&] {
        // The distance is drawn before the angle. It is used as drawn, without weighting by area,
        // so an even draw packs enemies more densely near the inner radius.
        const float distance = myRandom.Rangef1000(minR, maxR);
        const float angle =
            spawnerMaster->IsLimitAppearArea() ? LotLimitedAngle() : myRandom.Rangef1000(0.0f, 360.0f);
        return CalcCircleAreaPosition(base, angle, distance);
    });
}

engine::Vector3 EnemySpawnProcesser::LotAppearOffsetInRect(engine::Vector3 base) {
    return LotWithOverlapRetries([&] {
        if (spawnerMaster->IsLimitAppearArea()) {
            const float angle = LotLimitedAngle();
            // The reach of the rectangle depends on the direction, so the angle has to be drawn
            // before the distance.
            const float edge = IngameUtility::Coordinate::GetLengthFromCenterToRectangleEdge(
                appearRect.x, appearRect.y, angle);
            const float distance = myRandom.Rangef1000(0.0f, edge);
            return CalcCircleAreaPosition(base, angle, distance);
        }
        const float x = myRandom.Rangef1000(-appearRect.x / 2.0f, appearRect.x / 2.0f);
        const float y = myRandom.Rangef1000(-appearRect.y / 2.0f, appearRect.y / 2.0f);
        return CalcRectAreaPosition(base, x, y);
    });
}

// Unrolls the four sides into one length t along the frame, with u as the shift across its
// thickness r. A 10 by 6 rectangle with r = 2 gives dx = 8 and dy = 4: t below 8 is the positive y
// side, below 16 the negative y side, below 20 the negative x side, and up to 24 the positive x
// side. For t = 18 the result is x = -4 + u, y = 0.
engine::Vector3 EnemySpawnProcesser::LotAppearOffsetInRectFrameArea() {
    const float r = appearRectRange;
    const float dx = appearRect.x - r;
    const float dy = appearRect.y - r;
    float lo = 0.0f;
    float hi = 2.0f * dx + 2.0f * dy;
    // A mode only narrows the range of t, since the two horizontal sides come first, up to 2 * dx,
    // and the vertical ones follow.
    switch (static_cast<RectFrameAreaMode>(spawnerMaster->appear_rect_frame_area_mode)) {
        case RectFrameAreaMode::UpAndDownSide:
            hi = 2.0f * dx;
            break;
        case RectFrameAreaMode::LeftAndRightSide:
            lo = 2.0f * dx;
            break;
        default:
            break;
    }
    return LotWithOverlapRetries([&] {
        const float t = myRandom.Rangef1000(lo, hi);
        const float u = myRandom.Rangef1000(-r / 2.0f, r / 2.0f);
        engine::Vector2 relative;
        if (t < dx)
            relative = {t - dx / 2.0f, dy / 2.0f + u};
        else if (t < 2.0f * dx)
            relative = {t - dx - dx / 2.0f, -dy / 2.0f + u};
        else if (t < 2.0f * dx + dy)
            relative = {-dx / 2.0f + u, t - 2.0f * dx - dy / 2.0f};
        else
            relative = {dx / 2.0f + u, t - 2.0f * dx - dy - dy / 2.0f};
        // Centred on appearPosition even when the row's appear type is around a player.
        return CalcRectAreaPosition(appearPosition, relative.x, relative.y);
    });
}

// Spreads the planned enemies evenly without random draws: with four planned they stand at 0, 90,
// 180 and 270 degrees. An enemy beyond the plan starts a second lap over the same points.
engine::Vector3 EnemySpawnProcesser::CalcAppearOffsetOnCircumference(engine::Vector3 base) {
    const int planned = PlannedCount();
    float angle = 0.0f;
    if (planned > 0) {
        angle = 360.0f / static_cast<float>(planned) * static_cast<float>(enemyCount);
    } else if (!warnedEmptyCircumference) {
        // The flag limits the warning to one per spawner, as this branch can be reached for each
        // enemy.
        warnedEmptyCircumference = true;
        engine::Debug::LogWarning("[EnemySpawner] Spawner " + std::to_string(SpawnerId) +
                                  " has no planned enemies for its circumference; angle 0");
    }
    return CalcCircleAreaPosition(base, angle, appearMaxR);
}

// The first enemy stands at appearPosition and each later one a step further; with a step of (2,
// 0) the third is 4 units along x. No overlap check applies.
engine::Vector3 EnemySpawnProcesser::CalcAppearOffsetOnLine() const {
    return appearPosition + lineAppearEachOffset * static_cast<float>(enemyCount);
}
