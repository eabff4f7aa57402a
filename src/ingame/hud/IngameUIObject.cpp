/*
 * Connects the battle HUD's template fields with the current player. Awake installs the HUD's
 * services, Start wires the buttons and decides which widgets show, and from then on LateUpdate
 * passes the frame step to Refresh, which pushes counters and charge states outward. Input runs
 * the other way, from a button through its OnClick method to the player. Both directions share
 * currentPlayer, which Refresh looks up again on every call.
 */
#include "ingame/hud/IngameUIObject.h"

#include <string>

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Text.h"
#include "ingame/core/ChargeStocker.h"
#include "ingame/core/GameManager.h"
#include "ingame/hud/HudPieces.h"
#include "ingame/hud/HudTemplateFields.h"
#include "ingame/hud/InGameHeaderController.h"
#include "ingame/hud/roulette/DropSkillPointEffect.h"
#include "ingame/hud/stamp/InGameStampWindow.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/player/PlayerRechargeableButton.h"
#include "ingame/player/PlayerRechargeableSwitchButton.h"

namespace {

constexpr const char* kTag = "IngameUIObject";

// Compares first, so SetActive is called only on a real change; a null object is ignored, which
// lets callers pass optional template fields straight in.
void Show(engine::GameObject* object, bool shown) {
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}

engine::GameObject* ObjectOf(const engine::Component* component) {
    return component ? component->gameObject() : nullptr;
}

}  // namespace

// Defaulted here, after the includes that complete the classes the header only forward-declares.
IngameUIObject::IngameUIObject() = default;
IngameUIObject::~IngameUIObject() = default;

Player* IngameUIObject::CurrentPlayer() const {
    return currentPlayer.Get();
}
engine::GameObject* IngameUIObject::GetSkillPointObject() const {
    return skillPointObject.Get();
}
InGameHeaderController* IngameUIObject::GetHeaderController() const {
    return headerController.Get();
}
PlayerRechargeableButton* IngameUIObject::GetTapSkillButton() const {
    return tapSkillButton.Get();
}
PlayerRechargeableButton* IngameUIObject::GetBurstAttackButton() const {
    return burstAttackButton.Get();
}

// Runs ahead of Start, so the services are in place before the buttons are wired. In the class
// each Installation is declared after the member it installs, and members are destroyed in reverse
// order, so an installation ends before its object does.
void IngameUIObject::Awake() {
    bossPresentationsInstallation.Install(bossPresentations);
    rouletteReelsInstallation.Install(rouletteReels);
    skillPointFlightsInstallation.Install(*this);
}

void IngameUIObject::Start() {
    // The result of the check is not used: Start carries on, and each field it uses below is
    // tested for null by itself, so a template lacking one widget still gets the others wired.
    CheckHudTemplateFields(kTag, "ImgameUI",
                           {{"headerController", static_cast<bool>(headerController)},
                            {"tapSkillButton", static_cast<bool>(tapSkillButton)},
                            {"burstAttackButton", static_cast<bool>(burstAttackButton)},
                            {"switchPlayerButton", static_cast<bool>(switchPlayerButton)},
                            {"stampWindow", static_cast<bool>(stampWindow)},
                            {"skillPointText", static_cast<bool>(skillPointText)},
                            {"skillPointObject", static_cast<bool>(skillPointObject)},
                            {"coinText", static_cast<bool>(coinText)},
                            {"tapItemButtons", static_cast<bool>(tapItemButtons)}});
    const PlayerManager* players = PlayerManager::Instance();
    // Needed before the first Refresh, because BindTapSkillLongPush below does nothing without a
    // player.
    currentPlayer = players ? players->CurrentPlayer() : nullptr;
    using Kind = PlayerRechargeableButton::TapButtonKind;
    if (PlayerRechargeableButton* button = tapSkillButton.Get()) {
        // The callback goes through CurrentPlayer at the time of the click instead of capturing
        // the player, so it reaches whichever player the latest Refresh found.
        button->Initialize([this] { OnClickTapSkillButton(); }, Kind::TapSKill, false);
        BindTapSkillLongPush();
    }
    if (PlayerRechargeableButton* button = burstAttackButton.Get())
        button->Initialize([this] { OnClickBurstAttackButton(); }, Kind::Burst, false);
    // The switch serves damage-ranking quests only, which come with the damage-ranking manager.
    Show(ObjectOf(switchPlayerButton.Get()), false);
    // Also false without a player manager, in which case the stamp window is hidden and its
    // callback is not set up.
    const bool coop = players && players->IsMultiQuest();
    Show(ObjectOf(stampWindow.Get()), coop);
    if (InGameStampWindow* stamps = stampWindow.Get(); stamps && coop)
        stamps->Setup([this](InGameStampDefs::Id stampId) {
            // Manager and player are both looked up when a stamp is chosen; if either is gone by
            // then, the stamp is dropped.
            PlayerManager* manager = PlayerManager::Instance();
            if (Player* player = CurrentPlayer(); manager && player) manager->PlayStamp(*player, stampId);
        });
    // Opens LateUpdate, which does nothing until the wiring above is done.
    started = true;
}

