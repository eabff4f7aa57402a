/*
 * Ties the two layers together around one Situation, held by reference, and one command cache
 * shared by their sequences. The owner of the Situation must outlive these objects. Callers ask
 * ThinkReflectionAI first and fall back to ThinkCogitationAI, and use the returned pointers
 * without owning them.
 */
#pragma once
// The decision maker of one partner: the reflex layer answers urgent situations with an
// interrupting sequence, the thinking layer walks the partner's script rows.
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "ai/script/ActorAIScript.h"
#include "ai/sequences/ActionSequence.h"

class ReflectionAI_Normal {
  public:
    ReflectionAI_Normal(int playerId, Situation& situation) : playerId_(playerId), situation_(situation) {}
    ActionSequence* Thinking();
    void SetDamagedInfo(bool isDamaged, std::optional<engine::Vector3> causer, int damageValue);
    // Returns 0 when nobody can be rescued, so 0 cannot serve as a real player id here.
    int GetRescueTargetPlayerId();

  private:
    ActionSequence* FromCache(ActionSequence::ActionID id);

    int playerId_;
    Situation& situation_;
    // Owns the reflex sequences that Thinking returns, so those pointers die with this object.
    std::map<ActionSequence::ActionID, std::unique_ptr<ActionSequence>> actionSequenceCacheTable;
    // Kept as a member so that its storage is reused between calls; the content is rebuilt each
    // time.
    std::vector<int> sortedWaitingForReviePlayerIds;
};

class ActorAI_Normal {
  public:
    enum class AIState : int { Invalid = -1, Start = 0, Idle = 1, Busy = 2, Wait = 3, Pause = 4 };

    ActorAI_Normal(int playerId, Situation& situation)
        : situation_(situation), reflection_(playerId, situation) {}

    void SetActorAIScriptRecord(const std::vector<ActorAIScriptRecord>& records) {
        sequencer_.SetActorAIScriptRecord(records);
    }
    void SetActive(bool isActive);
    bool IsActive() const { return isActive_; }
    ActionSequence* ThinkReflectionAI();
    ActionSequence* ThinkCogitationAI();
    void ResetThinkingCogitationAI() { sequencer_.Clear(); }
    void NotifyActorEvent(int playerId, ActorEvent actorEvent, std::optional<engine::Vector3> causer,
                          int value);
    ActionSequence::CommandCache& Commands() { return commmandCache; }

  private:
    void Prepare(ActionSequence& sequence);
    // The stamp of the event's moment, in a multi quest (where the stamp manager exists).
    void RequestAutoStamp(int playerId, ActorEvent actorEvent);

    Situation& situation_;
    ReflectionAI_Normal reflection_;
    AIScriptSequencer sequencer_;
    bool isActive_ = false;
    // Invalid goes together with isActive_ being false; SetActive changes both.
    AIState currentActorAIState = AIState::Invalid;
    // Not owned, and null while inactive or when no map manager exists.
    MapObject* currentMapObject = nullptr;
    ActionSequence::CommandCache commmandCache;
};
