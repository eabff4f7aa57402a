#pragma once
// Registers the engine's own component types for templates and clones: Transform, RectTransform,
// Camera, SpriteRenderer, ParticleSystem, Canvas, CanvasGroup, GraphicRaycaster, Image, Text, EventTrigger,
// ToggleGroup, Toggle, ScrollRect, AudioSource, and the 2D physics components
// (Physics2DComponents.h). ToggleFields are the toggle's fields, for types derived from it;
// GraphicFields a graphic's (its colour and raycast target), for the graphics of other libraries;
// ScrollRectFields and RecyclingViewFields those of the scroll views, for the views derived from
// them.
#include "engine/templates/ComponentFields.h"

namespace engine {

class ComponentRegistry;
class Graphic;
class RecyclingView;
class ScrollRect;
class Toggle;

void RegisterEngineComponents(ComponentRegistry& registry);
ComponentFields<Toggle> ToggleFields();
ComponentFields<Graphic> GraphicFields();
ComponentFields<ScrollRect> ScrollRectFields();
ComponentFields<RecyclingView> RecyclingViewFields();

}  // namespace engine
