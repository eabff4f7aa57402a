// The attack-object family against its table: every registered kind is lent (or made) with a
// sample row, stepped on Map00001 beside the sample player to its end, and leaves its pool as it
// found it, logging nothing; every attack row of the tables passes the battle-start check, and a
// row naming no catalogue kind or missing a field of its kind is refused naming table, row, class
// and field.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include "EnemyAttackFixture.h"
#include "LogCapture.h"
#include "engine/render/ColoredMeshRenderer.h"
#include "engine/render/LineRenderer.h"
#include "engine/templates/ObjectTemplate.h"
#include "ingame/catalogue/signs/AttackSignMarkers.h"
#include "ingame/catalogue/signs/SignLines.h"
#include "ingame/catalogue/signs/SignMeshes.h"
#include "ingame/enemies/attacks/areas/EnemyAttackBindArea.h"
#include "ingame/enemies/attacks/areas/EnemyAttackBossSpecialShockWave.h"
#include "ingame/enemies/attacks/areas/EnemyAttackGeyserEruption.h"
#include "ingame/enemies/attacks/areas/EnemyAttackMeteorShock.h"
#include "ingame/enemies/attacks/areas/EnemyAttackSnowMtFlyingRushAttack.h"
#include "ingame/enemies/attacks/areas/EnemyAttackSnowMtTimeStopAttack.h"
#include "ingame/enemies/attacks/areas/EnemyAttackTreant.h"
#include "ingame/enemies/attacks/bombs/EnemyAttackBomb.h"
#include "ingame/enemies/attacks/bombs/EnemyAttackBombExplosion.h"
#include "ingame/enemies/attacks/bombs/EnemyAttackDungeonBossRandomBomb.h"
#include "ingame/enemies/attacks/bombs/EnemyAttackLavaGolemRockCrash.h"
#include "ingame/enemies/attacks/bombs/EnemyAttackPoisonBomb.h"
#include "ingame/enemies/attacks/bombs/EnemyAttackRollingBomb.h"
#include "ingame/enemies/attacks/explosive/EnemyAttackGrimReaperBullet.h"
#include "ingame/enemies/attacks/explosive/EnemyAttackHellHoundBullet.h"
#include "ingame/enemies/attacks/explosive/EnemyAttackKillerAnt.h"
#include "ingame/enemies/attacks/framework/EnemyAttackObjectTable.h"
#include "ingame/enemies/attacks/lobbed/EnemyAttackMyconideBullet.h"
#include "ingame/enemies/attacks/lobbed/EnemyAttackMyconideExplosion.h"
#include "ingame/enemies/attacks/lobbed/EnemyAttackPoisonCobraBullet.h"
#include "ingame/enemies/attacks/lobbed/EnemyAttackViciousPuddingBullet.h"
#include "ingame/enemies/attacks/lobbed/EnemyAttackViciousPuddingExplosion.h"
#include "ingame/enemies/attacks/lobbed/EnemyAttackViciousPuddingFloorBomb.h"
#include "ingame/enemies/attacks/rolling/EnemyAttackCrossBullet.h"
#include "ingame/enemies/attacks/rolling/EnemyAttackFreeFallBullet.h"
#include "ingame/enemies/attacks/shots/EnemyAttackBall.h"
#include "ingame/enemies/attacks/shots/EnemyAttackBoomerangBullet.h"
#include "ingame/enemies/attacks/shots/EnemyAttackDrakeBullet.h"
#include "ingame/enemies/attacks/shots/EnemyAttackGrandDragonBullet.h"
#include "ingame/enemies/attacks/shots/EnemyAttackJackalopeMudDumpling.h"
#include "ingame/enemies/attacks/shots/EnemyPoison.h"
#include "ingame/enemies/attacks/slashes/EnemyAttackSlashes.h"
#include "ingame/enemies/attacks/slashes/EnemyAttackSteeltitanSlash.h"
#include "ingame/enemies/attacks/straight/EnemyAttackEliteScorpionNeedle.h"
#include "ingame/enemies/attacks/straight/EnemyAttackEliteSpiderBullet.h"
#include "ingame/enemies/attacks/straight/EnemyAttackStraightBullet.h"
#include "ingame/enemies/attacks/straight/EnemyAttackWallBoundableBullet.h"
// The bosses' beams, warp swirl and arrow.
#include "ingame/enemies/attacks/beams/EnemyAttackBeamBullet.h"
#include "ingame/enemies/attacks/beams/EnemyAttackBeamSoldierBeam.h"
#include "ingame/enemies/attacks/straight/EnemyAttackMArcherArrow.h"
#include "ingame/enemies/attacks/straight/EnemyAttackWarpEffect.h"
#include "ingame/enemies/bosses/attacks/CityBoss/EnemyAttackProcessCityBossRandomBullet.h"

