/*
 * Keeps two maps with the same keys, one of canvases and one of their rect transforms, which
 * RegisterCanvas alone writes so that they stay in step. Awake fills them by matching child names
 * against a fixed table, and the lookups read them.
 */
#include "ingame/core/CanvasManager.h"

#include <array>
#include <string>
#include <utility>

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/CanvasScaler.h"

namespace {

using Kind = CanvasManagerDefs::Kind;

// Names must equal the child objects' names exactly, spelling and letter case included, or the
// child is left out.
constexpr std::array<std::pair<Kind, const char*>, 7> kCanvasNames = {{
    {Kind::BottomForDebug, "BottomForDebug"},
    {Kind::GameControll, "GameControll"},
    {Kind::GameNotice, "GameNotice"},
    {Kind::MapObjectUI, "MapObjectUI"},
    {Kind::Top, "Top"},
    {Kind::BlackBackGround, "BlackBackGround"},
    {Kind::TopMaskWithoutAdjuster, "TopMaskWithoutAdjuster"},
}};

}  // namespace

void CanvasManager::Awake() {
    // A false result ends Awake before the ManagerHolder slot is filled or a canvas is registered.
    if (!CheckInstance()) return;
    ManagerHolder::Fill(this);
    engine::Transform* self = transform();
    // The table is the outer loop, so its order decides the registration order; among children of
    // the same name the last one with a canvas wins.
    for (const auto& [kind, name] : kCanvasNames)
        for (int i = 0; i < self->childCount(); ++i) {
            engine::GameObject* child = self->GetChild(i)->gameObject();
            if (child->name() == name)
                if (auto* canvas = child->GetComponent<engine::Canvas>()) RegisterCanvas(kind, canvas);
        }
}

void CanvasManager::SetAllCanvasScaler(float width, float height) {
    for (const auto& [kind, canvas] : canvases_)
        if (engine::Canvas* live = canvas.Get())
            if (auto* scaler = live->gameObject()->GetComponent<engine::CanvasScaler>())
                scaler->SetReferenceResolution(engine::Vector2(width, height));
}

void CanvasManager::RegisterCanvas(Kind kind, engine::Canvas* canvas) {
    // Both maps drop the kind together, so no rect transform stays behind without its canvas.
    if (!canvas || kind == Kind::None) {
        canvases_.erase(kind);
        rectTransforms_.erase(kind);
        return;
    }
    // Registering the same canvas again is silent.
    if (GetCanvas(kind) && GetCanvas(kind) != canvas)
        engine::Debug::LogWarning("[CanvasManager] Canvas kind " + std::to_string(static_cast<int>(kind)) +
                                  " registered twice; the later canvas replaces the first");
    canvases_[kind] = canvas;
    rectTransforms_[kind] = canvas->rectTransform();
}

engine::RectTransform* CanvasManager::GetCanvasRectTransform(Kind kind) const {
    const auto found = rectTransforms_.find(kind);
    return found == rectTransforms_.end() ? nullptr : found->second.Get();
}

engine::Canvas* CanvasManager::GetCanvas(Kind kind) const {
    const auto found = canvases_.find(kind);
    return found == canvases_.end() ? nullptr : found->second.Get();
}
