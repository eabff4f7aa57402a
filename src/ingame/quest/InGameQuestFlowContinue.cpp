// The quest end's panels in the flow: the clear panel of the clear, the continue offer of the
// game over with the return to the battle, and the disconnection popup.
#include <exception>
#include <memory>
#include <string>

#include "backend/cache/PlayerDataManager.h"
#include "engine/log/Debug.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/task/Waits.h"
#include "engine/ui/RectTransform.h"
#include "ingame/core/GameManager.h"
#include "ingame/enemies/bosses/framework/EnemySpineBigBossBase.h"
#include "ingame/hud/FadeController.h"
#include "ingame/hud/GameClearPanel.h"
#include "ingame/hud/HudPieces.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/player/skills/SkillManager.h"
#include "ingame/quest/InGameQuestFlow.h"
#include "ingame/quest/IngameManager.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/ItemTables.h"
#include "masterdata/tables/QuestTables.h"
#include "outgame/ui/popups/InGameDisconectMultiplayPopup.h"
#include "outgame/ui/popups/PopupManager.h"

namespace {

using Loaded = IngameManagerDefs::LoadedObjects;
using CanvasKind = CanvasManagerDefs::Kind;

// More than this many gems pay a continue.
constexpr int kContinueGemThreshold = 49;
// Where the continue popup sits on its canvas.
const engine::Vector3 kContinuePopupPosition(0.0f, -200.0f, 0.0f);

// A canvas element is placed by its anchored position, which has no depth, so z is dropped; a
// plain transform takes all three values. The continue popup's (0, -200, 0) becomes the anchored
// position (0, -200) on a RectTransform.
void PlaceLocal(engine::GameObject& object, engine::Vector3 position) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(object.transform()))
        rect->SetAnchoredPosition(engine::Vector2(position.x, position.y));
    else
        object.transform()->SetLocalPosition(position);
}

// Accepts null, so callers can pass the outcome of a failed creation or of a reference whose
// object is already gone.
void DestroyObject(engine::GameObject* object) {
    if (object) engine::Destroy(object);
}

}  // namespace

// Either makes the panel before returning or leaves that to the boss's callback. GameClearAsync
// tells the two apart by clearPanelInstantiated_ and waitingBoss_, so both have to be up to date
// when this returns.
void InGameQuestFlow::PlayGameClearPanel() {
    EnemySpineBigBossBase* boss = nullptr;
    for (engine::GameObject* object : engine::GameObject::FindGameObjectsWithTag("Enemy")) {
        auto* big = object->GetComponent<EnemySpineBigBossBase>();
        // The first enemy that passes decides; the search stops there, and the panel waits for
        // that one boss even if the tag finds more.
        if (big && big->GetIsBossKind()) {
            boss = big;
            break;
        }
    }
    if (!boss) {
        InstantiateGameClearPanel();
        return;
    }
    boss->ForceChangeDeadStateOnQuestClear();
    // The callback may run many frames later, when the flow could be gone. It therefore holds a
    // reference it can test instead of a bare this.
    const engine::ObjectRef<InGameQuestFlow> flow = this;
    boss->OnDeadAnimationComplete = [flow] {
        if (InGameQuestFlow* live = flow.Get()) live->InstantiateGameClearPanel();
    };
    // While this reference resolves to an unreleased boss, GameClearAsync keeps waiting. Once it
    // no longer does, that wait ends and the panel is made there instead.
    waitingBoss_ = boss;
}

// The flag records that the panel was attempted, not that it exists. It is set even when creation
// yields nothing, so GameClearAsync doesn't try a second time.
void InGameQuestFlow::InstantiateGameClearPanel() {
    waitingBoss_ = nullptr;
    clearPanelInstantiated_ = true;
    backPanel_ = HudPieces::CreateOnCanvas(Loaded::GameClearBlackBack, CanvasKind::BlackBackGround);
    engine::GameObject* made = HudPieces::CreateOnCanvas(Loaded::GameClearPanel, CanvasKind::GameNotice);
    // Null when the object or its component is missing; GameClearAsync then skips the panel's wait
    // and goes straight to the request's answer.
    gameClearPanel_ = made ? made->GetComponent<GameClearPanel>() : nullptr;
}

