/*
 * Makes clips of float samples, in one fixed channel count and rate, out of WAV files. Load builds
 * the path from the root and reads the bytes; Decode checks them, has SDL parse and convert them,
 * and hands the samples to Create. Failures on the way throw AudioClipError. The sound root is the
 * state shared between calls, and a mutex guards it.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <mutex>

#include "engine/platform/FileUtil.h"

#ifndef KORVO_DEFAULT_SOUND_ROOT
#define KORVO_DEFAULT_SOUND_ROOT "sounds"
#endif

namespace engine {
namespace {

// Silence fed after a sound so that the resampler gives out all of it.
constexpr int kPaddingFrames = 4096;

std::mutex g_rootMutex;
// Empty until SetRoot gives a path; Root then answers with the default.
std::string g_root;

// Frees SDL's buffers on every path out of Decode.
struct WavBuffer {
    // Stays null if loading fails, and SDL_FreeWAV ignores null.
    Uint8* data = nullptr;
    ~WavBuffer() { SDL_FreeWAV(data); }
};
struct StreamHandle {
    SDL_AudioStream* stream = nullptr;
    ~StreamHandle() { SDL_FreeAudioStream(stream); }
};

std::string Quoted(const std::string& name) {
    return "\"" + name + "\"";
}

// The caller makes sure that four bytes exist from `at` on.
std::uint32_t ReadLittleEndian32(std::string_view bytes, std::size_t at) {
    // Built from the highest byte down: 10 02 00 00 (hex) gives 0, 0, 0x02, then 0x0210, which is
    // 528. The cast to unsigned char keeps bytes from 0x80 up from being sign-extended.
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

// SDL allocates what a chunk header claims before it reads: a chunk that claims more than the
// file holds is refused here, so that a few bytes cannot ask for gigabytes.
void CheckChunkSizes(const std::string& name, std::string_view bytes) {
    // A four-byte tag followed by a four-byte size.
    constexpr std::size_t kChunkHeader = 8;
    // SDL also reads a file whose RIFF header is missing and that starts at its "WAVE" tag.
    std::size_t first;
    if (bytes.starts_with("RIFF") && bytes.size() >= 12 && bytes.substr(8, 4) == "WAVE") {
        first = 12;
    } else if (bytes.starts_with("WAVE")) {
        first = 4;
    } else {
        // No chunk list to walk here; SDL_LoadWAV_RW judges such a file in Decode.
        return;
    }
    for (std::size_t at = first; at + kChunkHeader <= bytes.size();) {
        const std::uint32_t size = ReadLittleEndian32(bytes, at + 4);
        // The loop condition guarantees a whole header, so this cannot wrap below zero. In a file
        // of 100 bytes, a chunk at 36 leaves 56; a claim of 60 is refused.
        const std::size_t remaining = bytes.size() - at - kChunkHeader;
        if (size > remaining)
            throw AudioClipError("The sound " + Quoted(name) + " is cut short: a chunk claims " +
                                 std::to_string(size) + " bytes where " + std::to_string(remaining) +
                                 " remain");
        // Chunks start at even offsets, so a size of 5 moves on by 8 + 5 + 1 = 14. If the last
        // chunk lacks its pad byte, `at` lands one past the end and the loop stops.
        at += kChunkHeader + size + (size & 1u);
    }
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<float> samples)
    : name_(std::move(name)), samples_(std::move(samples)) {}

std::shared_ptr<const AudioClip> AudioClip::Create(std::string name, std::vector<float> samples) {
    // Drops a trailing partial frame, so that a clip holds whole frames: with two channels, 7
    // samples become 6.
    samples.resize(samples.size() - samples.size() % kChannels);
    return std::shared_ptr<const AudioClip>(new AudioClip(std::move(name), std::move(samples)));
}

std::shared_ptr<const AudioClip> AudioClip::Decode(std::string name, std::string_view fileBytes) {
    // SDL takes the size as an int, so a larger one must be refused before the cast below.
    if (fileBytes.size() > static_cast<std::size_t>(INT_MAX))
        throw AudioClipError("The sound " + Quoted(name) + " is too large to read");
    CheckChunkSizes(name, fileBytes);
    // SDL reads the caller's bytes in place, so they must outlive the load; an empty file fails
    // here.
    SDL_RWops* input = SDL_RWFromConstMem(fileBytes.data(), static_cast<int>(fileBytes.size()));
    if (!input) throw AudioClipError("The sound " + Quoted(name) + " cannot be read: " + SDL_GetError());
    SDL_AudioSpec spec{};
    WavBuffer wav;
    Uint32 length = 0;
    // The 1 makes SDL close the input, on failure too.
    if (!SDL_LoadWAV_RW(input, 1, &spec, &wav.data, &length))
        throw AudioClipError("The sound " + Quoted(name) + " is not a readable WAV file: " + SDL_GetError());

    // 16-bit stereo gives 16 / 8 * 2 = 4 bytes. The value divides below, so zero is refused first.
    const int frameBytes = static_cast<int>(SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
    if (frameBytes <= 0 || spec.channels > kMaximumFileChannels)
        throw AudioClipError("The sound " + Quoted(name) + " has no usable sample format");
    // SDL's converter misbehaves far outside the rates sound files use.
    if (spec.freq < kMinimumFileFrequency || spec.freq > kMaximumFileFrequency)
        throw AudioClipError("The sound " + Quoted(name) + " has a sample rate of " +
                             std::to_string(spec.freq) + " Hz, outside " +
                             std::to_string(kMinimumFileFrequency) + " ... " +
                             std::to_string(kMaximumFileFrequency));
    // With 4-byte frames, 1003 bytes become 1000, or 250 whole frames; the duration is computed
    // from those.
    length -= length % static_cast<Uint32>(frameBytes);
    const double seconds = static_cast<double>(length / static_cast<Uint32>(frameBytes)) / spec.freq;
    if (seconds > kMaximumSeconds)
        throw AudioClipError("The sound " + Quoted(name) + " is longer than " +
                             std::to_string(static_cast<int>(kMaximumSeconds)) + " seconds");

    StreamHandle converter;
    converter.stream =
        SDL_NewAudioStream(spec.format, spec.channels, spec.freq, AUDIO_F32SYS, kChannels, kFrequency);
    if (!converter.stream)
        throw AudioClipError("The sound " + Quoted(name) + " cannot be converted: " + SDL_GetError());
    // The resampler holds back the last frames even when flushed: silence after the sound pushes
    // them out, and the result is cut to the sound's own length.
    const std::vector<Uint8> padding(static_cast<std::size_t>(kPaddingFrames) * frameBytes,
                                     SDL_AUDIO_ISSIGNED(spec.format) ? 0 : 0x80);
    // The order matters: the sound, the silence behind it, then the flush, and after that the
    // count of available bytes.
    if (SDL_AudioStreamPut(converter.stream, wav.data, static_cast<int>(length)) != 0 ||
        SDL_AudioStreamPut(converter.stream, padding.data(), static_cast<int>(padding.size())) != 0 ||
        SDL_AudioStreamFlush(converter.stream) != 0)
        throw AudioClipError("The sound " + Quoted(name) + " cannot be converted: " + SDL_GetError());
    const int available = SDL_AudioStreamAvailable(converter.stream);
    std::vector<float> samples(static_cast<std::size_t>(available) / sizeof(float));
    const int got = SDL_AudioStreamGet(converter.stream, samples.data(), available);
    if (got < 0)
        throw AudioClipError("The sound " + Quoted(name) + " cannot be converted: " + SDL_GetError());
    // At 44100 Hz, 22050 source frames last 0.5 seconds, so half of kFrequency frames are kept.
    // Rounding absorbs a product that falls just below a whole number.
    const auto frames = static_cast<std::size_t>(std::llround(seconds * kFrequency));
    // The smaller count wins, so the padding is cut off and a short conversion is not stretched
    // with zeros.
    samples.resize(std::min(static_cast<std::size_t>(got) / sizeof(float), frames * kChannels));
    return Create(std::move(name), std::move(samples));
}

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view name) {
    const std::string text(name);
    // Checked before the name becomes part of a path, since the file has to lie inside the sound
    // root.
    if (!FileUtil::IsNameInsideFolder(name)) throw AudioClipError(Quoted(text) + " is not a sound name");
    const std::string path = Root() + "/" + text + ".wav";
    std::string error;
    const auto bytes = FileUtil::ReadAllBytes(path, &error);
    if (!bytes) throw AudioClipError("The sound file \"" + path + "\" cannot be read: " + error);
    return Decode(text, *bytes);
}

void AudioClip::SetRoot(const std::string& path) {
    std::lock_guard lock(g_rootMutex);
    // Affects later loads; clips already decoded hold their own samples.
    g_root = path;
}

std::string AudioClip::Root() {
    std::lock_guard lock(g_rootMutex);
    // Returns a copy, which stays valid after the lock is released even if SetRoot runs next.
    return g_root.empty() ? std::string(KORVO_DEFAULT_SOUND_ROOT) : g_root;
}

}  // namespace engine
