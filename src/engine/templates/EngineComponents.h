#pragma once
// Registers the engine's own component types for templates: Transform, RectTransform, Camera,
// SpriteRenderer, Canvas, CanvasGroup, Image, Text, AudioSource.
namespace engine {

class ComponentRegistry;

void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace engine
