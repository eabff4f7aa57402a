// The ranged loopers and the close fighters on their rows against the sample player: the drake's
// volley and its muzzle, the treant's root and hand, the killer ant's countdown, the lesser
// armor's slash, the grim reaper's dog pause, the hell hound's muzzle, bullet and pillar, the grand
// dragon's sweep and fireballs, and the rows they refuse.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "EnemyAttackFixture.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "ingame/core/GameManager.h"
#include "ingame/enemies/attacks/areas/EnemyAttackTreant.h"
#include "ingame/enemies/attacks/explosive/EnemyAttackGrimReaperBullet.h"
#include "ingame/enemies/attacks/explosive/EnemyAttackHellHoundBullet.h"
#include "ingame/enemies/attacks/explosive/EnemyAttackKillerAnt.h"
#include "ingame/enemies/attacks/lobbed/EnemyAttackMyconideExplosion.h"
#include "ingame/enemies/attacks/shots/EnemyAttackDrakeBullet.h"
#include "ingame/enemies/attacks/shots/EnemyAttackGrandDragonBullet.h"
#include "ingame/enemies/zako/Drake/EnemyZakoProcessDrake.h"
#include "ingame/enemies/zako/GrandDragon/EnemyZakoProcessGrandDragon.h"
#include "ingame/enemies/zako/GrimReaper/EnemyZakoProcessGrimReaper.h"
#include "ingame/enemies/zako/KillerAnt/EnemyZakoProcessKillerAnt.h"
#include "ingame/enemies/zako/LesserArmor/EnemyZakoProcessLesserArmor.h"
#include "ingame/skills/support/SkillTestAudio.h"
#include "masterdata/tables/EnemyTables.h"

