// The stone, the stun bullet, the water breath and the force fields on the sample rows 1801
// (Stone), 11101 and 11201 (Stun, EvolvedStun), 6401 (WaterBreath), 1701 (ForceField) and 2301
// (EvolvedDField), lent and set up as their processes do; the stun process aiming a cycle.
#include <algorithm>
#include <cmath>
#include <vector>

#include "SkillProcessFixture.h"
#include "engine/object/ObjectFind.h"
#include "engine/object/Transform.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "ingame/core/MathMisc.h"
#include "ingame/field/BreakableObject.h"
#include "ingame/skills/kinds/ForceField/AttackSkillEvoDForceField.h"
#include "ingame/skills/kinds/ForceField/AttackSkillForceField.h"
#include "ingame/skills/kinds/ForceField/PlayerSkillProcessForceField.h"
#include "ingame/skills/kinds/Stone/AttackSkillStone.h"
#include "ingame/skills/kinds/Stun/AttackSkillStunBullet.h"
#include "ingame/skills/kinds/WaterBreath/AttackSkillWaterBreath.h"

namespace skillprocesstest {
namespace {

// Runs attack objects and skill processes step by step in a test world and checks their motion,
// hit timing, size and return to the pool. Some tests lend one object, set it up by hand and step
// it; others give the player a skill, start the host's processors and watch what the process
// lends. Because the objects are pooled, a pointer can still be read after its release and can
// come back as a new attack, so attackInstanceUid tells one attack from the next. The field tests
// share a helper that gives the owner the skill before the field is lent.
class StoneStunBreathFieldTest : public SkillProcessTest {};

// The rise slows from 0.2 a frame by 0.003, so it ends after 0.2 / 0.003, about 67 frames, and the
// hit angle must change from up to down around there. The loop stops at 320 frames; a stone still
// out then leaves gone at 0, which fails the lower bound of 295.
TEST_F(StoneStunBreathFieldTest, AStoneThrownStraightUpRisesFallsKnocksUpThenDownAndIsGoneBy300Frames) {
    const Vector3 at = Center();
    auto* stone = Lend<AttackSkillStone>(Kind::AttackSkillStone, at);
    ASSERT_NE(stone, nullptr);
    stone->Setup(1, 10.0f, 1.0f, &Params(SkillKind::Stone, 1), 0.0f);
    float highest = at.y;
    int turned = 0, gone = 0;
    for (int frame = 1; frame <= 320 && gone == 0; ++frame) {
        Step();
        // Release is checked before anything else is read, so the position and the angle of a
        // stone already back in its pool never count as flight.
        if (stone->IsReleased()) {
            gone = frame;
            break;
        }
        EXPECT_NEAR(stone->transform()->position().x, at.x, 1e-5f);
        highest = std::max(highest, stone->transform()->position().y);
        // Only the first frame with the down angle is kept. Until then the stone must carry the up
        // angle, so a third value would fail as well.
        if (turned == 0 && stone->damageHitAngle == AttackSkillStone::downDamageAngele) turned = frame;
        if (turned == 0) {
            EXPECT_EQ(stone->damageHitAngle, AttackSkillStone::upDamageAngle);
        }
    }
    EXPECT_GT(highest, at.y + 1.0f);
    // Row 1801: SpeedRate 1, so 0.2 up a frame unit, 0.003 less each: the top after about 67.
    EXPECT_NEAR(turned, 68, 2);
    EXPECT_GT(gone, 295);
    EXPECT_LE(gone, 302);
}

// A crate of the breakable kind in the bullet's way.
BreakableObject* MakeCrate(Vector3 position) {
    engine::GameObject* crate = engine::GameObject::Create("Crate");
    crate->SetTag("BreakableObject");
    crate->SetLayer(16);
    crate->transform()->SetPosition(position);
    crate->AddComponent<engine::CircleCollider2D>()->SetRadius(0.5f);
    return crate->AddComponent<BreakableObject>();
}

// Both bullets must break their crate, and they differ only in what follows: the evolved one is
// released, the normal one keeps flying.
TEST_F(StoneStunBreathFieldTest, AnEvolvedStunBulletEndsOnTheBreakableItBreaksAndANormalOneFliesOn) {
    struct Case {
        SkillKind kind;
        int level;
        Kind pool;
        bool endsThere;
    };
    // The cases fly at heights 2 and 4 above the centre. With crates of radius 0.5, what is left
    // of the first case does not stand in the second bullet's way.
    float y = 2.0f;
    for (const Case& c : {Case{SkillKind::EvolvedStun, 1, Kind::AttackSkillEvolvedStunBullet, true},
                          Case{SkillKind::Stun, 1, Kind::AttackSkillStunBullet, false}}) {
        SCOPED_TRACE(NameOf(c.kind));
        const Vector3 from = Center() + Vector3(0.0f, y, 0.0f);
        y += 2.0f;
        BreakableObject* crate = MakeCrate(from + Vector3(1.5f, 0.0f, 0.0f));
        auto* bullet = Lend<AttackSkillStunBullet>(c.pool, from);
        ASSERT_NE(bullet, nullptr);
        // The same flag serves as the evolved argument and as the expected end, because in this
        // table the evolved bullet is the one that ends on the crate.
        const bool evolved = c.endsThere;
        bullet->Setup(1, &Params(c.kind, c.level), 10.0f, 1.0f, 0.0f, evolved, !evolved, nullptr);
        ASSERT_TRUE(StepUntil([&] { return crate->IsBroken(); }, 30));
        // One step more after the break, so that a release which follows the hit a step later is
        // counted too.
        Step();
        EXPECT_EQ(bullet->IsReleased(), c.endsThere);
        if (!c.endsThere) {
            // Surviving the hit is not enough: ten steps later the bullet must also be beyond the
            // crate's centre, 1.5 to the right of its start, so one stuck against the crate fails.
            Steps(10);
            EXPECT_FALSE(bullet->IsReleased());
            EXPECT_GT(bullet->transform()->position().x, from.x + 1.5f) << "past the crate";
            bullet->Disappear();
        }
    }
}

// Row 11104: three bullets a cycle at the targets found when it began. The only enemy moves away
// after the first: the other two still fly at the place it had.
TEST_F(StoneStunBreathFieldTest, TheBulletsOfACycleFlyAtTheTargetsPlaceCapturedAtItsStart) {
    // The enemy starts straight to the right of the centre, so a bullet aimed at this place has
    // the angle 0.
    EnemyObject* enemy = AddEnemy(Center() + Vector3(3.0f, 0.0f, 0.0f));
    Skills().SetAttackSkillLevel(SkillKind::Stun, 4);
    Host()->BeginProcessorsSync();
    // Bullets already counted, keyed by object and attack id. The pointer alone would miss a
    // second shot made with a bullet that had returned to the pool.
    std::vector<std::pair<AttackSkillStunBullet*, int>> seen;
    std::vector<float> angles;
    int firstFrame = -1, lastFrame = -1;
    for (int frame = 0; frame < 300 && angles.size() < 3; ++frame) {
        Step();
        for (AttackSkillStunBullet* bullet : engine::FindObjectsByType<AttackSkillStunBullet>()) {
            const std::pair<AttackSkillStunBullet*, int> key{bullet, bullet->attackInstanceUid};
            if (bullet->IsReleased() || std::find(seen.begin(), seen.end(), key) != seen.end()) continue;
            seen.push_back(key);
            angles.push_back(bullet->damageHitAngle);
            lastFrame = frame;
            // The move comes right after the first bullet is seen. From the centre the enemy is
            // now straight up, so a bullet aimed afresh would be about 90 degrees off the expected
            // angle.
            if (angles.size() == 1) {
                firstFrame = frame;
                MoveEnemy(*enemy, Center() + Vector3(0.0f, 3.0f, 0.0f));
            }
        }
    }
    ASSERT_EQ(angles.size(), 3u);
    // Guards the meaning of the angle check: if all three bullets had left together, before the
    // move, their equal angles would prove nothing.
    EXPECT_GT(lastFrame, firstFrame + 10) << "the later bullets after the move";
    // The remainder brings angles a full turn apart together, so 359.9999 counts as -0.0001 and
    // passes as 0.
    for (float angle : angles)
        EXPECT_NEAR(std::remainder(angle, 360.0f), 0.0f, 1e-3f) << "straight right, where the enemy stood";
}

// Lives of 30 and 39 frames lie below the limit, 39 directly below it, and 90 lies well above.
// Each case uses a new enemy and a copy of the sample row with its own life time.
TEST_F(StoneStunBreathFieldTest, ABreathShorterThan40FramesNeverHitsALongerOneHitsFromItsFortiethOn) {
    struct Case {
        int lifeFrames;
        bool hits;
    };
    for (const Case& c : {Case{30, false}, Case{39, false}, Case{90, true}}) {
        SCOPED_TRACE(c.lifeFrames);
        KorvoMasterData::MasterSkillEffect row = SampleRow(6401);
        // The row counts life in ten-thousandths of a second, at 60 frames a second. For 39 frames
        // this gives 390000 / 60 + 1 = 6501, which reads back as 39.006; the extra 1 keeps the
        // truncation below from ending at 38.
        row.life_time = c.lifeFrames * 10000 / 60 + 1;
        const Skill::LevelParams& params = RowParams(row, SkillKind::WaterBreath);
        ASSERT_EQ(static_cast<int>(params.LifeTime()), c.lifeFrames);
        EnemyObject* enemy = AddEnemy(Center() + Vector3(0.0f, 2.0f, 0.0f));
        auto* breath = Lend<AttackSkillWaterBreath>(
            Kind::AttackSkillWaterBreath, Center() + Vector3(0.0f, params.ForwardPositionOffset(), 0.0f));
        ASSERT_NE(breath, nullptr);
        breath->Setup(1, &params, 10.0f, 1.0f, false, true);
        // Declared outside the loop because the hit callback reads the current frame by reference.
        // Frames count from 1, so a firstHit of 0 means that no hit came.
        int frame = 0, firstHit = 0;
        breath->onDamage = [&](AttackSkillObject&, EnemyObject&) {
            if (firstHit == 0) firstHit = frame;
        };
        // The limit of 120 lies above the longest life of 90, so the breath can run its whole
        // life; the loop ends early on release.
        for (frame = 1; frame <= 120 && !breath->IsReleased(); ++frame)
            Step();
        EXPECT_EQ(firstHit > 0, c.hits) << "first hit at " << firstHit;
        if (c.hits) {
            EXPECT_GE(firstHit, 40);
        }
        // The enemy leaves the map's dictionary as well as the scene, so the next case's breath
        // meets only its own enemy. Its id is read before the object is destroyed.
        map->GetEnemyDictionary().GetOrAdd(4).Remove(enemy->GetEnemyId());
        engine::Destroy(enemy->gameObject());
        Step();
    }
}

TEST_F(StoneStunBreathFieldTest, ABreathTurnsWithItsOwnerInTheSameFixedStep) {
    const Skill::LevelParams& params = Params(SkillKind::WaterBreath, 1);
    auto* breath = Lend<AttackSkillWaterBreath>(Kind::AttackSkillWaterBreath, Center());
    ASSERT_NE(breath, nullptr);
    breath->Setup(1, &params, 10.0f, 1.0f, false, true);
    Steps(2);
    for (float angle : {0.0f, 135.0f, -60.0f}) {
        SCOPED_TRACE(angle);
        // The direction is set before a single step and the breath is compared right after it, so
        // a breath that followed its owner one step late would fail.
        PlayerOf()->SetLastMoveDirection(MathMisc::AngleToDirection(angle));
        Step();
        const Vector3 expected =
            Center() + MathMisc::AngleToDirection(angle) * params.ForwardPositionOffset();
        EXPECT_NEAR(breath->transform()->position().x, expected.x, 1e-4f);
        EXPECT_NEAR(breath->transform()->position().y, expected.y, 1e-4f);
        // A rotation of -60 may be reported as 300; the difference of 360 has the remainder 0. The
        // hit angle below is compared without wrapping, so it must keep the sign it was given.
        EXPECT_NEAR(std::remainder(breath->transform()->localEulerAngles().z - angle, 360.0f), 0.0f, 1e-3f);
        EXPECT_FLOAT_EQ(breath->damageHitAngle, angle);
    }
    breath->Disappear();
}

// Row 6405: three breaths a cycle, one at a time, each RepeatTime frames after the last vanished.
TEST_F(StoneStunBreathFieldTest, TheBreathsOfACycleComeOneAtATimeEachRepeatTimeAfterTheLastVanished) {
    AddEnemy(Center() + Vector3(6.0f, 0.0f, 0.0f));
    Skills().SetAttackSkillLevel(SkillKind::WaterBreath, 5);
    Host()->BeginProcessorsSync();
    const float repeat = Params(SkillKind::WaterBreath, 5).RepeatTime();
    // The gaps are checked to within 2 frames, so a repeat time near zero could not be told from
    // breaths following at once.
    ASSERT_GT(repeat, 5.0f);
    std::vector<int> starts, ends;
    AttackSkillWaterBreath* current = nullptr;
    int uid = 0;
    for (int frame = 0; frame < 1000 && ends.size() < 3; ++frame) {
        Step();
        std::vector<AttackSkillWaterBreath*> live;
        for (AttackSkillWaterBreath* breath : engine::FindObjectsByType<AttackSkillWaterBreath>())
            if (!breath->IsReleased()) live.push_back(breath);
        ASSERT_LE(live.size(), 1u) << "one breath at a time, frame " << frame;
        // An end shows in two ways: the breath is released, or the same object already carries
        // another attack id because it was lent again within the step.
        if (current && (current->IsReleased() || current->attackInstanceUid != uid)) {
            ends.push_back(frame);
            current = nullptr;
        }
        // Starts are looked for after ends, so a breath that replaces another within one step is
        // recorded as an end and a start of the same frame.
        if (!current && !live.empty()) {
            current = live.front();
            uid = current->attackInstanceUid;
            starts.push_back(frame);
        }
    }
    ASSERT_EQ(ends.size(), 3u);
    ASSERT_GE(starts.size(), 3u);
    // Each start is paired with the end before it: starts[1] with ends[0], and starts[2] with
    // ends[1].
    for (std::size_t i = 1; i < 3; ++i)
        EXPECT_NEAR(starts[i] - ends[i - 1], repeat, 2.0f) << "breath " << i;
}

// A field lent for player 1, who owns its skill (its parameters come from the player's process host).
class FieldTest : public SkillProcessTest {
  protected:
    // Gives player 1 the skill at level 1, lends the field and hands it the host's current attack
    // power. It returns null when nothing could be lent, since a gtest ASSERT needs a void
    // function; the caller must assert on the result.
    template <class Field>
    Field* LendField(Kind kind, SkillKind skill) {
        Skills().SetAttackSkillLevel(skill, 1);
        auto* field = Lend<Field>(kind, Vector3::zero);
        if (!field) return nullptr;
        field->Setup(1, Host()->GetPlayerAttackPower());
        return field;
    }
    void SetOwnerHp(int hp) { PlayerOf()->statuses.SetCurrentHp(hp); }
};

TEST_F(FieldTest, AFieldGrowsToItsFullSizeOver20FramesOfSquaredProgress) {
    AttackSkillForceField* field =
        LendField<AttackSkillForceField>(Kind::AttackSkillForceField, SkillKind::ForceField);
    ASSERT_NE(field, nullptr);
    // The first read at the power it held hides it again as it shows; after the second, at the
    // handed-in power, it shows and grows from its first step.
    ASSERT_TRUE(StepUntil([&] { return field->gameObject()->activeSelf(); }, 5));
    EXPECT_FLOAT_EQ(field->currentAttackPower, Host()->GetPlayerAttackPower());
    // Row 1701: ScaleRate 1, RangeRate 1.65.
    const float full = 1.65f;
    EXPECT_FLOAT_EQ(field->targetScale, full);
    std::vector<float> sizes;
    // Each size is taken before the step, so sizes[0] belongs to the step in which the field
    // appeared.
    for (int frame = 0; frame < 25; ++frame) {
        sizes.push_back(field->currentScale);
        Step();
    }
    // sizes[k] is the size k + 1 frames into the growth.
    EXPECT_NEAR(sizes[9], full * 0.25f, 1e-4f) << "half way: a quarter";
    // After 19 of 20 frames the progress is 0.95, squared 0.9025, so the size is about 1.49 of
    // 1.65. The full size must come exactly one frame later.
    EXPECT_LT(sizes[18], full);
    EXPECT_FLOAT_EQ(sizes[19], full);
    EXPECT_FLOAT_EQ(sizes[24], full);
    EXPECT_NEAR(field->transform()->localScale().x, full, 1e-5f);
    field->Disappear();
}

TEST_F(FieldTest, AFieldVanishesAtOnceAtZeroHpAndComesBackWholeOnRecovery) {
    AttackSkillForceField* field =
        LendField<AttackSkillForceField>(Kind::AttackSkillForceField, SkillKind::ForceField);
    ASSERT_NE(field, nullptr);
    // Thirty steps cover the hidden reads at the start and the 20 frames of growth.
    Steps(30);
    ASSERT_FLOAT_EQ(field->currentScale, field->targetScale);
    const float full = field->currentScale;
    auto* collider = field->gameObject()->GetComponent<engine::Collider2D>();
    const int hp = PlayerOf()->statuses.CurrentHp();
    SetOwnerHp(0);
    // A closing field keeps the share of its size that its timer still has to run. Here the growth
    // is over and nothing is left, so one step takes it to zero and switches off its collider.
    Step();
    EXPECT_EQ(field->mode, AttackSkillForceFieldBase::Mode::Close);
    EXPECT_FLOAT_EQ(field->currentScale, 0.0f);
    EXPECT_FALSE(collider->enabled());
    Steps(5);
    EXPECT_FLOAT_EQ(field->currentScale, 0.0f);
    SetOwnerHp(hp);
    // Recovery brings back the full size in one step; a field that grew again would need 20.
    Step();
    EXPECT_EQ(field->mode, AttackSkillForceFieldBase::Mode::Open);
    EXPECT_FLOAT_EQ(field->currentScale, full);
    EXPECT_TRUE(collider->enabled());
    field->Disappear();
}

// Half way through its growth (timer 0.5, a quarter of the full size) the owner falls to zero HP:
// the field drops to about half of that at once and shrinks linearly to nothing as the timer runs
// on to 1, ten frames more.
TEST_F(FieldTest, AFieldHalfGrownWhenItsOwnerFallsShrinksLinearlyToNothingOverTheRestOfItsTimer) {
    AttackSkillForceField* field =
        LendField<AttackSkillForceField>(Kind::AttackSkillForceField, SkillKind::ForceField);
    ASSERT_NE(field, nullptr);
    // The step it shows in is the first of its growth.
    ASSERT_TRUE(StepUntil([&] { return field->gameObject()->activeSelf(); }, 5));
    // With the step it appeared in, this makes 10 of 20 frames: progress 0.5, squared 0.25, so a
    // size of 0.4125 out of 1.65.
    Steps(9);
    ASSERT_NEAR(field->scaleTimer, 0.5f, 1e-4f);
    const float atSwitch = field->currentScale;
    ASSERT_NEAR(atSwitch, field->targetScale * 0.25f, 1e-4f);
    SetOwnerHp(0);
    std::vector<float> sizes;
    // Here the size is taken after the step, so sizes[0] already shows the first step at zero HP.
    for (int frame = 0; frame < 12; ++frame) {
        Step();
        sizes.push_back(field->currentScale);
    }
    EXPECT_EQ(field->mode, AttackSkillForceFieldBase::Mode::Close);
    // sizes[k]: the timer at 0.5 + 0.05 (k + 1).
    EXPECT_NEAR(sizes[0], atSwitch * 0.45f, 1e-4f) << "about half at once";
    // From the 0.4125 at the switch, the sizes run from 0.1856 down by about 0.0206 a frame.
    // sizes[8] is the last above zero, at timer 0.95.
    for (std::size_t k = 1; k < 9; ++k)
        EXPECT_NEAR(sizes[k - 1] - sizes[k], atSwitch * 0.05f, 1e-4f) << "linear, frame " << k;
    EXPECT_GT(sizes[8], 0.0f);
    EXPECT_NEAR(sizes[9], 0.0f, 1e-5f) << "nothing once the timer reaches 1";
    EXPECT_NEAR(sizes[11], 0.0f, 1e-5f);
    field->Disappear();
}

// A new attack power from the process makes the grown field read its parameters again: hidden for
// a step, then growing again from nothing, at the new power and with a new attack id.
TEST_F(FieldTest, AFieldReadsAgainAndGrowsFromNothingWhenItsProcessHandsItANewPower) {
    AttackSkillForceField* field =
        LendField<AttackSkillForceField>(Kind::AttackSkillForceField, SkillKind::ForceField);
    ASSERT_NE(field, nullptr);
    Steps(30);
    const float full = field->targetScale;
    ASSERT_FLOAT_EQ(field->currentScale, full);
    const int uid = field->attackInstanceUid;
    // Any value other than the power in use would do; the difference is what makes the field read
    // again.
    const float power = field->currentAttackPower + 25.0f;
    field->SetAttackPower(power);
    Step();
    EXPECT_FLOAT_EQ(field->currentAttackPower, power);
    EXPECT_NE(field->attackInstanceUid, uid);
    ASSERT_TRUE(StepUntil([&] { return field->gameObject()->activeSelf(); }, 5));
    // About six frames into the new growth the progress is 0.3, squared 0.09. That is well under a
    // quarter of the full size, so a field that had kept its old size would fail.
    Steps(5);
    EXPECT_GT(field->currentScale, 0.0f);
    EXPECT_LT(field->currentScale, full * 0.25f) << "growing again from nothing";
    Steps(20);
    EXPECT_FLOAT_EQ(field->currentScale, full);
    field->Disappear();
}

TEST_F(FieldTest, AForceFieldWithoutItsSkillGoesBackToItsPoolAndTheEvolvedFieldKeepsItsLastParameters) {
    auto* field = LendField<AttackSkillForceField>(Kind::AttackSkillForceField, SkillKind::ForceField);
    auto* evolved =
        LendField<AttackSkillEvoDForceField>(Kind::AttackSkillEvoDForceField, SkillKind::EvolvedDField);
    ASSERT_NE(field, nullptr);
    ASSERT_NE(evolved, nullptr);
    Steps(30);
    const float evolvedScale = evolved->currentScale;
    const int uid = evolved->attackInstanceUid;
    // Takes both skills from the player while both fields are out. The plain field must be back
    // within one step, which makes its pool whole again at 5.
    Skills().DebugResetAttackSkills();
    Step();
    EXPECT_TRUE(field->IsReleased());
    EXPECT_EQ(Idle(Kind::AttackSkillForceField), 5);
    // Ten further steps give a late release or a late read time to show. A new read would have
    // changed the attack id.
    Steps(10);
    EXPECT_FALSE(evolved->IsReleased());
    EXPECT_FLOAT_EQ(evolved->currentScale, evolvedScale);
    EXPECT_EQ(evolved->attackInstanceUid, uid) << "no new read";
    evolved->Disappear();
}

TEST_F(FieldTest, TheProcessLendsOneFieldOnceGamingHandsItTheOwnersPowerEachStepAndTakesItBackWhenDestroyed) {
    AddEnemy(Center() + Vector3(6.0f, 0.0f, 0.0f));
    // Set before the processors start, so the process has no step in Gaming until the test allows
    // it.
    game->battleContext.currentStateEventId = QuestStateEventId::Opening;
    Skills().SetAttackSkillLevel(SkillKind::ForceField, 1);
    Host()->BeginProcessorsSync();
    auto* process = dynamic_cast<PlayerSkillProcessForceField*>(Process(SkillKind::ForceField));
    ASSERT_NE(process, nullptr);
    Steps(5);
    EXPECT_EQ(process->Field(), nullptr) << "no field before the quest is Gaming";
    EXPECT_EQ(Idle(Kind::AttackSkillForceField), 5);
    game->battleContext.currentStateEventId = QuestStateEventId::Gaming;
    Step();
    AttackSkillForceFieldBase* field = process->Field();
    ASSERT_NE(field, nullptr);
    // More steps with the same pointer and 4 idle objects show that the process keeps its field
    // and does not lend another each step.
    Steps(10);
    EXPECT_EQ(process->Field(), field);
    EXPECT_EQ(Idle(Kind::AttackSkillForceField), 4) << "one field";
    EXPECT_FLOAT_EQ(field->currentAttackPower, Host()->GetPlayerAttackPower());
    // Puts in a value the process would not hand over, so finding the owner's power after one step
    // proves that it was written again and not left from before.
    field->attackPowerByProcesser = 0.0f;
    Step();
    EXPECT_FLOAT_EQ(field->attackPowerByProcesser, Host()->GetPlayerAttackPower()) << "handed in every step";
    // The process goes while its owner keeps the skill.
    Host()->RemoveSkillProcesser(SkillKind::ForceField);
    // The player still has the skill, so the field is not going back for want of it, as in the
    // test before; its return comes from the end of the process.
    Step();
    EXPECT_EQ(Idle(Kind::AttackSkillForceField), 5);
    EXPECT_TRUE(field->IsReleased());
}

}  // namespace
}  // namespace skillprocesstest
