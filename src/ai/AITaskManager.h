#pragma once
// The clocks and tasks of the full partner AI: every 60 frame units the situation is refreshed,
// every 30 each runnable task decides (reflex layer, script layer) and its current sequence gives
// at most one command to its player. ActorAIComponent owns one manager and its AI.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ai/ActorAI.h"
#include "ai/Situation.h"

// A pass's count-down in frame units: due when it reaches 0 or less, then set to the interval
// again (not increased by it). It starts due.
struct AIPassClock {
    float remain = 0.0f;
    bool Tick(float dt, float interval) {
        remain -= dt;
        if (remain > 0.0f) return false;
        remain = interval;
        return true;
    }
};

class AITaskManager {
  public:
    static constexpr float LowPriorityTaskInterval = 60.0f;
    static constexpr float HighPriorityTaskInterval = 30.0f;

    struct AIIdentity {
        int MyUserPlayerID = 0;
        int PlayerID = 0;
        int Priority = 0;
        bool IsMatch(const AIIdentity& other) const {
            return MyUserPlayerID == other.MyUserPlayerID && PlayerID == other.PlayerID;
        }
    };
    struct AITask {
        AIIdentity Identity;
        std::unique_ptr<ActorAI_Normal> ActorAI;
        int WaitFrame = 0;
        ActionSequence* CurrentSequence = nullptr;
        // Sequences begun, by kind (the partner's action summary).
        std::map<ActionSequence::ActionID, int> begun;
        void SetCurrentActionSequence(ActionSequence* sequence);
        void UpdateActorAI(float deltaTime);
        void UpdateActionSequence(float deltaTime);
    };

    explicit AITaskManager(int playerId) : PlayerID(playerId) {}

    bool RegisterAI(AIIdentity identity, std::unique_ptr<ActorAI_Normal> actorAI);
    AITask* FindAITask(const AIIdentity& identity);
    void SetActiveActorAI(const AIIdentity& identity, bool isActive, int waitFrame);
    bool IsActiveActorAI(const AIIdentity& identity);
    bool IsActiveActorAI() const;
    void ClearActionSequence(const AIIdentity& identity);
    // One frame: both passes with this frame's calculatedDT.
    void UpdateTasks(float dt);
    void NotifyActorEvent(int playerId, ActorEvent actorEvent, std::optional<engine::Vector3> causer,
                          int value);
    void Destroy();
    bool IsHigherPriority(int playerId, int priority) const;
    // Hands a command to the player: the same calls the player's stick and buttons make.
    static void InputCommand(int playerId, const Command& command);

    Situation& GetSituation() { return situation; }
    const std::vector<AITask>& Tasks() const { return tasks; }
    bool IsActive = false;
    const int PlayerID;

  private:
    bool IsRunnable(const AITask& task) const;

    std::vector<AITask> tasks;
    Situation situation;
    bool isFirstUpdate = false;
    AIPassClock lowPriorityTaskElapsedFrame;
    AIPassClock highPriorityTaskElapsedFrame;
    float highPriorityDeltaTime = 0.0f;
};

// The AI component of a full partner.
class ActorAIComponent {
  public:
    void Initialize(int myUserPlayerId, int playerId);
    void Activate();
    void Deactivate();
    void SetAIScriptRecords(const std::vector<ActorAIScriptRecord>& records);
    void ActivateActorAI(int delayFrame);
    void DeactivateActorAI();
    bool IsActiveAcotrAI();
    // One step: nothing while the action is paused.
    void UpdateActorAI();
    void NotifyEvent(int playerId, ActorEvent actorEvent, std::optional<engine::Vector3> causer, int value);
    void DestroyActorAI();
    // The kinds begun over every task with their counts: the target choice and the attack first,
    // the others after them in id order ("SetTargetEnemy 3, Attack 2, Wait 1").
    std::string ActionSummary() const;
    AITaskManager* TaskManager() { return taskManager.get(); }

  private:
    std::unique_ptr<AITaskManager> taskManager;
    AITaskManager::AIIdentity identity;
    bool isInitialized = false;
    bool isActive = false;
};

// The kind's name as the action summary prints it.
const char* ActionName(ActionSequence::ActionID id);
