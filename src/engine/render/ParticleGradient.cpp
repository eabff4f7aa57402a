/*
 * Evaluates particle colours over time. A Gradient sorts its keys when they are set, and Evaluate
 * relies on that order to walk them once, colour and alpha apart. MinMaxGradient picks by mode
 * between fixed colours and gradients, and mixes a pair by the particle's blend.
 */
#include "engine/render/ParticleGradient.h"

#include <algorithm>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

template <class Key, class Value>
Value Interpolate(const std::vector<Key>& keys, float time, Value fallback, Value Key::*member) {
    if (keys.empty()) return fallback;
    if (time <= keys.front().time) return keys.front().*member;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        // The first key at or after `time` ends the segment. With keys at 0.2 and 0.6, time 0.3
        // gives t = 0.1 / 0.4 = 0.25.
        if (time > keys[i].time) continue;
        const float span = keys[i].time - keys[i - 1].time;
        const float t = span > 0.0f ? (time - keys[i - 1].time) / span : 1.0f;
        if constexpr (std::is_same_v<Value, float>)
            return Mathf::LerpUnclamped(keys[i - 1].*member, keys[i].*member, t);
        else
            return Color::LerpUnclamped(keys[i - 1].*member, keys[i].*member, t);
    }
    return keys.back().*member;
}

template <class Key>
void SortByTime(std::vector<Key>& keys) {
    // Stable, so keys sharing a time keep the order they were given in, which decides the colour
    // on each side of a hard step.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

}  // namespace

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    colorKeys_ = std::move(colorKeys);
    SortByTime(colorKeys_);
    SetAlphaKeys(std::move(alphaKeys));
}

void Gradient::SetAlphaKeys(std::vector<GradientAlphaKey> alphaKeys) {
    alphaKeys_ = std::move(alphaKeys);
    SortByTime(alphaKeys_);
}

Color Gradient::Evaluate(float time) const {
    Color color = Interpolate(colorKeys_, time, Color::white, &GradientColorKey::color);
    // Replaces the alpha blended from the colour keys; the alpha keys alone decide opacity.
    color.a = Interpolate(alphaKeys_, time, 1.0f, &GradientAlphaKey::alpha);
    return color;
}

Color MinMaxGradient::Evaluate(float time, float blend) const {
    switch (mode) {
        case ParticleSystemGradientMode::Color:
            return color;
        case ParticleSystemGradientMode::TwoColors:
            return Color::Lerp(colorMin, colorMax, blend);
        case ParticleSystemGradientMode::Gradient:
            return gradient.Evaluate(time);
        case ParticleSystemGradientMode::TwoGradients:
            return Color::Lerp(gradientMin.Evaluate(time), gradientMax.Evaluate(time), blend);
    }
    // Reached only when mode holds a number outside the enumerators.
    return color;
}

}  // namespace engine
