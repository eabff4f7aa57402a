// One player in Control on a stable stand-in map: the step lists' order, the stick's sensitivity,
// the owner's reports, the walked seconds, the speed rates, the partner AI's move, the status
// record, the control switches and temporary user control, tint and animation names.
#include <gtest/gtest.h>

#include <cmath>

#include "PlayerFixture.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace {

using Control = Player::ControlType;

// Keeps the order of the step list, so comparing the result with an expected vector checks the
// order as well as the set of names. The views own no characters, so the names they point at must
// outlive the result.
std::vector<std::string_view> Names(const std::vector<Player::Step>& steps) {
    std::vector<std::string_view> names;
    for (const Player::Step& step : steps)
        names.push_back(step.name);
    return names;
}

// Every test starts from a freshly built scene with one player already in Control, because
// GoogleTest makes a new fixture object for each test. Tests that need another state leave Control
// themselves through SetStateEvent.
class Actor : public playertest::PlayerTest {
  protected:
    void SetUp() override {
        PlayerTest::SetUp();
        // A failed ASSERT in the base SetUp returns only from that function, so this check is what
        // stops the derived set-up from going on with a half-built scene.
        if (HasFatalFailure()) return;
        player = SoloInControl();
        // A fatal failure here makes GoogleTest skip the test body, so the tests can use the
        // pointer without checking it again.
        ASSERT_NE(player, nullptr);
    }
    Player* player = nullptr;
};

// The expected names are compared twice: with the static step lists, then with the journal the
// player fills while running. A step added, removed or moved in the player has to be changed here
// at the same position, as the vectors are compared element by element.
TEST_F(Actor, SetUpAndProcessRunTheirStepsInListOrder) {
    const std::vector<std::string_view> setup = {"StateMachine",
                                                 "VirtualStick",
                                                 "Scale",
                                                 "Collider",
                                                 "Skeleton",
                                                 "IdleAnimation",
                                                 "RigidBody",
                                                 "CharacterMaster",
                                                 "PlayerSkills",
                                                 "SupportSkillObservers",
                                                 "WeaponSkill",
                                                 "TapSkillRow",
                                                 "BaseValues",
                                                 "BuffParams",
                                                 "BuffReviveAndFlags",
                                                 "Statuses",
                                                 "HpGauge",
                                                 "DirectionArrow",
                                                 "LastMove",
                                                 "AimGuide",
                                                 "DamageHistory",
                                                 "Shadow",
                                                 "HealPool",
                                                 "SkillProcessHost",
                                                 "TapSkillStocker",
                                                 "BurstRow",
                                                 "RouletteLists",
                                                 "ItemPicker",
                                                 "DamageCollision",
                                                 "CollidersOff",
                                                 "Weapon",
                                                 "SkillSelectAndPopup",
                                                 "InGameBuffs",
                                                 "ReviveSupport",
                                                 "KillCountAndWalk",
                                                 "InvincibleEffect",
                                                 "ContactDamage",
                                                 "ShieldController",
                                                 "DebuffEffect",
                                                 "Stable"};
    EXPECT_EQ(Names(Player::SetupCoreSteps()), setup);
    // BuffParams and DamageHistory also appear in the set-up list, so a name identifies a step
    // only within its own list.
    const std::vector<std::string_view> process = {"FirstProcess",
                                                   "BuffParams",
                                                   "InGameBuffs",
                                                   "BuffColorAndEffect",
                                                   "Move",
                                                   "Rates",
                                                   "MaxHp",
                                                   "Posture",
                                                   "SwitchDeadAndRevive",
                                                   "SlipDamageAndRegenerate",
                                                   "DamageAction",
                                                   "Revive",
                                                   "Color",
                                                   "TapSkill",
                                                   "BurstCharge",
                                                   "DamageHistory",
                                                   "DebuffTimeStop",
                                                   "AimGuide",
                                                   "DPSCheck"};
    EXPECT_EQ(Names(Player::PlayerProcessSteps()), process);
    std::vector<std::string_view> journal;
    // The player writes through this raw pointer to a local vector. It has to be detached before
    // the test returns, since the player is still alive when the vector is destroyed.
    player->stepJournal = &journal;
    Step();
    EXPECT_EQ(journal, process) << "one fixed step in Control runs the process once";
    // Set-up appends to the same journal, so without this the names of the process steps would
    // stand before those of the set-up.
    journal.clear();
    player->SetupCore(Control::User);
    EXPECT_EQ(journal, setup);
    player->stepJournal = nullptr;
}

