#pragma once
// Partial: the battle HUD's canvas manager (the HUD completes it): the canvases registered by
// kind, and the reference resolution of their scalers. In its Awake it fills its ManagerHolder
// slot and registers each child object named after a kind ("GameControll", ...) that has a
// canvas.
#include <map>

#include "core/singletons/SingletonScenode.h"
#include "engine/object/ObjectRef.h"
#include "engine/ui/Canvas.h"
#include "ingame/core/ICanvasLookup.h"

class CanvasManager : public SingletonScenode<CanvasManager>, public ICanvasLookup {
  public:
    using Kind = CanvasManagerDefs::Kind;

    // Replaces the canvas of the kind; nullptr removes it.
    void RegisterCanvas(Kind kind, engine::Canvas* canvas);
    engine::Canvas* GetCanvas(Kind kind) const override;
    // The reference resolution of the scaler of every registered canvas that has one.
    void SetAllCanvasScaler(float width, float height);

  protected:
    void Awake() override;

  private:
    std::map<Kind, engine::ObjectRef<engine::Canvas>> canvases_;
};

template <>
struct ManagerSlot<CanvasManager> {
    static constexpr ManagerId id = ManagerId::CanvasManager;
};
