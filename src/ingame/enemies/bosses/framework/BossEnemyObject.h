#pragma once
// The base of every boss: the co-op protocol of boss states and the host's choice of the player a
// boss hates. The state machine is the subclass's, driven by event ids. Only the host changes a
// boss's state (ChangeStateByHost): it stamps the change with the room's server time and counts a
// 16-bit sequence id; the host's map publishes the boss-state record (GetBossEnemyRPCState) and a
// guest applies the latest one it received (ReflectRPCBossState) at its next fixed step
// (GuestChangeStateProgress), jumping straight to the host's state and counting the frames the
// host has spent in it as already elapsed (StateAdjustTime). Solo play is the host.
//
// The fixed step of a boss: nothing while paused; the guest catch-up, the hate timer, the contact
// cooldowns, then ProcessByFixedUpdateWhenNotPaused. Knockback and culling are the subclass's.
#include <cstdint>

#include "engine/math/Vector3.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "masterdata/definitions/BossEnemyObjectDefs.h"
#include "masterdata/definitions/EnemyAIDefinitionDefs.h"

class BossEnemyObject : public EnemyObject {
  public:
    using TargetType = BossEnemyObjectDefs::TargetType;
    using MoveAIType = EnemyAIDefinitionDefs::MoveAIType;
    using MoveAIProcessTiming = EnemyAIDefinitionDefs::MoveAIProcessTiming;

    // The state events every boss shares; ids up to MaxMasterDataEventId are master-data events.
    enum class CommenStateEventId : std::int16_t {
        None = 0,
        MaxMasterDataEventId = 9999,
        WaitStable = 10000,
        Appear = 10001,
        WaitWakeUp = 10002,
        Move = 10003,
        Dead = 10004,
        Incapacitated = 10005,
        Attack = 10006,
        BurstDamage = 10007,
        ForceMoveAppearing = 10008,
        Observe = 10009,
        FakeDead = 10010,
        PrepareSlaveSpecial = 10011,
        PureCoolTime = 10012,
        Idle = 10013,
        WaitStartWaveBattle = 10014,
    };
    static constexpr std::int16_t Id(CommenStateEventId id) { return static_cast<std::int16_t>(id); }
    // Degrees per unit of the one-byte blow-up angle.
    static constexpr float angleToByteRate = 1.44f;

    // The blow-up angle as the record's byte: reduced into [0, 360) (floored), divided by 1.44.
    static std::uint8_t BlowUpAngleToByte(float angle);

    bool Setup(const SetupParam& param) override;
    void Reset() override;
    RPCBossEnemyStateNetworkObject GetBossEnemyRPCState() const override;
    // False, changing nothing, for an event the boss's machine does not know.
    bool ReflectRPCBossState(const RPCBossEnemyStateNetworkObject& state) override;

    // Runs the subclass's state machine one step.
    virtual void UpdateState() {}
    // Sends the event to the subclass's machine and makes it the current event (lastEventId).
    virtual void ChangeEventState(std::int16_t eventId) = 0;
    // The machine has a state for the event.
    virtual bool IsKnownStateEvent(std::int16_t eventId) const = 0;

    // The machine starts in `startEventId`: every sequence id, the catch-up and the action cleared.
    void StartStateEventId(std::int16_t startEventId);
    // The host only, and nothing for the current event: stamps the server time, keeps the hate
    // player's position, changes the state, counts the change; with `immediate` the machine steps
    // at once.
    void ChangeStateByHost(std::int16_t eventId, bool immediate);
    void ChangeStateByHost(CommenStateEventId eventId, bool immediate) {
        ChangeStateByHost(Id(eventId), immediate);
    }
    // A guest's step toward the host's last record (nothing on the host or once dead).
    void GuestChangeStateProgress();

    // --- Hate (the host's choice; guests take the player from the records).
    void ChoiseHatePlayer();
    int ChoiseHatePlayerByTargetType(TargetType hateTargetType, int withoutPlayerId,
                                     int defaultPlayerId) const;
    void SetHateMostDistantPlayer(float timer);
    void SetHateRandomPlayer(float timer, int withoutId);
    // The hate player's centre, the boss's own without that player.
    engine::Vector3 GetPositionForHatePlayer() const;
    // Degrees from the boss's centre to the hate player's; 0 without that player.
    float GetAngleForHatePlayer() const;
    Player* HatePlayer() const;

    // --- The protocol's state.
    std::int16_t LastEventId() const { return lastEventId; }
    std::int16_t GetActionId() const { return actionId; }
    std::uint16_t EventStateSequenceId() const { return eventStateSequenceId; }
    std::int32_t StateChangeTimeStamp() const { return stateChangeTimeStamp; }
    // Frames the host had spent in the current state when this guest entered it; 0 on the host.
    float StateAdjustTime = 0.0f;
    float StateAdjustSec() const;
    engine::Vector3 HatePlayerPositionOnChangeState() const { return hatePlayerPositionOnChangeState; }
    engine::Vector3 GuestTargetPosition() const { return guestTargetPositon; }
    std::int16_t GuestTargetEventId() const { return guestTargetEventId; }
    MoveAIType CurrentMoveAIType() const { return currentMoveAIType; }
    MoveAIProcessTiming CurrentMoveAIProcessTiming() const { return currentMoveAIProcessTiming; }
    TargetType GetTargetType() const { return targetType; }
    bool IsHostDevice() const;
    bool IsNetworkPlay() const;

  protected:
    void FixedUpdate() override;
    // The room's server time (0 outside a room).
    static std::int32_t ServerTimeStamp();
    void SetLastEventId(std::int16_t eventId) { lastEventId = eventId; }
    void SetGuestTargetEventId(std::int16_t eventId) { guestTargetEventId = eventId; }
    void SetGuestTargetPosition(engine::Vector3 position) { guestTargetPositon = position; }

    std::int32_t stateChangeTimeStamp = 0;
    std::int16_t actionId = 0;
    MoveAIType currentMoveAIType = MoveAIType::None;
    MoveAIProcessTiming currentMoveAIProcessTiming = MoveAIProcessTiming::None;
    TargetType targetType = TargetType::NearPlayer;
    bool isFoeceDeadForAssert = false;

  private:
    std::int16_t lastEventId = 0;
    std::uint16_t eventStateSequenceId = 0;
    std::uint16_t guestTargetEventStateSequenceId = 0;
    std::int16_t guestTargetEventId = 0;
    engine::Vector3 guestTargetPositon;
    engine::Vector3 hatePlayerPositionOnChangeState;
};