// The threshold is 0.2 and the comparison is strict: an offset of length 0.2 gives no angle, while
// 0.21 straight up gives 90 degrees.
TEST_F(Actor, TheStickAtExactlyTheSensitivityGivesNoInput) {
    stick->pushed = true;
    stick->offset = {0.2f, 0.0f};
    EXPECT_FALSE(player->GetInputAngle());
    stick->offset = {0.0f, 0.21f};
    ASSERT_TRUE(player->GetInputAngle());
    EXPECT_FLOAT_EQ(*player->GetInputAngle(), 90.0f);
    // The offset stays at 0.21, above the threshold, so the released stick alone is what removes
    // the angle here.
    stick->pushed = false;
    EXPECT_FALSE(player->GetInputAngle());
}

TEST_F(Actor, TheStickWalksThePlayerAndTurnsIt) {
    stick->pushed = true;
    stick->offset = {1.0f, 0.0f};
    const engine::Vector3 before = player->transform()->position();
    Steps(10);
    // The bound is loose on purpose of the check: it asks for more than one unit in ten steps and
    // does not depend on the exact move speed. The walked time below is exact, one frame unit for
    // each fixed step.
    EXPECT_GT(player->transform()->position().x, before.x + 1.0f);
    EXPECT_FLOAT_EQ(player->WalkedFrame(), 10.0f);
    EXPECT_EQ(player->GetHorizontalDirection(), Player::HorizontalDirection::Right);
    EXPECT_LT(player->transform()->localScale().x, 0.0f) << "facing right mirrors x";
    EXPECT_EQ(player->CurrentAnimationActionType(), PlayerAnimationName::ActionType::Walk);
    EXPECT_FLOAT_EQ(player->GetLastMoveAngle(), 0.0f);
    stick->pushed = false;
    // One step without input is enough to bring the walk animation back to idle.
    Step();
    EXPECT_EQ(player->CurrentAnimationActionType(), PlayerAnimationName::ActionType::Idle);
}

TEST_F(Actor, APeersPlayerIsDrivenTowardItsReportedPosition) {
    player->PhotonActorId = 5;  // run by another device
    const engine::Vector3 at = player->transform()->position();
    // The gap falls into three bands. At 0.4 the player stays put; at 5 it closes a tenth of the
    // gap per frame, so 5 * 0.1 * 60 = 30 units per second; at 11 it closes the whole gap in one
    // frame, 11 * 60 = 660 units per second.
    const struct {
        float distance;
        float factor;  // of the gap per second
    } cases[] = {{0.4f, 0.0f}, {5.0f, 0.1f * 60.0f}, {11.0f, 60.0f}};
    for (const auto& c : cases) {
        // No step runs inside the loop, so the player stays at its starting point and the gap
        // equals the distance of the case. Id 1 is the player's own id.
        player->ReflectPlayerInfo(1, engine::Vector2(at.x + c.distance, at.y));
        const engine::Vector3 v = player->RPCPlayerMoveProgress();
        EXPECT_NEAR(v.x, c.distance * c.factor, 1e-3f) << c.distance;
    }
    // Had this report been taken, the target would be the origin. The speed still follows from the
    // last accepted report, 11 units away.
    player->ReflectPlayerInfo(2, engine::Vector2(0.0f, 0.0f));
    EXPECT_NEAR(player->RPCPlayerMoveProgress().x, 11.0f * 60.0f, 1e-3f)
        << "another id's report is not taken";
}

// A second is 60 walked frames. 59.5 frames cross nothing; the next 61.5 bring the total to 121
// and cross both 60 and 120 in one call, so the listener must hear 1 and 2 separately and in
// order, not just the latest second.
TEST_F(Actor, WalkedFramesCallEachCrossedSecond) {
    std::vector<int> seconds;
    player->OnWalkSpecifiedSeconds.Add([&](int second) { seconds.push_back(second); });
    player->AddWalkedFrameTime(59.5f);
    EXPECT_TRUE(seconds.empty());
    player->AddWalkedFrameTime(121.0f - 59.5f);
    EXPECT_EQ(seconds, (std::vector<int>{1, 2}));
    EXPECT_EQ(player->walkedSecond(), 2);
}

// The in-game rate is multiplied in twice, the buff rate once: 0.5 gives 0.5 * 0.5 = 0.25 of the
// base speed, while a buff rate of 2 gives just 2. Applying the in-game rate a single time would
// change the walking speed and break this test.
TEST_F(Actor, TheInGameMoveSpeedRateCountsTwice) {
    playertest::FakeRates rates;
    player->moveRates = &rates;
    // Read with the fake attached but before a rate is changed, so it is the baseline for both
    // comparisons.
    const float master = player->GetMoveSpeed();
    rates.inGame = 0.5f;
    EXPECT_FLOAT_EQ(player->GetMoveSpeed(), master * 0.25f);
    rates.inGame = 1.0f;
    rates.buff = 2.0f;
    EXPECT_FLOAT_EQ(player->GetMoveSpeed(), master * 2.0f);
    // The fake lives on this function's stack, so the player must let go of it before the test
    // returns.
    player->moveRates = nullptr;
}

