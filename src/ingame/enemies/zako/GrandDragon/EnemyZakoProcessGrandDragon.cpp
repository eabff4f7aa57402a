/*
 * Alternates walking and attacking in one loop that starts at each entry. CalcPhaseAndTargetPlayer
 * sorts the situation by squared distance, and ActionAsync hands over to WalkAsync or AttackAsync,
 * each of which returns to it for a fresh look. An attack fixes its aim once, spreads it into
 * volley angles and spreads each of those into ball angles, for which FireVolley borrows bullets.
 * The figures from the attack row are read at the first entry and kept for later ones.
 */
#include "ingame/enemies/zako/GrandDragon/EnemyZakoProcessGrandDragon.h"

#include <limits>

#include "engine/math/Random.h"
#include "engine/object/Transform.h"
#include "engine/task/Waits.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/attacks/shots/EnemyAttackGrandDragonBullet.h"
#include "ingame/enemies/core/EnemySpriteSmallObject.h"
#include "ingame/enemies/zako/framework/SpriteAnimation.h"
#include "ingame/player/Player.h"
#include "masterdata/tables/EnemyAttackTables.h"
#include "masterdata/tables/EnemyTables.h"

EnemyZakoProcessRequirements EnemyZakoProcessGrandDragon::Requirements() {
    using Attack = KorvoMasterData::MasterEnemyAttack;
    constexpr int kMax = std::numeric_limits<int>::max();
    EnemyZakoProcessRequirements needs;
    needs.needsAttackRow = true;
    needs.attackAsset = IngameManagerDefs::LoadedObjects::EnemyAttackGrandDragonBullet;
    // The first two versatile values are loop counts, so the cap of 64 bounds an attack at 64
    // volleys of 64 balls. The third is an angle and may be negative, which mirrors the balls
    // around the volley.
    needs.attackFields = {
        {"attack_distance", &Attack::attack_distance, 0, kMax},
        {"versatile_value1", &Attack::versatile_value1, 0, 64},
        {"versatile_value2", &Attack::versatile_value2, 0, 64},
        {"versatile_value3", &Attack::versatile_value3, std::numeric_limits<int>::min(), kMax}};
    // EachCountAngle and CoolTime, which the behaviour reads unchecked.
    needs.colonEntries = {{EnemyZakoColonEntry::Row::Attack, 0, 0, kMax},
                          {EnemyZakoColonEntry::Row::Attack, 1, 0, kMax}};
    needs.lentKinds = {{IngameManagerDefs::LoadedObjects::EnemyAttackGrandDragonBullet, 24}};
    return needs;
}

// With aim 90, r 5, e 10 and three volleys the angles are 85, 95 and 105. The second volley lies
// on aim + r, so a longer series leans to one side: five volleys end at 125. A count of 0 gives an
// empty list.
std::vector<float> EnemyZakoProcessGrandDragon::VolleyAngles(float aim, float r, float e, int count) {
    std::vector<float> angles;
    for (int v = 0; v < count; ++v)
        angles.push_back(aim + r + static_cast<float>(v - 1) * e);
    return angles;
}

// Two balls 20 apart around 90 go to 80 and 100, evenly about the volley. Other counts are not
// centred: one ball goes to 80, and a third is added at 120.
std::vector<float> EnemyZakoProcessGrandDragon::BallAngles(float volley, float eachBall, int count) {
    std::vector<float> angles;
    for (int b = 0; b < count; ++b)
        angles.push_back(volley + eachBall * (static_cast<float>(b) - 0.5f));
    return angles;
}

void EnemyZakoProcessGrandDragon::Enter() {
    if (IsFirstEntry()) {
        enemyAttackMaster = GetEnemyAttackMaster();
        if (enemyAttackMaster) {
            const KorvoMasterData::MasterEnemyAttack& row = *enemyAttackMaster;
            attackSqrLength = row.AttackDistance() * row.AttackDistance();
            bulletDamageRate = row.AttackRate();
            numBall = row.Versatile1();
            numCount = row.Versatile2();
            eachBallAngle = row.VersatileRate3();
            // Without a parsed string both values stay 0: the volleys all go straight along the
            // aim and no rest follows.
            if (const auto& parser = row.VersatileParser()) {
                eachCountAngle =
                    parser->GetFloatRate(static_cast<int>(BulletVersatileParameter::EachCountAngle));
                coolTime = parser->GetFloatRate(static_cast<int>(BulletVersatileParameter::CoolTime));
            }
            bulletScale = row.Scale();
            // The muzzle offset grows with the body: a scale of 2 gives (1.4, 0.5). It is stored
            // for one facing, and FireVolley mirrors x for the other.
            adjustPosition = engine::Vector3(0.7f, 0.25f, 0.0f) * GetEnemyMaster().Scale();
        }
    }
    StartLoop(&EnemyZakoProcessGrandDragon::ActionAsync);
}

