// The tap items' field objects on the real parts: the wall-aware placement on quest 10002's first
// map, the item's fixed damage, a cast whose player is gone, the torch's flames and the bomb with
// its explosion, each lent from its content template's pool by its item's process.
#include <gtest/gtest.h>

#include "ItemObjectsFixture.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "ingame/tap/framework/ItemSkillProcessTable.h"
#include "ingame/tap/framework/TapItemObject.h"
#include "ingame/tap/items/Bomb/TapItemBomb.h"
#include "ingame/tap/items/Bomb/TapItemBombExplosion.h"
#include "ingame/tap/items/CrystalTurret/TapItemCrystalTurret.h"
#include "ingame/tap/items/CrystalTurret/TapItemCrystalTurretDestroy.h"
#include "ingame/tap/items/Torch/TapItemTorchFlames.h"

namespace {

using itemobjectstest::Kind;
using itemobjectstest::OwnerType;
using itemobjectstest::SkillKind;
using itemobjectstest::Vector3;

// Runs tap items on a stepped scene and checks what their field objects do: where they are placed,
// when they end, what they shoot or explode into, and whether they are back in their pools. A test
// either lends an object and calls its Setup itself, or lets Use start the item, steps once and
// picks up the object with Only. Fixtures that need other master data override Patch with an SQL
// update, so the numbers a test expects belong to its fixture's patch. Times are counted in steps,
// 60 to the second.
class TapItemObjectTest : public itemobjectstest::ItemObjectsTest {
  protected:
    // The objects of the type in the scene, not being destroyed: all of them, or the active ones.
    template <class T>
    static int Made(bool activeOnly = false) {
        // Each matching root adds its condition as 0 or 1. Only roots of the active scene are
        // walked, so an object parented under another one is not counted; the turret's kept end
        // effect is found because it is a root of its own.
        int made = 0;
        for (engine::GameObject* root : engine::SceneManager::GetActiveScene()->GetRootGameObjects())
            made +=
                root->GetComponent<T>() && !root->IsDestroyPending() && (!activeOnly || root->activeSelf());
        return made;
    }
    template <class T>
    static int Shown() {
        // The difference between Made and Shown is the number of objects that exist but are
        // hidden.
        return Made<T>(true);
    }
};

TEST_F(TapItemObjectTest, EveryFieldObjectIsATemplateComponentAndAnAttackObject) {
    // Both checks report a problem by throwing, so not throwing is the whole result.
    // MissingSubEffectTest covers the refusing side of the row check.
    EXPECT_NO_THROW(ItemSkillProcessTable::Default().AttackObjects().CheckAtStart(registry_));
    EXPECT_NO_THROW(ItemSkillProcessTable::Default().CheckMasterRows(*skills));
}

// A thin wall across the direct spot, 1 ahead of the player: the rays of the spots at +-10 degrees
// pass above and below it.
TEST_F(TapItemObjectTest, ABlockedSpotTakesThePlusSideFirstAndAllBlockedGivesTheUnadjustedSpot) {
    const Vector3 centre = Center();
    engine::GameObject* wall = MakeWall(centre + Vector3(1.6f, 0.0f, 0.0f));
    // With the box centred on the wall object, it spans 1.1 to 2.1 ahead and 0.1 to each side. The
    // direct spot at 1.0 is then only 0.1 from its face, less than the 0.5 asked for, while the
    // spots at 10 degrees lie about 0.17 to the side and their rays lead further away.
    wall->GetComponent<engine::BoxCollider2D>()->SetSize(engine::Vector2(1.0f, 0.2f));
    // The step comes between resizing the collider and the first wall check, so the rays meet the
    // wall at its new size.
    Step();
    const Vector3 direct = TapItemObject::CalculatePosition(centre, 0.0f, 1.0f);
    ASSERT_TRUE(TapItemObject::CheckWallHit(direct, 0.0f, 0.5f)) << "the direct spot is too close";
    const TapItemObject::Placement placed =
        TapItemObject::AdjustInitialPositionAndAngleByWallHit(*PlayerOf(), centre, 1.0f, 0.0f, 0.5f);
    // The minus spot has to be valid as well. Otherwise a result of +10 could come from the minus
    // side being blocked and would say nothing about which side is tried first.
    const Vector3 minus = TapItemObject::CalculatePosition(centre, -10.0f, 1.0f);
    ASSERT_TRUE(
        TapItemObject::IsValidPosition(TapItemObject::GetMapAnalyzer(*PlayerOf()), minus, -10.0f, 0.5f))
        << "the minus side is free too";
    EXPECT_FLOAT_EQ(placed.second, 10.0f);
    // Angle and position must change together, so the returned position is compared with the one
    // computed for the new angle.
    EXPECT_NEAR((placed.first - TapItemObject::CalculatePosition(centre, 10.0f, 1.0f)).magnitude(), 0.0f,
                1e-5f);

    // On a map this device has no ground for, no spot is walkable.
    const int mapId = PlayerOf()->CurrentMapId;
    // The angle asked for below is 30, not 0, so that the unadjusted answer can be told from a
    // zero default and from the direct spot used above.
    PlayerOf()->CurrentMapId = 999;
    const TapItemObject::Placement unadjusted =
        TapItemObject::AdjustInitialPositionAndAngleByWallHit(*PlayerOf(), centre, 1.0f, 30.0f, 0.5f);
    // The player goes back to its own map before the expectations, whatever their outcome.
    PlayerOf()->CurrentMapId = mapId;
    EXPECT_FLOAT_EQ(unadjusted.second, 30.0f);
    EXPECT_NEAR((unadjusted.first - TapItemObject::CalculatePosition(centre, 30.0f, 1.0f)).magnitude(), 0.0f,
                1e-5f);
}

TEST_F(TapItemObjectTest, ACastWhosePlayerIsGoneGoesBackToItsPoolAtOnce) {
    // The pool holds five bombs; this one being out leaves the four that the next check counts.
    auto* bomb = Lend<TapItemBomb>(Kind::TapItemBomb);
    ASSERT_NE(bomb, nullptr);
    ASSERT_EQ(Idle(Kind::TapItemBomb), 4);
    // No player of the scene has the id 77. No step follows, so the return to the pool has to
    // happen inside Setup itself.
    bomb->Setup(SkillKind::TapItemBomb, 77, OwnerType::RPCPlayer, Center(), 0.0f, 0);
    EXPECT_EQ(Idle(Kind::TapItemBomb), 5);
    EXPECT_TRUE(bomb->IsReleased());
}

// The bomb's tap item with a fixed damage of 5; its row (9401) hits at 3 times the attack power.
class FixedDamageTest : public TapItemObjectTest {
  protected:
    // Only the fixed part is changed. The rate of row 9401 stays at 3, which keeps the two parts
    // of the damage apart in the result.
    std::string Patch() const override {
        return "UPDATE master_tap_items SET initial_fixed_damage_value = 5 WHERE id = 94;";
    }
};

TEST_F(FixedDamageTest, TheItemsFixedDamageIsAddedToTheAttackPowerPart) {
    auto* bomb = Lend<TapItemBomb>(Kind::TapItemBomb);
    ASSERT_NE(bomb, nullptr);
    bomb->Setup(SkillKind::TapItemBomb, 1, OwnerType::LocalCurrentPlayer, 4.0f, 0.0f, Center(), 0.0f, false,
                true, 0, nullptr);
    EXPECT_EQ(bomb->fixedDamageValue, 5);
    // The fixed damage is added after the multiplication: 5 + 12 = 17. Adding it to the attack
    // power first would give (4 + 5) x 3 = 27.
    EXPECT_EQ(bomb->damage, 17) << "5 + ceil(4 x 3)";
}

TEST_F(TapItemObjectTest, TheTorchsFlamesEndAt480AndLeaveAt600) {
    Use(SkillKind::TapItemTorch);
    Step();
    TapItemTorchFlames* flames = Only<TapItemTorchFlames>();
    ASSERT_NE(flames, nullptr);
    EXPECT_FLOAT_EQ(flames->lifeTime, 600.0f) << "row 9750";
    // The second wait may outlast the object, so it goes through a reference that reads as null
    // once the object is destroyed, and not through the plain pointer.
    const engine::ObjectRef<TapItemTorchFlames> lent(flames);
    const int ending = StepsUntil([&] { return flames->IsEnding(); }, 700);
    EXPECT_NEAR(ending, 480, 2);
    // This wait starts where the first one stopped, so its count is about 120 and only the sum of
    // both is compared with the life of 600.
    const int gone = StepsUntil([&] { return !lent.Get() || lent.Get()->IsReleased(); }, 300);
    EXPECT_NEAR(ending + gone, 600, 2);
    EXPECT_EQ(Idle(Kind::TapItemTorchFlames), 5);
}

class TorchWithoutFlamesTest : public TapItemObjectTest {
  protected:
    // The patch touches the torch's own row 9701; the flames' row 9750 stays as it is.
    std::string Patch() const override {
        return "UPDATE master_skill_effects SET sub_effect_ids = '' WHERE id = 9701;";
    }
};

TEST_F(TorchWithoutFlamesTest, ARowWithoutFlamesOnlyPlaysItsSound) {
    // The sound is registered before the item is used, so that its start can be counted.
    skillprocesstest::SkillTestAudio audio;
    audio.Register(KorvoAudioDefinition::InGamePlayerSound::Kind::TapItem_Torch_Burn);
    EXPECT_NO_THROW(ItemSkillProcessTable::Default().CheckMasterRows(*skills)) << "such a row is kept";
    Use(SkillKind::TapItemTorch);
    // Two steps are enough to tell: flames live 600 frames, so a lent one would still be out of
    // its pool at the checks below.
    Steps(2);
    EXPECT_EQ(audio.PlayingSounds(KorvoAudioDefinition::InGamePlayerSound::Kind::TapItem_Torch_Burn), 1);
    EXPECT_TRUE(Active<TapItemTorchFlames>().empty());
    EXPECT_EQ(Idle(Kind::TapItemTorchFlames), 5) << "no flames are lent";
}

// An item row without the sub-effect its object needs, refused at master load.
struct MissingSubEffectCase {
    int row;
    // Searched for as a part of the error text, so the message may hold more before or after it.
    const char* refusal;
};

class MissingSubEffectTest : public TapItemObjectTest,
                             public ::testing::WithParamInterface<MissingSubEffectCase> {
  protected:
    // GoogleTest sets the parameter before it creates the fixture object, so Patch can read it
    // even while the fixture is being set up.
    std::string Patch() const override {
        return "UPDATE master_skill_effects SET sub_effect_ids = '' WHERE id = " +
               std::to_string(GetParam().row) + ";";
    }
};

TEST_P(MissingSubEffectTest, TheRowIsRefusedNamingRowObjectAndSubEffect) {
    // The text of the error matters here and not just its type, so it is caught by hand. An
    // exception of another type leaves the test and is reported as a failure by GoogleTest.
    try {
        ItemSkillProcessTable::Default().CheckMasterRows(*skills);
        // Reached only when the check accepts the row; FAIL then returns from the test.
        FAIL() << "no refusal";
    } catch (const ItemSkillProcessTableError& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().refusal), std::string::npos) << error.what();
    }
}

