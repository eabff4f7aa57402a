/*
 * Checks the audio clip descriptor by itself, without a player or a mixer. The cases follow its
 * life: built without a clip, given one through RegisterLoadedAudio, which makes it valid and
 * gives it a length, and emptied again by Dispose, which also cancels its token. Equality and
 * hashing are checked as well, since they depend on the registered clip.
 */
#include "audio/AudioClipInfo.h"

#include <gtest/gtest.h>

#include "AudioFixture.h"

namespace {

using KorvoAudioDefinition::AudioClipInfo;

TEST(AudioClipInfoTest, BothConstructorsStartWithoutAClipAndWithALiveCancellation) {
    const AudioClipInfo plain;
    EXPECT_EQ(plain.audioClipId(), 0);
    EXPECT_FALSE(plain.isLoopPlay());
    EXPECT_EQ(plain.baseVolume(), 0.0f);
    EXPECT_EQ(plain.maxSimultaneous(), 1);
    EXPECT_EQ(plain.coolTime(), 0.0f);
    EXPECT_EQ(plain.length(), 0.0f);
    EXPECT_FALSE(plain.IsValid());
    EXPECT_TRUE(plain.cancellationToken().CanBeCanceled());
    EXPECT_FALSE(plain.cancellationToken().IsCancellationRequested());

    const AudioClipInfo full(2010, true, 0.75f, 4, 0.5f);
    EXPECT_EQ(full.audioClipId(), 2010);
    EXPECT_TRUE(full.isLoopPlay());
    EXPECT_EQ(full.baseVolume(), 0.75f);
    EXPECT_EQ(full.maxSimultaneous(), 4);
    EXPECT_EQ(full.coolTime(), 0.5f);
    EXPECT_EQ(full.length(), 0.0f);
    EXPECT_FALSE(full.IsValid());
}

// Clips are compared by identity, not by content: twin has the same length and level as clip, yet
// makes the pair unequal.
TEST(AudioClipInfoTest, DescriptorsAreEqualAndHashAlikeWithTheSameKindAndTheSameClipObject) {
    const auto clip = audiotest::ConstantClip(0.1, 0.5f);
    const auto twin = audiotest::ConstantClip(0.1, 0.5f);
    const struct {
        const char* what;
        int idA;
        std::shared_ptr<const engine::AudioClip> clipA;
        int idB;
        std::shared_ptr<const engine::AudioClip> clipB;
        bool equal;
    } cases[] = {
        {"same kind, same clip", 7, clip, 7, clip, true},
        {"same kind, an equal but other clip", 7, clip, 7, twin, false},
        {"other kind, same clip", 7, clip, 8, clip, false},
        {"same kind, neither loaded", 7, nullptr, 7, nullptr, true},
        {"same kind, one loaded", 7, clip, 7, nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AudioClipInfo a(c.idA, false, 1, 1, 0), b(c.idB, false, 1, 1, 0);
        a.RegisterLoadedAudio(c.clipA);
        b.RegisterLoadedAudio(c.clipB);
        EXPECT_EQ(a.Equals(b), c.equal);
        EXPECT_EQ(b.Equals(a), c.equal);
        // Unequal descriptors may share a hash by chance, so only equal pairs are held to one.
        if (c.equal) {
            EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
        }
    }
}

TEST(AudioClipInfoTest, HasCoolTimeIsFalseOnlyForExactlyZero) {
    // Negative zero compares equal to 0.0f and so counts as no cool time, while -1 counts as one:
    // what matters is the difference from zero, not a positive value.
    for (const auto& [coolTime, has] :
         {std::pair{0.0f, false}, {-0.0f, false}, {0.0001f, true}, {2.0f, true}, {-1.0f, true}}) {
        SCOPED_TRACE(coolTime);
        EXPECT_EQ(AudioClipInfo(1, false, 1, 1, coolTime).HasCoolTime(), has);
    }
}

TEST(AudioClipInfoTest, ARegisteredClipGivesItsLengthAndDisposeForgetsItAndCancels) {
    AudioClipInfo info(3000, false, 1, 2, 0);
    info.RegisterLoadedAudio(audiotest::ConstantClip(0.25, 0.5f));
    EXPECT_TRUE(info.IsValid());
    EXPECT_FLOAT_EQ(info.length(), 0.25f);
    // The copy is taken before Dispose to show that a token handed out earlier sees the
    // cancellation too.
    const engine::CancellationToken token = info.cancellationToken();
    info.Dispose();
    EXPECT_FALSE(info.IsValid());
    EXPECT_EQ(info.audioClip(), nullptr);
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_TRUE(info.cancellationToken().IsCancellationRequested());
}

}  // namespace
