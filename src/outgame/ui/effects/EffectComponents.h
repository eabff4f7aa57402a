#pragma once
// Registers the kit's effects for templates and clones: UIParticle, ParticleSystemStopNotifier,
// TapEffect, TapEffectController, UIGraphicGradientEffect.
namespace engine {
class ComponentRegistry;
}

void RegisterOutGameEffectComponents(engine::ComponentRegistry& registry);
