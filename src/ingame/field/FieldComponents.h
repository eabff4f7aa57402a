#pragma once
// The components of the field library that templates name: MapObject (the root of a map
// template) and EffectPoisonFog (lineOffset).
namespace engine {
class ComponentRegistry;
}

void RegisterFieldComponents(engine::ComponentRegistry& registry);
