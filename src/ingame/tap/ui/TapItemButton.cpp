/*
 * Shows one item slot and turns presses on it into item use or a help card. SetStatus is fed the
 * slot and moves the button between hidden, roulette and settled, while Update handles the press,
 * the flash and the change of the current player. A press stores the id of the player that began
 * it, and the release compares it with the current player before the base class handles it.
 * Warnings arrive through a listener on the followed player, and their two animations share a
 * token that the next use cancels.
 */
#include "ingame/tap/ui/TapItemButton.h"

#include <algorithm>
#include <string>

#include "audio/AudioManager.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectFind.h"
#include "engine/task/CancellationToken.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/core/GameManager.h"
#include "ingame/core/ICanvasLookup.h"
#include "ingame/field/MapManager.h"
#include "ingame/field/MapObject.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/tap/ui/TapItemIcons.h"
#include "ingame/tap/ui/TapItemLongPushPopUp.h"
#include "masterdata/tables/DropTables.h"

namespace {

constexpr const char* kTapItemButtonTag = "[TapItemButton] ";
using CommonSound = KorvoAudioDefinition::InGameCommonSound::Kind;

void PlayOneShot(CommonSound kind) {
    if (auto* audio = KorvoAudioDefinition::AudioManager::Instance())
        audio->PlayOneShotInGameCommonSound(kind);
}

Player* CurrentPlayer() {
    const PlayerManager* players = PlayerManager::Instance();
    return players ? players->CurrentPlayer() : nullptr;
}

// Without a game manager no time passes, so the roulette and the flash stand still.
float ActionDT() {
    const GameManager* game = GameManager::Instance();
    return game ? game->actionDT : 0.0f;
}

}  // namespace

// The base class calls back into the two functions set here: one for using the item, one for the
// stages of a long press.
void TapItemButton::Start() {
    Setup();
    OnActivateSkill = [this] { ActivateSkillAction(); };
    SetLongPushAction([this](LongPushStatus status) { LongPushAction(status); }, LongPushFrames, false,
                      false);
}

void TapItemButton::OnDestroy() {
    // The listener captures this button, so it must be taken off the player before the button is
    // gone; otherwise the next warning would call into a destroyed object.
    FollowCurrentPlayer(nullptr);
    ClosePopUpHelp();
}

const SkillIconTable* TapItemButton::Icons() {
    // The icon table is searched for on first need and again whenever the reference has become
    // empty. Only a TapItemIcons is ever stored in it, which is what makes the cast below valid.
    if (!icons_.Get())
        icons_ = engine::ObjectRef<engine::Behaviour>(engine::FindFirstObjectByType<TapItemIcons>());
    return static_cast<const TapItemIcons*>(icons_.Get());
}

void TapItemButton::ShowIcon(SkillDefs::Kind shown, int count) {
    if (engine::Image* icon = image.Get()) {
        const SkillIconTable* table = Icons();
        icon->SetSprite(table ? table->GetTapItemIcon(shown) : nullptr);
    }
    if (engine::Text* text = tapItemValueText.Get()) text->SetText(std::to_string(count));
}

void TapItemButton::SetStatus(const PlayerTapItems::Slot& slot) {
    engine::GameObject* object = gameObject();
    if (!slot.Available()) {
        if (object->activeSelf()) {
            // A slot can empty while the button is held. The press is ended before hiding, so the
            // player's aim flag does not stay set.
            if (IsButtonDown()) OnPointerUp();
            object->SetActive(false);
        }
        phase = Phase::None;
        return;
    }
    if (!object->activeSelf()) object->SetActive(true);
    if (slot.RouletteTimer > 0.0f) {
        // Runs once per roulette, because the phase set at the end of this branch keeps later
        // frames out. The lottery list is a borrowed pointer that is reused for the following
        // flips.
        if (phase == Phase::None) {
            PlayOneShot(CommonSound::ItemDrop_Box_RouletteStart);
            const MapManager* maps = MapManager::Instance();
            const MapObject* map = maps ? maps->GetCurrentMapObject() : nullptr;
            const TapItemManager* items = TapItemManager::Instance();
            if (map && items) lotList = items->GetTapItemLotteryList(map->GetTapItemLotId());
            if (engine::Text* name = tapItemName.Get()) name->SetText("");
            rouletteIndex = 0;
            rouletteTimer = 0.0f;
        }
        if (lotList && !lotList->empty()) {
            // With a frame time of 1 the first icon shows at once and the timer goes to 6, then 5,
            // so the next flips come on frames 7 and 13. Adding the 6 instead of assigning it
            // carries an overshoot into the next interval.
            if (rouletteTimer <= 0.0f) {
                // Wraps before reading, so a list of three rows shows 0, 1, 2, 0 and the index is
                // in range at the access below.
                if (rouletteIndex >= static_cast<int>(lotList->size())) rouletteIndex = 0;
                const KorvoMasterData::MasterTapItemLottery& row =
                    *(*lotList)[static_cast<std::size_t>(rouletteIndex)];
                ShowIcon(static_cast<SkillDefs::Kind>(row.tap_item_id), row.tap_item_num);
                ++rouletteIndex;
                rouletteTimer += RouletteFlipFrames;
            }
            rouletteTimer -= ActionDT();
        }
        phase = Phase::Roulette;
        return;
    }
    if (slot.Kind != kind || slot.Num != value) {
        ShowIcon(slot.Kind, slot.Num);
        const TapItemManager* items = TapItemManager::Instance();
        // Item data is read only once the manager reports itself stable; until then the name is
        // empty.
        itemName = items && items->IsStable() ? items->GetTapItemData(static_cast<int>(slot.Kind)).name : "";
        if (engine::Text* name = tapItemName.Get()) name->SetText(itemName);
        if (phase == Phase::Roulette) {
            PlayOneShot(CommonSound::ItemDrop_Box_RouletteStop);
            lightAplha = 1.0f;
            engine::Debug::Log(std::string(kTapItemButtonTag) + "Slot " + std::to_string(mySlotNumber) +
                               " settled: kind " + std::to_string(static_cast<int>(slot.Kind)) + " x " +
                               std::to_string(slot.Num));
        }
    }
    kind = slot.Kind;
    value = slot.Num;
    phase = Phase::Stable;
}

