/*
 * Draws weighted indices and converts speeds for the frame and the physics step. Both lotteries
 * sum their weights, draw against that sum and leave the choice to PickByWeight; they differ in
 * random source and number type. The scalar drag methods build on two rates, one for velocities
 * and one for impulses.
 */
#include "ingame/core/IngameUtility.h"

#include "engine/loop/Time.h"
#include "engine/math/Random.h"
#include "ingame/core/MyRandom.h"

#include <algorithm>

const engine::Vector3 IngameUtility::Vector3One{1.0f, 1.0f, 1.0f};
const engine::Vector3 IngameUtility::Vector3Zero{0.0f, 0.0f, 0.0f};
const engine::Vector2 IngameUtility::Vector2One{1.0f, 1.0f};
const engine::Vector2 IngameUtility::Vector2Zero{0.0f, 0.0f};

bool IngameUtility::Lottery(float probability) {
    return engine::Random::value() <= probability;
}

std::optional<int> IngameUtility::LotteryByWeights(std::span<const float> weights) {
    if (weights.empty()) {
        return std::nullopt;
    }
    float sum = 0.0f;
    for (const float weight : weights) {
        sum += weight;
    }
    // With weights 1 and 3 and a draw of 2.5, the draw is not below 1, the remaining 1.5 is below
    // 3, and index 1 wins. If all weights are zero, no interval holds the draw and the last index
    // is returned.
    return PickByWeight(weights, engine::Random::Range(0.0f, sum));
}

std::optional<int> IngameUtility::LotteryByWeightsForMultiplay(MyRandom& myRandom,
                                                               std::span<const int> weights) {
    if (weights.empty()) {
        return std::nullopt;
    }
    int sum = 0;
    for (const int weight : weights) {
        // Added as unsigned, so an overflowing sum wraps instead of being undefined behaviour.
        sum = static_cast<int>(static_cast<unsigned>(sum) + static_cast<unsigned>(weight));
    }
    return PickByWeight(weights, myRandom.Range(0, sum));
}

float IngameUtility::GetFrameTimeSpeedByUnitPerSec(float speed) {
    return 1.0f / static_cast<float>(engine::Time::targetFrameRate()) * speed;
}

float IngameUtility::CalcVelocityInDrag(float drag, float processIntervalSec, float estimateUnitParSec) {
    return CalcAntiDragRateForVelocity(drag, processIntervalSec) * estimateUnitParSec;
}

float IngameUtility::CalcAntiDragRateForVelocity(float drag, float processIntervalSec) {
    // The inverse of the drag factor: drag 2 and a step of 0.02 give 1.04, so a wanted speed of 10
    // is set as 10.4 and drag brings it back to 10.
    return drag * processIntervalSec + 1.0f;
}

float IngameUtility::CalcImpulsForceInDrag(float drag, float mass, float processIntervalSec,
                                           float estimateUnitParSec, float currentUnitParSec) {
    return CalcAntiDragRateForImpulsForce(drag, mass, processIntervalSec) * estimateUnitParSec +
           mass * currentUnitParSec;
}

float IngameUtility::CalcAntiDragRateForImpulsForce(float drag, float mass, float processIntervalSec) {
    return drag * mass * processIntervalSec;
}

engine::Vector2 IngameUtility::CalcImpulsForceInDrag(float antiDragForce, float mass,
                                                     engine::Vector2 targetVelocity,
                                                     engine::Vector2 currentVelocity) {
    const float a = targetVelocity.magnitude();
    const float along = a > 0.0f ? engine::Vector2::Dot(targetVelocity, currentVelocity) / a : 0.0f;
    const float deficit = a - along;
    const engine::Vector2 dir = a > 0.00001f ? targetVelocity / a : engine::Vector2(0.0f, 0.0f);
    // With target speed 10 and mass 2, moving along the target at 4 gives 6 * 2 = 12, and at 12
    // gives 0. At -5 the deficit of 15 is cut to 10, giving 20.
    const float boost = std::clamp(deficit, 0.0f, a) * mass;
    return targetVelocity * antiDragForce + dir * boost;
}
