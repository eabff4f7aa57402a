#pragma once
// One tap-item slot button of the HUD, following the device's current player. Every frame the row
// gives it its slot (SetStatus): hidden while the slot is empty; during the slot's roulette it
// flips through the icons of the current map's lottery every 6 frames (start sound once); once
// settled it shows the item's icon, name and count, and after a roulette plays the stop sound and
// flashes (gone in 40 frames). A tap uses the item (Player::OnPushTapItemButton with the drag's
// slide and angle); holding 30 frames opens the help card instead (no use on release); a press
// whose player was switched meanwhile uses nothing. The player's tap-item warning blinks the
// warning cover and shows the warning text; a use stops them.
#include <optional>
#include <string>
#include <vector>

#include "engine/object/ObjectRef.h"
#include "engine/task/CallbackList.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "ingame/core/ui/SlideableButtonObject.h"
#include "ingame/player/PlayerTapItems.h"
#include "ingame/tap/framework/TapItemManager.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class Player;
class SkillIconTable;

class TapItemButton : public SlideableButtonObject {
  public:
    enum class Phase : int { None = 0, Roulette = 1, Stable = 2 };
    static constexpr float RouletteFlipFrames = 6.0f;
    static constexpr float LongPushFrames = 30.0f;
    // The flash's alpha falls by this much a frame.
    static constexpr float LightFadePerFrame = 0.025f;

    void SetStatus(const PlayerTapItems::Slot& slot);
    void SetSlotNumber(int numSlot) { mySlotNumber = numSlot; }
    void ClosePopUpHelp();

    void OnPointerDown() override;
    void OnPointerUp() override;

    Phase GetPhase() const { return phase; }
    int RouletteIndex() const { return rouletteIndex; }
    float LightAlpha() const { return lightAplha; }
    engine::GameObject* LongPushPopUp() const { return longPushPopUp.Get(); }

    engine::ObjectRef<engine::Image> image;
    engine::ObjectRef<engine::Text> tapItemName;
    engine::ObjectRef<engine::Image> lightImage;
    engine::ObjectRef<engine::Image> alartImage;
    engine::ObjectRef<engine::Text> tapItemValueText;
    engine::ObjectRef<engine::Text> alartText;

  protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void ActivateSkillAction();
    void LongPushAction(LongPushStatus status);
    void FollowCurrentPlayer(Player* player);
    void ShowIcon(SkillDefs::Kind shown, int count);
    void ReleasePlayerAim();
    // The warning animations, ended by the token (a use) or the button's destruction.
    engine::Task<void> AlartImageAsync(engine::CancellationToken token);
    engine::Task<void> AlartTextAsync(engine::CancellationToken token);
    const SkillIconTable* Icons();

    SkillDefs::Kind kind = SkillDefs::Kind::None;
    int value = 0;
    std::string itemName;
    int mySlotNumber = 0;
    float lightAplha = 0.0f;
    const TapItemManager::Lottery* lotList = nullptr;
    engine::ObjectRef<engine::GameObject> longPushPopUp;
    int rouletteIndex = 0;
    float rouletteTimer = 0.0f;
    engine::ObjectRef<Player> currentPlayer;
    std::optional<engine::CallbackId> alartListener;
    int buttonDownPlayerId = 0;
    std::optional<engine::CancellationTokenSource> cancelByUseItem;
    Phase phase = Phase::None;
    engine::ObjectRef<engine::Behaviour> icons_;
};
