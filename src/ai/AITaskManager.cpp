/*
 * Drives the partner AI from the frame step down to calls on the player.
 * ActorAIComponent::UpdateActorAI passes the frame's delta to UpdateTasks, where a slow pass
 * refreshes the shared situation and a fast pass lets runnable tasks choose or advance a sequence,
 * whose command ends in InputCommand. The order of calls matters: Initialize makes the manager,
 * SetAIScriptRecords registers an AI, and ActivateActorAI then finds that AI. Two switches must
 * both be on before anything runs: the manager's IsActive, set by Activate, and the active state
 * of the AI itself.
 */
#include "ai/AITaskManager.h"

#include <sstream>

#include "ingame/core/GameManager.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"

using ID = ActionSequence::ActionID;

// The sequence must not be null and must already be prepared, which both Think methods do before
// returning it. The count is of sequences begun, so one that is cut short later still counts.
void AITaskManager::AITask::SetCurrentActionSequence(ActionSequence* sequence) {
    CurrentSequence = sequence;
    ++begun[sequence->NextActionID];
    sequence->BeginSequence();
}

void AITaskManager::AITask::UpdateActorAI(float deltaTime) {
    if (!ActorAI) return;
    // A running interrupt sequence cannot be replaced by another reflex, and a script sequence is
    // asked for only when the task has none. A script sequence, in contrast, can be cut off by a
    // reflex on any pass.
    if (!CurrentSequence || !CurrentSequence->IsInterruptAction) {
        if (ActionSequence* reflex = ActorAI->ThinkReflectionAI()) {
            // ThinkReflectionAI has already initialised the reflex when the old sequence is
            // finished here. The old one must end before the pointer to it is overwritten.
            if (CurrentSequence && CurrentSequence->IsRunning()) CurrentSequence->FinishSequence();
            SetCurrentActionSequence(reflex);
        } else if (!CurrentSequence) {
            if (ActionSequence* planned = ActorAI->ThinkCogitationAI()) SetCurrentActionSequence(planned);
        }
    }
    UpdateActionSequence(deltaTime);
}

void AITaskManager::AITask::UpdateActionSequence(float deltaTime) {
    if (!CurrentSequence) return;
    if (CurrentSequence->IsRunning()) {
        CurrentSequence->UpdateSequence(deltaTime);
        // The command is asked for even when UpdateSequence has just ended the sequence, so a last
        // command is not lost. The cleanup below then falls to the next pass, and a new script
        // sequence to the one after it.
        if (Command* command = CurrentSequence->GetNextCommand()) {
            command->SetIsInterruptAction(CurrentSequence->IsInterruptAction);
            InputCommand(Identity.PlayerID, *command);
        }
    } else if (CurrentSequence->IsFinished()) {
        // Only the pointer is dropped, as the task does not own the sequence; reflex sequences
        // stay in their AI's cache for reuse.
        CurrentSequence = nullptr;
    }
}

bool AITaskManager::RegisterAI(AIIdentity identity, std::unique_ptr<ActorAI_Normal> actorAI) {
    if (!actorAI) return false;
    // The mark outlasts frames in which UpdateTasks returns early, and is cleared at the end of
    // the first update that gets past its active check.
    isFirstUpdate = true;
    AITask& task = tasks.emplace_back();
    task.Identity = identity;
    task.ActorAI = std::move(actorAI);
    return true;
}

// Searches from the newest task back, so the latest of several registrations with one identity
// wins. Priority takes no part in the match. The pointer holds only until tasks is changed, since
// RegisterAI may move the vector's elements.
AITaskManager::AITask* AITaskManager::FindAITask(const AIIdentity& identity) {
    for (auto it = tasks.rbegin(); it != tasks.rend(); ++it)
        if (it->Identity.IsMatch(identity)) return &*it;
    return nullptr;
}

void AITaskManager::SetActiveActorAI(const AIIdentity& identity, bool isActive, int waitFrame) {
    AITask* task = FindAITask(identity);
    if (!task) return;
    // Both clocks go back to due, so the next update that runs does both passes at once instead of
    // waiting out the old intervals. The clocks belong to the manager, so this affects its other
    // tasks too.
    lowPriorityTaskElapsedFrame = highPriorityTaskElapsedFrame = AIPassClock{};
    if (task->ActorAI) task->ActorAI->SetActive(isActive);
    task->WaitFrame = waitFrame;
}

