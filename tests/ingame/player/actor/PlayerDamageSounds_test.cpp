// The common sounds of a hit and a revive on the audio manager over the null audio device: the hit
// sound for the current player's survived hit only, the revive sound of a continue.
#include <gtest/gtest.h>

#include <optional>

#include "DamageFixture.h"
#include "audio/AudioPlayerGroup.h"
#include "ingame/skills/support/SkillTestAudio.h"

namespace {

using Sound = KorvoAudioDefinition::InGameCommonSound::Kind;

class DamageSoundTest : public damagetest::DamageTest {
  protected:
    void SetUp() override {
        DamageTest::SetUp();
        if (HasFatalFailure()) return;
        audio.emplace();
    }
    void TearDown() override {
        DamageTest::TearDown();
        audio.reset();
    }

    std::optional<skillprocesstest::SkillTestAudio> audio;
};

// In turn on the same audio: a sound that plays stays playing for its ten seconds, so each case
// counts the sounds so far, and each comes after the sound's play window of the one before (a
// start within it is refused); the killing hit on the current player comes last.
TEST_F(DamageSoundTest, TheHitSoundPlaysForTheCurrentPlayersSurvivedHitOnly) {
    audio->Register(Sound::Player_DamageHit);
    ASSERT_TRUE(user->IsCurrentPlayer());
    ASSERT_FALSE(partner->IsCurrentPlayer());
    struct SoundCase {
        const char* name;
        int playerId;
        int raw;
        int sounds;
    };
    const SoundCase cases[] = {
        {"a hit that costs nothing", 1, 0, 0},
        {"a partner's hit", 2, 130, 0},
        {"a survived hit on the current player", 1, 130, 1},
        {"a killing hit on the current player", 1, 1000000, 1},
    };
    for (const SoundCase& c : cases) {
        SCOPED_TRACE(c.name);
        Steps(KorvoAudioDefinition::AudioPlayerGroup::PlayIntervalFrame);
        EXPECT_TRUE(Hit(*players->GetPlayerById(c.playerId), c.raw));
        EXPECT_EQ(audio->PlayingSounds(), c.sounds);
    }
    EXPECT_EQ(user->statuses.CurrentHp(), 0) << "the last hit kills";
}

TEST_F(DamageSoundTest, TheCurrentPlayersContinueMakesTheReviveSound) {
    audio->Register(Sound::Player_Resuscitation);
    Kill(*user);
    Step();
    EXPECT_EQ(audio->PlayingSounds(), 0);
    user->Revive(Player::ReviveReason::Continue, 1.0f);
    EXPECT_EQ(user->statuses.CurrentHp(), user->statuses.MaxHp);
    EXPECT_EQ(audio->PlayingSounds(), 1);
}

}  // namespace