// Moves the warning listener from the old player to the new one. The old player may already be
// destroyed, in which case only the stored id is dropped. Null just stops following, as OnDestroy
// needs.
void TapItemButton::FollowCurrentPlayer(Player* player) {
    if (Player* old = currentPlayer.Get(); old && alartListener) old->OnTapItemAlart.Remove(*alartListener);
    alartListener.reset();
    currentPlayer = engine::ObjectRef<Player>(player);
    if (!player) return;
    alartListener = player->OnTapItemAlart.Add([this](const std::string&) {
        // A warning can come before any item was used, so the token source is created on demand.
        // Both animations take their token from it, and one use therefore ends both.
        if (!cancelByUseItem) cancelByUseItem.emplace();
        AlartImageAsync(cancelByUseItem->Token()).Forget();
        AlartTextAsync(cancelByUseItem->Token()).Forget();
    });
}

void TapItemButton::Update() {
    Player* player = CurrentPlayer();
    if (currentPlayer.Get() != player) FollowCurrentPlayer(player);
    Progress();
    // Losing control during a press, or having no player, cancels the press rather than using the
    // item.
    if (IsButtonDown() && (!player || !player->CanUserControl())) CancelToButtonDown();
    transform()->SetLocalPosition(IsButtonDown() ? engine::Vector3(0.0f, -5.0f, 0.0f)
                                                 : engine::Vector3::zero);
    lightAplha = std::max(0.0f, lightAplha - ActionDT() * LightFadePerFrame);
    if (engine::Image* light = lightImage.Get()) {
        engine::Color color = engine::Color::white;
        color.a = lightAplha;
        light->SetColor(color);
    }
    // Ends the press as soon as neither the mouse button nor a touch is held, even when no release
    // event reached this button.
    if (IsButtonDown() && !engine::Input::GetMouseButton(0) && engine::Input::touchCount() == 0)
        OnPointerUp();
}

void TapItemButton::OnPointerDown() {
    if (IsButtonDown()) return;
    Player* player = CurrentPlayer();
    if (!player || !player->CanUserControl()) return;
    // An empty slot does not start a press, so the aim flag is not touched.
    if (player->playerTapItems.GetSlot(mySlotNumber).Num <= 0) return;
    player->tapItemAimFlag = true;
    // Remembered because the current player may change before the release; both the comparison in
    // OnPointerUp and the clearing of the aim flag depend on this id.
    buttonDownPlayerId = player->PlayerId;
    SlideableButtonObject::OnPointerDown();
}

void TapItemButton::OnPointerUp() {
    Player* player = CurrentPlayer();
    if (!player || player->PlayerId != buttonDownPlayerId) {
        // The player was switched during the press: nothing is used. The aim flag goes back on
        // the player that pressed, which would otherwise never walk by the stick again.
        CancelToButtonDown();
        ReleasePlayerAim();
        return;
    }
    // The base class handles the release while the aim flag is still set; the flag is cleared only
    // afterwards.
    SlideableButtonObject::OnPointerUp();
    ReleasePlayerAim();
}

void TapItemButton::ReleasePlayerAim() {
    // Looks up the player by the stored id, not the current one, so the flag is cleared on the
    // player that set it. A player no longer found is skipped.
    const PlayerManager* players = PlayerManager::Instance();
    if (Player* pressed = players ? players->GetPlayerById(buttonDownPlayerId) : nullptr)
        pressed->tapItemAimFlag = false;
}