TEST_F(Actor, ThePartnerAiMovesTheCentreAndSnapsItOntoTheWaypoint) {
    // With a zero offset the centre and the transform position would coincide, and the test could
    // not tell which of them is steered to the waypoint.
    ASSERT_NE(player->GetCenterOffset(), engine::Vector3::zero) << "the template has a centre offset";
    const engine::Vector3 centre = player->GetCenterPosition();
    player->NpcPlayerMoveProgress(0.5f, centre + engine::Vector3(3.0f, 0.0f, 0.0f));
    // The first move is carried out by the step: the waypoint is 3 units away, so the centre
    // advances by the full 0.5.
    Step();
    EXPECT_NEAR(player->GetCenterPosition().x, centre.x + 0.5f, 1e-3f);
    EXPECT_NEAR(player->GetCenterPosition().y, centre.y, 1e-3f);
    // The waypoint is now 0.05 away, less than the 0.5 of one move. The centre is placed on it
    // within the call, with no step in between, and the velocity is cleared so that the next step
    // does not carry the player past it.
    const engine::Vector3 waypoint = player->GetCenterPosition() + engine::Vector3(0.05f, 0.0f, 0.0f);
    player->NpcPlayerMoveProgress(0.5f, waypoint);
    EXPECT_NEAR(player->GetCenterPosition().x, waypoint.x, 1e-4f);
    EXPECT_EQ(player->rigidbody2d->velocity(), engine::Vector2::zero);
}

TEST_F(Actor, TheStatusRecordReadsExactly13Ints) {
    PlayerStatuses record;
    // The fields are read by position, so the order of these values is the wire format. Serialize
    // must give back the same sequence, which also covers the values that have no check of their
    // own below.
    const std::vector<std::int32_t> peer = {3, 1200, 0, 5400, 1, 2, 14, 1, 2, 0, 0, 0, 0};
    ASSERT_TRUE(record.Deserialize(peer));
    EXPECT_EQ(record.Level, 3);
    EXPECT_EQ(record.CurrentHp(), 0);
    EXPECT_TRUE(record.IsNPCControl());
    EXPECT_EQ(record.ReviveCount, 2);
    EXPECT_EQ(record.ReviveRemainSecond, 14);
    EXPECT_EQ(record.ReviveSupportFlag, 1);
    EXPECT_EQ(record.Phase, 2);
    const auto serialized = record.Serialize();
    EXPECT_EQ(std::vector<std::int32_t>(serialized.begin(), serialized.end()), peer);
    // One int too few, one too many and none at all. The filler 9 differs from the stored level 3,
    // so a partial write before the length check would show up.
    for (const std::vector<std::int32_t>& wrong :
         {std::vector<std::int32_t>(12, 9), std::vector<std::int32_t>(14, 9), std::vector<std::int32_t>{}}) {
        EXPECT_FALSE(record.Deserialize(wrong));
        EXPECT_EQ(record.Level, 3) << wrong.size() << " ints leave the record unchanged";
    }
    // A negative update leaves the durability at zero instead of going below it.
    record.UpdateMitigationShieldDurability(-5);
    EXPECT_EQ(record.MitigationShieldDurability(), 0);
}

TEST_F(Actor, AutoPlayCharacterTakesTheStickThenGoesBackToNpcAfterTenSeconds) {
    player->SwitchToNpcControl(false);
    ASSERT_EQ(autoPlay.saved,
              (std::vector<IAutoPlayingCondition::ControlType>{IAutoPlayingCondition::ControlType::NPC}));
    // The stick can take over only from an NPC that the user is allowed to take back, so this is
    // the precondition for the rest of the test.
    ASSERT_TRUE(player->IsVariableNpc());
    std::vector<Control> changes;
    // Added after the first switch to NPC, so the list at the end holds just the takeover by the
    // stick and the return.
    player->OnChangedControl.Add([&](Control c) { changes.push_back(c); });
    stick->pushed = true;
    stick->offset = {1.0f, 0.0f};
    Step();
    EXPECT_TRUE(player->IsUserControl());
    EXPECT_TRUE(player->IsTemporaryUserControl());
    stick->pushed = false;
    Steps(9 * 60);
    EXPECT_TRUE(player->IsUserControl()) << "9 s after the last input";
    // 540 steps have passed since the stick was released. These 62 bring it to 602, two steps
    // beyond the 600 of the ten-second limit, so the check does not depend on the exact frame of
    // the return.
    Steps(60 + 2);
    EXPECT_TRUE(player->IsLocalNPCControl()) << "TemporatyUserControlSec (10 s) after the last input";
    EXPECT_FALSE(player->IsTemporaryUserControl());
    EXPECT_EQ(changes, (std::vector<Control>{Control::User, Control::NPC}));
}

