/*
 * Drives a quest area by area through the flow's state machine. Entering most states starts one of
 * the flow's asynchronous sequences and returns at once; the area clear state instead steps
 * through its own phases in Update. The opening and gaming sequences run on a token that ends on
 * leaving the state or when the flow is destroyed, while the quest clear and game over sequences
 * end only with the flow's own token. After a cleared area the area id is raised and Opening is
 * sent again, so the cycle repeats for the next area.
 */
#include "ingame/quest/InGameQuestFlowStates.h"

#include <algorithm>
#include <string>

#include "audio/AudioManager.h"
#include "engine/log/Debug.h"
#include "engine/math/Vector3.h"
#include "ingame/core/GameManager.h"
#include "ingame/field/MapManager.h"
#include "ingame/field/MapObject.h"
#include "ingame/hud/HudPieces.h"
#include "ingame/hud/InGameHeaderController.h"
#include "ingame/hud/IngameUIObject.h"
#include "ingame/player/PlayerCamera.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/player/skills/SkillManager.h"
#include "ingame/quest/IngameManager.h"
#include "outgame/ui/fades/FadePanel.h"

namespace {

constexpr const char* kInGameQuestFlowStatesTag = "[InGameQuestFlow] ";
const engine::Vector3 kCameraFocusOffset(0.0f, 1.5f, 0.0f);

// Text for the log only. None and values outside the enumeration both come out as "None"; with no
// default label, a compiler can warn when a new status is not handled.
const char* GameOverStatusName(InGameQuestFlow::GameOverStatus status) {
    switch (status) {
        case InGameQuestFlow::GameOverStatus::PlayerDead:
            return "PlayerDead";
        case InGameQuestFlow::GameOverStatus::AreaTimerOver:
            return "AreaTimerOver";
        case InGameQuestFlow::GameOverStatus::Retire:
            return "Retire";
        case InGameQuestFlow::GameOverStatus::DisconnectMultiplay:
            return "DisconnectMultiplay";
        case InGameQuestFlow::GameOverStatus::None:
            break;
    }
    return "None";
}

}  // namespace

namespace {

void StopSkillProcessers() {
    if (SkillManager* skills = SkillManager::Instance()) skills->StopSkillProcessers();
}

}  // namespace

// The skill processers are reset on every entry, so each area opens with them reset, before the
// opening sequence can touch them.
void InGameQuestFlow::OpeningState::Enter() {
    if (SkillManager* skills = SkillManager::Instance()) skills->ResetSkillProcessers();
    InGameQuestFlow& flow = Context();
    // A new source is needed per entry, because Exit cancels the old one and a cancelled source
    // cannot be used again.
    source_ =
        engine::CancellationTokenSource::CreateLinkedTokenSource({flow.GetCancellationTokenOnDestroy()});
    flow.QuestOpeningAsync(source_.Token()).Forget();
}

void InGameQuestFlow::OpeningState::Exit() {
    source_.Cancel();
}

void InGameQuestFlow::GamingState::Enter() {
    InGameQuestFlow& flow = Context();
    source_ =
        engine::CancellationTokenSource::CreateLinkedTokenSource({flow.GetCancellationTokenOnDestroy()});
    flow.WaveBattleAsync(source_.Token()).Forget();
    // Background time before the battle does not count towards leaving the room.
    const PlayerManager* players = PlayerManager::Instance();
    IngameManager* ingame = IngameManager::Instance();
    if (ingame && players && players->IsNetworkPlay()) ingame->ResetTotalBackgroundTicks();
    const MapManager* maps = MapManager::Instance();
    const MapObject* map = maps ? maps->GetCurrentMapObject() : nullptr;
    // Starts only on a solo quest's map with at least two players present, and only if none is
    // held yet. It shares the state's token, so leaving the state cancels it together with the
    // wave loop.
    if (map && map->GetQuestAreaMapInfo().IsSoloQuest && !flow.npcWanderingManager_ && players &&
        players->Players().size() >= 2)
        flow.npcWanderingManager_ = IPartnerWandering::Start(source_.Token());
}

