/*
 * Draws one circle where the hammer will land. The start works out the reach once from the skill's
 * row and takes a circle; each posture update then moves the sign to the caster's centre and sets
 * the circle that far along the current aim. Placement reads the sign's own position, so the sign
 * has to move first.
 */
#include "ingame/tap/skills/HammerShockwave/TapSkillHammerShockwaveSign.h"

#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "ingame/catalogue/signs/AttackSignMarkers.h"
#include "ingame/core/MathMisc.h"
#include "ingame/player/Player.h"
#include "ingame/tap/skills/HammerShockwave/TapSkillHammerShockwaveProcess.h"

void TapSkillHammerShockwaveSign::StartSign() {
    const float scale = levelParams ? levelParams->ScaleRate() : 0.0f;
    impactOffset = engine::Vector3(
        levelParams ? TapSkillHammerShockwaveProcess::CreateExtraParam(*levelParams).ImpactOffset * scale
                    : 0.0f,
        0.0f, 0.0f);
    signCircle = TakeSignCircle();
    if (!signCircle) return;
    PlaceCircle();
    signCircle->transform()->SetRotation(engine::Quaternion::identity);
    const Skill::LevelParams* shockwave =
        levelParams ? TapSkillHammerShockwaveProcess::ShockwaveParams(*levelParams) : nullptr;
    const GuideColors colors = AttackGuideColors();
    // The shockwave's ScaleRate is a diameter and the circle takes a radius: 6 gives 3. Without a
    // shockwave row the radius is 0.
    signCircle->Setup(shockwave ? shockwave->ScaleRate() * 0.5f : 0.0f, 0.0f, false, 360.0f, 0.0f,
                      colors.base, colors.timeLimit, colors.line);
}

void TapSkillHammerShockwaveSign::UpdatePosture() {
    if (const Player* caster = GetPlayer()) transform()->SetPosition(caster->GetCenterPosition());
    PlaceCircle();
}

void TapSkillHammerShockwaveSign::PlaceCircle() {
    if (!signCircle) return;
    signCircle->transform()->SetPosition(transform()->position() +
                                         MathMisc::AngleToDirection(CurrentAim()) * impactOffset.x);
}
