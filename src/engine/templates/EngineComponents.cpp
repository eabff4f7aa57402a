/*
 * Fills a registry with an entry for each built-in component type, so that objects can be made
 * from templates and cloned by type name. An entry pairs a factory with a field table: a named
 * property is tied to a getter and setter or to a member, a Reader callback takes values straight
 * from the template, and a Copied pair hands a value from one live component to another. Copied
 * has no field name, so a template cannot set it, while a Reader sees the template and not the
 * source of a clone; a value that needs both is declared twice. The tables shared with derived
 * types are built by functions that return a fresh table at each call. RegisterEngineComponents
 * runs once per registry at start-up and ends by adding the 2D physics types.
 */
#include "engine/templates/EngineComponents.h"

#include <optional>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/log/Debug.h"
#include "engine/render/Camera.h"
#include "engine/render/ColoredMeshRenderer.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShapeSprites.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Physics2DComponents.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

namespace {

// Shared by Transform and RectTransform, which differ in how they are placed: Transform adds
// localPosition itself, RectTransform uses its anchors and anchoredPosition. T needs these two
// getters and two setters under the same names.
template <class T>
void AddRotationAndScale(ComponentFields<T>& fields) {
    fields.Property("localEulerAngles", &T::localEulerAngles, &T::SetLocalEulerAngles)
        .Property("localScale", &T::localScale, &T::SetLocalScale);
}

// A clip that cannot be loaded leaves the source without one (it then plays nothing).
void ReadAudioClip(AudioSource& s, const FieldReader& f) {
    // An absent or null "clip" leaves the source as it is and logs nothing.
    if (!f.Has("clip")) return;
    // Catches a failed load alone, so one bad sound file does not stop the object from being
    // built. A "clip" that is not a string still raises TemplateError from f.String, which passes
    // through this handler.
    try {
        s.SetClip(AudioClip::Load(f.String("clip")));
    } catch (const AudioClipError& error) {
        Debug::LogError(std::string("[Audio] ") + error.what() + "; the source \"" + s.name() +
                        "\" has no clip.");
    }
}

// A stand-in white shape by name ("shape": "Disc"); an unknown name is an error naming the renderer.
void ReadShapeSprite(SpriteRenderer& r, const FieldReader& f) {
    // Without "shape" the renderer keeps the sprite it has.
    if (!f.Has("shape")) return;
    const std::string name = f.String("shape");
    // An unknown name is logged and not thrown, so the object is still built, with its sprite
    // unchanged. This is milder than a wrongly typed field, which stops the read with a
    // TemplateError.
    if (const std::optional<SpriteShape> shape = SpriteShapeByName(name))
        r.SetSprite(MakeShapeSprite(*shape));
    else
        Debug::LogError("[Templates] Unknown sprite shape \"" + name + "\" on \"" + r.name() + "\"");
}

// The particle stand-in: its main and emission values, the start colour as "startColor" or a
// pair "startColorMin"/"startColorMax", the colour over lifetime as alpha keys
// "colorOverLifetimeAlpha": [[time, alpha], ...] (enables the module; colours stay white), the
// emission per distance "rateOverDistance", the renderer's "rendererEnabled" and the shape's
// "shapeRadius" (a number, not negative).
ComponentFields<ParticleSystem> ParticleSystemFields() {
    using P = ParticleSystem;
    // Turns a pointer to a float member of the main module into a getter and setter pair. Both
    // lambdas capture the pointer by value, because they live on in the field table after this
    // function has returned.
    auto number = [](float P::MainModule::*member) {
        return std::pair([member](const P& p) { return p.main.*member; },
                         [member](P& p, float v) { p.main.*member = v; });
    };
    ComponentFields<P> fields;
    // The list works because its pairs all have one type, a name and a float member of MainModule.
    // Members of another type, such as the bool loop or the int maxParticles, cannot join it and
    // are declared one by one below.
    for (auto [name, member] : {std::pair{"duration", &P::MainModule::duration},
                                std::pair{"startLifetime", &P::MainModule::startLifetime},
                                std::pair{"startSpeed", &P::MainModule::startSpeed},
                                std::pair{"startSize", &P::MainModule::startSize},
                                std::pair{"simulationSpeed", &P::MainModule::simulationSpeed}}) {
        auto [get, set] = number(member);
        fields.Property(name, get, set);
    }
    // The start colour, the shape and the colour over lifetime are set by the Reader, which does
    // not run for a clone, so each has a Copied pair further down; a new value read there needs
    // one too. emission.enabled and the sprite are carried to clones but have no template field
    // here.
    fields
        .Property(
            "loop", [](const P& p) { return p.main.loop; }, [](P& p, bool v) { p.main.loop = v; })
        .Property(
            "playOnAwake", [](const P& p) { return p.main.playOnAwake; },
            [](P& p, bool v) { p.main.playOnAwake = v; })
        .Property(
            "maxParticles", [](const P& p) { return p.main.maxParticles; },
            [](P& p, int v) { p.main.maxParticles = v; })
        .Property(
            "rateOverTime", [](const P& p) { return p.emission.rateOverTime; },
            [](P& p, float v) { p.emission.rateOverTime = v; })
        .Property(
            "rateOverDistance", [](const P& p) { return p.emission.rateOverDistance; },
            [](P& p, float v) { p.emission.rateOverDistance = v; })
        .Field("rendererEnabled", &P::rendererEnabled)
        .Field("sortingOrder", &P::sortingOrder)
        .Reader([](P& p, const FieldReader& f) {
            // The name is held once so that the read and the error message cannot drift apart.
            constexpr std::string_view kShapeRadius = "shapeRadius";
            // The present radius is the fallback, so a template without the field changes nothing.
            const float radius = f.Float(kShapeRadius, p.shape.radius);
            // Checked before the assignment, so a refused radius never reaches the component: -0.5
            // raises the error, while 0 is accepted.
            if (radius < 0.0f) f.Fail(kShapeRadius, "is negative");
            p.shape.radius = radius;
            // Order matters here: the pair is handled after the single colour, so a template that
            // gives both "startColor" and one of the pair ends up with the pair.
            if (f.Has("startColor"))
                p.main.startColor = MinMaxGradient(f.ColorValue("startColor", Color::white));
            // One end is enough, and the other is then white. "startColorMin": [1, 0, 0] alone
            // gives a gradient from opaque red to white.
            if (f.Has("startColorMin") || f.Has("startColorMax"))
                p.main.startColor = MinMaxGradient(f.ColorValue("startColorMin", Color::white),
                                                   f.ColorValue("startColorMax", Color::white));
            constexpr std::string_view kAlpha = "colorOverLifetimeAlpha";
            // Leaves the module as it was when there are no keys. Since this returns from the
            // whole Reader, the reading of any further field belongs above this line.
            if (!f.Has(kAlpha)) return;
            std::vector<GradientAlphaKey> keys;
            for (std::size_t i = 0; i < f.Count(kAlpha); ++i) {
                // The reader of a single list value ignores the field name it is asked for, so
                // kAlpha in the calls on key merely fills the parameter.
                const FieldReader key = f.Item(kAlpha, i);
                // A key that is a list of another length, or null (which counts as 0), is refused
                // here with its index, counted from 0. A key that is a bare number is already
                // refused by Count as not being a list.
                if (key.Count(kAlpha) != 2)
                    f.Fail(kAlpha, "key " + std::to_string(i) + " is not [time, alpha]");
                // The template writes time first, but GradientAlphaKey takes alpha first, hence
                // Item 1 before Item 0: [0.25, 0.8] becomes {0.8, 0.25}. A null inside the pair
                // takes its fallback, alpha 1 or time 0.
                keys.push_back(
                    {key.Item(kAlpha, 1).Float(kAlpha, 1.0f), key.Item(kAlpha, 0).Float(kAlpha, 0.0f)});
            }
            Gradient gradient;
            // White at time 0 and again at time 1 keeps the colour constant, so the gradient
            // changes nothing but the alpha.
            gradient.SetKeys({{Color::white, 0.0f}, {Color::white, 1.0f}}, std::move(keys));
            // The keys alone do not switch the module on; a template has no separate field for
            // this flag, so giving keys is what enables it.
            p.colorOverLifetime.enabled = true;
            p.colorOverLifetime.color = MinMaxGradient(std::move(gradient));
        })
        .Copied([](const P& p) { return p.main.startColor; },
                [](P& p, MinMaxGradient v) { p.main.startColor = v; })
        .Copied([](const P& p) { return p.shape; }, [](P& p, P::ShapeModule v) { p.shape = v; })
        .Copied([](const P& p) { return p.colorOverLifetime; },
                [](P& p, P::ColorOverLifetimeModule v) { p.colorOverLifetime = std::move(v); })
        .Copied([](const P& p) { return p.emission.enabled; }, [](P& p, bool v) { p.emission.enabled = v; })
        .Copied([](const P& p) { return p.sprite; },
                [](P& p, std::shared_ptr<const Sprite> v) { p.sprite = v; });
    return fields;
}

}  // namespace