// The token is cancelled before the wandering is disposed. The pointer must also be cleared, since
// Enter starts a new wandering only when it is empty.
void InGameQuestFlow::GamingState::Exit() {
    source_.Cancel();
    InGameQuestFlow& flow = Context();
    if (flow.npcWanderingManager_) flow.npcWanderingManager_->Dispose();
    flow.npcWanderingManager_.reset();
}

namespace {
// A function-local static is built on first use, so a factory can be set from another file's
// static initialisation without depending on the order of the files.
IPartnerWandering::Factory& WanderingFactory() {
    static IPartnerWandering::Factory factory;
    return factory;
}
}  // namespace

void IPartnerWandering::SetFactory(Factory factory) {
    WanderingFactory() = std::move(factory);
}

// Returns null while no factory is set; callers have to accept that, as GamingState does.
std::unique_ptr<IPartnerWandering> IPartnerWandering::Start(engine::CancellationToken cancellation) {
    return WanderingFactory() ? WanderingFactory()(cancellation) : nullptr;
}

// The phase must be set back to Start here, because the previous run left it at None, where Update
// does nothing.
void InGameQuestFlow::AreaClearState::Enter() {
    phase_ = Phase::Start;
    timer_ = 0.0f;
    InGameQuestFlow& flow = Context();
    engine::Debug::Log(kInGameQuestFlowStatesTag + std::string("Area ") +
                       std::to_string(flow.currentAreaId_) + " clear");
    flow.StopInGameBgm();
    IngameManager* ingame = IngameManager::Instance();
    // Registered under the id of the area just finished; the id is raised only at the end of the
    // fade out.
    if (ingame) ingame->AnalysisCollector().RegisterAreaClearTime(flow.currentAreaId_);
    PlayInGameJingle(KorvoAudioDefinition::InGameJingle::Kind::AreaClear);
    if (const auto* audio = KorvoAudioDefinition::AudioManager::Instance())
        PlayCharacterVoice(audio->GetAreaClearVoiceKind(flow.CurrentCharacterId()));
    cam_ = ingame ? ingame->GetPlayerCamera() : nullptr;
    // Without a camera the size begins at its minimum, so the later shrinking has nothing to do.
    cameraSize_ = cam_ ? cam_->MapCameraSize() : MinCameraSize;
}

