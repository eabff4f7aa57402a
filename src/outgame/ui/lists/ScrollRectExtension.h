#pragma once
// Scrolling a vertical scroll rect so that an element of its content sits at the top of the view.
namespace engine {
class GameObject;
class ScrollRect;
}  // namespace engine

namespace ScrollRectExtension {

// Units of the content left between the element's top edge and the view's top.
inline constexpr float kTopOffset = 45.0f;

// Sets the vertical normalised position that brings `go`'s top edge kTopOffset below the view's
// top, as far as the content allows (0 .. 1), and returns it. Content shorter than its viewport
// moves nothing and returns 0; content exactly as tall as its viewport has nowhere to move and
// goes to the top (1). `go` is a UI object inside the content.
float ScrollToBeTop(engine::ScrollRect& scrollRect, engine::GameObject& go);

}  // namespace ScrollRectExtension