GameClearPanel* InGameQuestFlow::ClearPanel() const {
    return gameClearPanel_.Get();
}

bool InGameQuestFlow::CanContinue(int maxSoloGameContinueCount) const {
    const PlayerManager* players = PlayerManager::Instance();
    // A developer start never continues.
    if (!IsNormalFlowStart()) return false;
    if (players && players->IsMultiQuest()) return false;
    if (gameOverStatus_ == GameOverStatus::AreaTimerOver) return false;
    // With a maximum of 3, counts 0 to 2 pass and 3 is refused. A maximum of 0 refuses the first
    // continue already, since 0 >= 0.
    if (soloGameContinueCount_ >= maxSoloGameContinueCount) return false;
    const PlayerDataManager& cache = *PlayerDataManager::Instance();
    // Either means of payment is enough: one feather with no gems passes, 50 gems without a
    // feather pass, 49 gems without one do not. This is a mere check; nothing is spent here.
    return cache.GetItemNum(KorvoMasterData::MasterItem::RevivalFeatherId) > 0 ||
           cache.GetGemNum() > kContinueGemThreshold;
}

// A missing manager, list or row yields 0, which CanContinue turns into a refusal, so missing
// master data means no continue.
int InGameQuestFlow::MaxSoloGameContinueCount() const {
    const MasterDataManager* master = MasterDataManager::Instance();
    const auto* quests = master ? master->GetQuestList() : nullptr;
    if (!quests) return 0;
    for (const KorvoMasterData::MasterQuest& quest : *quests)
        if (quest.id == questId_) return quest.revival_count;
    return 0;
}

// Shows the popup and its dark back, waits for a decision, then removes both. A popup that can't
// be made or that disappears counts as a refusal, so GameOverAsync can carry on with the lost
// quest.
engine::Task<InGameContinuePanelUI::Result> InGameQuestFlow::SelectContinueAsync(
    engine::CancellationToken token) {
    engine::GameObject* popup =
        HudPieces::CreateOnCanvas(Loaded::InGameContinuePopup, CanvasKind::GameNotice);
    InGameContinuePanelUI* panel = popup ? popup->GetComponent<InGameContinuePanelUI>() : nullptr;
    // The object can exist without the panel component; it is destroyed here so that a popup
    // nobody can answer doesn't stay on the canvas.
    if (!panel) {
        engine::Debug::LogError("[InGameQuestFlow] The continue popup could not be made; no continue");
        DestroyObject(popup);
        co_return InGameContinuePanelUI::Result::NotContinue;
    }
    PlaceLocal(*popup, kContinuePopupPosition);
    panel->Setup(questId_);
    engine::GameObject* backObject =
        HudPieces::CreateOnCanvas(Loaded::BlackBackGround, CanvasKind::BlackBackGround);
    // The dark back is optional: without a fader the popup still works, and whatever object was
    // made is still cleaned up below.
    if (FadeController* fader = backObject ? backObject->GetComponent<FadeController>() : nullptr) {
        fader->Setup(CanvasKind::BlackBackGround);
        fader->SetFaderColor(QuestResultFaderColor);
    }
    // Both objects can be destroyed by others during the wait, so they are looked up again
    // afterwards through references, not through the raw pointers above.
    const engine::ObjectRef<InGameContinuePanelUI> watched = panel;
    const engine::ObjectRef<engine::GameObject> back = backObject;
    // The vanished panel has to end the wait too; otherwise the flow would sit here until the
    // token is cancelled.
    co_await engine::WaitUntil(
        [watched] {
            const InGameContinuePanelUI* shown = watched.Get();
            return !shown || shown->ContinueResult() != InGameContinuePanelUI::Result::None;
        },
        engine::PlayerLoopTiming::Update, token);
    const InGameContinuePanelUI* decided = watched.Get();
    const InGameContinuePanelUI::Result result =
        decided ? decided->ContinueResult() : InGameContinuePanelUI::Result::NotContinue;
    // The decision has been copied into result by now, so the panel that held it may go.
    DestroyObject(decided ? decided->gameObject() : nullptr);
    DestroyObject(back.Get());
    co_return result;
}

