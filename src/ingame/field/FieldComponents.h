#pragma once
// The components of the field library that templates name: MapObject (the root of a map
// template), MapTileSprite (colliderColor, tileColor: the drawing of a map's tile map) and
// EffectPoisonFog (lineOffset), BreakableObjectManager and BreakableObject (myCollider).
namespace engine {
class ComponentRegistry;
}

void RegisterFieldComponents(engine::ComponentRegistry& registry);
