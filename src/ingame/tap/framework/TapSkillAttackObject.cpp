/*
 * Extends the common attack object with a cast's time stamp and fixed damage. Setup stores both,
 * and the lateness is later measured by holding the stored stamp against the current server time;
 * DisappearByFrameTime takes it off the object's life. Reset clears the stamp for the next pooled
 * use, so Setup has to run again before each Play. LendTauntingBlast hands this object's attack
 * values to a second pooled object, which then works without this one.
 */
#include "ingame/tap/framework/TapSkillAttackObject.h"

#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/core/GameManager.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/player/Player.h"
#include "ingame/player/buffs/PlayerBuffParams.h"
#include "ingame/skills/framework/AttackSkillCommonStational.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"

void TapSkillAttackObject::Setup(int playerId, const ::Skill::LevelParams* param, float attackPower,
                                 float shieldDamageRate, int fixedDamage, float angle, bool destroyByWall,
                                 bool stayingHit, bool selfDestroy, int timeStamp, OnDamage damageCallback,
                                 OnDisappeared disappearedCallback, bool selfDisappearByPlayerDie) {
    // The callbacks are moved into the base here and must not be used below this call.
    AttackSkillCommonBase::Setup(playerId, param, attackPower, shieldDamageRate, angle, destroyByWall,
                                 stayingHit, true, selfDestroy, std::move(damageCallback),
                                 std::move(disappearedCallback), selfDisappearByPlayerDie);
    startTimeStamp = timeStamp;
    SetFixedDamageValue(fixedDamage);
}

void TapSkillAttackObject::Reset() {
    AttackSkillCommonBase::Reset();
    // A stamp or flag left from one use would give the next one the wrong lateness.
    startTimeStamp = 0;
    disableAutoStartTimeStampAdjust = false;
}

void TapSkillAttackObject::Play() {
    AttackSkillCommonBase::Play();
    // The base Play can leave the object released; it must not be turned then, as it is no longer
    // in this use.
    if (IsReleased()) return;
    transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, damageHitAngle));
}

int TapSkillAttackObject::ServerTimeStamp() {
    const KorvoPhotonManager* photon = KorvoPhotonManager::Instance();
    return photon ? photon->GetPhotonServerTimeStamp() : 0;
}

bool TapSkillAttackObject::IsGaming() {
    const GameManager* game = GameManager::Instance();
    return game && game->battleContext.IsGaming();
}

float TapSkillAttackObject::DelayedFrameByTimeStamp() const {
    if (disableAutoStartTimeStampAdjust) return 0.0f;
    return LatenessFrames(startTimeStamp);
}

float TapSkillAttackObject::LatenessFrames(int timestamp) {
    return MathMisc::CalcLateFrames(ServerTimeStamp(), timestamp);
}

engine::Task<void> TapSkillAttackObject::DisappearByFrameTime(float lifeFrame,
                                                              engine::CancellationToken cancel) {
    // A life of 90 frames on a cast that is 30 frames late leaves 60 to wait; at 90 or more frames
    // late nothing is left and the wait is skipped.
    const float left = lifeFrame - DelayedFrameByTimeStamp();
    if (left <= 0.0f) {
        Disappear();
        co_return;
    }
    co_await AttackSkillCommonBase::DisappearByFrameTime(left, cancel);
}

void TapSkillAttackObject::LateUpdate() {
    AttackSkillCommonBase::LateUpdate();
    // The base's late update may already have released the object, and the first check keeps it
    // from disappearing twice. The levelParams check leaves out an object without a row, such as
    // one not set up yet, which would otherwise look as if its player had left.
    if (!IsReleased() && levelParams && !Player()) Disappear();
}

TapSkillAttackObject::ForceHate TapSkillAttackObject::LendTauntingBlast(IngameManagerDefs::LoadedObjects kind,
                                                                        engine::Vector3 position,
                                                                        const ::Skill::LevelParams& row) {
    const ::Player* caster = Player();
    const PlayerBuffParams* buffs = caster ? caster->GetBuffParams() : nullptr;
    const float rowSeconds = row.VersatileParams() ? row.VersatileParams()->RateOrZero(0) : 0.0f;
    // Buff seconds and row seconds are added and turned into frames: 2 from the buffs and 3 from
    // the row give 300. A missing caster or missing versatile values count as 0. The stamp is read
    // once here, so a late hit of the blast carries the same start as an early one and does not
    // lengthen the taunt.
    const ForceHate taunt{
        (static_cast<float>(buffs ? buffs->CalculatedTapSkillHateTimeSecondValue() : 0) + rowSeconds) * 60.0f,
        ServerTimeStamp()};
    IngameManagerBase* manager = IngameManagerBase::Instance();
    auto* blast = manager ? manager->LendOrInstantiate<AttackSkillCommonStational>(
                                kind, position, engine::Quaternion::identity, nullptr)
                          : nullptr;
    if (!blast) return taunt;
    // The blast's hits outlive this object's use: they carry the caster and the taunt's values.
    blast->Setup(
        PlayerId, &row, playerAttackPower, playerShieldDamageRate, 0.0f, false, true, true, true,
        [owner = PlayerId, taunt](AttackSkillObject&, EnemyObject& enemy) {
            // Looked up by id at each hit, since the caster may have left after the blast was
            // lent; a captured pointer could be stale by then. The local-player check leaves the
            // taunt to one device when several replay the same blast.
            const ::Player* player = PlayerOf(owner);
            if (enemy.IsDead() || !player || !player->IsLocalPlayer()) return;
            enemy.SetForceHateByLocalPlayer(*player, taunt.frames, taunt.timestamp);
        },
        nullptr, false);
    // Follows the blast's Setup, in the same order as this class's own Setup.
    blast->SetFixedDamageValue(fixedDamageValue);
    return taunt;
}
