#pragma once
// Registers the field effects' component types for templates and clones: CharacterShadow,
// CommonAdditionalCollider, EffectCoin (its "jumpCurve" as AnimationCurveField.h reads it),
// EffectHeal.
namespace engine {
class ComponentRegistry;
}

void RegisterInGameCatalogueComponents(engine::ComponentRegistry& registry);
