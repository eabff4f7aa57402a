// The player-sound gate: which skills of which players play their sounds on this device, the
// decision kept from the first request, and the refused asynchronous play.
#include "ingame/core/InGamePlayerSoundAccessHelper.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/object/GameObject.h"
#include "ingame/core/support/FakeInGamePlayer.h"
#include "ingame/core/support/InGameAudioFixture.h"

namespace {

using ingametest::FakeInGamePlayer;
using ingametest::FakeSkillLevelParams;
using PlayerSound = KorvoAudioDefinition::InGamePlayerSound::Kind;
using Type = SkillDefs::Type;

// These tests ask the gate for a decision, request a sound through it and count the sources that
// are playing. Tap skills pass for any owner; equipment, resonance and sub skills pass when the
// owner is this device's player. The gate decides on its first query or request and keeps the
// answer, so the owner's state has to be set before that. Refused asynchronous plays return -1
// without waiting.
class SoundGateTest : public ingametest::InGameAudioTest {
  protected:
    void SetUp() override {
        InGameAudioTest::SetUp();
        // The sound is registered after the base set-up and before a request, so a silent result
        // comes from the gate and not from an unknown sound.
        RegisterSound(PlayerSound::TapSkill_Shout);
        player_ = engine::GameObject::Create("Player")->AddComponent<FakeInGamePlayer>();
    }

    FakeInGamePlayer* player_ = nullptr;
};

TEST_F(SoundGateTest, TapSkillsPlayForEveryPlayerOwnSkillsForThisDevicesPlayerOthersNever) {
    struct Case {
        const char* name;
        std::optional<Type> row;
        bool isTapSkill, ownerIsCurrent, plays;
    };
    // An empty row stands for a skill without a type. That does not stop a tap skill, but it does
    // stop the main attack even for this device's player, and the support type is refused for its
    // own player too.
    const std::vector<Case> cases = {
        {"another player's tap skill", std::nullopt, true, false, true},
        {"an equipment skill of this device's player", Type::Equipment, false, true, true},
        {"an evolved equipment skill of another player", Type::EvolvedEquipment, false, false, false},
        {"a resonance skill of this device's player", Type::ResonanceCartridge, false, true, true},
        {"a resonance skill of another player", Type::ResonanceCartridge, false, false, false},
        {"a sub skill of this device's player", Type::Attack, false, true, true},
        {"a sub skill of another player", Type::AssistEvolvedAttack, false, false, false},
        {"a main attack without a skill row", std::nullopt, false, true, false},
        {"a support skill", Type::Support, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Frames(700);  // earlier sounds end
        // If a sound of the previous case were still running, the count below would be wrong, so
        // the case stops here instead of giving a misleading result.
        ASSERT_EQ(PlayingSources(), 0);
        player_->isCurrentPlayer = c.ownerIsCurrent;
        const FakeSkillLevelParams params(c.row);
        // A new gate is built per case because a gate keeps its first decision and would carry it
        // over to the next owner and skill.
        InGamePlayerSoundAccessHelper gate(player_, ManagerHolder(), params, c.isTapSkill);
        EXPECT_EQ(gate.IsPossiblePlayInGamePlayerSound(), c.plays);
        gate.RequestPlayInGamePlayerSound(PlayerSound::TapSkill_Shout);
        Frame();
        EXPECT_EQ(PlayingSources(), c.plays ? 1 : 0);
    }
}

TEST_F(SoundGateTest, TheFirstDecisionIsKeptWhenTheOwnerGainsOrLosesThisDevice) {
    const FakeSkillLevelParams equipment(Type::Equipment);
    for (const bool first : {false, true}) {
        player_->isCurrentPlayer = first;
        InGamePlayerSoundAccessHelper gate(player_, ManagerHolder(), equipment, false);
        EXPECT_EQ(gate.IsPossiblePlayInGamePlayerSound(), first);
        // The flag is flipped after the first answer. Running both start values shows that a
        // refusal is kept as firmly as a permission.
        player_->isCurrentPlayer = !first;
        EXPECT_EQ(gate.IsPossiblePlayInGamePlayerSound(), first);
    }
}

TEST_F(SoundGateTest, ARefusedAsynchronousPlayCompletesAtOnceWithMinusOne) {
    const FakeSkillLevelParams equipment(Type::Equipment);
    InGamePlayerSoundAccessHelper gate(player_, ManagerHolder(), equipment, false);
    engine::Task<int> refused = gate.RequestPlayInGamePlayerSoundAsync(PlayerSound::TapSkill_Shout, 0.0f);
    // No frame has run since the request, so the task must have finished inside the call, before
    // the result is read.
    ASSERT_TRUE(refused.IsCompleted());
    EXPECT_EQ(refused.GetResult(), -1);
    Frame();
    EXPECT_EQ(PlayingSources(), 0);
}

TEST_F(SoundGateTest,
       AnAllowedAsynchronousPlayGoesOnWhenTheOwnerIsDestroyedMidWaitAndRefusesWithoutAnAudioManager) {
    const FakeSkillLevelParams tap(std::nullopt);
    InGamePlayerSoundAccessHelper gate(player_, ManagerHolder(), tap, true);
    engine::Task<int> played = gate.RequestPlayInGamePlayerSoundAsync(PlayerSound::TapSkill_Shout, 0.5f);
    // The owner goes while the half-second wait is still running; the play must not need it any
    // more.
    engine::Destroy(player_->gameObject());
    // The loop is bounded at 120 frames so that a wait that does not finish fails the assertion
    // below instead of hanging the test.
    for (int i = 0; i < 120 && !played.IsCompleted(); ++i)
        Frame();
    ASSERT_TRUE(played.IsCompleted());
    EXPECT_GE(played.GetResult(), 0);

    engine::Destroy(audio_->gameObject());
    Frame();
    // The same gate has already allowed this sound, so the -1 comes from the missing audio manager
    // and not from the decision.
    engine::Task<int> without = gate.RequestPlayInGamePlayerSoundAsync(PlayerSound::TapSkill_Shout, 0.0f);
    ASSERT_TRUE(without.IsCompleted());
    EXPECT_EQ(without.GetResult(), -1);
}

TEST_F(SoundGateTest, AnOwnerGoneBeforeTheFirstRequestReadsAsAnotherPlayer) {
    // The flag is set to true so that the refusal below can come just from the owner being gone.
    // The gate is not asked before the owner is destroyed, as an earlier answer would have been
    // kept.
    player_->isCurrentPlayer = true;
    const FakeSkillLevelParams equipment(Type::Equipment);
    InGamePlayerSoundAccessHelper gate(player_, ManagerHolder(), equipment, false);
    engine::Destroy(player_->gameObject());
    Frame();
    EXPECT_FALSE(gate.IsPossiblePlayInGamePlayerSound());
}

}  // namespace
