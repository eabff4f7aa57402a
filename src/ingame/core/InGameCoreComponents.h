#pragma once
// Registers the battle core's component types for templates and clones: InGameTimeLimitObject,
// ParticleAlpha, ParticleSelfDestroy, AnimationSelfDestroy, AimGuide, BlockingBlock,
// CameraFollowSprite. Sprites and animators are set by code or found on the object.
namespace engine {
class ComponentRegistry;
}

void RegisterInGameCoreComponents(engine::ComponentRegistry& registry);