void TapItemButton::ActivateSkillAction() {
    Player* player = CurrentPlayer();
    if (!player || !player->CanUserControl()) return;
    // Cancelling stops the warnings now running. The source must then be replaced, since a
    // cancelled one would end the next warning as soon as it began.
    if (cancelByUseItem) cancelByUseItem->Cancel();
    cancelByUseItem.emplace();
    player->OnPushTapItemButton(mySlotNumber, IsSlide(), TouchAngle(), false);
}

void TapItemButton::LongPushAction(LongPushStatus status) {
    // Any status other than Start closes the card, so it stays open only while the hold goes on.
    if (status != LongPushStatus::Start) {
        ClosePopUpHelp();
        return;
    }
    if (longPushPopUp.Get()) return;
    // The hold now means help, not aiming, so the player gets the flag back before the card is
    // made, even if making it fails.
    if (Player* player = CurrentPlayer()) player->tapItemAimFlag = false;
    IngameManagerBase* ingame = IngameManagerBase::Instance();
    if (!ingame) return;
    auto* card = ingame->LendOrInstantiate<TapItemLongPushPopUp>(
        IngameManagerDefs::LoadedObjects::TapItemLongPushPopUp, engine::Vector3::zero,
        engine::Quaternion::identity, nullptr);
    if (!card) return;
    if (engine::Canvas* notice = FindCanvas(ManagerHolder(), CanvasManagerDefs::Kind::GameNotice))
        card->transform()->SetParent(notice->transform(), false);
    card->Setup(kind);
    longPushPopUp = engine::ObjectRef<engine::GameObject>(card->gameObject());
}

// Can be called with no card open: the reference is then empty and nothing is destroyed. Clearing
// it lets the next long press open a new card.
void TapItemButton::ClosePopUpHelp() {
    if (engine::GameObject* card = longPushPopUp.Get()) engine::Destroy(card);
    longPushPopUp = {};
}

engine::Task<void> TapItemButton::AlartImageAsync(engine::CancellationToken token) {
    engine::Image* cover = alartImage.Get();
    // The cover's active state doubles as the running mark. A second warning during the blink is
    // ignored; otherwise it would take a half-faded colour as the initial one.
    if (!cover || cover->gameObject()->activeSelf()) co_return;
    cover->gameObject()->SetActive(true);
    const engine::Color initial = cover->color();
    const engine::ObjectRef<engine::Image> ref = alartImage;
    // Each pass fades from the initial alpha to 0 in 0.5, and Restart jumps back to the start, so
    // three passes make 1.5 in total.
    engine::Tween fade = engine::Tween::To(
                             [ref, initial](float alpha) {
                                 if (engine::Image* live = ref.Get()) {
                                     engine::Color color = initial;
                                     color.a = alpha;
                                     live->SetColor(color);
                                 }
                             },
                             initial.a, 0.0f, 0.5f)
                             .SetLoops(3, engine::Tween::LoopType::Restart)
                             .SetLink(cover->gameObject());
    // Cancellation is swallowed so that a stopped blink reaches the same clean-up as a finished
    // one.
    try {
        co_await fade.ToTask(token);
    } catch (const engine::OperationCanceledException&) {
    }
    if (engine::Image* live = alartImage.Get()) {
        live->gameObject()->SetActive(false);
        // Restores the colour after the fade to 0; without it the next warning would read alpha 0
        // as its initial value and stay invisible.
        live->SetColor(initial);
    }
}

engine::Task<void> TapItemButton::AlartTextAsync(engine::CancellationToken token) {
    engine::Text* text = alartText.Get();
    if (!text || text->gameObject()->activeSelf()) co_return;
    text->gameObject()->SetActive(true);
    const engine::Color initial = text->color();
    const engine::ObjectRef<engine::Text> ref = alartText;
    const auto setAlpha = [ref, initial](float alpha) {
        if (engine::Text* live = ref.Get()) {
            engine::Color color = initial;
            color.a = alpha;
            live->SetColor(color);
        }
    };
    // The text is already active, so it is made transparent at once to keep it from showing at
    // full alpha before the fade-in.
    setAlpha(0.0f);
    try {
        co_await engine::Tween::To(setAlpha, 0.0f, initial.a, 0.5f).SetLink(text->gameObject()).ToTask(token);
        // Start and end are equal, so this tween only holds the text for 2.0. With the fades of
        // 0.5 on both sides the warning lasts 3.0, and a cancel during one part skips the rest.
        co_await engine::Tween::To(setAlpha, initial.a, initial.a, 2.0f)
            .SetLink(text->gameObject())
            .ToTask(token);
        co_await engine::Tween::To(setAlpha, initial.a, 0.0f, 0.5f).SetLink(text->gameObject()).ToTask(token);
    } catch (const engine::OperationCanceledException&) {
    }
    if (engine::Text* live = alartText.Get()) {
        live->gameObject()->SetActive(false);
        live->SetColor(initial);
    }
}
