/*
 * Shoots a series of threads and lays a web where each one ends. AttackAsync paces the motions, a
 * task per motion waits out the wind-up and aims, and the thread carries a callback that lays the
 * web. The web's row, the pause and the emitter offset are read once, on the first entry, and
 * shared by all later attacks. The web step is static and gets its row and owner through the
 * callback, so it does not need the process to be there still.
 */
#include "ingame/enemies/zako/EliteSpider/EnemyZakoProcessEliteSpider.h"

#include <limits>

#include "ingame/core/MathMisc.h"
#include "ingame/enemies/attacks/straight/EnemyAttackEliteSpiderBullet.h"
#include "ingame/enemies/core/EnemySpriteSmallObject.h"
#include "ingame/enemies/zako/framework/SpriteAnimation.h"
#include "ingame/player/Player.h"
#include "masterdata/tables/EnemyAttackTables.h"

namespace {
using Loaded = IngameManagerDefs::LoadedObjects;
using Sound = KorvoAudioDefinition::InGameEnemySoundDefs::Kind;
}  // namespace

EnemyZakoProcessRequirements EnemyZakoProcessEliteSpider::Requirements() {
    using Attack = KorvoMasterData::MasterEnemyAttack;
    constexpr int kMax = std::numeric_limits<int>::max();
    EnemyZakoProcessRequirements needs;
    needs.needsAttackRow = true;
    needs.attackAssetLent = true;
    needs.attackAsset = Loaded::EnemyAttackEliteSpiderBullet;
    // The web's row needs a life_time of at least 1.
    needs.subAttacks = {{0, {{"life_time", &Attack::life_time, 1, kMax}}, true}};
    // versatile_value2 is the pause between motions in the row's units, hence no negative values.
    needs.attackFields = {{"num", &Attack::num, 0, 64},
                          {"versatile_value1", &Attack::versatile_value1, 0, kMax},
                          {"versatile_value2", &Attack::versatile_value2, 0, kMax},
                          {"min_cool_time", &Attack::min_cool_time, 0, kMax},
                          {"max_cool_time", &Attack::max_cool_time, 0, kMax}};
    needs.lentKinds = {{Loaded::EnemyAttackEliteSpiderBullet, 16}, {Loaded::EnemyAttackEliteSpiderWeb, 16}};
    return needs;
}

void EnemyZakoProcessEliteSpider::Enter() {
    // Without a row the members keep their defaults: no web, no pause and no emitter offset.
    if (IsFirstEntry())
        if (const KorvoMasterData::MasterEnemyAttack* row = GetEnemyAttackMaster()) {
            masterSpiderWab = row->GetSubAttackMaster(0);
            repeatTimeSec = row->VersatileRate2();
            emitterOffset = EnemyZakoElite::EmitterOffsetOf(GetEnemyMaster());
        }
    EnterEliteLoops();
}

engine::Task<void> EnemyZakoProcessEliteSpider::AttackAsync(engine::ObjectRef<Player> targetPlayer,
                                                            engine::CancellationToken token) {
    const int n = attackRow->Num();
    for (int i = 0; i < n; ++i) {
        Context->SetSpriteAnimTrigger(SpriteAnimation::hashToAttack, 1.0f, true);
        // The dog state is asked here, at the start of the motion, and the task asks only for the
        // target after its wind-up. In the dog state the motion and both waits still run, so the
        // series keeps its length.
        if (Context->CanAttack()) StartTask(GenerateSpiderThreadBulletAsync(targetPlayer, token));
        co_await Context->DelayFrameByEnemyDeltaTime(AttackMotionDuration, 0.0f, token);
        // The pause also follows the last motion: with Num 2 and repeatTimeSec 0.5 the attack
        // takes twice 60 frames plus 0.5 seconds before it returns.
        co_await Context->DelaySecondByEnemyDeltaTime(repeatTimeSec, 0.0f, token);
    }
}

engine::Task<void> EnemyZakoProcessEliteSpider::GenerateSpiderThreadBulletAsync(
    engine::ObjectRef<Player> targetPlayer, engine::CancellationToken token) {
    co_await Context->DelayFrameByEnemyDeltaTime(ThrowStartDelayFrame, 0.0f, token);
    // Looked up after the wait, so the aim is at the target's present place; if it is gone, this
    // one thread is dropped and the series goes on.
    const Player* target = targetPlayer.Get();
    if (!target) co_return;
    const engine::Vector3 origin =
        Context->GetCenterPosition() + EnemyZakoElite::Mirrored(*Context, emitterOffset);
    // The angle is taken from the emitter point and not from the centre, so the thread's line runs
    // through the target.
    GenerateSpiderThreadBullet(origin, MathMisc::CalcAngle(origin, target->GetCenterPosition()));
    PlayEnemySound(Sound::EliteSpider_ShootBullet);
}

void EnemyZakoProcessEliteSpider::GenerateSpiderThreadBullet(engine::Vector3 shotPosition,
                                                             float targetAngle) {
    auto* thread = LendAttack<EnemyAttackEliteSpiderBullet>(
        AssetOr(*attackRow, Loaded::EnemyAttackEliteSpiderBullet), shotPosition);
    if (!thread) return;
    EnemyAttackObject::PositionCallback onEnd;
    // Row and owner are captured by value, without this, because the thread may end after the
    // spider is gone. Without a web row the thread ends with no follow-up.
    if (masterSpiderWab)
        onEnd = [web = masterSpiderWab, owner = EnemyZakoElite::OwnerOf(Context)](engine::Vector3 at) {
            OnDestorySpiderThreadBullet(*web, owner, at);
        };
    thread->Setup(EnemyAttackStraightBullet::Progress::UnitPerSec, targetAngle, Context, *attackRow,
                  std::move(onEnd), 0.0f);
}

void EnemyZakoProcessEliteSpider::OnDestorySpiderThreadBullet(const KorvoMasterData::MasterEnemyAttack& web,
                                                              const EnemyZakoElite::FollowUpOwner& owner,
                                                              engine::Vector3 centerPosition) {
    auto* object = LendAttack<EnemyAttackSimpleBulletBaseObject>(
        AssetOr(web, Loaded::EnemyAttackEliteSpiderWeb), centerPosition);
    // With no object lent, the sound is left out too.
    if (!object) return;
    object->Setup(0.0f, EnemyZakoElite::LiveOwner(owner), web, true, {}, {});
    EnemyZakoElite::KeepPower(*object, owner, web);
    PlayEnemySound(Sound::EliteSpider_DevelopWeb);
}
