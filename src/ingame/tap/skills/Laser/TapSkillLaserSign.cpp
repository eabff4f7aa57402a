/*
 * Draws the guide rectangle with the beam's own length rule, so that the preview ends at the same
 * wall as the shot. StartSign reads the reach and takes and colours the rectangle; UpdatePosture
 * then moves the sign and refits the rectangle to the aim. StartSign has to run first: before it
 * the reach is 0 and there is no rectangle to refit.
 */
#include "ingame/tap/skills/Laser/TapSkillLaserSign.h"

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/object/Transform.h"
#include "ingame/catalogue/signs/AttackSignMarkers.h"
#include "ingame/core/MathMisc.h"
#include "ingame/player/Player.h"
#include "ingame/tap/skills/Laser/TapSkillLaser.h"

void TapSkillLaserSign::StartSign() {
    if (levelParams) extraParam = TapSkillLaserProcess::CreateExtraParam(*levelParams);
    const float ratio =
        TapSkillLaser::CalcBeamLengthRatio(transform()->position(), initialAngle, extraParam.MaxBeamLength);
    signRect = TakeSignRect();
    if (!signRect) return;
    signRect->transform()->SetPosition(transform()->position());
    signRect->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, initialAngle));
    const GuideColors colors = AttackGuideColors();
    // Turns the ratio back into world units: 0.4 gives 0.4 x 22.5 = 9.
    signRect->Setup(ratio * TapSkillLaser::BeamVisualLength, levelParams ? levelParams->ScaleRate() : 0.0f,
                    0.0f, colors.base, colors.timeLimit, colors.line, true,
                    AttackingSignRect::GaugeType::ProgressBar);
}

void TapSkillLaserSign::UpdatePosture() {
    const Player* caster = GetPlayer();
    if (!caster) return;
    const float aim = CurrentAim();
    const float shotOffset = levelParams ? levelParams->ForwardPositionOffset() : 0.0f;
    // The sign moves before the length is measured below, because the wall check starts from its
    // new position. It moves even when no rectangle was taken.
    transform()->SetPosition(caster->GetCenterPosition() + MathMisc::AngleToDirection(aim) * shotOffset);
    if (!signRect) return;
    signRect->transform()->SetPosition(transform()->position());
    signRect->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, aim));
    const float ratio =
        TapSkillLaser::CalcBeamLengthRatio(transform()->position(), aim, extraParam.MaxBeamLength);
    signRect->UpdateScale(engine::Vector2(ratio * TapSkillLaser::BeamVisualLength,
                                          levelParams ? levelParams->ScaleRate() : 0.0f));
}
