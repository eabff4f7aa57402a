// The thunder hammers (rows 4401 to 4405: a 0.5 s wait, a 0.25 s swing, a 30-degree slant) and the
// whips (rows 1901 to 1905, 2401 with its blast 2450) on the sample rows.
#include <algorithm>
#include <cmath>
#include <optional>

#include "SkillProcessFixture.h"
#include "SkillTestAudio.h"
#include "engine/object/ObjectFind.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/timeline/TimelineTracks.h"
#include "ingame/player/PlayerCamera.h"
#include "ingame/skills/kinds/ThunderHammer/AttackSkillThunderHammer.h"
#include "ingame/skills/kinds/ThunderHammer/PlayerSkillProcessThunderHammer.h"
#include "ingame/skills/kinds/Whip/AttackSkillWhip.h"
#include "ingame/skills/kinds/Whip/AttackSkillWindWhip.h"

namespace skillprocesstest {
namespace {

// Steps hammers and whips frame by frame, at 60 steps a second, and checks their timing,
// placement, sound and camera shake. Some tests give the owner a skill level and let its process
// lend the objects; others lend one object and call its Setup by hand, to choose values the rows
// do not have. The search helper leaves out released objects, so its counts follow what is in
// play. Objects appear some steps after the skill is owned, so the tests step until the expected
// number is there before they read any state.
template <class T>
std::vector<T*> LiveOf() {
    std::vector<T*> live;
    for (T* object : engine::FindObjectsByType<T>())
        if (!object->IsReleased()) live.push_back(object);
    return live;
}

class HammersAndWhipsTest : public SkillProcessTest {
  protected:
    // The level picks the row, so level 4 gives 4404 for the hammers and 1904 for the whips. It is
    // set before the sync that begins the process.
    void Own(SkillKind kind, int level) {
        Skills().SetAttackSkillLevel(kind, level);
        Host()->BeginProcessorsSync();
    }
    // The hammers of the first cycle, in their lending order, once they show.
    std::vector<AttackSkillThunderHammer*> FirstHammers(int count) {
        std::vector<AttackSkillThunderHammer*> hammers;
        // An EXPECT, because GoogleTest's ASSERT macros need a function returning void. On a
        // failure the list may come back short or empty, so callers assert its size before they
        // index it.
        EXPECT_TRUE(StepUntil(
            [&] { return static_cast<int>(LiveOf<AttackSkillThunderHammer>().size()) == count; }, 10));
        auto* process = dynamic_cast<PlayerSkillProcessThunderHammer*>(Process(SkillKind::ThunderHammer));
        if (!process || !process->HammerParent()) return hammers;
        // The order is that of the parent's children, not that of the object search, so index i
        // can stand for the i-th hammer lent.
        engine::Transform* parent = process->HammerParent()->transform();
        for (int i = 0; i < parent->childCount(); ++i)
            if (auto* hammer = parent->GetChild(i)->gameObject()->GetComponent<AttackSkillThunderHammer>())
                hammers.push_back(hammer);
        return hammers;
    }
};

TEST_F(HammersAndWhipsTest, AHammerOfHalfASecondAndAQuarterWaits30FramesSwings15AndLeavesTheNextStep) {
    AddEnemy(Center() + Vector3(0.0f, 6.0f, 0.0f));
    Own(SkillKind::ThunderHammer, 1);
    const std::vector<AttackSkillThunderHammer*> hammers = FirstHammers(1);
    ASSERT_EQ(hammers.size(), 1u);
    AttackSkillThunderHammer* hammer = hammers.front();
    using Sequence = AttackSkillThunderHammer::SequenceID;
    // The step of its life (its first shown step is 1) at which each state first shows.
    int swingDown = 0, end = 0, gone = 0;
    // The state is read before stepping, so life 1 is the step at which the hammer was found. The
    // wait of 0.5 s is 30 frames and the swing of 0.25 s is 15, which puts the end at 30 + 15 = 45
    // and the release at 46. A hammer that does not leave within 60 passes keeps gone at 0 and
    // fails below.
    for (int life = 1; life <= 60 && gone == 0; ++life) {
        // Tested first, so that a release counts whatever sequence the hammer still reports.
        if (hammer->IsReleased())
            gone = life;
        else if (hammer->CurrentSequence() == Sequence::SwingDown && swingDown == 0)
            swingDown = life;
        else if (hammer->CurrentSequence() == Sequence::End && end == 0)
            end = life;
        if (gone == 0) Step();
    }
    EXPECT_EQ(swingDown, 30);
    EXPECT_EQ(end, 45);
    EXPECT_EQ(gone, 46);
    // Idle falls by one for each shockwave lent: 4 after one strike here and 2 after three strikes
    // in the sound test, which fits a pool of five.
    EXPECT_EQ(Idle(Kind::AttackSkillThunderHammerShockwave), 4) << "its shockwave where it struck";
}

TEST_F(HammersAndWhipsTest, TheSecondHammerStandsOnTheLeftMirroredAndTheThirdOnTheRightAgain) {
    AddEnemy(Center() + Vector3(0.0f, 6.0f, 0.0f));
    // Row 4404: three hammers; the owner moves up, so its right is +x.
    Own(SkillKind::ThunderHammer, 4);
    const std::vector<AttackSkillThunderHammer*> hammers = FirstHammers(3);
    ASSERT_EQ(hammers.size(), 3u);
    const Vector3 center = Center();
    const std::vector<bool> left = {false, true, false};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE("hammer " + std::to_string(i));
        const AttackSkillThunderHammer& hammer = *hammers[i];
        EXPECT_EQ(hammer.IsLeft(), left[i]);
        // The left hammer is mirrored by a half turn about y, which carries its arm from x +1.5 to
        // -1.5. The slant therefore keeps the same sign on both sides.
        EXPECT_NEAR(hammer.offsetTransform->localEulerAngles().y, left[i] ? 180.0f : 0.0f, 1e-3f);
        const Vector3 arm = hammer.hammerArmTransform->position();
        EXPECT_NEAR(arm.x - center.x, left[i] ? -1.5f : 1.5f, 0.05f);
        // Both tilts end at -HammerSlant.
        EXPECT_FLOAT_EQ(hammer.HammerSlant(), -30.0f);
    }
}

// Adds an audio set-up that knows the shockwave sound alone, so a count of playing sounds is a
// count of shockwave sounds.
class HammerSoundTest : public HammersAndWhipsTest {
  protected:
    void SetUp() override {
        HammersAndWhipsTest::SetUp();
        // A fatal failure in the base SetUp returns from that function only, so this one has to
        // stop by itself.
        if (HasFatalFailure()) return;
        audio_.emplace();
        audio_->Register(KorvoAudioDefinition::InGamePlayerSound::Kind::SubSkill_ThunderHammer_Shockwave);
    }
    void TearDown() override {
        HammersAndWhipsTest::TearDown();
        // Reset after the base TearDown, so that the audio is still there while the base takes the
        // scene down.
        audio_.reset();
    }
    std::optional<SkillTestAudio> audio_;
};

TEST_F(HammerSoundTest, ThreeHammersStrikingInOneStepPlayOneShockwaveSound) {
    AddEnemy(Center() + Vector3(0.0f, 6.0f, 0.0f));
    Own(SkillKind::ThunderHammer, 4);
    ASSERT_EQ(FirstHammers(3).size(), 3u);
    // Two idle shockwaves mean that all three hammers have struck. The generate count of 3 below
    // shows that the single sound stands for three strikes and not for one.
    ASSERT_TRUE(StepUntil([&] { return Idle(Kind::AttackSkillThunderHammerShockwave) == 2; }, 60));
    EXPECT_EQ(audio_->PlayingSounds(), 1);
    auto* process = dynamic_cast<PlayerSkillProcessThunderHammer*>(Process(SkillKind::ThunderHammer));
    ASSERT_NE(process, nullptr);
    EXPECT_EQ(process->ShockwaveGenerateCount(), 3);
}

// A main camera with the battle camera on it, which the hammers shake.
class HammerShakeTest : public HammersAndWhipsTest {
  protected:
    void SetUp() override {
        HammersAndWhipsTest::SetUp();
        if (HasFatalFailure()) return;
        engine::GameObject* object = engine::GameObject::Create("Main Camera");
        object->SetTag(engine::Camera::kMainCameraTag);
        object->AddComponent<engine::Camera>();
        camera = object->AddComponent<PlayerCamera>();
    }
    PlayerCamera* camera = nullptr;
};

// A hammer of no wait and a swing of 0 frames strikes on the step after its wait (t = 1 at once),
// leaves on the next, and shakes the camera only when its owner is this device's player (1).
TEST_F(HammerShakeTest, AHammerOfNoSwingStrikesAtOnceAndShakesTheCameraOnlyForItsOwnersDevice) {
    using Sequence = AttackSkillThunderHammer::SequenceID;
    // Player 2 goes first: a shake left over from player 1's hammer would break the zero that each
    // pass starts from.
    for (const int owner : {2, 1}) {
        SCOPED_TRACE("owner " + std::to_string(owner));
        ASSERT_FLOAT_EQ(camera->ShakePowerNow(), 0.0f);
        auto* hammer = Lend<AttackSkillThunderHammer>(Kind::AttackSkillThunderHammer, Center(owner));
        ASSERT_NE(hammer, nullptr);
        hammer->Setup(false, 1.5f, 2.0f, 30.0f, 0.0f, 0.0f, PlayerCamera::ShakePower::Medium, owner,
                      &Params(SkillKind::ThunderHammer, 1, owner), 10.0f, 1.0f, 0.0f, false, nullptr);
        ASSERT_TRUE(StepUntil([&] { return hammer->CurrentSequence() == Sequence::SwingDown; }, 3));
        Step();
        EXPECT_EQ(hammer->CurrentSequence(), Sequence::End) << "the swing ends on its first step";
        if (owner == 1) {
            EXPECT_GT(camera->ShakePowerNow(), 0.5f) << "a medium shake";
        } else {
            EXPECT_FLOAT_EQ(camera->ShakePowerNow(), 0.0f) << "another device's hammer";
        }
        Step();
        EXPECT_TRUE(hammer->IsReleased());
    }
}

TEST_F(HammersAndWhipsTest, FourLashesSitOneAboveTheCenterTwiceThenLevelAndTheOddOnesTurnedRound) {
    AddEnemy(Center() + Vector3(6.0f, 0.0f, 0.0f));
    // Row 1904: four lashes, ScaleRate 1; the owner faces left.
    Own(SkillKind::Whip, 4);
    std::vector<AttackSkillWhip*> lashes;
    // The lashes come on different frames, so they are gathered over up to 60 steps, each pointer
    // once. Their order in the list does not matter, since the checks below index by AttackNumber.
    for (int frame = 0; frame < 60 && lashes.size() < 4; ++frame) {
        Step();
        for (AttackSkillWhip* lash : LiveOf<AttackSkillWhip>())
            if (std::find(lashes.begin(), lashes.end(), lash) == lashes.end()) lashes.push_back(lash);
    }
    ASSERT_EQ(lashes.size(), 4u);
    Step();
    const Vector3 center = Center();
    const std::vector<float> heights = {1.0f, 1.0f, 0.0f, 0.0f};
    for (AttackSkillWhip* lash : lashes) {
        const int i = lash->AttackNumber();
        SCOPED_TRACE("lash " + std::to_string(i));
        EXPECT_NEAR(lash->transform()->position().y - center.y, heights[static_cast<std::size_t>(i)], 1e-4f);
        EXPECT_NEAR(lash->transform()->position().x, center.x, 1e-4f);
        // The remainder folds the difference into -180 to 180, so an angle of 359.9995 counts as
        // -0.0005 and passes as 0.
        EXPECT_NEAR(
            std::remainder(lash->transform()->localEulerAngles().z - (i % 2 == 1 ? 180.0f : 0.0f), 360.0f),
            0.0f, 1e-3f);
        EXPECT_EQ(lash->BaseDirection(), AttackSkillWhip::Direction::Left);
        // Compared without folding: a left lash hits at 180, and an odd one adds its half turn to
        // give 360, not 0.
        EXPECT_FLOAT_EQ(lash->damageHitAngle, i % 2 == 1 ? 360.0f : 180.0f);
    }
}

// A lash of row 1901 (ScaleRate 1) with the lash count of the case: its height over the owner's
// centre, the first pair highest, a lash lower for each pair before it.
TEST_F(HammersAndWhipsTest, ALashSitsHalfTheLashPairsAboveTheCenterLessOneForEachPairBeforeIt) {
    struct Case {
        int skillNum, lash;
        float height;
    };
    // With whole-number division the height is skillNum / 2 * 0.5 - lash / 2. One lash has no pair
    // and sits at 0; lash 1 of 4 gets 2 * 0.5 - 0 = 1.0; lash 5 of 6 gets 3 * 0.5 - 2 = -0.5,
    // below the centre.
    for (const Case& c : {Case{1, 0, 0.0f}, Case{2, 0, 0.5f}, Case{2, 1, 0.5f}, Case{4, 1, 1.0f},
                          Case{4, 2, 0.0f}, Case{6, 5, -0.5f}}) {
        SCOPED_TRACE("lash " + std::to_string(c.lash) + " of " + std::to_string(c.skillNum));
        // A changed copy of the row, so that the cases differ in lash count and nothing else.
        KorvoMasterData::MasterSkillEffect row = SampleRow(1901);
        row.skill_num = c.skillNum;
        const Skill::LevelParams& params = RowParams(row, SkillKind::Whip);
        auto* lash = Lend<AttackSkillWhip>(Kind::AttackSkillWhip, Center());
        ASSERT_NE(lash, nullptr);
        lash->Setup(1, 10.0f, 1.0f, &params, c.lash, AttackSkillWhip::Direction::Right);
        Steps(2);
        ASSERT_FALSE(lash->IsReleased());
        EXPECT_NEAR(lash->transform()->position().y - Center().y, c.height, 1e-4f);
        EXPECT_NEAR(lash->transform()->position().x, Center().x, 1e-4f);
        lash->Disappear();
        Step();
    }
}

TEST_F(HammersAndWhipsTest, AnOwnerTurningDuringACycleKeepsTheSideOfItsFirstLash) {
    AddEnemy(Center() + Vector3(6.0f, 0.0f, 0.0f));
    PlayerOf()->UpdateCharacterHorizontalDirection(Vector3(1.0f, 0.0f, 0.0f));
    Own(SkillKind::Whip, 4);
    // Exactly one lash is out here, so the turn below falls after the first lash and before the
    // other three.
    ASSERT_TRUE(StepUntil([&] { return LiveOf<AttackSkillWhip>().size() == 1; }, 10));
    PlayerOf()->UpdateCharacterHorizontalDirection(Vector3(-1.0f, 0.0f, 0.0f));
    ASSERT_TRUE(StepUntil([&] { return LiveOf<AttackSkillWhip>().size() == 4; }, 60));
    for (AttackSkillWhip* lash : LiveOf<AttackSkillWhip>())
        EXPECT_EQ(lash->BaseDirection(), AttackSkillWhip::Direction::Right) << lash->AttackNumber();
}

TEST_F(HammersAndWhipsTest, AWindSwingEndsAfter2point6SecondsAndItsBlastComesOnlyOfAShorterSequence) {
    struct Case {
        const char* name;
        float sequenceEnd;
        int finishes;
    };
    // The action time of 2.6 s decides when the swing leaves; the collider's track decides whether
    // the blast comes. A track ending at 0.6 s finishes within the action and calls back once,
    // while one of 4 s is cut off before its end and does not call back.
    const Skill::LevelParams& params = Params(SkillKind::WindWhip, 1);
    for (const Case& c : {Case{"the sample's 0.6 s", 0.6f, 1}, Case{"4 s", 4.0f, 0}}) {
        SCOPED_TRACE(c.name);
        auto* swing = Lend<AttackSkillWindWhip>(Kind::AttackSkillWindWhip, Center());
        ASSERT_NE(swing, nullptr);
        auto* track = swing->collider2d->gameObject()->GetComponent<engine::LocalPositionTrack>();
        ASSERT_NE(track, nullptr);
        // Moves the last key of the track, which sets the length of the sequence. It is changed
        // before Setup starts the swing.
        track->times.back() = c.sequenceEnd;
        int finishes = 0;
        swing->Setup(1, 10.0f, 1.0f, &params, AttackSkillWindWhip::Direction::Right,
                     [&finishes](engine::Transform&) { ++finishes; });
        int life = 0;
        // 300 steps are 5 s, longer than the 4 s track, so a swing that wrongly followed its track
        // would still end inside the loop and show up in the count.
        for (; life < 300 && !swing->IsReleased(); ++life)
            Step();
        // 2.6 s * 60 = 156 steps, and the hidden first step makes 157.
        EXPECT_NEAR(life, 157, 1) << "2.6 s of action time and its hidden first step";
        EXPECT_EQ(finishes, c.finishes);
        // Put back so that a swing lent again does not start with this case's length.
        track->times.back() = 0.6f;
    }
}

}  // namespace
}  // namespace skillprocesstest
