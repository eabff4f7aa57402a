/*
 * Reads a sign once through its interface and keeps plain values, so later changes to the sign
 * don't reach the copy. Reset restores the member defaults, which makes IsValid false.
 */
#include "ingame/catalogue/signs/AttackSignInfo.h"

void AttackSignInfo::SetAttackSignInfo(const IAttackSign& attackSignObject) {
    shapeKind = attackSignObject.GetShapeKind();
    attackAngle = attackSignObject.AttackAngle();
    fanShapeRadius = attackSignObject.FanShapeRadius();
    fanShapeAngle = attackSignObject.FanShapeAngle();
    rectShapeWidth = attackSignObject.RectShapeWidth();
    rectShapeHeight = attackSignObject.RectShapeHeight();
    centerPosition = attackSignObject.GetCenterPosition();
}

void AttackSignInfo::Reset() {
    *this = AttackSignInfo{};
}
