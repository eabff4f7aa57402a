#pragma once
// Floating texts over the battle. InGameMessagePopupUI: a text that travels one world unit up (or
// down) in DurationFrame action frames from its anchor or over a tracked world point, then goes.
// InGameBuffPopupUI: the name of a buff (rising) or debuff (falling) just received by a player or
// an enemy, over that target on the GameControll canvas; a player's stun or time stop keeps moving
// until its owner removes it. Both stand still in the action pause.
#include <optional>
#include <string>

#include "engine/math/Vector3.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "ingame/core/ActionObject.h"
#include "ingame/core/ICanvasLookup.h"
#include "ingame/player/buffs/InGameBuffInterfaces.h"

namespace engine {
class Canvas;
class RectTransform;
class Text;
class Transform;
}  // namespace engine
namespace KorvoMasterData {
class MasterInGameBuff;
}
class InGameMessagePopupUI : public ActionObject {
  public:
    engine::ObjectRef<engine::Text> popupText;
    // Optional: an outline or shadow copy.
    engine::ObjectRef<engine::Text> popupBackText;

    // Frames the text takes to travel one world unit.
    virtual float DurationFrame() const { return 120.0f; }
    virtual engine::RectTransform* CanvasRect() const;
    virtual std::optional<engine::Vector3> WorldTrackingTarget() const { return std::nullopt; }
    // Plays once, then destroys the popup (not when cancelled).
    virtual engine::Task<void> PlayAsync(engine::CancellationToken cancellation);

    // Keeps the canvas, parents the popup to parentUi (local placement kept) and shows the message.
    void Setup(engine::Canvas* canvas, engine::Transform* parentUi, const std::string& message);
    void ApplyText(const std::string& message);
    // One rise (or fall) of the text.
    engine::Task<void> PlayAnimationAsync(bool isUp, engine::CancellationToken cancellation);
    void DestroyPopup();

  protected:
    void OnDestroy() override;

    engine::CancellationTokenSource cancellationTokenSource;
    engine::ObjectRef<engine::Canvas> canvas;

  private:
    void Place(float offset) const;
};

class InGameBuffPopupUI : public InGameMessagePopupUI, public IInGameBuffPopup {
  public:
    static constexpr CanvasManagerDefs::Kind parentCanvasKind = CanvasManagerDefs::Kind::GameControll;

    float DurationFrame() const override { return 60.0f; }
    engine::RectTransform* CanvasRect() const override;
    std::optional<engine::Vector3> WorldTrackingTarget() const override;
    engine::Task<void> PlayAsync(engine::CancellationToken cancellation) override;

    // The base Setup on the GameControll canvas with the buff row's name_label; keeps the three.
    void Setup(IInGameBufPopupBaseObject& popupBase, const KorvoMasterData::MasterInGameBuff& buffData,
               bool isPlayer) override;
    void DestroyPopup() override { InGameMessagePopupUI::DestroyPopup(); }
    // "popupText" when the template gives none.
    std::string_view MissingField() const override;
    engine::Task<void> PopupTextAsync(engine::CancellationToken cancellation);

  private:
    const KorvoMasterData::MasterInGameBuff* buffData = nullptr;
    IInGameBufPopupBaseObject* popupBase = nullptr;
    bool isPlayer = false;
};
