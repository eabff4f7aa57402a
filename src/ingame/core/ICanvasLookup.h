#pragma once
// The battle HUD's canvases by kind, as the canvas manager answers them; found in the holder's
// CanvasManager slot (ManagerHolder::GetAs).
#include "ingame/core/ManagerHolder.h"

namespace engine {
class Canvas;
}

namespace CanvasManagerDefs {
enum class Kind : int {
    None = 0,
    BottomForDebug = 1,
    MapObjectUI = 2,
    GameControll = 3,
    GameNotice = 4,
    Top = 5,
    BlackBackGround = 6,
    TopMaskWithoutAdjuster = 7,
};
}

class ICanvasLookup {
  public:
    virtual ~ICanvasLookup() = default;
    // The canvas of that kind, or nullptr.
    virtual engine::Canvas* GetCanvas(CanvasManagerDefs::Kind kind) const = 0;
};

// The canvas of a kind through the holder's canvas manager; nullptr without one.
inline engine::Canvas* FindCanvas(const ManagerHolder& holder, CanvasManagerDefs::Kind kind) {
    const ICanvasLookup* lookup = holder.GetAs<ICanvasLookup>(ManagerId::CanvasManager);
    return lookup ? lookup->GetCanvas(kind) : nullptr;
}
