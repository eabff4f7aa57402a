#pragma once
// The partner controller of a system-driven player: it feeds the AI component every step, walks
// the player along a commanded route, keeps the partner's enemy focus and raises the quest
// flow's start and area clears to the AI. InstallPartnerAI sets the player's factory.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ai/AITaskManager.h"
#include "ai/ActorAITypes.h"
#include "ai/solo/ActorAIComponent_Solo.h"
#include "engine/task/Subscription.h"
#include "ingame/core/BattleContext.h"
#include "ingame/player/PlayerSeams.h"
#include "masterdata/definitions/ClassType.h"

class EnemyObject;
class MapObject;
class Player;

// The variant a player gets and the script group of a full partner.
struct NpcProcesserChoice {
    enum class Variant { Normal, Solo };
    Variant variant = Variant::Normal;
    int groupNo = 0;
};
// The script groups of an area's row: the partners' and the user's auto play.
struct NpcAreaGroups {
    int groupNo = 0;
    int autoPlayGroupNo = 0;
};
// The groups of the battle as it stands: the current map's area, else the quest's first area by
// area number; both 0 without either.
NpcAreaGroups CurrentNpcAreaGroups();
// The variant for a player of these groups (forceNormal: the user's own character).
NpcProcesserChoice ChooseNpcProcesser(bool forceNormal, NpcAreaGroups groups);
// The choice for the battle as it stands.
NpcProcesserChoice ChooseNpcProcesser(bool forceNormal);

// The quest flow's reports to a partner of a multi quest: one quest start at the first Gaming,
// one area clear per AreaClear (a Gaming after an area clear reports nothing).
class QuestFlowEvents {
  public:
    std::optional<ActorEvent> OnStateChanged(QuestStateEventId state);
    int AreaClearCount() const { return areaClearCount; }

  private:
    int areaClearCount = 0;
};

class NPCPlayerProcesser_Normal final : public INPCPlayerProcesser {
  public:
    static constexpr float WayPointGoalRadius = 0.06f;
    static constexpr float WayPointGoalRadiusSqr = 0.0036f;
    // Whether the player's centre has reached the waypoint (squared distance at most 0.0036).
    static bool IsWaypointReached(engine::Vector3 waypoint, engine::Vector3 centre) {
        return (waypoint - centre).sqrMagnitude() <= WayPointGoalRadiusSqr;
    }
    // The enemy a partner of the class at centre focuses: a Tank the nearest one whose shield is
    // in effect, else (and for every other class) the nearest; only enemies inside the map, never a
    // ShieldSoldier or a BloodPlant.
    static EnemyObject* ChooseFocusTarget(const MapObject& map, ClassType classType, engine::Vector3 centre);
    // The walkability nudge's bound: 200 steps of 0.01 (two units).
    static constexpr int MaxWalkableNudges = 200;

    NPCPlayerProcesser_Normal(Player& player, int targetGroupNo);
    ~NPCPlayerProcesser_Normal() override;

    void ResetAndActivate() override;
    void DeactivateActorAI(ActivateTarget target) override;
    void DestroyActorAI() override;
    void UpdateActorAI() override;
    float GetTapSkillTargetAngle() const override { return tapSkillTargetAngle; }
    int GetTapSkillTargetPlayerID() const override { return tapSkillTargetPlayerId; }
    void SetTapSkillTargetAngle(float angle) override { tapSkillTargetAngle = angle; }
    void SetTapSkillTargetPlayerID(int id) override { tapSkillTargetPlayerId = id; }
    void SetGoalPosition(std::optional<engine::Vector3> goalPosition) override;
    void SetWaypointList(const std::vector<engine::Vector3>& wayPointList) override;
    void ClearDestination() override;

    bool IsInvalid() const { return !actorAIComponent; }
    const std::optional<engine::Vector3>& GetGoalPosition() const { return latestGoalPosition; }
    std::optional<engine::Vector3> GetCurrentWaypoint();
    Focus& GetCurrentFocus() { return currentFocus; }
    int GroupNo() const { return targetGroupNo_; }
    int CurrentWaypointIndex() const { return currentWaypointIndex; }
    ActorAIComponent* Component() { return actorAIComponent.get(); }
    void NotifyEvent(ActorEvent actorEvent, std::optional<engine::Vector3> causer, int value) override;
    // The script rows the AI was handed at the last activation.
    const std::vector<ActorAIScriptRecord>& ScriptRecords() const { return scriptRecords; }

  private:
    void ActivateActorAI(int delayFrame);
    void NpcPlayerMoveProgress();
    void UpdateFocus();
    EnemyObject* GetCurrentFocusTargetEnemy() const;
    void LoadScript();

    std::unique_ptr<ActorAIComponent> actorAIComponent;
    Player& myPlayer;
    const int targetGroupNo_;
    int currentWaypointIndex = -1;
    std::optional<engine::Vector3> latestGoalPosition;
    std::optional<engine::Vector3> latestWaypoint;
    std::vector<engine::Vector3> latestWaypointList;
    float tapSkillTargetAngle = 0.0f;
    int tapSkillTargetPlayerId = 0;
    Focus currentFocus;
    MapObject* currentMapObject = nullptr;
    QuestFlowEvents questFlowEvents;
    std::vector<ActorAIScriptRecord> scriptRecords;
    engine::Subscription questFlowSubscription;
};

// The controller of a solo quest's partner: its solo component fires the tap skill and the burst;
// it loads no script and moves nothing (solo wandering walks the partner).
class NPCPlayerProcesser_Solo final : public INPCPlayerProcesser {
  public:
    explicit NPCPlayerProcesser_Solo(Player& player);

    void ResetAndActivate() override {}
    void DeactivateActorAI(ActivateTarget) override {}
    void DestroyActorAI() override;
    void UpdateActorAI() override {
        if (actorAIComponent) actorAIComponent->UpdateActorAI();
    }
    float GetTapSkillTargetAngle() const override { return tapSkillTargetAngle; }
    int GetTapSkillTargetPlayerID() const override { return tapSkillTargetPlayerId; }
    void SetTapSkillTargetAngle(float angle) override { tapSkillTargetAngle = angle; }
    void SetTapSkillTargetPlayerID(int id) override { tapSkillTargetPlayerId = id; }
    ActorAIComponent_Solo* Component() { return actorAIComponent.get(); }

  private:
    std::unique_ptr<ActorAIComponent_Solo> actorAIComponent;
    Player& myPlayer;
    float tapSkillTargetAngle = 0.0f;
    int tapSkillTargetPlayerId = 0;
};

// The focus of a player's full partner controller (a lost focus for any other player).
Focus PartnerFocusOf(const Player& player);
// Sets the focus of the player's full partner controller, when it has one.
void SetPartnerFocus(int playerId, const Focus& focus);
// The living enemy of a focus on the current map, or none.
EnemyObject* GetMapEnemy(const Focus& focus);

// Installs the partner controllers' factory for the players.
void InstallPartnerAI();