engine::Task<void> InGameQuestFlow::ShowDisconnectMultiplayPopupAsync(engine::CancellationToken token) {
    PopupManager* popups = PopupManager::Instance();
    IngameManager* ingame = IngameManager::Instance();
    const auto popupTemplate =
        ingame ? ingame->LoadedObject(Loaded::InGameDisconnectMultiplayPopup) : nullptr;
    // When both are missing, the log names the popup manager.
    if (!popups || !popupTemplate) {
        engine::Debug::LogError("[InGameQuestFlow] The disconnection popup could not be shown: no " +
                                std::string(popups ? "template" : "popup manager"));
        co_return;
    }
    auto param = std::make_shared<InGameDisconectMultiplayPopupParam>();
    param->IsFrontPopup = true;
    PopupControllerBase* popup = nullptr;
    // A failed creation must not escape: GameDisconnectAsync still has to report, fade and finish
    // the quest after this call.
    try {
        popup = popups->CreatePopupCore(
            *popupTemplate, PopupDefinition::PopupCategory::InGameDisconectMultiplayPopup, std::move(param));
    } catch (const std::exception& error) {
        engine::Debug::LogError(
            std::string("[InGameQuestFlow] The disconnection popup could not be shown: ") + error.what());
        co_return;
    }
    // This wait is outside the try block, so a cancellation or error raised during it reaches the
    // caller.
    co_await popup->WaitUntilClosePopup(token);
}

// Undoes the game over: the playing state is requested, both game-over statuses are cleared, the
// player is revived and the watch for the next game over starts. isContinuePlay_ stays set from
// here until ContinuePlayWaveBattle.
void InGameQuestFlow::ContinueAfterGameOver() {
    isContinuePlay_ = true;
    const GameManager* game = gameManager_.Get();
    // In an out-game start with revival data the cached count replaces the local one instead of
    // adding to it; otherwise the local count goes up by one, from 0 to 1 at the first continue.
    if (game && game->IsOutGameStart && PlayerDataManager::HasInstance() &&
        PlayerDataManager::Instance()->QuestRevivalData)
        soloGameContinueCount_ = PlayerDataManager::Instance()->QuestRevivalData->revivalCount;
    else
        ++soloGameContinueCount_;
    engine::Debug::Log("[InGameQuestFlow] Continue " + std::to_string(soloGameContinueCount_));
    SetStateEvent(StateEventId::Gaming);
    if (SkillManager* skills = SkillManager::Instance()) skills->ContinueSkillProcessers();
    // The flow and the player manager each hold a status, so both are reset; a leftover value here
    // would be read by the next game over.
    gameOverStatus_ = GameOverStatus::None;
    PlayerManager* players = PlayerManager::Instance();
    if (players) {
        players->ResetGameOverStatus();
        if (Player* current = players->CurrentPlayer()) current->Revive(Player::ReviveReason::Continue, 1.0f);
    }
    InitializeDogCostumes();
    // Started last and not awaited, so the watch begins after the old statuses are cleared and the
    // player is revived.
    ObserveGameOverFlagAsync().Forget();
}

void InGameQuestFlow::ContinuePlayWaveBattle() {
    isContinuePlay_ = false;
    if (SkillManager* skills = SkillManager::Instance()) skills->EnableStartUpSkillUp(true);
    // Takes back the pause that GameOverAsync requested before it offered the continue.
    if (GameManager* game = gameManager_.Get()) game->requestActionPause = false;
}