// The torch's row 9701 is not in this list because it is accepted without its flames, as
// TorchWithoutFlamesTest checks.
INSTANTIATE_TEST_SUITE_P(
    RequiredSubEffects, MissingSubEffectTest,
    ::testing::Values(
        MissingSubEffectCase{9401,
                             "master_skill_effects row 9401 (TapItemBomb): sub-effect 0 Explosion is "
                             "missing"},
        MissingSubEffectCase{9601,
                             "master_skill_effects row 9601 (TapItemCrystalTurret): sub-effect 0 "
                             "Bullet is missing"}));

// The bomb of row 9401 blinking after 1 s and exploding after 4 s.
class BombTest : public TapItemObjectTest {
  protected:
    // The first two values are times in ten-thousandths of a second: 10000 is 1 s or 60 steps,
    // 40000 is 4 s or 240 steps.
    std::string Patch() const override {
        return "UPDATE master_skill_effects SET versatile_string_value = '10000:40000:10000' WHERE id = "
               "9401;";
    }

    // Steps from now until the bomb's alarm plays and until the explosion is lent.
    std::pair<int, int> Countdown(TapItemBomb& bomb) {
        // The alarm has to be waited for first, since the bomb is released once the explosion
        // replaces it. Both results count from the call: a blink after 60 steps and an explosion
        // 180 steps later give {60, 240}.
        const int blink = StepsUntil([&] { return bomb.bombAlarmParticle.Get()->isPlaying(); }, 400);
        const int explosion = StepsUntil([&] { return Only<TapItemBombExplosion>() != nullptr; }, 400);
        return {blink, blink + explosion};
    }
};

