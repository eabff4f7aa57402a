/*
 * Shows the heal field's reach in the heal guide colours: the start takes and sizes one circle,
 * and posture updates keep it on the caster's centre.
 */
#include "ingame/tap/skills/HealCircle/TapSkillHealFieldSign.h"

#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "ingame/catalogue/signs/AttackSignMarkers.h"
#include "ingame/player/Player.h"

void TapSkillHealFieldSign::StartSign() {
    signCircle = TakeSignCircle();
    if (!signCircle) return;
    signCircle->transform()->SetPosition(transform()->position());
    signCircle->transform()->SetRotation(engine::Quaternion::identity);
    const GuideColors colors = HealGuideColors();
    // The whole ScaleRate is the radius, not half of it, because the field compares distances with
    // the full ScaleRate.
    signCircle->Setup(levelParams ? levelParams->ScaleRate() : 0.0f, 0.0f, false, 360.0f, 0.0f, colors.base,
                      colors.timeLimit, colors.line);
}

void TapSkillHealFieldSign::UpdatePosture() {
    const Player* caster = GetPlayer();
    if (!caster) return;
    transform()->SetPosition(caster->GetCenterPosition());
    if (signCircle) signCircle->transform()->SetPosition(caster->GetCenterPosition());
}