void IngameUIObject::LateUpdate() {
    if (!started) return;
    const GameManager* game = GameManager::Instance();
    // Without a game manager the step falls back to 1, a single frame unit, so the buttons still
    // progress.
    Refresh(game ? game->GetGameManagerDT() : 1.0f);
}

// Works in a fixed order: find the player, stop if there is none, then write the counters and
// finally the two charge buttons. On the early return the labels keep their last numbers and the
// buttons make no progress.
void IngameUIObject::Refresh(float dt) {
    const PlayerManager* players = PlayerManager::Instance();
    currentPlayer = players ? players->CurrentPlayer() : nullptr;
    Player* player = currentPlayer.Get();
    if (!player) {
        if (!warnedNoPlayer)
            engine::Debug::LogWarning(std::string("[") + kTag +
                                      "] No current player; the HUD is not refreshed");
        // Not reset when a player turns up again, so losing the player a second time logs nothing.
        warnedNoPlayer = true;
        return;
    }
    SetCoinText(0);
    // players needs no test here: currentPlayer is set to null whenever players is null, so a
    // player that passed the check above implies a manager.
    SetSkillPointText(players->GetTeamSkillPoint());
    SetLevelText(players->CurrentTeamLevel());
    // Read once so that both buttons get the same answer within a frame.
    const bool canUserControl = player->CanUserControl();
    ProgressChargeButton(tapSkillButton.Get(), canUserControl, player->GetTapSkillChargeStocker(), dt);
    ProgressChargeButton(burstAttackButton.Get(), canUserControl, player->GetBurstChargeStocker(), dt);
}

// A missing stocker is passed on as rate 0 with stock 0 of 0, so the button still receives its
// Progress call and the frame step.
void IngameUIObject::ProgressChargeButton(PlayerRechargeableButton* button, bool canUserControl,
                                          const ChargeStocker* stocker, float dt) {
    if (!button) return;
    button->Progress(canUserControl, stocker ? stocker->EnergyRate() : 0.0f, dt,
                     stocker ? stocker->CurrentStock() : 0, stocker ? stocker->MaxStock() : 0);
}

// Links both ways: the player is given the button, and the button is given an action that reports
// its long-push status to the player. Both must exist, otherwise neither side is touched.
void IngameUIObject::BindTapSkillLongPush() {
    PlayerRechargeableButton* button = tapSkillButton.Get();
    Player* player = currentPlayer.Get();
    if (!button || !player) return;
    player->SetTapSkillButton(button);
    // The action captures an ObjectRef, not a raw pointer, and tests it on every push, because the
    // button keeps the action beyond this call.
    const engine::ObjectRef<Player> target(player);
    button->SetLongPushAction(
        [target](SlideableButtonObject::LongPushStatus status) {
            if (Player* owner = target.Get()) owner->OnLongPushTapSkillButton(status);
        },
        kTapSkillLongPushFrames, true, true);
}

