#include "ingame/tap/framework/TapSkillAttackObject.h"

#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "ingame/core/MathMisc.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"

void TapSkillAttackObject::Setup(int playerId, const ::Skill::LevelParams* param, float attackPower,
                                 float shieldDamageRate, int fixedDamage, float angle, bool destroyByWall,
                                 bool stayingHit, bool selfDestroy, int timeStamp, OnDamage damageCallback,
                                 OnDisappeared disappearedCallback, bool selfDisappearByPlayerDie) {
    AttackSkillCommonBase::Setup(playerId, param, attackPower, shieldDamageRate, angle, destroyByWall,
                                 stayingHit, true, selfDestroy, std::move(damageCallback),
                                 std::move(disappearedCallback), selfDisappearByPlayerDie);
    startTimeStamp = timeStamp;
    SetFixedDamageValue(fixedDamage);
}

void TapSkillAttackObject::Reset() {
    AttackSkillCommonBase::Reset();
    startTimeStamp = 0;
    disableAutoStartTimeStampAdjust = false;
}

void TapSkillAttackObject::Play() {
    AttackSkillCommonBase::Play();
    if (IsReleased()) return;
    transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, damageHitAngle));
}

int TapSkillAttackObject::ServerTimeStamp() {
    const KorvoPhotonManager* photon = KorvoPhotonManager::Instance();
    return photon ? photon->GetPhotonServerTimeStamp() : 0;
}

float TapSkillAttackObject::DelayedFrameByTimeStamp() const {
    if (disableAutoStartTimeStampAdjust) return 0.0f;
    return MathMisc::CalcDiffTimeStamp(ServerTimeStamp(), startTimeStamp);
}

engine::Task<void> TapSkillAttackObject::DisappearByFrameTime(float lifeFrame,
                                                              engine::CancellationToken cancel) {
    const float left = lifeFrame - DelayedFrameByTimeStamp();
    if (left <= 0.0f) {
        Disappear();
        co_return;
    }
    co_await AttackSkillCommonBase::DisappearByFrameTime(left, cancel);
}

void TapSkillAttackObject::LateUpdate() {
    AttackSkillCommonBase::LateUpdate();
    if (!IsReleased() && levelParams && !Player()) Disappear();
}
