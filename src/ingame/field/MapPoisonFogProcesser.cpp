/*
 * Moves one area's fog line up in steps and answers position queries against it. Setup loads the
 * timings and heights from the quest area row, and Progress then advances them by dt and pushes
 * the alpha and line height to the owner. The damage and in-fog queries compare with the height
 * left by the last Progress or Setup. The owner is kept as a raw pointer, so it must outlive the
 * calls to Progress.
 */
#include "ingame/field/MapPoisonFogProcesser.h"

#include <algorithm>

#include "masterdata/tables/QuestAreaTables.h"

void MapPoisonFogProcesser::Setup(IPoisonFogOwner* mapObj,
                                  const KorvoMasterData::MasterQuestAreaResource& row, int additionalSecond,
                                  float startupAdjustTimer) {
    myMapObject = mapObj;
    fogAlpha = 0.0f;
    remainTimer = static_cast<float>(additionalSecond + row.poison_fog_total_time) * 60.0f;
    poisonDamage = row.poison_fog_damage;
    timer = static_cast<float>(additionalSecond + row.poison_fog_start_time) * 60.0f;
    // The row stores distance in ten-thousandths of a unit: 15000 becomes a climb of 1.5.
    progressDistance = static_cast<float>(row.poison_fog_progress_distance) / 10000.0f;
    progressTime = static_cast<float>(row.poison_fog_progress_time) * 60.0f;
    waitTime = static_cast<float>(row.poison_fog_wait_time) * 60.0f;
    currentPositionY = basePositionY = mapObj->MapWorldY() - 8.0f;
    remainTimer -= startupAdjustTimer;
    poisonFogEnebled = row.poison_fog_damage > 0;
    mapObj->SetPoisonFogEnabled(poisonFogEnebled);
    phase = Phase::Wait;
}

void MapPoisonFogProcesser::Progress(float dt) {
    if (!poisonFogEnebled || !myMapObject || !myMapObject->HasCurrentPlayer()) return;
    // The remaining time obeys the spawner gate, but the step timer below does not, so the line
    // keeps climbing while the gate is closed.
    if (myMapObject->EnableSpawnerProgress()) remainTimer = std::max(remainTimer - dt, 0.0f);
    timer -= dt;
    if (phase == Phase::Wait && timer <= 0.0f) {
        // Adding keeps the overshoot of the wait, so the climb starts that much further along.
        timer += progressTime;
        phase = Phase::Progress;
    }
    if (phase == Phase::Progress) {
        // A climb of no time is complete at once.
        const float climbed = progressTime > 0.0f ? std::min(1.0f - timer / progressTime, 1.0f) : 1.0f;
        // With progressTime 120 and timer 30, climbed is 0.75 of the distance above the base.
        currentPositionY = basePositionY + progressDistance * climbed;
        if (timer <= 0.0f) {
            basePositionY += progressDistance;
            timer = waitTime;
            phase = Phase::Wait;
        }
    }
    fogAlpha =
        fogAlpha < 0.5f ? std::min(fogAlpha + 0.01f * dt, 0.5f) : std::max(fogAlpha - 0.01f * dt, 0.5f);
    myMapObject->SetPoisonFogAlpha(fogAlpha);
    myMapObject->SetPoisonYOffset(currentPositionY);
}

bool MapPoisonFogProcesser::IsInPoision(engine::Vector3 position) const {
    return poisonFogEnebled && position.y < currentPositionY;
}

int MapPoisonFogProcesser::PoisonFogDamage(engine::Vector3 position) const {
    return IsInPoision(position) ? poisonDamage : 0;
}

int MapPoisonFogProcesser::GetPoisonFogRemainSecond() const {
    if (remainTimer <= 0.0f) return 0;
    // A started second counts whole: 59 units left give 1, and 60 give 2.
    return static_cast<int>(remainTimer / 60.0f) + 1;
}
