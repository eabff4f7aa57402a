/*
 * Turns an aimed cast into one lent bomb, set up with its flight distance and counted for hits, or
 * gives null before anything is counted.
 */
#include "ingame/tap/framework/TapSkillLobbingProcess.h"

#include "engine/object/Transform.h"
#include "ingame/core/MathMisc.h"
#include "ingame/tap/framework/TapSkillLobbedBomb.h"

TapSkillLobbedBomb* TapSkillLobbingProcess::LobBomb(IngameManagerDefs::LoadedObjects kind,
                                                    float noSignDistance, float rotationDegreePerFrame) {
    if (!levelParams) return nullptr;
    const engine::Vector3 origin = transform()->position();
    const engine::Vector3 direction = MathMisc::AngleToDirection(angle);
    const engine::Vector3 centerPosition = AimedPosition(noSignDistance);
    const engine::Vector3 start = origin + direction * levelParams->ForwardPositionOffset();
    auto* bomb = LendAttackObject<TapSkillLobbedBomb>(kind, start);
    if (!bomb) return nullptr;
    // The distance runs from the offset start, not the cast position: a landing point 5 ahead with
    // an offset of 1 gives 4.
    bomb->Setup(playerId, levelParams, fixedDamageValue, angle, (centerPosition - start).magnitude(),
                rotationDegreePerFrame, startTimeStamp);
    CountHits(*bomb);
    return bomb;
}