bool AITaskManager::IsActiveActorAI(const AIIdentity& identity) {
    const AITask* task = FindAITask(identity);
    return task && task->ActorAI && task->ActorAI->IsActive();
}

bool AITaskManager::IsActiveActorAI() const {
    for (const AITask& task : tasks)
        if (task.ActorAI && task.ActorAI->IsActive()) return true;
    return false;
}

void AITaskManager::ClearActionSequence(const AIIdentity& identity) {
    if (AITask* task = FindAITask(identity)) task->CurrentSequence = nullptr;
}

// Only active AIs of the same player compete, and an equal priority does not block: with
// priorities 0 and 2 active, 0 is held back and 2 runs.
bool AITaskManager::IsHigherPriority(int playerId, int priority) const {
    for (const AITask& task : tasks)
        if (task.ActorAI && task.ActorAI->IsActive() && task.Identity.PlayerID == playerId &&
            task.Identity.Priority > priority)
            return false;
    return true;
}

bool AITaskManager::IsRunnable(const AITask& task) const {
    return task.ActorAI && task.ActorAI->IsActive() && task.WaitFrame <= 0 &&
           IsHigherPriority(task.Identity.PlayerID, task.Identity.Priority);
}

// With dt 1 from fresh clocks, the first update runs both passes, the fast one again on update 31
// and the slow one on update 61. The slow pass comes first so that decisions of the same frame use
// the refreshed situation.
void AITaskManager::UpdateTasks(float dt) {
    if (!IsActive || !IsActiveActorAI()) return;
    if (lowPriorityTaskElapsedFrame.Tick(dt, LowPriorityTaskInterval)) {
        situation.UpdateParameter(isFirstUpdate);
        for (const AITask& task : tasks)
            if (IsRunnable(task)) situation.UpdateActorParameter(task.Identity.PlayerID, dt, isFirstUpdate);
    }
    // Sums the time since the last fast pass, because sequences advance only there. With dt 4 the
    // pass falls due after 8 frames and the sequences receive 32, not the nominal 30.
    highPriorityDeltaTime += dt;
    if (highPriorityTaskElapsedFrame.Tick(dt, HighPriorityTaskInterval)) {
        for (AITask& task : tasks) {
            if (!IsRunnable(task)) continue;
            // The prediction sits in the situation all tasks share, so it is refreshed for this
            // player right before its own decision.
            situation.UpdateEnemyActionPrediction(task.Identity.PlayerID);
            task.UpdateActorAI(highPriorityDeltaTime);
        }
        highPriorityDeltaTime = 0.0f;
    }
    isFirstUpdate = false;
}

void AITaskManager::NotifyActorEvent(int playerId, ActorEvent actorEvent,
                                     std::optional<engine::Vector3> causer, int value) {
    // Inactive AIs are called as well; ActorAI_Normal itself ignores events while its state is
    // Invalid.
    for (AITask& task : tasks)
        if (task.ActorAI) task.ActorAI->NotifyActorEvent(playerId, actorEvent, causer, value);
}

void AITaskManager::Destroy() {
    IsActive = false;
    tasks.clear();
}

void AITaskManager::InputCommand(int playerId, const Command& command) {
    if (command.Action == Command::ActionID::None) return;
    const PlayerManager* manager = PlayerManager::Instance();
    Player* player = manager ? manager->GetPlayerById(playerId) : nullptr;
    // A command that arrives while the player cannot be controlled is dropped, not kept for later.
    if (!player || !player->CanUserControl()) return;
    switch (command.Action) {
        case Command::ActionID::Move:
            if (!command.GoalPosition) return;
            player->SetNpcGoalPosition(command.GoalPosition);
            player->SetNpcWaypointList(command.WaypointList);
            break;
        case Command::ActionID::CancelMove:
            player->ClearNpcGoalPosition();
            break;
        // The angle and target are stored before the button call, so that the press finds this
        // command's aim.
        case Command::ActionID::TapSkill:
            player->SetTapSkillTargetAngle(command.TapSkillTargetAngle);
            player->SetTapSkillTargetPlayerID(command.TapSkillTargetPlayerID);
            player->OnTapSkillButton(true);
            break;
        case Command::ActionID::UseTapItem1:
            player->OnPushTapItemButton(1, false, 0.0f, true);
            break;
        case Command::ActionID::UseTapItem2:
            player->OnPushTapItemButton(2, false, 0.0f, true);
            break;
        case Command::ActionID::Burst:
            player->OnTapBurstAttackButton(true);
            break;
        case Command::ActionID::LookAtTarget:
            if (command.LookAtDirection) player->LookAtDirection(*command.LookAtDirection);
            break;
        default:
            break;
    }
}

