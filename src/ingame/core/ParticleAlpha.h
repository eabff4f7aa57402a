#pragma once
// Fades a particle system by an alpha rate: the colour over lifetime (when that module is
// enabled) or else the start colour, as first stored, with their alphas and the alpha keys of
// their gradients scaled by the rate. A rate set before the start is applied at the start; the
// same rate again is not applied twice. At destruction (and RestoreOriginalColor) the gradients
// get their alpha keys back; plain colours already written stay as they are.
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/render/ParticleSystem.h"

class ParticleAlpha : public engine::Behaviour {
  public:
    struct GradientData {
        engine::Gradient Src;
        int AlphaKeyNum = 0;
        std::vector<engine::GradientAlphaKey> StoredAlphaKeys;
        std::vector<engine::GradientAlphaKey> AlphaKeys;
        bool IsAlphaModified = false;

        void Setup(const engine::Gradient& gradient);
        // The stored gradient with its alpha keys times rate.
        engine::Gradient Scaled(float rate);
        // The stored alpha keys, when they were modified.
        void Restore(engine::Gradient& gradient);
        void Clear() { *this = GradientData(); }
    };

    struct MinMaxGradientData {
        engine::MinMaxGradient Src;
        bool HasSetup = false;
        engine::Color Color;
        engine::Color ColorMin;
        engine::Color ColorMax;
        GradientData Gradient;
        GradientData GradientMin;
        GradientData GradientMax;

        void Setup(const engine::MinMaxGradient& source);
        // The stored description with its colours' alphas and its gradients' alpha keys times rate.
        engine::MinMaxGradient Scaled(float rate);
        // `written` with the stored alpha keys of the modified gradients back; the record emptied.
        engine::MinMaxGradient Restored(engine::MinMaxGradient written);
    };

    engine::ObjectRef<engine::ParticleSystem> System;
    MinMaxGradientData StartColor;
    MinMaxGradientData LifeColor;
    float Alpha = 1.0f;

    void StoreOriginalColor();
    void SetAlphaRate(float alpha);
    void ResetAlphaRate() { SetAlphaRate(1.0f); }
    void RestoreOriginalColor();

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void Apply(float alpha, bool force);
};