TEST_F(BombTest, AnOwnersBombBlinksAfterOneSecondAndExplodesAfterFour) {
    Use(SkillKind::TapItemBomb);
    Step();
    TapItemBomb* bomb = Only<TapItemBomb>();
    ASSERT_NE(bomb, nullptr);
    // The owner's own cast is not late, so nothing is taken off the countdown.
    EXPECT_FLOAT_EQ(bomb->ExplosionAdjustSec(), 0.0f);
    // The particle system is still read after the bomb is released. That works because a released
    // bomb stays in its pool and is not destroyed.
    engine::ParticleSystem& alarm = *bomb->bombAlarmParticle.Get();
    const auto [blink, explosion] = Countdown(*bomb);
    EXPECT_NEAR(blink, 60, 2);
    EXPECT_NEAR(explosion, 240, 3);
    EXPECT_TRUE(bomb->IsReleased()) << "the explosion replaces it";
    // Release leaves the last speed in place; it goes back to 1 only when the bomb is lent again,
    // as the end of this test checks.
    EXPECT_FLOAT_EQ(alarm.main.simulationSpeed, TapItemBomb::MaxParticleSpeed);
    TapItemBombExplosion* blast = Only<TapItemBombExplosion>();
    ASSERT_NE(blast, nullptr);
    Step();
    // The rate is optional. An unset one reads as 0 here and fails the comparison, without an
    // access to a missing value.
    EXPECT_FLOAT_EQ(blast->landedDamageRate.value_or(0.0f), 0.5f) << "row 9450";
    EXPECT_EQ(blast->PlayerId, 1);
    // All five bombs of the pool are lent, so the used one is among them in whatever order the
    // pool hands them out.
    for (int i = 0; i < 5; ++i)
        ASSERT_NE(Lend<TapItemBomb>(Kind::TapItemBomb), nullptr);
    EXPECT_FLOAT_EQ(alarm.main.simulationSpeed, 1.0f) << "a bomb lent again starts at speed 1";
}

