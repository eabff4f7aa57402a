/*
 * Shows the barrier's circle around the caster: the start takes and sizes it, and posture updates
 * move the sign to the caster, then the circle to the sign.
 */
#include "ingame/tap/skills/HealingFollowBarrier/TapSkillHealingFollowBarrierSign.h"

#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "ingame/catalogue/signs/AttackSignMarkers.h"
#include "ingame/player/Player.h"

void TapSkillHealingFollowBarrierSign::StartSign() {
    signCircle = TakeSignCircle();
    if (!signCircle) return;
    signCircle->transform()->SetPosition(transform()->position());
    signCircle->transform()->SetRotation(engine::Quaternion::identity);
    const GuideColors colors = AttackGuideColors();
    // ScaleRate is a diameter here, so 5 gives a radius of 2.5.
    signCircle->Setup(levelParams ? levelParams->ScaleRate() * 0.5f : 0.0f, 0.0f, false, 360.0f, 0.0f,
                      colors.base, colors.timeLimit, colors.line);
}

void TapSkillHealingFollowBarrierSign::UpdatePosture() {
    if (const Player* caster = GetPlayer()) transform()->SetPosition(caster->GetCenterPosition());
    // A circle that is inactive in the hierarchy is left where it is.
    if (signCircle && signCircle->gameObject()->activeInHierarchy())
        signCircle->transform()->SetPosition(transform()->position());
}
