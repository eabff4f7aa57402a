#pragma once
// A sound held in memory in the output format: interleaved stereo float samples at
// AudioClip::kFrequency. Clips are immutable once made and shared by the sources that play
// them (std::shared_ptr). Decoding accepts WAV files (PCM, IEEE float, ADPCM as SDL reads them)
// at 1 to 384 kHz with up to eight channels and converts them once.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A file that is not a readable sound, or a sound that cannot be held.
class AudioClipError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class AudioClip {
  public:
    static constexpr int kFrequency = 48000;
    static constexpr int kChannels = 2;
    // Longest sound a clip holds (a guard against files that claim hours of audio).
    static constexpr double kMaximumSeconds = 15 * 60;
    // Sample rates and channel counts a file may have.
    static constexpr int kMinimumFileFrequency = 1000;
    static constexpr int kMaximumFileFrequency = 384000;
    static constexpr int kMaximumFileChannels = 8;

    // A clip of `samples` (interleaved stereo at kFrequency; an odd trailing value is dropped).
    static std::shared_ptr<const AudioClip> Create(std::string name, std::vector<float> samples);
    // Decodes a WAV file held in memory. Throws AudioClipError naming the clip when the bytes are
    // not a sound SDL can read or the sound is longer than kMaximumSeconds.
    static std::shared_ptr<const AudioClip> Decode(std::string name, std::string_view fileBytes);
    // <root>/<name>.wav; names that leave the root are refused. Throws AudioClipError.
    static std::shared_ptr<const AudioClip> Load(std::string_view name);

    // Folder Load reads from; an empty path returns to the built-in sound folder.
    static void SetRoot(const std::string& path);
    static std::string Root();

    const std::string& name() const { return name_; }
    // Frames (one sample per channel).
    int frames() const { return static_cast<int>(samples_.size() / kChannels); }
    // Seconds.
    float length() const { return static_cast<float>(frames()) / kFrequency; }
    const float* data() const { return samples_.data(); }

  private:
    AudioClip(std::string name, std::vector<float> samples);
    std::string name_;
    std::vector<float> samples_;
};

}  // namespace engine
