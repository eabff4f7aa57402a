#include "ingame/core/CanvasManager.h"

void CanvasManager::Awake() {
    if (!CheckInstance()) return;
    ManagerHolder::Fill(this);
}

void CanvasManager::RegisterCanvas(Kind kind, engine::Canvas* canvas) {
    if (canvas)
        canvases_[kind] = canvas;
    else
        canvases_.erase(kind);
}

engine::Canvas* CanvasManager::GetCanvas(Kind kind) const {
    const auto found = canvases_.find(kind);
    return found == canvases_.end() ? nullptr : found->second.Get();
}
