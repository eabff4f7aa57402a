#pragma once
// The base of the processes that lob a bomb (the petrify bone, the healing bomb): the landing point
// is the sign's, or without a sign NoSignDistance along the aim from the cast position; the bomb
// starts ForwardPositionOffset ahead of the cast position and flies along the aim for its distance
// to the landing point (it does not steer toward it).
#include "ingame/tap/framework/TapSkillProcessBase.h"
#include "masterdata/definitions/IngameManagerDefs.h"

class TapSkillLobbedBomb;

class TapSkillLobbingProcess : public TapSkillProcessBase {
  protected:
    // The bomb of the kind thrown toward the landing point; null without a row or a lent bomb.
    TapSkillLobbedBomb* LobBomb(IngameManagerDefs::LoadedObjects kind, float noSignDistance,
                                float rotationDegreePerFrame);
};
