/*
 * Turns a template's list of keys into an AnimationCurve. It checks the shape of each key itself
 * and leaves order and finiteness to the curve's constructor, whose error it passes on as a
 * failure of the same field.
 */
#include "engine/anim/AnimationCurveField.h"

#include <string>
#include <vector>

#include "engine/templates/FieldReader.h"

namespace engine {

AnimationCurve ReadAnimationCurve(const FieldReader& fields, std::string_view name,
                                  const AnimationCurve& fallback) {
    if (!fields.Has(name)) return fallback;
    std::vector<Keyframe> keys;
    const std::size_t count = fields.Count(name);
    for (std::size_t i = 0; i < count; ++i) {
        const FieldReader key = fields.Item(name, i);
        const std::size_t numbers = key.Count(name);
        // Checked before any number is read, so the indices used below exist. A key such as [0.25,
        // 1.5, 0], with only one tangent, is refused.
        if (numbers != 2 && numbers != 4)
            fields.Fail(name, "key " + std::to_string(i) +
                                  " is not [time, value] nor [time, value, inTangent, outTangent]");
        const auto number = [&](std::size_t at) { return key.Item(name, at).Float(name, 0.0f); };
        Keyframe frame;
        frame.time = number(0);
        frame.value = number(1);
        if (numbers == 4) {
            frame.inTangent = number(2);
            frame.outTangent = number(3);
        }
        keys.push_back(frame);
    }
    try {
        return AnimationCurve(std::move(keys));
    } catch (const AnimationCurveError& error) {
        fields.Fail(name, error.what());
    }
}

}  // namespace engine
