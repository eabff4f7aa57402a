// Fuzz target of the skeleton file reader: any text is skeleton data or a SkeletonDataError, and
// data read holds what the reader promises (parents before their children, finite positions,
// events inside their animations).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/anim/SkeletonData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const auto skeleton = engine::SkeletonData::Parse(text, "fuzz");
        for (std::size_t i = 0; i < skeleton->bones.size(); ++i) {
            const auto& bone = skeleton->bones[i];
            if (bone.parent >= static_cast<int>(i) || bone.parent < -1) std::abort();
            if (!std::isfinite(bone.x) || !std::isfinite(bone.y)) std::abort();
            if (skeleton->FindBone(bone.name) != &bone) std::abort();
        }
        for (const auto& [name, animation] : skeleton->animations)
            for (const auto& event : animation.events)
                if (!(event.time >= 0 && event.time <= animation.duration)) std::abort();
        for (const auto& atlas : skeleton->atlases)
            for (const auto& material : atlas.materials)
                if (!material) std::abort();
    } catch (const engine::SkeletonDataError&) {
    }
    return 0;
}