// Calling this again replaces the manager and thereby destroys its registered AIs. Both active
// flags start off, so Activate must follow.
void ActorAIComponent::Initialize(int myUserPlayerId, int playerId) {
    identity = {myUserPlayerId, playerId, 0};
    taskManager = std::make_unique<AITaskManager>(playerId);
    isInitialized = true;
    isActive = false;
}

void ActorAIComponent::Activate() {
    if (!isInitialized) return;
    isActive = true;
    taskManager->IsActive = true;
}

void ActorAIComponent::Deactivate() {
    if (!isInitialized) return;
    isActive = false;
    taskManager->IsActive = false;
}

// The new AI keeps a reference to the manager's situation, which is why the manager must exist
// first. A repeated call appends another task, and FindAITask then finds the newer one.
void ActorAIComponent::SetAIScriptRecords(const std::vector<ActorAIScriptRecord>& records) {
    if (!isInitialized) return;
    auto ai = std::make_unique<ActorAI_Normal>(identity.PlayerID, taskManager->GetSituation());
    ai->SetActorAIScriptRecord(records);
    taskManager->RegisterAI(identity, std::move(ai));
}

void ActorAIComponent::ActivateActorAI(int delayFrame) {
    if (!isInitialized) return;
    taskManager->SetActiveActorAI(identity, true, delayFrame);
}

void ActorAIComponent::DeactivateActorAI() {
    if (!isInitialized) return;
    taskManager->SetActiveActorAI(identity, false, 0);
    // Without this the task would resume its old sequence on the next activation instead of making
    // a new decision.
    taskManager->ClearActionSequence(identity);
}

bool ActorAIComponent::IsActiveAcotrAI() {
    return isInitialized && taskManager->IsActiveActorAI(identity);
}

void ActorAIComponent::UpdateActorAI() {
    if (!isInitialized || !isActive) return;
    const GameManager* game = GameManager::Instance();
    // Returning before UpdateTasks also stops both clocks, so a pause does not use up any of the
    // intervals.
    if (game && game->IsActionPause()) return;
    taskManager->UpdateTasks(game ? game->calculatedDT : 1.0f);
}

void ActorAIComponent::NotifyEvent(int playerId, ActorEvent actorEvent, std::optional<engine::Vector3> causer,
                                   int value) {
    if (taskManager) taskManager->NotifyActorEvent(playerId, actorEvent, causer, value);
}

// The manager object is kept, so a pointer from TaskManager() stays valid, but its tasks are gone
// and ActionSummary becomes empty. Initialize is needed before the component works again.
void ActorAIComponent::DestroyActorAI() {
    if (taskManager) taskManager->Destroy();
    isInitialized = false;
}

std::string ActorAIComponent::ActionSummary() const {
    std::map<ID, int> total;
    if (taskManager)
        for (const AITaskManager::AITask& task : taskManager->Tasks())
            for (const auto& [id, count] : task.begun)
                total[id] += count;
    std::ostringstream out;
    const auto print = [&out](ID id, int count) {
        out << (out.tellp() > 0 ? ", " : "") << ActionName(id) << ' ' << count;
    };
    // Printed kinds are erased from the total so that the loop below does not print them twice.
    for (const ID lead : {ID::SetTargetEnemy, ID::Attack})
        if (const auto found = total.find(lead); found != total.end()) {
            print(lead, found->second);
            total.erase(found);
        }
    for (const auto& [id, count] : total)
        print(id, count);
    return out.str();
}
