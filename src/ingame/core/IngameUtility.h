#pragma once
// The battle's shared numeric rules: weighted lotteries, speeds per second as distances per frame,
// and the pre-compensation of the physics engine's linear drag (which scales a velocity by
// 1 / (1 + drag * step) each step).
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <optional>
#include <span>

class MyRandom;

class IngameUtility {
  public:
    // Nested families, each in a header of its own.
    class AcceleratorLight;  // AcceleratorLight.h
    class Accelerator;       // Accelerator.h
    class Coordinate;        // Coordinate.h

    static const engine::Vector3 Vector3One;
    static const engine::Vector3 Vector3Zero;
    static const engine::Vector2 Vector2One;
    static const engine::Vector2 Vector2Zero;

    // True when an engine draw in [0, 1] is at most probability.
    static bool Lottery(float probability);
    // An index drawn with the engine's random numbers; none for an empty array.
    static std::optional<int> LotteryByWeights(std::span<const float> weights);
    // An index drawn with a shared generator (one step when the sum is at least 2); none for an
    // empty array.
    static std::optional<int> LotteryByWeightsForMultiplay(MyRandom& myRandom, std::span<const int> weights);
    // The index whose cumulative interval [c(i-1), c(i)) holds drawn; the last one when drawn is
    // past every interval. weights must not be empty.
    template <typename T>
    static int PickByWeight(std::span<const T> weights, T drawn);

    // Distance per frame, at the engine's target frame rate, of a speed in units per second.
    static float GetFrameTimeSpeedByUnitPerSec(float speed);
    static float CalcVelocityInDrag(float drag, float processIntervalSec, float estimateUnitParSec);
    static float CalcAntiDragRateForVelocity(float drag, float processIntervalSec);
    static float CalcImpulsForceInDrag(float drag, float mass, float processIntervalSec,
                                       float estimateUnitParSec, float currentUnitParSec);
    static float CalcAntiDragRateForImpulsForce(float drag, float mass, float processIntervalSec);
    // The impulse that cancels one step of drag on targetVelocity and supplies the speed still
    // missing along it (at most its length, never braking).
    static engine::Vector2 CalcImpulsForceInDrag(float antiDragForce, float mass,
                                                 engine::Vector2 targetVelocity,
                                                 engine::Vector2 currentVelocity);
};

template <typename T>
int IngameUtility::PickByWeight(std::span<const T> weights, T drawn) {
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (drawn < weights[i]) {
            return static_cast<int>(i);
        }
        drawn -= weights[i];
    }
    return static_cast<int>(weights.size()) - 1;
}
