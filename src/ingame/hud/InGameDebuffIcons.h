#pragma once
// The icon that follows a target marked by the thunder-mark debuff, on the MapObjectUI canvas
// (pooled, catalogue kind InGameDeBuffIcon). Its owner sets it up with the target and releases it
// when the mark ends; it tracks the target once per fixed step until the target ends or it is
// released, and goes back to its pool once per set-up.
#include <map>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "ingame/core/ManagerHolder.h"
#include "ingame/player/buffs/InGameBuffInterfaces.h"
#include "masterdata/definitions/InGameBuffEffectDetailDefs.h"

namespace engine {
class Camera;
class Image;
class RectTransform;
}  // namespace engine
class InGameDebuffIcons : public engine::Behaviour, public IInGameDebuffIcon {
  public:
    enum class IconKind : int { MarkOfThunder = 0, NumIcons = 1 };
    static const std::map<InGameBuffEffectDetailDefs::Kind, IconKind>& IconKinds();

    engine::Vector3 iconOffsetBase{0.4f, 0.4f, 1.0f};
    engine::ObjectRef<engine::Image> iconImage;
    engine::ObjectRef<engine::RectTransform> imageRectTransform;

    void Setup(IBuffEffectTarget& targetObject) override;
    void ReleaseForObjectPool() override;
    // "iconImage" or "imageRectTransform" when the template gives none.
    std::string_view MissingField() const override;
    bool IsReleased() const { return released; }
    // One placement over the target (the tracking's step).
    void Track();

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    engine::Task<void> TrackingAsync(engine::CancellationToken token);

    engine::ObjectRef<engine::Camera> cam;
    ManagerHolder managerHolder;
    engine::ObjectRef<engine::RectTransform> canvasRect;
    bool released = true;
    engine::CancellationTokenSource cancellByReleaseObject;
    engine::CancellationTokenSource trackingSource_;
    IBuffEffectTarget* targetObject = nullptr;
};
