#pragma once
// Registers the engine's own component types for templates and clones: Transform, RectTransform,
// Camera, SpriteRenderer, ParticleSystem, Canvas, CanvasGroup, GraphicRaycaster, Image, Text, EventTrigger,
// ToggleGroup, Toggle, AudioSource, and the 2D physics components (Physics2DComponents.h).
// ToggleFields are the toggle's fields, for types derived from it; GraphicFields a graphic's (its
// colour and raycast target), for the graphics of other libraries.
#include "engine/templates/ComponentFields.h"

namespace engine {

class ComponentRegistry;
class Graphic;
class Toggle;

void RegisterEngineComponents(ComponentRegistry& registry);
ComponentFields<Toggle> ToggleFields();
ComponentFields<Graphic> GraphicFields();

}  // namespace engine