// Included by Image and Text below, each of which then adds its own fields. The table is returned
// by value, so what one type adds does not show up in another.
ComponentFields<Graphic> GraphicFields() {
    return ComponentFields<Graphic>()
        .Property("color", &Graphic::color, &Graphic::SetColor)
        .Property("raycastTarget", &Graphic::raycastTarget, &Graphic::SetRaycastTarget);
}

// These are plain data members, bound with Field, so reading or copying them runs no setter. The
// same table serves ScrollRect's own entry and RecyclingViewFields.
ComponentFields<ScrollRect> ScrollRectFields() {
    return ComponentFields<ScrollRect>()
        .Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType)
        .Field("elasticity", &ScrollRect::elasticity)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate);
}

// Takes in the scroll fields first, so a field added to ScrollRectFields reaches the recycling
// views as well. RegisterEngineComponents adds no entry for RecyclingView itself; a derived view
// passes this table, or one that includes it, when it is registered.
ComponentFields<RecyclingView> RecyclingViewFields() {
    return ComponentFields<RecyclingView>()
        .Include(ScrollRectFields())
        .Field("cellsPerLine", &RecyclingView::cellsPerLine)
        .Field("cellSize", &RecyclingView::cellSize)
        .Field("spacing", &RecyclingView::spacing)
        .Field("headMargin", &RecyclingView::headMargin)
        .Field("tailMargin", &RecyclingView::tailMargin)
        .Field("cellContainer", &RecyclingView::cellContainer);
}

