#pragma once
// The battle HUD's root, on the game-control canvas for the whole battle: the header controller,
// the tap-skill and burst charge buttons (and the character switch of damage-ranking quests,
// hidden in every other quest), the three tap-item slots, the skill-point and coin counters and
// the stamp window of co-op quests (hidden in solo quests). It wires the buttons to the current
// player when it starts (a click of the charge buttons starts its tap skill or burst, a long push
// of the tap-skill button its aiming sign) and refreshes counters and buttons late in every frame,
// also while the action is paused; with no current player that refresh is skipped (one warning).
// It is the battle's boss presentations (cut-ins and countdown), its skill roulette reels and the
// flights of dropped skill points to skillPointObject while it lives. Main thread.
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/services/Installed.h"
#include "ingame/core/ISkillPointFlights.h"
#include "ingame/hud/cutin/InGameBossPresentations.h"
#include "ingame/hud/roulette/InGameSkillRouletteReels.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class ChargeStocker;
class InGameHeaderController;
class InGameStampWindow;
class Player;
class PlayerRechargeableButton;
class PlayerRechargeableSwitchButton;

class IngameUIObject : public engine::Behaviour, public ISkillPointFlights {
  public:
    static constexpr int kTapItemSlots = 3;
    // Frame units of a press before the tap-skill button's long press starts.
    static constexpr float kTapSkillLongPushFrames = 10.0f;

    IngameUIObject();
    ~IngameUIObject() override;

    void SetCoinText(int num);
    void SetSkillPointText(int num);
    void SetLevelText(int num);
    void OnClickTapSkillButton();
    void OnClickBurstAttackButton();
    void OnClickSwitchPlayerButton();
    void DisplayTapSkillButton(bool enable);
    void DisplayBurstAttackButton(bool enable);
    void DisplayTapItemButtons(bool enable);
    engine::GameObject* GetTapSkillButtonObject() const;
    engine::GameObject* GetBurstAttackButtonObject() const;
    // The object of tap-item slot slotIndex + 1 (0, 1 or 2), or nullptr.
    engine::GameObject* GetTapItemButtonObject(int slotIndex) const;
    engine::GameObject* GetSkillPointObject() const;
    InGameHeaderController* GetHeaderController() const;
    PlayerRechargeableButton* GetTapSkillButton() const;
    PlayerRechargeableButton* GetBurstAttackButton() const;
    Player* CurrentPlayer() const;
    // The HUD's late refresh of one frame by dt frame units.
    void Refresh(float dt);
    // A DropSkillPointEffect on the GameNotice canvas flying to skillPointObject; none without it.
    void StartDropSkillPointEffect(int mapId, int wave, engine::Vector3 position) override;

    // Template fields.
    engine::ObjectRef<InGameHeaderController> headerController;
    engine::ObjectRef<PlayerRechargeableButton> tapSkillButton;
    engine::ObjectRef<PlayerRechargeableButton> burstAttackButton;
    engine::ObjectRef<PlayerRechargeableSwitchButton> switchPlayerButton;
    engine::ObjectRef<InGameStampWindow> stampWindow;
    engine::ObjectRef<engine::Text> skillPointText;
    engine::ObjectRef<engine::GameObject> skillPointObject;
    engine::ObjectRef<engine::Text> coinText;
    engine::ObjectRef<engine::GameObject> tapItemButtons;

  protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

  private:
    // Sets the label when the number differs from the one shown.
    static void SetNumberText(engine::Text* label, int num, int& shown);
    static void ProgressChargeButton(PlayerRechargeableButton* button, bool canUserControl,
                                     const ChargeStocker* stocker, float dt);
    // The tap-skill button's long push goes to the current player's aiming sign.
    void BindTapSkillLongPush();

    engine::ObjectRef<Player> currentPlayer;
    bool started = false;
    bool warnedNoPlayer = false;
    int shownCoin = -1;
    int shownSkillPoint = -1;
    InGameBossPresentations bossPresentations;
    engine::Installed<IBossPresentations>::Installation bossPresentationsInstallation;
    InGameSkillRouletteReels rouletteReels;
    engine::Installed<ISkillRouletteReelLender>::Installation rouletteReelsInstallation;
    engine::Installed<ISkillPointFlights>::Installation skillPointFlightsInstallation;
};
