#include "engine/templates/EngineComponents.h"

#include "engine/audio/AudioSource.h"
#include "engine/log/Debug.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Physics2DComponents.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

namespace {

template <class T>
void AddRotationAndScale(ComponentFields<T>& fields) {
    fields.Property("localEulerAngles", &T::localEulerAngles, &T::SetLocalEulerAngles)
        .Property("localScale", &T::localScale, &T::SetLocalScale);
}

// A clip that cannot be loaded leaves the source without one (it then plays nothing).
void ReadAudioClip(AudioSource& s, const FieldReader& f) {
    if (!f.Has("clip")) return;
    try {
        s.SetClip(AudioClip::Load(f.String("clip")));
    } catch (const AudioClipError& error) {
        Debug::LogError(std::string("[Audio] ") + error.what() + "; the source \"" + s.name() +
                        "\" has no clip.");
    }
}

ComponentFields<Graphic> GraphicFields() {
    return ComponentFields<Graphic>()
        .Property("color", &Graphic::color, &Graphic::SetColor)
        .Property("raycastTarget", &Graphic::raycastTarget, &Graphic::SetRaycastTarget);
}

}  // namespace

void RegisterEngineComponents(ComponentRegistry& registry) {
    ComponentFields<Transform> transform;
    transform.Property("localPosition", &Transform::localPosition, &Transform::SetLocalPosition);
    AddRotationAndScale(transform);
    auto transformFields = std::make_shared<const ComponentFields<Transform>>(std::move(transform));
    registry.Add("Transform",
                 {[](GameObject& object) -> Component* { return object.transform(); },
                  [transformFields](Component& c, const FieldReader& f) {
                      transformFields->Read(static_cast<Transform&>(c), f);
                  },
                  [transformFields](const Component& from, Component& to, const CloneMap& map) {
                      transformFields->Copy(static_cast<const Transform&>(from), static_cast<Transform&>(to),
                                            map);
                  },
                  [](const Component& c) { return dynamic_cast<const Transform*>(&c) != nullptr; },
                  typeid(Transform)});

    ComponentFields<RectTransform> rect;
    rect.Property("anchorMin", &RectTransform::anchorMin, &RectTransform::SetAnchorMin)
        .Property("anchorMax", &RectTransform::anchorMax, &RectTransform::SetAnchorMax)
        .Property("pivot", &RectTransform::pivot, &RectTransform::SetPivot)
        .Property("sizeDelta", &RectTransform::sizeDelta, &RectTransform::SetSizeDelta)
        .Property("anchoredPosition", &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition);
    AddRotationAndScale(rect);
    registry.Register<RectTransform>("RectTransform", std::move(rect));

    registry.Register<Camera>(
        "Camera", ComponentFields<Camera>()
                      .Property("orthographicSize", &Camera::orthographicSize, &Camera::SetOrthographicSize)
                      .Property("backgroundColor", &Camera::backgroundColor, &Camera::SetBackgroundColor)
                      .Property("rect", &Camera::rect, &Camera::SetRect));
    registry.Register<SpriteRenderer>(
        "SpriteRenderer",
        ComponentFields<SpriteRenderer>()
            .Property("color", &SpriteRenderer::color, &SpriteRenderer::SetColor)
            .Property("flipX", &SpriteRenderer::flipX, &SpriteRenderer::SetFlipX)
            .Property("flipY", &SpriteRenderer::flipY, &SpriteRenderer::SetFlipY)
            .Property("sortingLayerName", &SpriteRenderer::sortingLayerName,
                      &SpriteRenderer::SetSortingLayerName)
            .Property("sortingOrder", &SpriteRenderer::sortingOrder, &SpriteRenderer::SetSortingOrder)
            .Copied(&SpriteRenderer::sprite, &SpriteRenderer::SetSprite));
    registry.Register<Canvas>(
        "Canvas", ComponentFields<Canvas>()
                      .Property("renderMode", &Canvas::renderMode, &Canvas::SetRenderMode)
                      .Property("sortingOrder", &Canvas::sortingOrder, &Canvas::SetSortingOrder)
                      .Property("targetDisplay", &Canvas::targetDisplay, &Canvas::SetTargetDisplay)
                      .Property("worldCamera", &Canvas::worldCamera, &Canvas::SetWorldCamera));
    registry.Register<CanvasGroup>(
        "CanvasGroup",
        ComponentFields<CanvasGroup>()
            .Property("alpha", &CanvasGroup::alpha, &CanvasGroup::SetAlpha)
            .Property("interactable", &CanvasGroup::interactable, &CanvasGroup::SetInteractable)
            .Property("blocksRaycasts", &CanvasGroup::blocksRaycasts, &CanvasGroup::SetBlocksRaycasts)
            .Property("ignoreParentGroups", &CanvasGroup::ignoreParentGroups,
                      &CanvasGroup::SetIgnoreParentGroups));
    registry.Register<AudioSource>("AudioSource",
                                   ComponentFields<AudioSource>()
                                       .Reader(ReadAudioClip)
                                       .Copied(&AudioSource::clip, &AudioSource::SetClip)
                                       .Property("volume", &AudioSource::volume, &AudioSource::SetVolume)
                                       .Property("pitch", &AudioSource::pitch, &AudioSource::SetPitch)
                                       .Property("loop", &AudioSource::loop, &AudioSource::SetLoop)
                                       .Property("mute", &AudioSource::mute, &AudioSource::SetMute));
    registry.Register<GraphicRaycaster>("GraphicRaycaster");
    registry.Register<Image>(
        "Image", ComponentFields<Image>().Include(GraphicFields()).Copied(&Image::sprite, &Image::SetSprite));
    registry.Register<Text>(
        "Text", ComponentFields<Text>()
                    .Include(GraphicFields())
                    .Property("text", &Text::text, &Text::SetText)
                    .Property("fontSize", &Text::fontSize, &Text::SetFontSize)
                    .Property("fontPath", &Text::fontPath, &Text::SetFontPath)
                    .Property("alignment", &Text::alignment, &Text::SetAlignment)
                    .Property("horizontalOverflow", &Text::horizontalOverflow, &Text::SetHorizontalOverflow)
                    .Property("supportRichText", &Text::supportRichText, &Text::SetSupportRichText)
                    .Property("enableAutoSizing", &Text::enableAutoSizing, &Text::SetEnableAutoSizing)
                    .Property("fontSizeMin", &Text::fontSizeMin, &Text::SetFontSizeMin)
                    .Property("fontSizeMax", &Text::fontSizeMax, &Text::SetFontSizeMax));
    registry.Register<EventTrigger>("EventTrigger");
    registry.Register<ToggleGroup>(
        "ToggleGroup", ComponentFields<ToggleGroup>().Property("allowSwitchOff", &ToggleGroup::allowSwitchOff,
                                                               &ToggleGroup::SetAllowSwitchOff));
    registry.Register<Toggle>("Toggle", ToggleFields());
    RegisterPhysics2DComponents(registry);
}

ComponentFields<Toggle> ToggleFields() {
    return ComponentFields<Toggle>()
        .Property("isOn", &Toggle::isOn, &Toggle::SetIsOnWithoutNotify)
        .Property("interactable", &Toggle::interactable, &Toggle::SetInteractable)
        .Property("graphic", &Toggle::graphic, &Toggle::SetGraphic)
        .Property("group", &Toggle::group, &Toggle::SetGroup);
}

}  // namespace engine