namespace enemyattacks {
namespace {

using Vec = engine::Vector3;
using Loaded = IngameManagerDefs::LoadedObjects;

// A geyser's attack: its warning, the eruption, its end and its removal, 10 frames apart.
engine::Task<void> EruptAndDisappear(EnemyAttackGeyserEruption& geyser) {
    geyser.PlayEruptionSign();
    co_await geyser.DelayFrameByActionDeltaTime(10.0f);
    geyser.StartEruption();
    co_await geyser.DelayFrameByActionDeltaTime(10.0f);
    co_await geyser.StopEruptionAsync({});
    geyser.Disappear();
}

engine::Task<void> RemoveAfterTenFrames(EnemyAttackSnowMtFlyingRushAttack& area) {
    co_await area.DelayFrameByActionDeltaTime(10.0f);
    area.RequestDestroyObject();
}

TEST_F(EnemyAttackTest, EveryRegisteredKindRunsToItsEndFromItsSampleRow) {
    // A slime owns the objects: it makes none of its own.
    EnemySpriteSmallObject* owner = Spawn(101, Ground() + Vec(9, 9, 0));
    ASSERT_NE(owner, nullptr);
    PlacePlayer(player, Ground());
    Steps(2);
    // How each kind is set up from its sample row (the attack rows 1, 7 and 8; the straight shots
    // on row 101 of the boss 301).
    using SetUp = std::function<void(engine::GameObject&)>;
    std::map<Loaded, SetUp> samples = {
        {Loaded::EnemyAttackMyconideBullet,
         [&](engine::GameObject& made) {
             auto* spore = made.GetComponent<EnemyAttackMyconideBullet>();
             spore->Setup(90.0f, owner, ZakoAttack(15));
             spore->SetLength(ZakoAttack(15).VersatileRate2());
         }},
        {Loaded::EnemyAttackMyconideExplosion,
         [&](engine::GameObject& made) {
             made.GetComponent<EnemyAttackMyconideExplosion>()->Setup(
                 owner, 10, 1.0f, 1.0f, InGameBuffDefs::Kind::None, ElementDefs::Type::None);
         }},
        {Loaded::EnemyAttackPoisonCobraBullet,
         [&](engine::GameObject& made) {
             made.GetComponent<EnemyAttackPoisonCobraBullet>()->Setup(90.0f, owner, CobraAttack(), 4.0f, {});
         }},
        {Loaded::EnemyAttackPoisonCobraExplosion,
         [&](engine::GameObject& made) {
             made.GetComponent<EnemyAttackSimpleBulletBaseObject>()->Setup(0.0f, owner, CobraExplosion());
         }},
    };
    for (Loaded kind :
         {Loaded::EnemyAttackMeteor, Loaded::EnemyAttackCactusNeedle, Loaded::EnemyAttackEliteYetiSnowBall,
          Loaded::EnemyAttackSeaHorseWaterBullet, Loaded::EnemyAttackSpiderCrabWaterBullet,
          Loaded::EnemyAttackCoelacanthEnergyBullet, Loaded::EnemyAttackSnowMtIceMachinegunBullet})
        samples.emplace(kind, [&](engine::GameObject& made) {
            made.GetComponent<EnemyAttackStraightBullet>()->Setup(
                EnemyAttackStraightBullet::Progress::UnitPerSec, 90.0f, owner,
                enemies->GetEnemyAttack(EnemyDefs::Kind::BossFireGunner, 1), {}, 0.0f);
        });
    // Regular monsters II: the chasing shooters' objects on their code-built rows (31-34).
    samples.emplace(Loaded::Enemy003Poison, [&](engine::GameObject& made) {
        made.GetComponent<EnemyPoison>()->Setup(0.0f, owner, ZakoAttack(3));
    });
    for (auto [kind, zakoKind] : {std::pair{Loaded::EnemyArrow, 4}, std::pair{Loaded::EnemyLizardManFire, 10},
                                  std::pair{Loaded::EnemyAttackHedgehogNeedle, 12}})
        samples.emplace(kind, [&, zakoKind](engine::GameObject& made) {
            made.GetComponent<EnemyAttackSimpleBulletBaseObject>()->Setup(90.0f, owner, ZakoAttack(zakoKind));
        });
    // A meteor's shock wave on the treant's row at scale 2 with a life of 1 s, passing through players.
    KorvoMasterData::MasterEnemyAttack shockRow = ZakoAttack(13);
    shockRow.scale = 20000;
    shockRow.life_time = 10000;
    shockRow.bullet_penetration = 1;
    shockRow.Initialize({});
    samples.emplace(Loaded::EnemyAttackMeteorShockCore, [&](engine::GameObject& made) {
        made.GetComponent<EnemyAttackMeteorShockCore>()->Setup(1.0f, 0.0f, owner, shockRow);
    });
    for (Loaded kind : {Loaded::EnemyAttackMeteorShockInner, Loaded::EnemyAttackMeteorShockOuter})
        samples.emplace(kind, [&, kind](engine::GameObject& made) {
            made.GetComponent<EnemyAttackMeteorShockAround>()->Setup(
                kind == Loaded::EnemyAttackMeteorShockOuter, 10.0f, owner, shockRow);
        });
    // The loopers' and close fighters' objects on their code-built rows (37-43).
    samples.emplace(Loaded::EnemyAttackTreantLocus, [&](engine::GameObject& made) {
        auto* root = made.GetComponent<EnemyAttackTreantLocus>();
        root->Setup(0.0f, owner, ZakoAttack(13));
        root->SetExtension(made.transform()->position() + Vec(1, 0, 0), InGameBuffDefs::Kind::None);
    });
    samples.emplace(Loaded::EnemyAttackTreantHand, [&](engine::GameObject& made) {
        made.GetComponent<EnemyAttackTreantHand>()->Setup(owner, 10, ZakoAttack(13));
    });
    samples.emplace(Loaded::EnemyAttackDrakeBullet, [&](engine::GameObject& made) {
        auto* ball = made.GetComponent<EnemyAttackDrakeBullet>();
        ball->Setup(90.0f, owner, ZakoAttack(22));
        ball->SetupExtension(2.0f, 60.0f, player);
    });
    samples.emplace(Loaded::EnemyAttackKillerAntExplosion, [&](engine::GameObject& made) {
        made.GetComponent<EnemyAttackKillerAntExplosion>()->Setup(owner, 10, ZakoAttack(18));
    });
    samples.emplace(Loaded::EnemyAttackKillerAntBombAlarm, [&](engine::GameObject& made) {
        made.GetComponent<EnemyAttackKillerAntBombAlarm>()->Setup(owner, 0.5f, {});
    });
    samples.emplace(Loaded::EnemyAttackLesserArmorSlash, [&](engine::GameObject& made) {
        made.GetComponent<EnemyAttackSimpleBulletBaseObject>()->Setup(0.0f, owner, ZakoAttack(24));
    });
    samples.emplace(Loaded::EnemyAttackGrimReaperBullet, [&](engine::GameObject& made) {
        made.GetComponent<EnemyAttackGrimReaperBullet>()->Setup(owner, player, ZakoAttack(20), 10, 1.0f);
    });
    samples.emplace(Loaded::EnemyAttackGrimReaperExplosion, [&](engine::GameObject& made) {
        made.GetComponent<EnemyAttackGrimReaperExplosion>()->Setup(owner, 10, ZakoAttack(20),
                                                                   InGameBuffDefs::Kind::None);
    });
    samples.emplace(Loaded::EnemyAttackHellHoundBullet, [&](engine::GameObject& made) {
        made.GetComponent<EnemyAttackHellHoundBullet>()->Setup(90.0f, owner, ZakoAttack(19), false);
    });
    samples.emplace(Loaded::EnemyAttackHellHoundExplosion, [&](engine::GameObject& made) {
        made.GetComponent<EnemyAttackHellHoundExplosion>()->Setup(0.0f, owner, ZakoAttack(19), false);
    });
    samples.emplace(Loaded::EnemyAttackGrandDragonBullet, [&](engine::GameObject& made) {
        made.GetComponent<EnemyAttackGrandDragonBullet>()->Setup(owner, ZakoAttack(21), 10, 90.0f);
    });
    // The small common shots on the arrow's row (32).
    for (Loaded kind : {Loaded::EnemyAttackBall, Loaded::EnemyAttackGunnerBullet})
        samples.emplace(kind, [&](engine::GameObject& made) {
            made.GetComponent<EnemyAttackSimpleBulletBaseObject>()->Setup(90.0f, owner, ZakoAttack(4));
        });
    samples.emplace(Loaded::EnemyAttackHomingBall, [&](engine::GameObject& made) {
        made.GetComponent<EnemyAttackHomingBall>()->Setup(player->PlayerId, 3.0f, 0.05f, 90.0f, owner,
                                                          ZakoAttack(4), false, true);
    });
    samples.emplace(Loaded::EnemyAttackJackalopeMudDumpling, [&](engine::GameObject& made) {
        made.GetComponent<EnemyAttackJackalopeMudDumpling>()->Setup(90.0f, owner, ZakoAttack(4), {});
    });
    // Regular monsters III: a bomb thrown 2 units and its explosion, the minotaur's axe thrown at the
    // player and back, the jackalope's shockwave (0.5 s) and the physalia's field (1 s) of their rows.
    samples.emplace(Loaded::EnemyAttackBomberBomb, [&](engine::GameObject& made) {
        made.GetComponent<EnemyAttackBomb>()->Setup(owner, 90.0f, ZakoAttack(4), 2.0f, 1.0f, {});
    });
    samples.emplace(Loaded::EnemyAttackBomberBombExplosion, [&](engine::GameObject& made) {
        made.GetComponent<EnemyAttackBombExplosion>()->Setup(owner, ZakoAttack(4));
    });
    // The bosses' poison bomb thrown 2 units over the row's life and rolling bomb.
    samples.emplace(Loaded::EnemyAttackPoisonBomb, [&](engine::GameObject& made) {
        made.GetComponent<EnemyAttackPoisonBomb>()->Setup(90.0f, owner, ZakoAttack(4), 2.0f, 1.0f, {});
    });
    samples.emplace(Loaded::EnemyAttackRollingBomb, [&](engine::GameObject& made) {
        made.GetComponent<EnemyAttackRollingBomb>()->Setup(owner, 90.0f, ZakoAttack(4), 1.0f, {});
    });
    samples.emplace(Loaded::EnemyAttackMinotaurAxe, [&](engine::GameObject& made) {
        made.GetComponent<EnemyAttackBoomerangBullet>()->Setup(player, owner, {}, ZakoAttack(4), 10.0f, 0.0f,
                                                               0.0f, 5.0f);
    });
    // The elites' objects on their sample rows (51-59): the hammer, the thrust, the coelacanth's
    // explosion and the web, the thread and the needle (the needle breaking into nothing).
    samples.emplace(Loaded::EnemyAttackEliteHammerBullet, [&](engine::GameObject& made) {
        made.GetComponent<EnemyAttackBoomerangBullet>()->Setup(player, owner, {}, ZakoAttack(40), 10.0f, 0.0f,
                                                               0.0f, 5.0f);
    });
    samples.emplace(Loaded::EnemyAttackEliteMermanThrustAttack, [&](engine::GameObject& made) {
        made.GetComponent<EnemyAttackSimpleBulletBaseObject>()->Setup(0.0f, owner, ZakoAttack(38));
    });
    samples.emplace(Loaded::EnemyAttackCoelacanthEnergyExplosion, [&](engine::GameObject& made) {
        made.GetComponent<EnemyAttackSimpleBulletBaseObject>()->Setup(0.0f, owner,
                                                                      *ZakoAttack(41).GetSubAttackMaster(0));
    });
    samples.emplace(Loaded::EnemyAttackEliteSpiderWeb, [&](engine::GameObject& made) {
        made.GetComponent<EnemyAttackSimpleBulletBaseObject>()->Setup(0.0f, owner,
                                                                      *ZakoAttack(39).GetSubAttackMaster(0));
    });
    samples.emplace(Loaded::EnemyAttackEliteSpiderBullet, [&](engine::GameObject& made) {
        made.GetComponent<EnemyAttackEliteSpiderBullet>()->Setup(
            EnemyAttackStraightBullet::Progress::UnitPerSec, 90.0f, owner, ZakoAttack(39), {}, 0.0f);
    });
    samples.emplace(Loaded::EnemyAttackEliteScorpionNeedle, [&](engine::GameObject& made) {
        made.GetComponent<EnemyAttackEliteScorpionNeedle>()->Setup(
            90.0f, owner, ZakoAttack(35), EnemyAttackEliteScorpionNeedle::BreakCallback{});
    });
    samples.emplace(Loaded::EnemyAttackJackalopeShockwave, [&](engine::GameObject& made) {
        made.GetComponent<EnemyAttackSimpleBulletBaseObject>()->Setup(0.0f, owner, ZakoAttack(28));
    });
    samples.emplace(Loaded::EnemyAttackTerriblePhysalia, [&](engine::GameObject& made) {
        made.GetComponent<EnemyAttackSimpleBulletBaseObject>()->Setup(0.0f, owner, ZakoAttack(30));
    });
    // The bouncers' balls and the bound dash's whirl on the sphinx's row, the anemone's blood on its
    // own, the rock crash on the arrow's row; a random-bomb spawner without its boss ends at once.
    for (Loaded kind : {Loaded::EnemyAttackWallBoundableBullet, Loaded::EnemyAttackSphinxBeamBullet,
                        Loaded::EnemyAttackWallBoundableTornade})
        samples.emplace(kind, [&](engine::GameObject& made) {
            made.GetComponent<EnemyAttackWallBoundableBullet>()->Setup(0.0f, owner, ZakoAttack(33));
        });
    samples.emplace(Loaded::EnemyAttackAnemonePoisonBlood, [&](engine::GameObject& made) {
        made.GetComponent<EnemyPoison>()->Setup(0.0f, owner, ZakoAttack(34));
    });
    // The pudding's bomb (1 unit, 0.5 s of fuse), its swamp and its blast (0.5 s) of its rows.
    samples.emplace(Loaded::EnemyAttackViciousPuddingBullet, [&](engine::GameObject& made) {
        made.GetComponent<EnemyAttackViciousPuddingBullet>()->Setup(0.0f, owner, ZakoAttack(25), 1.0f, 0.5f,
                                                                    1.0f);
    });
    samples.emplace(Loaded::EnemyAttackViciousPuddingBulletFloorBomb, [&](engine::GameObject& made) {
        made.GetComponent<EnemyAttackViciousPuddingFloorBomb>()->Setup(0.0f, owner, ZakoAttack(25), 10, 1.0f);
    });
    samples.emplace(Loaded::EnemyAttackViciousPuddingExplosion, [&](engine::GameObject& made) {
        made.GetComponent<EnemyAttackViciousPuddingExplosion>()->Setup(
            owner, 10, *ZakoAttack(25).GetSubAttackMaster(0), 0.5f);
    });
    samples.emplace(Loaded::EnemyAttackLavaGolemRockCrash, [&](engine::GameObject& made) {
        made.GetComponent<EnemyAttackLavaGolemRockCrash>()->Setup(owner, ZakoAttack(4));
    });
    samples.emplace(Loaded::EnemyAttackDungeonBossRandomBombSpawner, [&](engine::GameObject& made) {
        made.GetComponent<EnemyAttackDungeonBossRandomBomb>()->Setup(nullptr, 14,
                                                                     made.transform()->position(), {});
    });
    // The bosses' beams, warp swirl and arrow: a beam segment across the player, ended by its hit
    // (the arrow's row does not penetrate); the mowing-down beam of the beam soldier's row 114 and
    // the swirl and the arrow on the arrow's row, ended by their lives; the start flash by its own.
    samples.emplace(Loaded::EnemyAttackRedCrystalStraightBeam, [&](engine::GameObject& made) {
        const Vec across = player->GetCenterPosition() - made.transform()->position();
        made.GetComponent<EnemyAttackBeamBullet>()->Setup(
            MathMisc::CalcAngle(across), engine::Vector2(1.0f, 1.0f), owner, ZakoAttack(4), true, {});
    });
    samples.emplace(Loaded::EnemyAttackBeamSoldierBeam, [&](engine::GameObject& made) {
        const KorvoMasterData::MasterEnemyAttack& row =
            enemies->GetEnemyAttack(EnemyDefs::Kind::BossWoodBeamSoldier, 1);
        made.GetComponent<EnemyAttackBeamSoldierBeam>()->Setup(90.0f, owner, row, 6.0f, 60.0f, true);
    });
    samples.emplace(Loaded::EnemyAttackWarpEffect, [&](engine::GameObject& made) {
        made.GetComponent<EnemyAttackWarpEffect>()->Setup(0.0f, owner, ZakoAttack(4));
    });
    samples.emplace(Loaded::EnemyAttackMArcherArrow, [&](engine::GameObject& made) {
        made.GetComponent<EnemyAttackMArcherArrow>()->Setup(90.0f, owner, ZakoAttack(4));
    });
    samples.emplace(Loaded::EnemyRedCrystalAttackFlash, [](engine::GameObject&) {});
    // The snowball's break and the green crystal's heal are flashes of the same class.
    samples.emplace(Loaded::EnemySnowBallBreakeEffect, [](engine::GameObject&) {});
    samples.emplace(Loaded::EnemyGreenCrystalAttackFlash, [](engine::GameObject&) {});
    // The city bosses' break effects are flashes of the same class.
    for (const auto& line : EnemyAttackProcessCityBossRandomBullet::RandomBulletBreakEffectAssets())
        for (const Loaded kind : line.byColor)
            if (kind != Loaded::None) samples.emplace(kind, [](engine::GameObject&) {});
    // The bosses' bind area on the arrow's row (its life ends it) and the special shock waves.
    samples.emplace(Loaded::EnemyAttackBindArea, [&](engine::GameObject& made) {
        made.GetComponent<EnemyAttackBindArea>()->Setup(0.0f, owner, ZakoAttack(4));
    });
    for (Loaded kind : {Loaded::EnemyAttackSpecialShockWaveF, Loaded::EnemyAttackSpecialShockWaveW,
                        Loaded::EnemyAttackSpecialShockWaveT, Loaded::EnemyAttackCommonShockWave})
        samples.emplace(kind, [&](engine::GameObject& made) {
            made.GetComponent<EnemyAttackBossSpecialShockWave>()->Setup(owner, 10, 1.0f, 1.0f);
        });
    // A beam segment has no life and no flight: its sample, across the player, ends at its first
    // step's hit.
    const std::set<Loaded> endAtTheFirstStep = {Loaded::EnemyAttackRedCrystalStraightBeam,
                                                Loaded::EnemyAttackDungeonBossRandomBombSpawner};
    // The bosses' close cuts, the surround area's explosion, the stab and the owner-bound fire on
    // the lesser armor's row (24).
    samples.emplace(Loaded::EnemyAttackSteeltitanSlash, [&](engine::GameObject& made) {
        made.GetComponent<EnemyAttackSteeltitanSlash>()->Setup(owner, 10, ZakoAttack(24));
    });
    samples.emplace(Loaded::EnemyAttackLichSickleSlash, [&](engine::GameObject& made) {
        made.GetComponent<EnemyAttackLichSickleSlash>()->Setup(true, 0.0f, owner, ZakoAttack(24));
    });
    for (Loaded kind : {Loaded::EnemyAttackSteeltitanCircleSlash, Loaded::EnemyAttackGreenExplosion,
                        Loaded::EnemyAttackSpearStub, Loaded::EnemyAttackLavaGolemRollingFire,
                        Loaded::EnemyYellowCrystalRollingFireBar})
        samples.emplace(kind, [&](engine::GameObject& made) {
            made.GetComponent<EnemyAttackSimpleBulletBaseObject>()->Setup(0.0f, owner, ZakoAttack(24));
        });
    // A bind's holding object and finishing hit on the same row (their life ends them); a geyser
    // driven through its attack.
    for (Loaded kind : {Loaded::EnemyAttackBinding, Loaded::EnemyAttackBindFinish})
        samples.emplace(kind, [&](engine::GameObject& made) {
            made.GetComponent<EnemyAttackSimpleBulletBaseObject>()->Setup(0.0f, owner, ZakoAttack(4));
        });
    // A time-stop fan lives out its row's life.
    samples.emplace(Loaded::EnemyAttackSnowMtTimeStopAttack, [&](engine::GameObject& made) {
        made.GetComponent<EnemyAttackSnowMtTimeStopAttack>()->Setup(90.0f, owner, ZakoAttack(4));
    });
    // The snow-mountain boss's blasts live out their row's life; a tire or a snowball lands after 30
    // frames and ends at its own 90-frame life; the rush area goes when its rush is over.
    for (Loaded kind :
         {Loaded::EnemyAttackSnowMtBossCrystalExplosion, Loaded::EnemyAttackSnowMtLandingShockwave})
        samples.emplace(kind, [&](engine::GameObject& made) {
            made.GetComponent<EnemyAttackSimpleBulletBaseObject>()->Setup(0.0f, owner, ZakoAttack(4));
        });
    samples.emplace(Loaded::EnemyAttackSnowMtBossFallingSnowBall, [&](engine::GameObject& made) {
        made.GetComponent<EnemyAttackFreeFallBullet>()->Setup(30.0f, Loaded::None, 90.0f, owner,
                                                              ZakoAttack(4), 1, true, {});
    });
    samples.emplace(Loaded::EnemyAttackPandaBossCrossTire, [&](engine::GameObject& made) {
        made.GetComponent<EnemyAttackCrossBullet>()->Setup(30.0f, Loaded::None, 90.0f, owner, ZakoAttack(4),
                                                           1, true, {});
    });
    samples.emplace(Loaded::EnemyAttackSnowMtFlyingRushAttack, [&](engine::GameObject& made) {
        // Lent on its owner's body as the rush lends it, on a row that passes walls (the rush's do).
        made.transform()->SetPosition(owner->BodyBoneWorldPosition());
        auto* area = made.GetComponent<EnemyAttackSnowMtFlyingRushAttack>();
        area->Setup(owner, ZakoAttack(24), 90.0f, 1);
        RemoveAfterTenFrames(*area).Forget();
    });
    samples.emplace(Loaded::EnemyAttackGeyserEruption, [&](engine::GameObject& made) {
        auto* geyser = made.GetComponent<EnemyAttackGeyserEruption>();
        geyser->Setup(owner, ZakoAttack(4), 1.5f, 8.0f);
        EruptAndDisappear(*geyser).Forget();
    });
    std::set<Loaded> swept;
    for (const EnemyAttackObjectEntry& entry : EnemyAttackObjectTable::Entries()) {
        SCOPED_TRACE(entry.className);
        // The city bosses' bullets age only in their volley's job: PooledBullets_test sweeps them.
        if (std::string(entry.className).starts_with("EnemyAttackCityBoss")) {
            swept.insert(entry.kind);
            continue;
        }
        const auto sample = samples.find(entry.kind);
        ASSERT_NE(sample, samples.end()) << "a new kind has its sample here";
        swept.insert(entry.kind);
        EXPECT_EQ(std::string(IngameManagerBase::IngameCommonResources()[entry.kind].address),
                  entry.templateAddress);
        testsupport::LogCapture log;
        const Vec at = player->GetCenterPosition() + Vec(-4.0f, -3.0f, 0.0f);
        engine::GameObject* made =
            entry.pooled
                ? catalogue->LendOrInstantiate(entry.kind, at, engine::Quaternion::identity, nullptr)
                : catalogue->InstantiateLoadedObject(entry.kind, at, engine::Quaternion::identity, nullptr);
        ASSERT_NE(made, nullptr);
        if (entry.pooled) {
            EXPECT_EQ(LentAttacks(entry.kind), 1);
        }
        sample->second(*made);
        const engine::ObjectRef<engine::GameObject> ref(made);
        int steps = 0;
        auto live = [&] { return ref.Get() && ref.Get()->activeSelf(); };
        for (; steps < 600 && live(); ++steps)
            Step();
        EXPECT_FALSE(live()) << "it ends by itself";
        EXPECT_GT(steps, endAtTheFirstStep.contains(entry.kind) ? 0 : 1);
        if (entry.pooled) {
            EXPECT_EQ(LentAttacks(entry.kind), 0) << "back in its pool";
        }
        Steps(120);  // what it left (the spores' blasts) ends too
        for (const EnemyAttackObjectEntry& other : EnemyAttackObjectTable::Entries())
            if (other.pooled) {
                EXPECT_EQ(LentAttacks(other.kind), 0) << other.className;
            }
        EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
    }
    EXPECT_EQ(swept.size(), EnemyAttackObjectTable::Entries().size());
}

// The landing warning's template (kind 390): a circle sign with its two fans and two outlines and
// no collider; set up as a full disc with a time limit it pops up on the enemy clock to its radius.
TEST_F(EnemyAttackTest, TheLandingWarningTemplateIsACircleSignOfFansAndOutlines) {
    auto* sign = catalogue->LendOrInstantiate<EnemyAttackAreaCircle>(Loaded::EnemyAttackAreaCircle, Ground(),
                                                                     engine::Quaternion::identity, nullptr);
    ASSERT_NE(sign, nullptr);
    ASSERT_NE(sign->baseFan, nullptr);
    ASSERT_NE(sign->timelimitFan, nullptr);
    ASSERT_NE(sign->outsideLine, nullptr);
    ASSERT_NE(sign->insideLine, nullptr);
    EXPECT_EQ(sign->colliderGenrator, nullptr);
    sign->Setup(1.5f, 0.0f, 360.0f, 60.0f);
    Steps(30);
    EXPECT_FLOAT_EQ(sign->baseFan->maxR, 1.5f) << "popped up";
    ASSERT_NE(sign->baseFan->meshRenderer, nullptr);
    EXPECT_EQ(sign->baseFan->meshRenderer->vertices().size(), 4u * 18u + 4u);
    EXPECT_TRUE(sign->timelimitFan->gameObject()->activeSelf());
    EXPECT_FALSE(sign->insideLine->gameObject()->activeSelf()) << "a disc has no inner line";
    EXPECT_EQ(sign->outsideLine->lineRenderer->positionCount(), 36);
    engine::Destroy(sign->gameObject());
    Step();
}

TEST_F(EnemyAttackTest, TheBattleStartCheckOfTheAttackRows) {
    for (int kind : {15, 16, 31}) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(EnemyAttackObjectTable::CheckWithSubAttacks(ZakoAttack(kind)), std::nullopt);
    }
    struct Case {
        const char* expected;
        std::function<void(KorvoMasterData::MasterEnemyAttack&)> spoil;
    };
    const Case cases[] = {
        {"master_enemy_attacks row 1: attack_asset_id 'EnemyAttackNoSuchShot' names no catalogue kind",
         [](auto& row) { row.attack_asset_id = "EnemyAttackNoSuchShot"; }},
        {"master_enemy_attacks row 1 (EnemyAttackPoisonCobraBullet): speed 0 is outside [1, 2147483647]",
         [](auto& row) { row.speed = 0; }},
        {"master_enemy_attacks row 7 (EnemyAttackSimpleBulletBaseObject): life_time 0 is outside",
         [](auto& row) { row.life_time = 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        KorvoMasterData::MasterEnemyAttack row =
            std::string(c.expected).find("row 7") != std::string::npos ? CobraExplosion() : CobraAttack();
        c.spoil(row);
        testsupport::LogCapture log({"names no member"});
        row.Initialize(AttackIndex());
        const auto unmet = EnemyAttackObjectTable::Check(row);
        ASSERT_TRUE(unmet.has_value());
        EXPECT_NE(unmet->find(c.expected), std::string::npos) << *unmet;
    }
}

// The cobra's refusals at the battle start: flight length, the two muzzle offsets, the explosion
// as sub-attack 0 and a lent asset that names no catalogue kind.
TEST_F(EnemyAttackTest, ACobraRowIsRefusedWithoutItsFlightMuzzleOrExplosion) {
    const KorvoMasterData::MasterEnemy& monster = enemies->GetEnemyData(106);
    struct Case {
        const char* expected;
        std::function<void(KorvoMasterData::MasterEnemyAttack&)> spoil;
    };
    const Case cases[] = {
        {"enemy 106 (PoisonCobra): attack 1 versatile_value1 0 is outside",
         [](auto& a) { a.versatile_value1 = 0; }},
        {"enemy 106 (PoisonCobra): attack 1 versatile_string_value entry 1 is missing",
         [](auto& a) { a.versatile_string_value = "3000"; }},
        {"enemy 106 (PoisonCobra): attack 1 sub_attack_ids entry 0 names no row",
         [](auto& a) { a.sub_attack_ids = ""; }},
        {"enemy 106 (PoisonCobra): attack 1 attack_asset_id 'Nothing' names no catalogue kind",
         [](auto& a) { a.attack_asset_id = "Nothing"; }},
    };
    const auto byId = AttackIndex();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        KorvoMasterData::MasterEnemyAttack row = CobraAttack();
        c.spoil(row);
        testsupport::LogCapture log({"names no member"});
        row.Initialize(byId);
        const auto unmet = EnemyZakoProcess::Check(monster, &row);
        ASSERT_TRUE(unmet.has_value());
        EXPECT_NE(unmet->find(c.expected), std::string::npos) << *unmet;
    }
    EXPECT_EQ(EnemyZakoProcess::Check(monster, &CobraAttack()), std::nullopt);
}

}  // namespace
}  // namespace enemyattacks