// Call it once per registry: a second call meets the name "Transform" already taken and throws
// TemplateError. The strings are the type names templates use, also in the "component" part of a
// reference, so renaming one breaks the templates that hold it. A property not declared here is
// neither read nor cloned.
void RegisterEngineComponents(ComponentRegistry& registry) {
    ComponentFields<Transform> transform;
    transform.Property("localPosition", &Transform::localPosition, &Transform::SetLocalPosition);
    AddRotationAndScale(transform);
    // Held by shared_ptr because the read and copy lambdas both use the table and outlive this
    // function; const, because neither may change it.
    auto transformFields = std::make_shared<const ComponentFields<Transform>>(std::move(transform));
    // Transform is added by hand and not with Register, since its factory must return the
    // transform the object already has where Register would call AddComponent. The other parts
    // match what Register builds. The type test is a dynamic_cast and so accepts derived types,
    // whereas the stored typeid stands for Transform exactly.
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

    // No localPosition is declared, so a template places a RectTransform through anchors, pivot,
    // sizeDelta and anchoredPosition.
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
    // The template picks a sprite by "shape", while a clone receives whatever sprite the source
    // holds at that moment, including one set later by code.
    registry.Register<SpriteRenderer>(
        "SpriteRenderer",
        ComponentFields<SpriteRenderer>()
            .Property("color", &SpriteRenderer::color, &SpriteRenderer::SetColor)
            .Property("flipX", &SpriteRenderer::flipX, &SpriteRenderer::SetFlipX)
            .Property("flipY", &SpriteRenderer::flipY, &SpriteRenderer::SetFlipY)
            .Property("sortingLayerName", &SpriteRenderer::sortingLayerName,
                      &SpriteRenderer::SetSortingLayerName)
            .Property("sortingOrder", &SpriteRenderer::sortingOrder, &SpriteRenderer::SetSortingOrder)
            .Reader(ReadShapeSprite)
            .Copied(&SpriteRenderer::sprite, &SpriteRenderer::SetSprite));
    // The property block has no template name and travels to clones alone.
    registry.Register<MeshRenderer>(
        "MeshRenderer",
        ComponentFields<MeshRenderer>()
            .Property("sortingLayerName", &MeshRenderer::sortingLayerName, &MeshRenderer::SetSortingLayerName)
            .Property("sortingOrder", &MeshRenderer::sortingOrder, &MeshRenderer::SetSortingOrder)
            .Copied(&MeshRenderer::propertyBlock, &MeshRenderer::SetPropertyBlock));
    // Unlike MeshRenderer above, its geometry can be written in the template, as the two fields
    // "vertices" and "triangles".
    registry.Register<ColoredMeshRenderer>(
        "ColoredMeshRenderer",
        ComponentFields<ColoredMeshRenderer>()
            .Property("color", &ColoredMeshRenderer::color, &ColoredMeshRenderer::SetColor)
            .Property("sortingLayerName", &ColoredMeshRenderer::sortingLayerName,
                      &ColoredMeshRenderer::SetSortingLayerName)
            .Property("sortingOrder", &ColoredMeshRenderer::sortingOrder,
                      &ColoredMeshRenderer::SetSortingOrder)
            .Property("vertices", &ColoredMeshRenderer::vertices, &ColoredMeshRenderer::SetVertices)
            .Property("triangles", &ColoredMeshRenderer::triangles, &ColoredMeshRenderer::SetTriangles));
    // Covers the look of the line and not its points: no field for them is declared, so they are
    // neither read nor cloned through this entry.
    registry.Register<LineRenderer>("LineRenderer", ComponentFields<LineRenderer>()
                                                        .Field("startWidth", &LineRenderer::startWidth)
                                                        .Field("endWidth", &LineRenderer::endWidth)
                                                        .Field("startColor", &LineRenderer::startColor)
                                                        .Field("endColor", &LineRenderer::endColor)
                                                        .Field("loop", &LineRenderer::loop)
                                                        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
                                                        .Field("sortingOrder", &LineRenderer::sortingOrder));
    registry.Register<ParticleSystem>("ParticleSystem", ParticleSystemFields());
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
    // The clip is loaded by ReadAudioClip for a template, but a clone is given the source's clip
    // through clip and SetClip, with no second load and no second error when there is none.
    registry.Register<AudioSource>("AudioSource",
                                   ComponentFields<AudioSource>()
                                       .Reader(ReadAudioClip)
                                       .Copied(&AudioSource::clip, &AudioSource::SetClip)
                                       .Property("volume", &AudioSource::volume, &AudioSource::SetVolume)
                                       .Property("pitch", &AudioSource::pitch, &AudioSource::SetPitch)
                                       .Property("loop", &AudioSource::loop, &AudioSource::SetLoop)
                                       .Property("mute", &AudioSource::mute, &AudioSource::SetMute));
    // With no field table the default empty one is used: the component is created, and nothing is
    // read into it or copied.
    registry.Register<GraphicRaycaster>("GraphicRaycaster");
    // The accessors belong to Behaviour, the base class. No other type registered directly in this
    // function declares "enabled".
    registry.Register<RectMask2D>("RectMask2D", ComponentFields<RectMask2D>().Property(
                                                    "enabled", &Behaviour::enabled, &Behaviour::SetEnabled));
    // The sprite is handed on to clones but cannot be named in a template through this table.
    registry.Register<Image>("Image", ComponentFields<Image>()
                                          .Include(GraphicFields())
                                          .Property("fillAmount", &Image::fillAmount, &Image::SetFillAmount)
                                          .Copied(&Image::sprite, &Image::SetSprite));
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
    // Has no fields, so a clone gets a new trigger without anything taken from the source's.
    registry.Register<EventTrigger>("EventTrigger");
    registry.Register<ToggleGroup>(
        "ToggleGroup", ComponentFields<ToggleGroup>().Property("allowSwitchOff", &ToggleGroup::allowSwitchOff,
                                                               &ToggleGroup::SetAllowSwitchOff));
    registry.Register<Toggle>("Toggle", ToggleFields());
    registry.Register<ScrollRect>("ScrollRect", ScrollRectFields());
    // Keep value behind minValue, maxValue and wholeNumbers, so that a value such as 7 on a 0 to
    // 10 slider is declared after the range it belongs to. It goes through the setter without
    // notification, because filling in a slider is not a change made by the user.
    registry.Register<Slider>("Slider",
                              ComponentFields<Slider>()
                                  .Property("interactable", &Slider::interactable, &Slider::SetInteractable)
                                  .Property("minValue", &Slider::minValue, &Slider::SetMinValue)
                                  .Property("maxValue", &Slider::maxValue, &Slider::SetMaxValue)
                                  .Property("wholeNumbers", &Slider::wholeNumbers, &Slider::SetWholeNumbers)
                                  .Property("value", &Slider::value, &Slider::SetValueWithoutNotify)
                                  .Property("fillRect", &Slider::fillRect, &Slider::SetFillRect));
    // The list of choices is not declared, so this entry neither reads nor copies it.
    registry.Register<Dropdown>(
        "Dropdown", ComponentFields<Dropdown>()
                        .Property("interactable", &Dropdown::interactable, &Dropdown::SetInteractable)
                        .Property("captionText", &Dropdown::captionText, &Dropdown::SetCaptionText));
    // As with the slider, the initial text is set through the setter that does not notify.
    registry.Register<InputField>(
        "InputField",
        ComponentFields<InputField>()
            .Property("text", &InputField::text, &InputField::SetTextWithoutNotify)
            .Property("interactable", &InputField::interactable, &InputField::SetInteractable)
            .Property("textComponent", &InputField::textComponent, &InputField::SetTextComponent)
            .Property("placeholder", &InputField::placeholder, &InputField::SetPlaceholder));
    // Adds to the same registry, so a physics type may not reuse a name or type from above. A
    // clash throws here, when the entries above are already in place.
    RegisterPhysics2DComponents(registry);
}

// Kept apart from the registration so that a type derived from Toggle can include these fields and
// add its own, as RecyclingViewFields does with the scroll fields. isOn uses the setter without
// notification, so a toggle that starts switched on is not reported as a change.
ComponentFields<Toggle> ToggleFields() {
    return ComponentFields<Toggle>()
        .Property("isOn", &Toggle::isOn, &Toggle::SetIsOnWithoutNotify)
        .Property("interactable", &Toggle::interactable, &Toggle::SetInteractable)
        .Property("graphic", &Toggle::graphic, &Toggle::SetGraphic)
        .Property("group", &Toggle::group, &Toggle::SetGroup);
}

}  // namespace engine