TEST_F(Actor, ThePermanentSwitchEndsTheTemporaryControl) {
    player->SwitchToNpcControl(false);
    stick->pushed = true;
    stick->offset = {1.0f, 0.0f};
    Step();
    ASSERT_TRUE(player->IsTemporaryUserControl());
    stick->pushed = false;
    // Both calls are explicit switches, and they have to cancel the pending return to NPC as well
    // as set the control type. Waiting 11 seconds, beyond the ten-second limit, shows that no old
    // timer takes the control away again.
    player->SwitchToNpcControl(false);
    player->SwitchToUserControl(false);
    EXPECT_FALSE(player->IsTemporaryUserControl());
    Steps(11 * 60);
    EXPECT_TRUE(player->IsUserControl());
    EXPECT_EQ(autoPlay.saved.back(), IAutoPlayingCondition::ControlType::User);
}

TEST_F(Actor, OutsideControlNoSwitchHappensAndNoPreferenceIsWritten) {
    // The event is followed by a step before anything is checked, so the player has left Control
    // by the time the switches are tried.
    player->SetStateEvent(Player::StateEventId::AreaClear);
    Step();
    player->SwitchToNpcControl(false);
    EXPECT_TRUE(player->IsUserControl());
    EXPECT_TRUE(autoPlay.saved.empty());
    // The switch is refused in this state, so the NPC type is written straight into the statuses
    // to try the opposite direction too.
    player->statuses.SetControlType(Control::NPC);
    player->SwitchToUserControl(false);
    EXPECT_TRUE(player->GetStatuses().IsNPCControl());
    EXPECT_TRUE(autoPlay.saved.empty());
}

TEST_F(Actor, AppearWaitsThirtyFramesAndControlEnablesTheColliders) {
    player->SetStateEvent(Player::StateEventId::Appear);
    // The phase and the collider are read only after a step has handled the event. Appear leaves
    // the collider off, and entering Control turns it on again together with the Battle phase.
    Step();
    EXPECT_EQ(player->StatusesPhase(), Player::Phase::Appear);
    EXPECT_FALSE(player->GetMyCollider()->enabled());
    player->SetStateEvent(Player::StateEventId::Control);
    Step();
    EXPECT_EQ(player->StatusesPhase(), Player::Phase::Battle);
    EXPECT_TRUE(player->GetMyCollider()->enabled());
}

TEST_F(Actor, TintAfterAHitAndTheReviveBlink) {
    player->SetDamageColorTime();
    player->PlayerColorProgress();
    EXPECT_EQ(player->CurrentTint(), engine::Color(1, 0, 0, 1));
    // Writing the timer directly replaces waiting for it: at 26 the red of the hit is over and the
    // tint is white again.
    player->damageColorTimer = 26.0f;
    player->PlayerColorProgress();
    EXPECT_EQ(player->CurrentTint(), engine::Color(1, 1, 1, 1));
    player->revieDamageTimer = 5.0f;  // 5 % 4 = 1: lit
    player->PlayerColorProgress();
    EXPECT_EQ(player->CurrentTintBlack(), engine::Color(0.5f, 0.5f, 0.2f, 1));
    // 6 % 4 = 2, the dark part of the blink, so the black tint falls back to plain black.
    player->revieDamageTimer = 6.0f;
    player->PlayerColorProgress();
    EXPECT_EQ(player->CurrentTintBlack(), engine::Color(0, 0, 0, 1));
}

TEST(PlayerAnimationNames, WordsOfActionsAndWeapons) {
    using A = PlayerAnimationName::ActionType;
    using W = PlayerAnimationName::WeaponType;
    // The name joins the action word and the weapon word with an underscore, as in "attack" and
    // "twoHand". These strings have to match the names in the skeleton data exactly, including the
    // capital letter.
    EXPECT_EQ(PlayerAnimationName::GetAnimationName(A::Attack, W::TwoHands), "attack_twoHand");
    EXPECT_EQ(PlayerAnimationName::GetAnimationName(A::Idle, W::Wand), "idle_wand");
    EXPECT_EQ(PlayerAnimationName::GetAnimationName(A::None, W::Sword), "");
    EXPECT_EQ(PlayerAnimationName::GetWeaponBoneName(W::Bow), "weapon_bow");
    EXPECT_EQ(PlayerAnimationName::GetWeaponBoneName(W::None), "");
}

}  // namespace
