#pragma once
// The five states of the quest flow; each gets the flow as its context.
#include "engine/object/ObjectRef.h"
#include "engine/task/CancellationToken.h"
#include "ingame/quest/InGameQuestFlow.h"

class PlayerCamera;

// Makes the area current through the map manager and starts its map, then sends Gaming; the
// sequence ends when the state is left (a game over during the opening never sends Gaming).
class InGameQuestFlow::OpeningState final : public Machine::State {
  protected:
    void Enter() override;
    void Exit() override;

  private:
    engine::CancellationTokenSource source_;
};

// The wave loop of the current area, cancelled when the state is left.
class InGameQuestFlow::GamingState final : public Machine::State {
  protected:
    void Enter() override;
    void Exit() override;

  private:
    engine::CancellationTokenSource source_;
};

// The presentation between two areas, timed in frame units of the action clock.
class InGameQuestFlow::AreaClearState final : public Machine::State {
  public:
    enum class Phase : int {
        None = 0,
        Start = 1,
        WaitNotice = 2,
        WaitPlayerAreaFinish = 3,
        ZoomUpDoor = 4,
        WaitZoomUpDoor = 5,
        WaitDoorOpen = 6,
        WaitFadeOut = 7
    };
    static constexpr float NoticeFrames = 60.0f;
    static constexpr float ZoomUpFrames = 30.0f;
    static constexpr float DoorOpenFrames = 10.0f;
    static constexpr float CameraShrinkPerFrame = 0.2f;
    static constexpr float MinCameraSize = 1.0f;

    Phase CurrentPhase() const { return phase_; }

  protected:
    void Enter() override;
    void Update() override;

  private:
    Phase phase_ = Phase::None;
    float timer_ = 0.0f;
    engine::ObjectRef<PlayerCamera> cam_;
    float cameraSize_ = 0.0f;
};

class InGameQuestFlow::QuestClearState final : public Machine::State {
  protected:
    void Enter() override;
};

class InGameQuestFlow::GameOverState final : public Machine::State {
  protected:
    void Enter() override;
};