TEST_F(BombTest, TheParticlesSpeedUpInOneSecondStepsToSevenAndAHalf) {
    Use(SkillKind::TapItemBomb);
    Step();
    TapItemBomb* bomb = Only<TapItemBomb>();
    ASSERT_NE(bomb, nullptr);
    engine::ParticleSystem& glow = *bomb->blinkingGlowParticle.Get();
    // 60 steps lead to the blinking, 60 more to the first speed change and one goes past its edge.
    // The speed climbs from 1 to 7.5 over the 3 s between blinking and explosion, so a third of
    // the way gives 1 + 6.5 / 3, about 3.17.
    Steps(60 + 61);
    EXPECT_NEAR(glow.main.simulationSpeed, 1.0f + 6.5f / 3.0f, 1e-4f) << "t = 1/3";
    Steps(60);
    EXPECT_NEAR(glow.main.simulationSpeed, 1.0f + 13.0f / 3.0f, 1e-4f) << "t = 2/3";
}

TEST_F(BombTest, AReplayOneAndAHalfSecondsLateExplodesTwoSecondsAfterItAppears) {
    JoinRoom(100000);
    // The cast time lies 1500 ms behind the room's time of 100000, which makes the bomb 1.5 s
    // late. That is longer than the first wait of 1 s.
    Use(SkillKind::TapItemBomb, OwnerType::RPCPlayer, 100000 - 1500);
    Step();
    TapItemBomb* bomb = Only<TapItemBomb>();
    ASSERT_NE(bomb, nullptr);
    EXPECT_NEAR(bomb->ExplosionAdjustSec(), 1.5f, 1e-3f);
    const auto [blink, explosion] = Countdown(*bomb);
    EXPECT_LE(blink, 1) << "the first wait is over at once";
    EXPECT_NEAR(explosion, 120, 3);
}

