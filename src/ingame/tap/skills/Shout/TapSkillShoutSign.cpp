/*
 * Draws the fan where a shockwave would appear. StartSign reads the offset before placing the
 * circle, and UpdatePosture moves the sign itself first, because PlaceCircle measures from the
 * sign's position.
 */
#include "ingame/tap/skills/Shout/TapSkillShoutSign.h"

#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "ingame/catalogue/signs/AttackSignMarkers.h"
#include "ingame/core/MathMisc.h"
#include "ingame/player/Player.h"
#include "ingame/tap/skills/Shout/TapSkillShoutProcess.h"
#include "ingame/tap/skills/Shout/TapSkillShoutShockwave.h"

void TapSkillShoutSign::StartSign() {
    shockwaveOffset =
        levelParams ? TapSkillShoutProcess::CreateExtraParam(*levelParams).ShockwaveOffset : 0.0f;
    signCircle = TakeSignCircle();
    if (!signCircle) return;
    PlaceCircle();
    const GuideColors colors = AttackGuideColors();
    signCircle->Setup(levelParams ? levelParams->ScaleRate() : 0.0f, 0.0f, false,
                      TapSkillShoutShockwave::FanAngle, 0.0f, colors.base, colors.timeLimit, colors.line);
}

void TapSkillShoutSign::UpdatePosture() {
    if (const Player* caster = GetPlayer()) {
        transform()->SetPosition(caster->GetCenterPosition());
        transform()->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, CurrentAim()));
    }
    PlaceCircle();
}

void TapSkillShoutSign::PlaceCircle() {
    // TakeSignCircle may give none, and UpdatePosture still calls in here.
    if (!signCircle) return;
    const float aim = CurrentAim();
    signCircle->transform()->SetPosition(transform()->position() +
                                         MathMisc::AngleToDirection(aim) * shockwaveOffset);
    // The marker's fan opens along its own +y, so an aim of 0, to the right, needs a turn of -90.
    signCircle->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, aim - 90.0f));
}
