// Sound files from outside (downloaded clips): decoding any bytes ends in a clip or an
// AudioClipError, nothing else.
#include <cstdint>
#include <string_view>

#include "engine/audio/AudioClip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const auto clip =
            engine::AudioClip::Decode("fuzz", std::string_view(reinterpret_cast<const char*>(data), size));
        // Every frame of a decoded clip is there to be read.
        volatile float last = clip->frames() > 0 ? clip->data()[clip->frames() * 2 - 1] : 0.0f;
        (void)last;
    } catch (const engine::AudioClipError&) {
    }
    return 0;
}