TEST_F(BombTest, APauseStopsTheCountdown) {
    Use(SkillKind::TapItemBomb);
    Step();
    TapItemBomb* bomb = Only<TapItemBomb>();
    ASSERT_NE(bomb, nullptr);
    Steps(30);
    game->RequestPauseStatus(true);
    // 300 paused steps are more than the whole countdown of 240, so a bomb that kept counting
    // would have exploded by now.
    Steps(300);
    EXPECT_FALSE(bomb->IsReleased());
    EXPECT_FALSE(bomb->bombAlarmParticle.Get()->isPlaying()) << "still before the blinking";
    game->RequestPauseStatus(false);
    // The 30 steps before the pause still count: 60 - 30 = 30 are left to the blinking and 240 -
    // 30 = 210 to the explosion.
    const auto [blink, explosion] = Countdown(*bomb);
    EXPECT_NEAR(blink, 30, 2);
    EXPECT_NEAR(explosion, 210, 3);
}

TEST_F(BombTest, APauseStopsTheBeeps) {
    using Sound = KorvoAudioDefinition::InGamePlayerSound::Kind;
    skillprocesstest::SkillTestAudio audio;
    audio.Register(Sound::TapItem_Bomb_Blink);
    Use(SkillKind::TapItemBomb);
    Step();
    ASSERT_NE(Only<TapItemBomb>(), nullptr);
    ASSERT_TRUE(StepUntil([&] { return audio.PlayingSounds(Sound::TapItem_Bomb_Blink) == 1; }, 200))
        << "it beeps once it blinks";
    game->RequestPauseStatus(true);
    Steps(200);
    // An upper bound is enough, since only a further beep during the pause would be wrong.
    EXPECT_LE(audio.PlayingSounds(Sound::TapItem_Bomb_Blink), 1) << "no beep while paused";
    game->RequestPauseStatus(false);
    // The first beep comes about 60 steps in, so even the full 120 steps end before the explosion
    // at 240.
    EXPECT_TRUE(StepUntil([&] { return audio.PlayingSounds(Sound::TapItem_Bomb_Blink) == 2; }, 120))
        << "the beeps go on";
}

}  // namespace