// Refresh calls this every frame, so the comparison saves building a string and setting the label
// each time. The shown values start at -1: a first count of 30 differs, is written and stored, and
// the next 30 returns early. With no label, shown stays unchanged. Since shown is the only memory
// of the label's content, writing the label directly would leave the two out of step.
void IngameUIObject::SetNumberText(engine::Text* label, int num, int& shown) {
    if (!label || num == shown) return;
    label->SetText(std::to_string(num));
    shown = num;
}

void IngameUIObject::SetCoinText(int num) {
    SetNumberText(coinText.Get(), num, shownCoin);
}

void IngameUIObject::SetSkillPointText(int num) {
    SetNumberText(skillPointText.Get(), num, shownSkillPoint);
}

void IngameUIObject::SetLevelText(int num) {
    // Handed on at each refresh without a comparison here, unlike the two number labels.
    if (InGameHeaderController* header = headerController.Get()) header->SetLevelText(num);
}

void IngameUIObject::OnClickTapSkillButton() {
    // A click while there is no current player is ignored.
    if (Player* player = CurrentPlayer()) player->OnTapSkillButton(false);
}

void IngameUIObject::OnClickBurstAttackButton() {
    if (Player* player = CurrentPlayer()) player->OnTapBurstAttackButton(false);
}

// Only a damage-ranking quest switches characters.
void IngameUIObject::OnClickSwitchPlayerButton() {}

void IngameUIObject::DisplayTapSkillButton(bool enable) {
    Show(GetTapSkillButtonObject(), enable);
}
void IngameUIObject::DisplayBurstAttackButton(bool enable) {
    Show(GetBurstAttackButtonObject(), enable);
}
void IngameUIObject::DisplayTapItemButtons(bool enable) {
    // Switches the parent of the slots, so the three are shown or hidden as a group.
    Show(tapItemButtons.Get(), enable);
}

engine::GameObject* IngameUIObject::GetTapSkillButtonObject() const {
    return ObjectOf(tapSkillButton.Get());
}

engine::GameObject* IngameUIObject::GetBurstAttackButtonObject() const {
    return ObjectOf(burstAttackButton.Get());
}

// The index counts from 0 but the child names count from 1: index 0 looks for TapItemButton1,
// index 2 for TapItemButton3, and 3 is refused by the range check. A missing group or child also
// gives nullptr, so callers must test the result.
engine::GameObject* IngameUIObject::GetTapItemButtonObject(int slotIndex) const {
    const engine::GameObject* group = tapItemButtons.Get();
    if (!group || slotIndex < 0 || slotIndex >= kTapItemSlots) return nullptr;
    const engine::Transform* slot = group->transform()->Find("TapItemButton" + std::to_string(slotIndex + 1));
    return slot ? slot->gameObject() : nullptr;
}

void IngameUIObject::StartDropSkillPointEffect(int mapId, int wave, engine::Vector3 position) {
    engine::GameObject* target = skillPointObject.Get();
    // Tested before anything is created, so a HUD without the target leaves no effect object
    // behind.
    if (!target) return;
    engine::GameObject* object = HudPieces::CreateOnCanvas(
        IngameManagerDefs::LoadedObjects::DropSkillPointEffect, CanvasManagerDefs::Kind::GameNotice);
    DropSkillPointEffect* effect = object ? object->GetComponent<DropSkillPointEffect>() : nullptr;
    if (!effect) {
        // An object without the effect component could not be set up, so it is removed from the
        // canvas again.
        if (object) engine::Destroy(object);
        return;
    }
    effect->Setup(mapId, wave, position, target);
}
