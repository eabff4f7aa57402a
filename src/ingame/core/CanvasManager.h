#pragma once
// The battle HUD's canvas manager: the canvases registered by kind with their rect transforms,
// and the reference resolution of their scalers. In its Awake it fills its ManagerHolder slot and
// registers each child object named after a kind ("GameControll", ...) that has a canvas, in the
// order BottomForDebug, GameControll, GameNotice, MapObjectUI, Top, BlackBackGround,
// TopMaskWithoutAdjuster. A kind registered twice is a fault of the scene's set-up: the second
// replaces the first with a warning.
#include <map>

#include "core/singletons/SingletonScenode.h"
#include "engine/object/ObjectRef.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ingame/core/ICanvasLookup.h"

class CanvasManager : public SingletonScenode<CanvasManager>, public ICanvasLookup {
  public:
    using Kind = CanvasManagerDefs::Kind;

    // Replaces the canvas of the kind; nullptr removes it.
    void RegisterCanvas(Kind kind, engine::Canvas* canvas);
    engine::Canvas* GetCanvas(Kind kind) const override;
    // The rect transform of the kind's canvas, or nullptr when the kind is not registered.
    engine::RectTransform* GetCanvasRectTransform(Kind kind) const;
    // The reference resolution of the scaler of every registered canvas that has one.
    void SetAllCanvasScaler(float width, float height);

  protected:
    void Awake() override;

  private:
    std::map<Kind, engine::ObjectRef<engine::Canvas>> canvases_;
    std::map<Kind, engine::ObjectRef<engine::RectTransform>> rectTransforms_;
};

template <>
struct ManagerSlot<CanvasManager> {
    static constexpr ManagerId id = ManagerId::CanvasManager;
};