void EnemyZakoProcessGrandDragon::ChangePhase(GrandDragonPhase next) {
    phase = next;
    if (next == GrandDragonPhase::Attack)
        Context->SetSpriteAnimTrigger(SpriteAnimation::hashToAttack, 1.0f, true);
    if (next == GrandDragonPhase::Walk)
        Context->SetSpriteAnimTrigger(SpriteAnimation::hashToWalk, 1.0f, false);
}

// Also turns the dragon to its target, so each check updates the facing. The range test is strict:
// at exactly AttackDistance it still walks. With no target the default result carries a null
// player.
EnemyZakoProcessGrandDragon::PhaseAndTarget EnemyZakoProcessGrandDragon::CalcPhaseAndTargetPlayer() {
    const Player* player = Context->GetTargetPlayer();
    if (!player) return {};
    const engine::Vector3 toPlayer = player->GetCenterPosition() - Context->GetCenterPosition();
    Context->UpdateFlipByDirection(toPlayer);
    return {toPlayer.sqrMagnitude() < attackSqrLength ? GrandDragonPhase::Attack : GrandDragonPhase::Walk,
            toPlayer, player};
}

engine::Task<void> EnemyZakoProcessGrandDragon::ActionAsync(engine::CancellationToken token) {
    // The validator refuses a dragon without its attack row; without one it stands still.
    if (!enemyAttackMaster) co_return;
    for (;;) {
        // Starts as NonTarget so that at least one fixed step passes before each decision, even
        // when the walk returned without waiting.
        PhaseAndTarget found;
        while (found.phase == GrandDragonPhase::NonTarget) {
            co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, token);
            found = CalcPhaseAndTargetPlayer();
        }
        ChangePhase(found.phase);
        if (found.phase == GrandDragonPhase::Walk)
            co_await WalkAsync(token);
        else
            co_await AttackAsync(found.toPlayer, token);
    }
}

engine::Task<void> EnemyZakoProcessGrandDragon::WalkAsync(engine::CancellationToken token) {
    for (;;) {
        // Looked up anew before each step, so the player pointer is never carried across the wait
        // below.
        const PhaseAndTarget found = CalcPhaseAndTargetPlayer();
        if (found.phase != GrandDragonPhase::Walk) co_return;
        WalkAndFace(found.player, found.toPlayer);
        co_await Context->YieldPausable(engine::PlayerLoopTiming::FixedUpdate, token);
    }
}

engine::Task<void> EnemyZakoProcessGrandDragon::AttackAsync(engine::Vector3 toPlayer,
                                                            engine::CancellationToken token) {
    Context->UpdateFlipByDirection(toPlayer);
    // The aim is taken before the wind-up and kept for the whole attack, so a target that moves
    // during it is not followed.
    const float aim = MathMisc::CalcAngle(toPlayer);
    co_await Context->DelayFrameByEnemyDeltaTime(WindUpFrame, 0.0f, token);
    // The sweep's offset from the device's own random numbers.
    const float r = numCount > 0 ? engine::Random::Range(-eachCountAngle, eachCountAngle) : 0.0f;
    // The list is built once, so all volleys share the same draw r.
    for (float volley : VolleyAngles(aim, r, eachCountAngle, numCount)) {
        // Asked for each volley: one that is not allowed is skipped, but its interval still passes
        // and the rhythm holds.
        if (Context->CanAttack()) FireVolley(volley);
        co_await Context->DelayFrameByEnemyDeltaTime(VolleyIntervalFrame, 0.0f, token);
    }
    ChangePhase(GrandDragonPhase::Walk);
    // This method makes no step during the rest; walking resumes once it returns. A coolTime of 2
    // seconds at a buff rate of 0.5 waits 60 frames.
    co_await Context->DelayFrameByEnemyDeltaTime(
        coolTime * Context->BuffProcesser().GetCalcParams().ReduceCTRate * 60.0f, 0.0f, token);
}

void EnemyZakoProcessGrandDragon::FireVolley(float volleyAngle) {
    // Played once per volley, not per ball, and before it is known whether a ball can be had.
    PlayEnemySound(KorvoAudioDefinition::InGameEnemySoundDefs::Kind::GrandDragonShotBullet);
    const engine::Vector3 muzzle(Context->FlipLeft() ? -adjustPosition.x : adjustPosition.x, adjustPosition.y,
                                 0.0f);
    // The cast drops the fraction: a rate of 1.5 on 15 power gives 22.
    const int power = static_cast<int>(bulletDamageRate * static_cast<float>(Context->AttackPower()));
    for (float angle : BallAngles(volleyAngle, eachBallAngle, numBall)) {
        auto* ball = LendAttack<EnemyAttackGrandDragonBullet>(
            AssetOr(*enemyAttackMaster, IngameManagerDefs::LoadedObjects::EnemyAttackGrandDragonBullet),
            Context->GetCenterPosition() + muzzle);
        // A ball that could not be lent is left out, and the rest keep their angles.
        if (!ball) continue;
        ball->Setup(Context, *enemyAttackMaster, power, angle);
        ball->transform()->SetLocalScale(ball->transform()->localScale() * bulletScale);
    }
}