namespace enemyattacks {
namespace {

using Vec = engine::Vector3;
using Loaded = IngameManagerDefs::LoadedObjects;
using Detail = ZakoShooterTest::Detail;
using ZakoLooperTest = ZakoShooterTest;

// In range on the player's left (facing right) or right (facing left): three fireballs 18 frames
// apart after a 50-frame wind-up, from the centre moved Scale x 0.5 to the facing side, and the
// walk 34.5 frames after the last.
TEST_F(ZakoLooperTest, ADrakeVolleyTakesItsFramesFromItsFacingSide) {
    for (float side : {1.0f, -1.0f}) {
        SCOPED_TRACE(side);
        EnemySpriteSmallObject* drake = Standing(262, Vec(-3.0f * side, 0, 0));
        ASSERT_NE(drake, nullptr);
        auto* behaviour = BehaviourOf<EnemyZakoProcessDrake>(drake);
        ASSERT_NE(behaviour, nullptr);
        const float adjust = drake->EnemyData()->Scale() * 0.5f;
        std::vector<int> shots;
        std::set<int> seen;
        int entered = -1;
        int walked = -1;
        for (int step = 0; step < 200 && walked < 0; ++step) {
            Step();
            player->statuses.SetCurrentHp(player->statuses.MaxHp);
            if (entered < 0 && behaviour->Phase() == EnemyZakoProcessDrake::DrakePhase::Attack)
                entered = step;
            for (auto* ball : Live<EnemyAttackDrakeBullet>()) {
                if (!seen.insert(ball->EnemyAttackId()).second) continue;
                shots.push_back(step - entered);
                // At most one step of flight (0.05) toward the player, on the same side.
                EXPECT_NEAR(ball->transform()->position().x - drake->GetCenterPosition().x, adjust * side,
                            0.1f);
            }
            if (shots.size() == 3 && behaviour->Phase() == EnemyZakoProcessDrake::DrakePhase::Walk)
                walked = step - entered;
        }
        ASSERT_EQ(shots.size(), 3u);
        EXPECT_NEAR(shots[0], 50, 1);
        EXPECT_EQ(shots[1] - shots[0], 18);
        EXPECT_EQ(shots[2] - shots[1], 18);
        EXPECT_NEAR(walked, 50 + 3 * 18 + 34.5f, 1.0f);
        Clear();
    }
}

// A root whose goal is nearer than one step raises its hand in its first update; a hand hurts a
// player who enters it at once, not one who enters after its 10th frame.
TEST_F(ZakoLooperTest, TheTreantsRootRaisesAHandThatHurtsOnlyAtFirst) {
    const KorvoMasterData::MasterEnemyAttack& row = ZakoAttack(13);
    PlacePlayer(player, Ground() + Vec(6, 0, 0));
    Step();
    auto* root = catalogue->LendOrInstantiate<EnemyAttackTreantLocus>(
        Loaded::EnemyAttackTreantLocus, Ground(), engine::Quaternion::identity, nullptr);
    ASSERT_NE(root, nullptr);
    root->Setup(0.0f, nullptr, row, true, {}, {});
    root->SetExtension(Ground() + Vec(0.05f, 0, 0), InGameBuffDefs::Kind::None);
    Step();
    EXPECT_EQ(root->Phase(), EnemyAttackTreantLocus::LocusPhase::Raised);
    ASSERT_EQ(LentAttacks(Loaded::EnemyAttackTreantHand), 1) << "a hand at once";
    Steps(120);
    EXPECT_EQ(LentAttacks(Loaded::EnemyAttackTreantLocus), 0) << "the root ends once its particle stops";
    EXPECT_EQ(LentAttacks(Loaded::EnemyAttackTreantHand), 0) << "the hand ends with its animation";

    for (int late : {0, 12}) {
        SCOPED_TRACE(late);
        PlacePlayer(player, Ground() + Vec(6, 0, 0));
        Step();
        auto* hand = catalogue->LendOrInstantiate<EnemyAttackTreantHand>(
            Loaded::EnemyAttackTreantHand, Ground(), engine::Quaternion::identity, nullptr);
        ASSERT_NE(hand, nullptr);
        hand->transform()->SetPosition(Ground());
        hand->Setup(nullptr, 50, row);
        Steps(late);
        const int full = player->statuses.MaxHp;
        player->statuses.SetCurrentHp(full);
        PlacePlayer(player, Ground());
        Steps(3);
        if (late == 0)
            EXPECT_LT(player->statuses.CurrentHp(), full) << "entered at once: hurt";
        else
            EXPECT_EQ(player->statuses.CurrentHp(), full) << "entered after its 10th frame: unhurt";
        Steps(60);
    }
}

// A 2 s countdown ends after 120 frames of the action clock with the glow at 7.5 x; the ant then
// explodes and leaves. A reaction during the countdown cuts it: no blast, the ant stays.
TEST_F(ZakoLooperTest, AKillerAntExplodesAfterItsCountdownUnlessAReactionCutsIt) {
    for (bool cut : {false, true}) {
        SCOPED_TRACE(cut ? "cut" : "counted");
        EnemySpriteSmallObject* ant = Standing(263, Vec(-1.0f, 0, 0));
        ASSERT_NE(ant, nullptr);
        auto* behaviour = BehaviourOf<EnemyZakoProcessKillerAnt>(ant);
        ASSERT_NE(behaviour, nullptr);
        ASSERT_TRUE(StepUntil([&] { return !Live<EnemyAttackKillerAntBombAlarm>().empty(); }, 60));
        EXPECT_FLOAT_EQ(behaviour->CurrentMoveSpeed(), 4.0f) << "dashing at the row's Speed";
        const engine::ObjectRef<EnemyAttackKillerAntBombAlarm> alarm =
            Live<EnemyAttackKillerAntBombAlarm>().front();
        EXPECT_FLOAT_EQ(alarm.Get()->ExplosionFrame(), 120.0f);
        if (cut) {
            Steps(10);
            ant->actionByDamageType = ant->referenceActionByDamageType = DamageDefs::Enemy::Direct;
            ant->HitStopFrame = 10;
        }
        int blastAt = -1;
        float glow = 0.0f;
        for (int step = 0; step < 200 && blastAt < 0; ++step) {
            if (const auto* counting = alarm.Get(); counting && !counting->blinkingGlowParticles.empty())
                glow = counting->blinkingGlowParticles.front()->main.simulationSpeed;
            Step();
            player->statuses.SetCurrentHp(player->statuses.MaxHp);
            if (LentAttacks(Loaded::EnemyAttackKillerAntExplosion) > 0) blastAt = step;
        }
        if (cut) {
            // Not at the cut countdown's end (110 steps on): after the 10 of the hit stop, a new one of 120.
            EXPECT_GE(blastAt, 10 + 120) << "the cut countdown explodes nothing";
            Steps(150);
            continue;
        }
        EXPECT_NEAR(blastAt, 120, 2);
        EXPECT_NEAR(glow, EnemyAttackKillerAntBombAlarm::MaxGlowSpeed, 0.1f);
        Steps(2);
        EXPECT_EQ(map->GetEnemyObjectById(kSpawnerId, 1), nullptr) << "the ant left";
        Steps(120);
        EXPECT_EQ(LentAttacks(Loaded::EnemyAttackKillerAntExplosion), 0);
    }
}

// The armor facing right slashes at its aim; facing left, 180 degrees more and mirrored on x. (Its
// motion plays in the camera's view only.)
TEST_F(ZakoLooperTest, ALeftLesserArmorSlashesTurnedAndMirrored) {
    engine::GameObject* view = engine::GameObject::Create("Main Camera");
    view->SetTag(engine::Camera::kMainCameraTag);
    view->AddComponent<engine::Camera>()->SetOrthographicSize(8.0f);
    view->transform()->SetPosition(Ground() + Vec(0, 0, -10.0f));
    for (float side : {1.0f, -1.0f}) {
        SCOPED_TRACE(side);
        EnemySpriteSmallObject* armor = Standing(264, Vec(-1.5f * side, 0, 0));
        ASSERT_NE(armor, nullptr);
        ASSERT_TRUE(StepUntil([&] { return LentAttacks(Loaded::EnemyAttackLesserArmorSlash) > 0; }, 120));
        EnemyAttackSimpleBulletBaseObject* slash = nullptr;
        for (auto* shot : Live<EnemyAttackSimpleBulletBaseObject>())
            if (shot->LoadedObjects() == Loaded::EnemyAttackLesserArmorSlash) slash = shot;
        ASSERT_NE(slash, nullptr);
        const float aim = side > 0.0f ? 0.0f : 180.0f;
        EXPECT_NEAR(AngleBetween(slash->transform()->eulerAngles().z, side > 0.0f ? aim : aim + 180.0f), 0.0f,
                    1.0f);
        EXPECT_EQ(slash->transform()->localScale().x < 0.0f, side < 0.0f) << "mirrored when facing left";
        Clear();
    }
}

// A dog-state reaper goes through its 40 + 60 frames and fires nothing.
TEST_F(ZakoLooperTest, ADogReaperWaitsAndFiresNothing) {
    const Buff dog = MakeBuff(43, Detail::Dogify, 0);
    for (bool dogState : {false, true}) {
        SCOPED_TRACE(dogState);
        EnemySpriteSmallObject* reaper = Standing(265, Vec(-3, 0, 0));
        ASSERT_NE(reaper, nullptr);
        if (dogState) Give(*reaper, dog);
        auto* behaviour = BehaviourOf<EnemyZakoProcessGrimReaper>(reaper);
        ASSERT_NE(behaviour, nullptr);
        int attacking = -1;
        int shot = -1;
        int walking = -1;
        for (int step = 0; step < 150 && walking < 0; ++step) {
            Step();
            const bool attack = behaviour->Phase() == EnemyZakoProcessGrimReaper::GrimReaperPhase::Attack;
            if (attacking < 0 && attack) attacking = step;
            if (shot < 0 && LentAttacks(Loaded::EnemyAttackGrimReaperBullet) > 0) shot = step;
            if (attacking >= 0 && !attack) walking = step;
        }
        ASSERT_GE(attacking, 0) << "it attacks on its first pass";
        EXPECT_NEAR(walking - attacking, 100, 2) << "40 + 60 frames";
        if (dogState)
            EXPECT_EQ(shot, -1) << "a dog fires nothing";
        else
            EXPECT_NEAR(shot - attacking, 40, 2);
        EXPECT_LE(behaviour->CoolTime(), 1.0f) << "its count restarts";
        Clear();
    }
}

// The hound fires from its centre -/+ 0.4 x its Scale; its bullet flies 3 units at 6 units/s (30
// frames), then a pillar rises there re-hitting at an override of 0 frames (HitRepeatSec 0).
TEST_F(ZakoLooperTest, AHellHoundFiresFromItsSideABulletThatBecomesAPillar) {
    for (float side : {1.0f, -1.0f}) {
        SCOPED_TRACE(side);
        EnemySpriteSmallObject* hound = Standing(266, Vec(-4.5f * side, 0, 0));
        ASSERT_NE(hound, nullptr);
        ASSERT_GE(StepUntilLive<EnemyAttackHellHoundBullet>(200), 0);
        EnemyAttackHellHoundBullet* bullet = Live<EnemyAttackHellHoundBullet>().front();
        // It may have flown its first step (0.1) already.
        EXPECT_NEAR(bullet->transform()->position().x - hound->GetCenterPosition().x,
                    (0.4f * hound->EnemyData()->Scale() + 0.1f * bullet->ExplosionTime()) * side, 0.05f);
        EXPECT_FLOAT_EQ(bullet->TotalTimer(), 30.0f);
        const Vec from = bullet->transform()->position();
        int flown = 0;
        while (flown < 60 && Live<EnemyAttackHellHoundExplosion>().empty()) {
            Step();
            ++flown;
        }
        EXPECT_NEAR(flown, 30, 1);
        ASSERT_EQ(Live<EnemyAttackHellHoundExplosion>().size(), 1u);
        EnemyAttackHellHoundExplosion* pillar = Live<EnemyAttackHellHoundExplosion>().front();
        EXPECT_NEAR((pillar->transform()->position() - from).magnitude(), 3.0f, 0.15f);
        ASSERT_TRUE(pillar->OverridePlayerMutekiFrame().has_value());
        EXPECT_FLOAT_EQ(*pillar->OverridePlayerMutekiFrame(), 0.0f);
        Clear();
    }
}

// A hound bullet that flies its 3 units raises its pillar there with the pillar's sound (210610);
// one that hits the player first raises it at the player, without the sound.
TEST_F(ZakoLooperTest, AHoundBulletsPillarSoundsOnlyAtTheEndOfItsFlight) {
    skillprocesstest::SkillTestAudio audio;
    audio.Register(KorvoAudioDefinition::InGameEnemySoundDefs::Kind::HellHoundAppearFirePillar);
    EnemySpriteSmallObject* owner = Standing(101, Vec(0, 6, 0));
    ASSERT_NE(owner, nullptr);
    struct Case {
        const char* name;
        Vec playerOffset;
        int sounds;
    };
    for (const Case& c : {Case{"in the open", Vec(0, 5, 0), 1}, Case{"on the player", Vec(1.5f, 0, 0), 0}}) {
        SCOPED_TRACE(c.name);
        PlacePlayer(player, Ground() + c.playerOffset);
        Step();
        auto* bullet = catalogue->LendOrInstantiate<EnemyAttackHellHoundBullet>(
            Loaded::EnemyAttackHellHoundBullet, Ground(), engine::Quaternion::identity, nullptr);
        ASSERT_NE(bullet, nullptr);
        bullet->transform()->SetPosition(Ground());
        bullet->Setup(0.0f, owner, ZakoAttack(19), false);
        // A sound played before still plays (its clip lasts 10 s): the new ones are counted.
        const int before = audio.PlayingSounds();
        ASSERT_GE(StepUntilLive<EnemyAttackHellHoundExplosion>(60), 0);
        const Vec pillar = Live<EnemyAttackHellHoundExplosion>().front()->transform()->position();
        EXPECT_NEAR(pillar.x - Ground().x, c.sounds == 1 ? 3.0f : 1.5f, 0.6f);
        EXPECT_EQ(audio.PlayingSounds() - before, c.sounds);
        player->statuses.SetCurrentHp(player->statuses.MaxHp);
        Steps(120);
    }
}

// Each kind that has a sound of its own plays it with its first shot or slash, and no other kind's
// (the clips last 10 s, so an earlier kind's may still play or have ended: the new ones are
// counted); the reaper's bullet bursting on the player plays its burst sound.
TEST_F(ZakoLooperTest, EachLooperPlaysItsOwnSoundWithItsAttack) {
    using Sound = KorvoAudioDefinition::InGameEnemySoundDefs::Kind;
    engine::GameObject* view = engine::GameObject::Create("Main Camera");
    view->SetTag(engine::Camera::kMainCameraTag);
    view->AddComponent<engine::Camera>()->SetOrthographicSize(8.0f);
    view->transform()->SetPosition(Ground() + Vec(0, 0, -10.0f));
    skillprocesstest::SkillTestAudio audio;
    const struct {
        const char* name;
        int row;
        Vec offset;
        Loaded object;
        Sound sound;
    } cases[] = {
        {"drake", 262, Vec(-3, 0, 0), Loaded::EnemyAttackDrakeBullet, Sound::DrakeShotBullet},
        {"lesser armor", 264, Vec(-1.5f, 0, 0), Loaded::EnemyAttackLesserArmorSlash, Sound::LesserArmorSlash},
        {"grim reaper", 265, Vec(-3, 0, 0), Loaded::EnemyAttackGrimReaperBullet, Sound::GrimReaperShotBullet},
        {"hell hound", 266, Vec(-4.5f, 0, 0), Loaded::EnemyAttackHellHoundBullet, Sound::HellHoundShotBullet},
        {"grand dragon", 267, Vec(-4, 0, 0), Loaded::EnemyAttackGrandDragonBullet,
         Sound::GrandDragonShotBullet},
    };
    for (const auto& c : cases)
        audio.Register(c.sound);
    audio.Register(Sound::GrimReaperBulletExplosion);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::map<Sound, int> before;
        for (const auto& other : cases)
            before[other.sound] = audio.PlayingSounds(other.sound);
        EnemySpriteSmallObject* monster = Standing(c.row, c.offset);
        ASSERT_NE(monster, nullptr);
        ASSERT_TRUE(StepUntil(
            [&] {
                player->statuses.SetCurrentHp(player->statuses.MaxHp);
                return LentAttacks(c.object) > 0;
            },
            250));
        EXPECT_EQ(audio.PlayingSounds(c.sound) - before[c.sound], 1);
        for (const auto& other : cases)
            if (other.sound != c.sound) {
                EXPECT_LE(audio.PlayingSounds(other.sound), before[other.sound]) << other.name;
            }
        if (c.sound == Sound::GrimReaperShotBullet) {
            EXPECT_TRUE(StepUntil(
                [&] {
                    player->statuses.SetCurrentHp(player->statuses.MaxHp);
                    return audio.PlayingSounds(Sound::GrimReaperBulletExplosion) > 0;
                },
                240))
                << "its bullet bursts on the player";
        }
        Clear();
    }
}

// Volleys at aim + r - e, aim + r, aim + r + e; balls at -0.5, +0.5 (+1.5) spacings.
TEST(GrandDragonSweep, VolleysAndBallsSpreadAroundTheAim) {
    EXPECT_EQ(EnemyZakoProcessGrandDragon::VolleyAngles(90.0f, 5.0f, 15.0f, 3),
              (std::vector<float>{80.0f, 95.0f, 110.0f}));
    EXPECT_TRUE(EnemyZakoProcessGrandDragon::VolleyAngles(90.0f, 5.0f, 15.0f, 0).empty());
    EXPECT_EQ(EnemyZakoProcessGrandDragon::BallAngles(30.0f, 10.0f, 3),
              (std::vector<float>{25.0f, 35.0f, 45.0f}));
    EXPECT_EQ(EnemyZakoProcessGrandDragon::BallAngles(30.0f, 10.0f, 2), (std::vector<float>{25.0f, 35.0f}));
}

// The dragon fires three volleys of three from its centre + (+/-0.7, 0.25) x its Scale; a fireball
// that meets a wall trigger ends there unhurting, and with the enemy clock at 0 none moves.
TEST_F(ZakoLooperTest, TheDragonsFireballsFlyFromItsMuzzleAndEndOnAnyTrigger) {
    EnemySpriteSmallObject* dragon = Standing(267, Vec(-4, 0, 0));
    ASSERT_NE(dragon, nullptr);
    ASSERT_GE(StepUntilLive<EnemyAttackGrandDragonBullet>(80), 0);
    const float scale = dragon->EnemyData()->Scale();
    const std::vector<EnemyAttackGrandDragonBullet*> volley = Live<EnemyAttackGrandDragonBullet>();
    ASSERT_EQ(volley.size(), 3u);
    for (auto* ball : volley) {
        // Less the flight it may have begun (0.1 a frame along its angle).
        const Vec offset = ball->transform()->position() - dragon->GetCenterPosition() -
                           MathMisc::AngleToDirection(ball->ShotAngle()) * (0.1f * ball->Timer());
        EXPECT_NEAR(offset.x, 0.7f * scale, 0.02f);
        EXPECT_NEAR(offset.y, 0.25f * scale, 0.02f);
    }
    Clear();

    const KorvoMasterData::MasterEnemyAttack& row = ZakoAttack(21);
    PlacePlayer(player, Ground() + Vec(0, 6, 0));
    Step();
    MakeWall(Ground() + Vec(1.0f, 0, 0), engine::Vector2(0.2f, 2.0f))
        ->GetComponent<engine::BoxCollider2D>()
        ->SetIsTrigger(true);
    auto* ball = catalogue->LendOrInstantiate<EnemyAttackGrandDragonBullet>(
        Loaded::EnemyAttackGrandDragonBullet, Ground(), engine::Quaternion::identity, nullptr);
    ASSERT_NE(ball, nullptr);
    ball->transform()->SetPosition(Ground());
    ball->Setup(nullptr, row, 100, 0.0f);
    GameManager::Instance()->RequestPauseStatus(true);
    Steps(10);
    EXPECT_NEAR((ball->transform()->position() - Ground()).magnitude(), 0.0f, 1e-4f)
        << "in the action pause (dt 0) it stays";
    GameManager::Instance()->RequestPauseStatus(false);
    const int full = player->statuses.CurrentHp();
    EXPECT_TRUE(StepUntil([&] { return ball->IsReleased(); }, 30)) << "ended at the wall";
    EXPECT_LT(ball->transform()->position().x - Ground().x, 1.0f);
    EXPECT_EQ(player->statuses.CurrentHp(), full);
}

// The sweep's offset comes from the engine random (which --seed seeds): one seed gives the same
// first volley again, another seed another.
TEST_F(ZakoLooperTest, TheDragonsSweepFollowsTheEngineRandomSeed) {
    const auto firstVolley = [&](int seed) {
        std::vector<float> angles;
        if (!StepUntil([&] { return Live<EnemyAttackGrandDragonBullet>().empty(); }, 600)) return angles;
        engine::Random::InitState(seed);
        EnemySpriteSmallObject* dragon = Standing(267, Vec(-4, 0, 0));
        if (!dragon || StepUntilLive<EnemyAttackGrandDragonBullet>(80) < 0) return angles;
        for (auto* ball : Live<EnemyAttackGrandDragonBullet>())
            angles.push_back(ball->ShotAngle());
        std::sort(angles.begin(), angles.end());
        Clear();
        return angles;
    };
    const std::vector<float> seven = firstVolley(7);
    ASSERT_EQ(seven.size(), 3u);
    EXPECT_EQ(firstVolley(7), seven);
    EXPECT_NE(firstVolley(8), seven);
}

// The three blasts hurt the player standing in them for 5 frames of the action clock only, then
// switch their collider off (the ant's and the reaper's while their particles still play) and end.
TEST_F(ZakoLooperTest, BlastsHurtForFiveFramesOnly) {
    PlacePlayer(player, Ground());
    Step();
    struct Case {
        const char* name;
        Loaded kind;
        bool pooled;
        bool particles;
        std::function<void(engine::GameObject&)> setup;
    };
    const Case cases[] = {
        {"killer ant", Loaded::EnemyAttackKillerAntExplosion, true, true,
         [&](engine::GameObject& made) {
             made.GetComponent<EnemyAttackKillerAntExplosion>()->Setup(nullptr, 10, ZakoAttack(18));
         }},
        {"grim reaper", Loaded::EnemyAttackGrimReaperExplosion, false, true,
         [&](engine::GameObject& made) {
             made.GetComponent<EnemyAttackGrimReaperExplosion>()->Setup(nullptr, 10, ZakoAttack(20),
                                                                        InGameBuffDefs::Kind::None);
         }},
        {"myconide", Loaded::EnemyAttackMyconideExplosion, false, false,
         [&](engine::GameObject& made) {
             made.GetComponent<EnemyAttackMyconideExplosion>()->Setup(
                 nullptr, 10, 1.0f, 1.0f, InGameBuffDefs::Kind::None, ElementDefs::Type::None);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Vec at = player->GetCenterPosition();
        engine::GameObject* made =
            c.pooled ? catalogue->LendOrInstantiate(c.kind, at, engine::Quaternion::identity, nullptr)
                     : catalogue->InstantiateLoadedObject(c.kind, at, engine::Quaternion::identity, nullptr);
        ASSERT_NE(made, nullptr);
        c.setup(*made);
        ASSERT_NE(made->GetComponent<EnemyAttackMyconideExplosion>(), nullptr);
        const engine::ObjectRef<EnemyAttackMyconideExplosion> blast(
            made->GetComponent<EnemyAttackMyconideExplosion>());
        ASSERT_NE(blast.Get()->effectCollider, nullptr);
        const engine::ObjectRef<engine::GameObject> ref(made);
        const int full = player->statuses.CurrentHp();
        int live = 0;
        while (live < 30 && blast.Get() && blast.Get()->effectCollider->enabled()) {
            Step();
            ++live;
        }
        EXPECT_NEAR(live, EnemyAttackMyconideExplosion::ColliderFrame, 1) << "its collider's frames";
        EXPECT_LT(player->statuses.CurrentHp(), full) << "it hurt the player in it";
        if (c.particles) {
            EXPECT_TRUE(ref.Get() && ref.Get()->activeSelf()) << "its particles still play";
        }
        EXPECT_TRUE(StepUntil([&] { return !ref.Get() || !ref.Get()->activeSelf(); }, 300));
        player->statuses.SetCurrentHp(player->statuses.MaxHp);
        Steps(40);  // past the player's re-hit protection
    }
}

// The rows the loopers refuse at the preload.
TEST_F(ZakoLooperTest, TheLoopersRefuseRowsTheyCannotUse) {
    struct Case {
        int row;
        const char* asset;
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {267, "", "150000", "enemy 267 (GrandDragon): attack 22 versatile_string_value entry 1 is missing"},
        {267, "", "", "enemy 267 (GrandDragon): attack 22 versatile_string_value entry 0 is missing"},
        {262, "", "60000", "enemy 262 (Drake): attack 16 versatile_string_value entry 1 is missing"},
        {266, "EnemyArrow", nullptr,
         "enemy 266 (HellHound): attack 20 attack_asset_id 'EnemyArrow' is a EnemyArrow, not a "
         "EnemyAttackHellHoundBullet"},
        {261, "", nullptr, nullptr},
        {263, "", nullptr, nullptr},
        {264, "", nullptr, nullptr},
        {265, "", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.row << " " << c.asset);
        const KorvoMasterData::MasterEnemy& row = enemies->GetEnemyData(c.row);
        KorvoMasterData::MasterEnemyAttack attack =
            *enemies->GetEnemyAttackDictionaryByZakoAIKind(row.ZakoAIKind(), row.zako_action_id);
        attack.attack_asset_id = c.asset;
        if (c.text) attack.versatile_string_value = c.text;
        attack.Initialize({});
        zakokinds::ExpectUnmet(EnemyZakoProcess::Check(row, &attack), c.expected);
    }
}

}  // namespace
}  // namespace enemyattacks
