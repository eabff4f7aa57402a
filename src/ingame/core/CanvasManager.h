#pragma once
// Partial: the battle HUD's canvas manager (the HUD completes it): the canvases registered by
// kind. Fills its ManagerHolder slot in its Awake.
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

  protected:
    void Awake() override;

  private:
    std::map<Kind, engine::ObjectRef<engine::Canvas>> canvases_;
};

template <>
struct ManagerSlot<CanvasManager> {
    static constexpr ManagerId id = ManagerId::CanvasManager;
};
