/*
 * Shows the area of the coming blast rather than of the barrel, as a full circle that
 * UpdatePosture keeps on the caster's centre.
 */
#include "ingame/tap/skills/SpredSake/TapSkillSpredSakeSign.h"

#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "ingame/catalogue/signs/AttackSignMarkers.h"
#include "ingame/player/Player.h"
#include "ingame/tap/skills/SpredSake/TapSkillSpredSakeProcess.h"

void TapSkillSpredSakeSign::StartSign() {
    signCircle = TakeSignCircle();
    if (!signCircle) return;
    signCircle->transform()->SetPosition(transform()->position());
    signCircle->transform()->SetRotation(engine::Quaternion::identity);
    const Skill::LevelParams* explosion =
        levelParams ? TapSkillSpredSakeProcess::ExplosionParams(*levelParams) : nullptr;
    const GuideColors colors = AttackGuideColors();
    // ScaleRate is a diameter here: 8 gives a radius of 4. Without an explosion row the radius is
    // 0.
    signCircle->Setup(explosion ? explosion->ScaleRate() * 0.5f : 0.0f, 0.0f, false, 360.0f, 0.0f,
                      colors.base, colors.timeLimit, colors.line);
}

void TapSkillSpredSakeSign::UpdatePosture() {
    const Player* caster = GetPlayer();
    // With no caster the sign and its circle stay where they last were.
    if (!caster) return;
    transform()->SetPosition(caster->GetCenterPosition());
    if (signCircle) signCircle->transform()->SetPosition(caster->GetCenterPosition());
}
