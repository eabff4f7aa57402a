/*
 * Tests decoding sound bytes into an AudioClip, loading clips by name, and the generated built-in
 * sounds. Most inputs are WAV files assembled in memory: Put writes the numbers, Pcm16 makes
 * sample data and Wav wraps it in headers, so a test can make one header field wrong at a time.
 * Decoded clips are interleaved stereo floats at 48000 Hz, so sample indices run to twice the
 * frame count. Refusals must arrive as AudioClipError.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "AudioFixture.h"
#include "TempDirectory.h"

namespace {

using engine::AudioClip;
using engine::AudioClipError;

// Appends the low `bytes` bytes of the value, lowest first, as WAV requires: 22050 is 0x5622 and
// becomes 22 56. `bytes` must not exceed 4, since shifting a 32-bit value by 32 or more is
// undefined.
void Put(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// A WAV file: RIFF header, a format chunk and a data chunk holding `data`.
std::string Wav(std::uint16_t formatTag, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits,
                const std::string& data) {
    // These fields add up to 16 bytes, which puts the data chunk's size at offset 40 and its
    // samples at 44. The damaged files below are cut at those offsets, so a change of layout here
    // must be carried over to them.
    std::string fmt;
    Put(fmt, formatTag, 2);
    Put(fmt, channels, 2);
    Put(fmt, rate, 4);
    Put(fmt, rate * channels * bits / 8, 4);
    Put(fmt, static_cast<std::uint32_t>(channels * bits / 8), 2);
    Put(fmt, bits, 2);
    std::string wav = "RIFF";
    // Counts everything after this field: "WAVE", two chunk headers of 8 bytes and both bodies.
    // For 100 mono 16-bit frames that is 4 + 8 + 16 + 8 + 200 = 236.
    Put(wav, static_cast<std::uint32_t>(4 + 8 + fmt.size() + 8 + data.size()), 4);
    wav += "WAVEfmt ";
    Put(wav, static_cast<std::uint32_t>(fmt.size()), 4);
    wav += fmt;
    wav += "data";
    Put(wav, static_cast<std::uint32_t>(data.size()), 4);
    return wav + data;
}

// Writes one value per frame, so the count is right for mono only; the nine-channel case below
// passes 900 to get 100 frames.
std::string Pcm16(std::size_t frames, std::int16_t value) {
    std::string data;
    for (std::size_t i = 0; i < frames; ++i)
        Put(data, static_cast<std::uint16_t>(value), 2);
    return data;
}

TEST(AudioClipTest, AMonoSixteenBitFileAtAnotherRateBecomesStereoFloatAtTheMixRateOfTheSameLength) {
    // 11025 frames at 22050 Hz last 0.5 s, which is 24000 frames at 48000 Hz, and 16384 / 32768
    // gives the level 0.5.
    const auto clip = AudioClip::Decode("half", Wav(1, 1, 22050, 16, Pcm16(11025, 16384)));
    EXPECT_EQ(clip->name(), "half");
    EXPECT_NEAR(clip->length(), 0.5f, 0.002f);
    EXPECT_NEAR(clip->frames(), 24000, 100);
    // Away from the edges the resampled value holds, in both channels.
    for (int frame = 1000; frame < clip->frames() - 1000; frame += 997) {
        EXPECT_NEAR(clip->data()[2 * frame], 0.5f, 0.01f) << frame;
        EXPECT_NEAR(clip->data()[2 * frame + 1], 0.5f, 0.01f) << frame;
    }
}

TEST(AudioClipTest, AStereoFloatFileAtTheMixRateIsTakenSampleForSample) {
    std::string data;
    const std::vector<float> samples = {0.25f, -0.5f, 1.0f, 0.0f, -1.0f, 0.125f};
    for (float s : samples) {
        std::uint32_t bits;
        // Copies the float's bit pattern; a cast to an integer would convert its value instead.
        std::memcpy(&bits, &s, 4);
        Put(data, bits, 4);
    }
    // Format tag 3 marks float samples. The six values over two channels make three frames, and
    // the rate already matches, so nothing is resampled.
    const auto clip = AudioClip::Decode("exact", Wav(3, 2, 48000, 32, data));
    ASSERT_EQ(clip->frames(), 3);
    for (std::size_t i = 0; i < samples.size(); ++i)
        EXPECT_FLOAT_EQ(clip->data()[i], samples[i]) << i;
}

TEST(AudioClipTest, BytesThatAreNoReadableSoundAreRefusedNamingTheClip) {
    const std::string good = Wav(1, 1, 22050, 16, Pcm16(100, 1000));
    // Strings with zero bytes are built with an explicit length, as they would otherwise end at
    // the first zero. The gigabyte size reads 0xffff0000, almost 4 GiB, in front of only 200 bytes
    // of samples.
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"nothing", ""},
        {"a bare RIFF tag", "RIFF"},
        {"a header cut short", good.substr(0, 30)},
        {"no format chunk", std::string("RIFF\x04\x00\x00\x00WAVE", 12)},
        {"an unknown encoding", Wav(0x55, 1, 22050, 16, Pcm16(100, 1000))},
        {"no channels", Wav(1, 0, 22050, 16, Pcm16(100, 1000))},
        {"no sample rate", Wav(1, 1, 0, 16, Pcm16(100, 1000))},
        {"a rate far too low", Wav(1, 1, 999, 16, Pcm16(100, 1000))},
        {"a rate far too high", Wav(1, 1, 15751808, 16, Pcm16(100, 1000))},
        {"nine channels", Wav(1, 9, 22050, 16, Pcm16(900, 1000))},
        {"a data chunk that claims gigabytes",
         good.substr(0, 40) + std::string("\x00\x00\xff\xff", 4) + good.substr(44)},
        {"the same without its RIFF header",
         good.substr(8, 32) + std::string("\x00\x00\xff\xff", 4) + good.substr(44)},
        {"text", "this is not a sound at all, only words"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            AudioClip::Decode("broken", c.bytes);
            ADD_FAILURE() << "decoded";
        } catch (const AudioClipError& error) {
            EXPECT_NE(std::string(error.what()).find("\"broken\""), std::string::npos) << error.what();
        }
    }
}

TEST(AudioClipTest, ASoundLongerThanTheLimitIsRefused) {
    const std::uint32_t rate = 1000;
    // At 8 bits mono a frame is one byte, so this is one second over the limit, and the low rate
    // keeps the buffer small. In unsigned 8-bit sound 0x80 is the midpoint, silence.
    const std::string data(static_cast<std::size_t>(AudioClip::kMaximumSeconds + 1) * rate, '\x80');
    try {
        AudioClip::Decode("long", Wav(1, 1, rate, 8, data));
        ADD_FAILURE() << "decoded";
    } catch (const AudioClipError& error) {
        EXPECT_NE(std::string(error.what()).find("longer than"), std::string::npos) << error.what();
    }
}

TEST(AudioClipTest, LoadReadsNamedFilesUnderItsRootAndRefusesNamesThatLeaveIt) {
    testsupport::TempDirectory folder;
    ASSERT_NO_FATAL_FAILURE(
        testsupport::WriteRaw(folder / "beep.wav", Wav(1, 1, 48000, 16, Pcm16(4800, 8000))));
    AudioClip::SetRoot(folder.Path());
    // The name is given without ".wav", and 4800 frames at 48000 Hz last 0.1 s.
    EXPECT_NEAR(AudioClip::Load("beep")->length(), 0.1f, 1e-4f);
    for (const char* name : {"", "../beep", "/etc/passwd", "missing"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(AudioClip::Load(name), AudioClipError);
    }
    // The root outlives this test, so it must not stay pointed at the temporary folder.
    AudioClip::SetRoot("");
}

TEST(AudioClipTest, TheBuiltInSoundsAreGeneratedAndAudible) {
    const struct {
        const char* name;
        float seconds;
    } sounds[] = {
        {"BuiltIn/TitleBgm", 4.0f},        {"BuiltIn/OpenningBgm", 6.0f},
        {"BuiltIn/TapStartSound", 0.52f},  {"BuiltIn/TapStartVoice", 0.8f},
        {"BuiltIn/ButtonTapSound", 0.07f}, {"BuiltIn/ButtonCancelSound", 0.13f},
    };
    for (const auto& sound : sounds) {
        SCOPED_TRACE(sound.name);
        const auto clip = AudioClip::Load(sound.name);
        EXPECT_NEAR(clip->length(), sound.seconds, 0.002f);
        const std::vector<float> samples(clip->data(), clip->data() + clip->frames() * 2);
        // The lower bound rules out a clip of the right length that is silent, the upper one
        // samples beyond full scale.
        EXPECT_GT(audiotest::Peak(samples), 0.1f);
        EXPECT_LE(audiotest::Peak(samples), 1.0f);
    }
}

}  // namespace
