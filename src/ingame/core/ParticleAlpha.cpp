/*
 * Scales the alphas of a particle system's colour from values stored at the start, so successive
 * rates replace each other instead of compounding. StoreOriginalColor records either the lifetime
 * colour or the start colour, and HasSetup on that record tells Apply and RestoreOriginalColor
 * which one to write. Rates arrive through SetAlphaRate, and destruction puts the gradients' alpha
 * keys back.
 */
#include "ingame/core/ParticleAlpha.h"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"

namespace {

bool ApproximatelyEqual(float a, float b) {
    // The tolerance is relative: 1.0 and 1.0000005 count as equal, while only 0 itself equals 0.
    return std::fabs(a - b) <= 0.000001f * std::max(std::fabs(a), std::fabs(b));
}

engine::Color WithAlphaTimes(engine::Color color, float rate) {
    color.a *= rate;
    return color;
}

}  // namespace

void ParticleAlpha::GradientData::Setup(const engine::Gradient& gradient) {
    Src = gradient;
    StoredAlphaKeys = gradient.alphaKeys();
    // The working copy has the size of the stored keys, so Scaled can write it by index.
    AlphaKeys = StoredAlphaKeys;
    AlphaKeyNum = static_cast<int>(StoredAlphaKeys.size());
    IsAlphaModified = false;
}

engine::Gradient ParticleAlpha::GradientData::Scaled(float rate) {
    // Without alpha keys the modified flag stays false, and Restore then leaves the gradient
    // alone.
    if (AlphaKeyNum < 1) return Src;
    // Reads the stored keys, not the last result: a key of 0.8 gives 0.4 at rate 0.5 and 0.8 again
    // at rate 1.
    for (int i = 0; i < AlphaKeyNum; ++i)
        AlphaKeys[i] = {StoredAlphaKeys[i].alpha * rate, StoredAlphaKeys[i].time};
    Src.SetAlphaKeys(AlphaKeys);
    IsAlphaModified = true;
    return Src;
}

void ParticleAlpha::GradientData::Restore(engine::Gradient& gradient) {
    if (IsAlphaModified) gradient.SetAlphaKeys(StoredAlphaKeys);
}

void ParticleAlpha::MinMaxGradientData::Setup(const engine::MinMaxGradient& source) {
    Src = source;
    Color = source.color;
    ColorMin = source.colorMin;
    ColorMax = source.colorMax;
    Gradient.Setup(source.gradient);
    GradientMin.Setup(source.gradientMin);
    GradientMax.Setup(source.gradientMax);
    HasSetup = true;
}

engine::MinMaxGradient ParticleAlpha::MinMaxGradientData::Scaled(float rate) {
    Src.color = WithAlphaTimes(Color, rate);
    Src.colorMin = WithAlphaTimes(ColorMin, rate);
    Src.colorMax = WithAlphaTimes(ColorMax, rate);
    Src.gradient = Gradient.Scaled(rate);
    Src.gradientMin = GradientMin.Scaled(rate);
    Src.gradientMax = GradientMax.Scaled(rate);
    return Src;
}

// Takes its argument by value, since the caller may pass this record's own Src, which the reset
// empties. The reset also clears HasSetup, so a second restore does nothing.
engine::MinMaxGradient ParticleAlpha::MinMaxGradientData::Restored(engine::MinMaxGradient written) {
    Gradient.Restore(written.gradient);
    GradientMin.Restore(written.gradientMin);
    GradientMax.Restore(written.gradientMax);
    *this = MinMaxGradientData();
    return written;
}

void ParticleAlpha::Start() {
    StoreOriginalColor();
}

// Takes the system's colours as they are at the call, so any scaling already written to them would
// count as original.
void ParticleAlpha::StoreOriginalColor() {
    if (!System) System = gameObject()->GetComponent<engine::ParticleSystem>();
    engine::ParticleSystem* system = System.Get();
    if (!system) return;
    if (system->colorOverLifetime.enabled)
        LifeColor.Setup(system->colorOverLifetime.color);
    else
        StartColor.Setup(system->main.startColor);
    // Forced because a rate set before the start is already in Alpha and would otherwise compare
    // equal to itself and be skipped.
    Apply(Alpha, true);
}

void ParticleAlpha::SetAlphaRate(float alpha) {
    if (System)
        Apply(alpha, false);
    else
        Alpha = alpha;
}

void ParticleAlpha::Apply(float alpha, bool force) {
    if (!force && ApproximatelyEqual(alpha, Alpha)) return;
    Alpha = alpha;
    engine::ParticleSystem* system = System.Get();
    if (!system) return;
    if (LifeColor.HasSetup && system->colorOverLifetime.enabled)
        system->colorOverLifetime.color = LifeColor.Scaled(alpha);
    if (StartColor.HasSetup) system->main.startColor = StartColor.Scaled(Alpha);
}

void ParticleAlpha::RestoreOriginalColor() {
    // Set directly and not through Apply, which would write the colours again.
    Alpha = 1.0f;
    engine::ParticleSystem* system = System.Get();
    if (LifeColor.HasSetup) {
        engine::MinMaxGradient restored =
            LifeColor.Restored(system ? system->colorOverLifetime.color : LifeColor.Src);
        if (system) system->colorOverLifetime.color = std::move(restored);
    }
    if (StartColor.HasSetup) {
        engine::MinMaxGradient restored =
            StartColor.Restored(system ? system->main.startColor : StartColor.Src);
        if (system) system->main.startColor = std::move(restored);
    }
}

void ParticleAlpha::OnDestroy() {
    RestoreOriginalColor();
}