// Handles one phase per call, so a phase change takes effect on the next update. Without a
// GameManager the step is 0 and the timed phases stand still.
void InGameQuestFlow::AreaClearState::Update() {
    const GameManager* game = GameManager::Instance();
    const float dt = game ? game->GetActionDT() : 0.0f;
    PlayerManager* players = PlayerManager::Instance();
    switch (phase_) {
        case Phase::None:
            return;
        case Phase::Start:
            HudPieces::CreateOnCanvas(IngameManagerDefs::LoadedObjects::RoomClearText,
                                      CanvasManagerDefs::Kind::GameNotice);
            HudPieces::PlayCommonSound(KorvoAudioDefinition::InGameCommonSound::Kind::AreaClier);
            if (players) players->SetPlayerSate(true, Player::StateEventId::AreaClear);
            phase_ = Phase::WaitNotice;
            timer_ = 0.0f;
            return;
        case Phase::WaitNotice:
            timer_ += dt;
            // With a step of 1 this takes sixty updates, with a step of 2 thirty.
            if (timer_ >= NoticeFrames) phase_ = Phase::WaitPlayerAreaFinish;
            return;
        case Phase::WaitPlayerAreaFinish:
            // The wait event is sent again on each update until all players have reached the
            // phase. With no PlayerManager there is nobody to wait for and the sequence moves on.
            if (!players || players->CheckSamePhaseAllPlayers(Player::Phase::WaitAreaFinish)) {
                phase_ = Phase::ZoomUpDoor;
                return;
            }
            players->SetPlayerSate(true, Player::StateEventId::WaitAreaFinish);
            return;
        case Phase::ZoomUpDoor:
            if (players) {
                if (Player* current = players->CurrentPlayer(); current && cam_)
                    cam_->FocusObject(current->gameObject(), kCameraFocusOffset);
                players->SetPlayerSate(false, Player::StateEventId::Warp);
            }
            phase_ = Phase::WaitZoomUpDoor;
            timer_ = 0.0f;
            return;
        case Phase::WaitZoomUpDoor:
            timer_ += dt;
            // The comparison is strict, unlike the two other timed waits: with a step of 1, the
            // 30th update reaches 30 and stays, and the 31st moves on.
            if (timer_ > ZoomUpFrames) {
                phase_ = Phase::WaitDoorOpen;
                timer_ = 0.0f;
            }
            return;
        case Phase::WaitDoorOpen:
            timer_ += dt;
            if (timer_ >= DoorOpenFrames) {
                // The phase changes in the same update, so the fade is started once; the next
                // phase only polls it.
                if (FadePanel* fade = FadePanel::Instance()) fade->FadeOut();
                phase_ = Phase::WaitFadeOut;
            }
            return;
        case Phase::WaitFadeOut: {
            // Shrinks by 0.2 per frame unit and stops at 1. From a size of 5 with a step of 1 it
            // goes 4.8, 4.6 and so on, reaching the floor after about twenty updates.
            cameraSize_ = std::max(MinCameraSize, cameraSize_ - CameraShrinkPerFrame * dt);
            if (cam_) cam_->SetMapCameraSize(cameraSize_);
            const FadePanel* fade = FadePanel::Instance();
            // The shrinking goes on while the panel is still fading. With no panel the next area
            // is requested on the first pass.
            if (fade && !fade->IsStable()) return;
            InGameQuestFlow& flow = Context();
            ++flow.currentAreaId_;
            // Set before the event is sent, so a further Update in this state returns at once and
            // cannot raise the area id twice.
            phase_ = Phase::None;
            flow.SetStateEvent(StateEventId::Opening);
            // The next area starts with the normal header (a boss's header goes).
            const IngameManager* ingame = IngameManager::Instance();
            const IngameUIObject* hud = ingame ? ingame->GetInGameUIObject() : nullptr;
            if (InGameHeaderController* header = hud ? hud->GetHeaderController() : nullptr)
                header->ResetHeaerUI();
            return;
        }
    }
}

void InGameQuestFlow::QuestClearState::Enter() {
    engine::Debug::Log(kInGameQuestFlowStatesTag + std::string("Quest clear"));
    StopSkillProcessers();
    InGameQuestFlow& flow = Context();
    // This state keeps no source and has no Exit, so the sequence carries on even if the state is
    // left and stops only with the flow.
    flow.GameClearAsync(flow.GetCancellationTokenOnDestroy()).Forget();
}

void InGameQuestFlow::GameOverState::Enter() {
    InGameQuestFlow& flow = Context();
    engine::Debug::Log(kInGameQuestFlowStatesTag + std::string("Game over (") +
                       GameOverStatusName(flow.gameOverStatus_) + ")");
    StopSkillProcessers();
    DisposeDogCostumes();
    const engine::CancellationToken token = flow.GetCancellationTokenOnDestroy();
    // Retiring and losing the connection have their own sequences; a dead player, a run-out area
    // timer and None all take the default one.
    switch (flow.gameOverStatus_) {
        case GameOverStatus::Retire:
            flow.GameRetireAsync(token).Forget();
            return;
        case GameOverStatus::DisconnectMultiplay:
            flow.GameDisconnectAsync(token).Forget();
            return;
        default:
            flow.GameOverAsync(token).Forget();
            return;
    }
}
