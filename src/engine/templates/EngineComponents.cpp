#include "engine/templates/EngineComponents.h"

#include "engine/audio/AudioSource.h"
#include "engine/log/Debug.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

void ReadTransform(Transform& t, const FieldReader& f) {
    t.SetLocalPosition(f.Vec3("localPosition", t.localPosition()));
    if (f.Has("localEulerAngles")) t.SetLocalEulerAngles(f.Vec3("localEulerAngles", {}));
    t.SetLocalScale(f.Vec3("localScale", t.localScale()));
}

// A clip that cannot be loaded leaves the source without one (it then plays nothing).
void ReadAudioSource(AudioSource& s, const FieldReader& f) {
    if (f.Has("clip")) {
        try {
            s.SetClip(AudioClip::Load(f.String("clip")));
        } catch (const AudioClipError& error) {
            Debug::LogError(std::string("[Audio] ") + error.what() + "; the source \"" + s.name() +
                            "\" has no clip.");
        }
    }
    s.SetVolume(f.Float("volume", s.volume()));
    s.SetPitch(f.Float("pitch", s.pitch()));
    s.SetLoop(f.Bool("loop", s.loop()));
    s.SetMute(f.Bool("mute", s.mute()));
}

void ReadGraphic(Graphic& g, const FieldReader& f) {
    g.SetColor(f.ColorValue("color", g.color()));
    g.SetRaycastTarget(f.Bool("raycastTarget", g.raycastTarget()));
}

}  // namespace

void RegisterEngineComponents(ComponentRegistry& registry) {
    registry.Add("Transform",
                 {[](GameObject& object) -> Component* { return object.transform(); },
                  [](Component& c, const FieldReader& f) { ReadTransform(static_cast<Transform&>(c), f); },
                  [](const Component& c) { return dynamic_cast<const Transform*>(&c) != nullptr; }});
    registry.Register<RectTransform>("RectTransform", [](RectTransform& t, const FieldReader& f) {
        t.SetAnchorMin(f.Vec2("anchorMin", t.anchorMin()));
        t.SetAnchorMax(f.Vec2("anchorMax", t.anchorMax()));
        t.SetPivot(f.Vec2("pivot", t.pivot()));
        t.SetSizeDelta(f.Vec2("sizeDelta", t.sizeDelta()));
        t.SetAnchoredPosition(f.Vec2("anchoredPosition", t.anchoredPosition()));
        if (f.Has("localEulerAngles")) t.SetLocalEulerAngles(f.Vec3("localEulerAngles", {}));
        t.SetLocalScale(f.Vec3("localScale", t.localScale()));
    });
    registry.Register<Camera>("Camera", [](Camera& c, const FieldReader& f) {
        c.SetOrthographicSize(f.Float("orthographicSize", c.orthographicSize()));
        c.SetBackgroundColor(f.ColorValue("backgroundColor", c.backgroundColor()));
        c.SetRect(f.RectValue("rect", c.rect()));
    });
    registry.Register<SpriteRenderer>("SpriteRenderer", [](SpriteRenderer& r, const FieldReader& f) {
        r.SetColor(f.ColorValue("color", r.color()));
        r.SetFlipX(f.Bool("flipX", r.flipX()));
        r.SetFlipY(f.Bool("flipY", r.flipY()));
        r.SetSortingLayerName(f.String("sortingLayerName", r.sortingLayerName()));
        r.SetSortingOrder(f.Int("sortingOrder", r.sortingOrder()));
    });
    registry.Register<Canvas>("Canvas", [](Canvas& c, const FieldReader& f) {
        c.SetRenderMode(static_cast<RenderMode>(f.Int("renderMode", static_cast<int>(c.renderMode()))));
        c.SetSortingOrder(f.Int("sortingOrder", c.sortingOrder()));
        c.SetTargetDisplay(f.Int("targetDisplay", c.targetDisplay()));
        c.SetWorldCamera(f.ComponentRef<Camera>("worldCamera"));
    });
    registry.Register<CanvasGroup>("CanvasGroup", [](CanvasGroup& g, const FieldReader& f) {
        g.SetAlpha(f.Float("alpha", g.alpha()));
        g.SetInteractable(f.Bool("interactable", g.interactable()));
        g.SetBlocksRaycasts(f.Bool("blocksRaycasts", g.blocksRaycasts()));
        g.SetIgnoreParentGroups(f.Bool("ignoreParentGroups", g.ignoreParentGroups()));
    });
    registry.Register<AudioSource>("AudioSource", ReadAudioSource);
    registry.Register<Image>("Image", [](Image& i, const FieldReader& f) { ReadGraphic(i, f); });
    registry.Register<Text>("Text", [](Text& t, const FieldReader& f) {
        ReadGraphic(t, f);
        t.SetText(f.String("text", t.text()));
        t.SetFontSize(f.Int("fontSize", t.fontSize()));
        t.SetFontPath(f.String("fontPath", t.fontPath()));
        t.SetAlignment(static_cast<TextAnchor>(f.Int("alignment", static_cast<int>(t.alignment()))));
        t.SetSupportRichText(f.Bool("supportRichText", t.supportRichText()));
    });
}

}  // namespace engine