namespace {

// The crystal turret of row 9601 living 600 frames (its bullet row 9650 repeats every 60).
class TurretTest : public TapItemObjectTest {
  protected:
    // A life_time of 100000 is 10 s, or 600 frames at 60 a second.
    std::string Patch() const override {
        return "UPDATE master_skill_effects SET life_time = 100000 WHERE id = 9601;";
    }
};

using ShotSound = KorvoAudioDefinition::InGamePlayerSound::Kind;

TEST_F(TurretTest, WithoutAnEnemyInRangeItNeverShootsAndShattersAtTheEndOfItsLife) {
    skillprocesstest::SkillTestAudio audio;
    audio.Register(ShotSound::TapItem_CrystalTurret_ShootBullet);
    // An enemy does exist, but 9 units away, so it is the range that keeps the turret from
    // shooting and not an empty map.
    AddEnemy(Center() + Vector3(9.0f, 0.0f, 0.0f));
    Use(SkillKind::TapItemCrystalTurret);
    Step();
    TapItemCrystalTurret* turret = Only<TapItemCrystalTurret>();
    ASSERT_NE(turret, nullptr);
    EXPECT_FLOAT_EQ(turret->lifeTime, 600.0f);
    // The pointer may be read after the end because the turret returns to its pool and is not
    // destroyed.
    const int gone = StepsUntil([&] { return turret->IsReleased(); }, 700);
    EXPECT_NEAR(gone, 600, 2);
    EXPECT_EQ(turret->ShotCount(), 0);
    EXPECT_EQ(audio.PlayingSounds(ShotSound::TapItem_CrystalTurret_ShootBullet), 0);
    EXPECT_EQ(Idle(Kind::TapItemCrystalTurretBullet), 5);
    EXPECT_EQ(Shown<TapItemCrystalTurretDestroy>(), 1) << "the end effect shows";
    // The cast drops any fraction of a frame, and the two extra steps cover it.
    Steps(static_cast<int>(TapItemCrystalTurretDestroy::LifeFrames) + 2);
    EXPECT_EQ(Shown<TapItemCrystalTurretDestroy>(), 0);
    EXPECT_EQ(Idle(Kind::TapItemCrystalTurret), 5);
}

TEST_F(TurretTest, ATurretUsedAgainShowsTheEndEffectItKept) {
    AddEnemy(Center() + Vector3(9.0f, 0.0f, 0.0f));
    Use(SkillKind::TapItemCrystalTurret);
    Step();
    TapItemCrystalTurret* turret = Only<TapItemCrystalTurret>();
    ASSERT_NE(turret, nullptr);
    StepsUntil([&] { return turret->IsReleased(); }, 700);
    Steps(static_cast<int>(TapItemCrystalTurretDestroy::LifeFrames) + 2);
    EXPECT_EQ(Shown<TapItemCrystalTurretDestroy>(), 0);
    // Made counts inactive objects too, which is how the hidden effect is still found when Shown
    // gives 0.
    EXPECT_EQ(Made<TapItemCrystalTurretDestroy>(), 1) << "hidden, kept by its turret";

    Use(SkillKind::TapItemCrystalTurret);
    Step();
    // The rest of the test depends on getting this very turret. Another of the five would not have
    // the kept effect, and the counts below would say nothing about its reuse.
    ASSERT_EQ(Only<TapItemCrystalTurret>(), turret) << "the pool lends the same turret again";
    StepsUntil([&] { return turret->IsReleased(); }, 700);
    EXPECT_EQ(Shown<TapItemCrystalTurretDestroy>(), 1) << "the kept effect shows again";
    // Still one object in all: the second end switched the old effect on again and made no new
    // one.
    EXPECT_EQ(Made<TapItemCrystalTurretDestroy>(), 1);
}

TEST_F(TurretTest, AnEnemyInRangeIsShotAtOnceWithTheTurretsFixedDamageRule) {
    // The distance is the root of 3 x 3 + 1 x 1, about 3.2, well inside the 9 units that are out
    // of range in the tests above.
    EnemyObject* slime = AddEnemy(Center() + Vector3(3.0f, 1.0f, 0.0f));
    Use(SkillKind::TapItemCrystalTurret);
    Step();
    TapItemCrystalTurret* turret = Only<TapItemCrystalTurret>();
    ASSERT_NE(turret, nullptr);
    EXPECT_EQ(turret->ShotCount(), 1) << "the first look is in the first step";
    // The hit is waited for, as the shot only sends off a bullet that still has to fly to the
    // slime.
    ASSERT_TRUE(StepUntil([&] { return slime->GetHp() < kEnemyHp; }, 60)) << "the bullet hits";
}

// One shot a RepeatTime (60 frames) from the first step while the enemy stands in range.
TEST_F(TurretTest, AnEnemyInRangeTakesAboutTenShotsInTheTurretsLife) {
    skillprocesstest::SkillTestAudio audio;
    audio.Register(ShotSound::TapItem_CrystalTurret_ShootBullet);
    EnemyObject* slime = AddEnemy(Center() + Vector3(3.0f, 1.0f, 0.0f));
    // The place is remembered to show afterwards that the hits did not push the slime away, which
    // could have lowered the number of shots.
    const Vector3 stand = slime->transform()->position();
    Use(SkillKind::TapItemCrystalTurret);
    Step();
    TapItemCrystalTurret* turret = Only<TapItemCrystalTurret>();
    ASSERT_NE(turret, nullptr);
    EXPECT_EQ(audio.PlayingSounds(ShotSound::TapItem_CrystalTurret_ShootBullet), 1);
    const int gone = StepsUntil([&] { return turret->IsReleased(); }, 700);
    EXPECT_NEAR(gone, 600, 2);
    // 600 frames of life at one shot every 60 give 10. The margin of one allows for a shot right
    // at the end of the life.
    EXPECT_NEAR(turret->ShotCount(), 10, 1);
    EXPECT_LT((slime->transform()->position() - stand).magnitude(), 0.1f) << "the enemy stood in range";
    EXPECT_LT(slime->GetHp(), kEnemyHp);
}

}  // namespace
