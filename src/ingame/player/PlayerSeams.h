#pragma once
// What the player asks of the libraries above it, declared here and implemented there: the HUD's
// stick, the partner AI with its factory, the quest's auto-play condition, the current map
// as the player and its camera see it, the rates of the buffs, the skill process host's
// factory slot and the tap skills' casting slot. Each is installed (Installed<I>) or found on an
// object by its implementer.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "masterdata/definitions/SkillDefsKind.gen.h"

namespace KorvoMasterData {
class MasterTapSkill;
}
class MapAnalyzer;
class Player;
class SlideableButtonObject;

// The HUD's virtual stick (the component of the child "VirtualStick" of the game-control canvas).
class IVirtualStick : public engine::Behaviour {
  public:
    // A finger holds the stick.
    virtual bool IsPushed() const = 0;
    // The stick's offset from its centre (h, v), v upwards.
    virtual engine::Vector2 Offset() const = 0;
};

// What a player reports to its partner AI.
enum class ActorEvent : int {
    Dead = 0,
    Damaged = 1,
    ContactAttackSign = 2,
    QuestStart = 3,
    AreaClear = 4,
    DefeatedMapBoss = 5,
    HealByOtherPlayer = 6,
    RevivedByRescue = 7,
    StartRescue = 8,
};

// The partner AI of one NPC-controlled player of this device.
class INPCPlayerProcesser {
  public:
    enum class ActivateTarget : int { Normal = 0 };

    virtual ~INPCPlayerProcesser() = default;
    virtual void UpdateActorAI() = 0;
    virtual void ResetAndActivate() = 0;
    virtual void DeactivateActorAI(ActivateTarget target) = 0;
    // Unloads and destroys the AI; the player forgets its processer afterwards.
    virtual void DestroyActorAI() = 0;
    // The aim of the AI's tap skill: its angle and the player it targets (0 for none).
    virtual float GetTapSkillTargetAngle() const { return 0.0f; }
    virtual int GetTapSkillTargetPlayerID() const { return 0; }
    virtual void SetTapSkillTargetAngle(float) {}
    virtual void SetTapSkillTargetPlayerID(int) {}
    // The commanded goal and its route (the route ends at the goal); a variant that moves the
    // player by itself ignores them.
    virtual void SetGoalPosition(std::optional<engine::Vector3>) {}
    virtual void SetWaypointList(const std::vector<engine::Vector3>&) {}
    virtual void ClearDestination() {}
    // The player's report (Damaged: the causer's position, if known, and the HP taken).
    virtual void NotifyEvent(ActorEvent, std::optional<engine::Vector3>, int) {}

    // The factory the partner-AI library installs; null while none is installed.
    using Factory = std::function<std::unique_ptr<INPCPlayerProcesser>(Player& player, bool forceNormal)>;
    static std::unique_ptr<INPCPlayerProcesser> CreateNpcPorcesser(Player& player, bool forceNormal);
    static void SetFactory(Factory factory);
};

// The quest's auto-play condition and the remembered control choice (the in-game manager
// installs it for the battle's life; none installed: never active, nothing saved).
class IAutoPlayingCondition {
  public:
    enum class ControlType : int { User = 0, NPC = 1 };

    virtual ~IAutoPlayingCondition() = default;
    virtual bool IsActive() const = 0;
    // The quest allows auto play with the party's battle power.
    virtual bool IsAvailable() const = 0;
    // The quest's required battle power, 0 when it sets none.
    virtual int RequiredBattlePower() const = 0;
    bool HasBattlePowerSetting() const { return RequiredBattlePower() > 0; }
    // Writes the local preference PlayerPreviousControlType.
    virtual void SavePreviousControl(ControlType controlType) = 0;
};

// The maps of the quest as the player and the camera read them (the map manager implements it).
class IPlayerMapView {
  public:
    struct CameraClip {
        int up = 0, down = 0, right = 0, left = 0;
    };

    virtual ~IPlayerMapView() = default;
    // The map object of the id exists.
    virtual bool HasMapObject(int mapId) const = 0;
    virtual bool IsMapStable(int mapId) const = 0;
    // The map's analyser (null without a map object) and its world position.
    virtual const MapAnalyzer* GetMapAnalyzer(int mapId) const = 0;
    virtual engine::Vector3 GetMapPosition(int mapId) const = 0;
    // The current area's map id, 0 when there is none.
    virtual int GetCurrentMapId() const = 0;
    // The margins of the map's area row (CameraClipValue).
    virtual CameraClip GetCameraClip(int mapId) const = 0;
    // The map's game-over time is reached (false without a map object).
    virtual bool IsMapGameOver(int mapId) const = 0;
    // The poison fog's damage at the position (0 without a map object or fog).
    virtual int PoisonFogDamage(int mapId, engine::Vector3 position) const = 0;
    // The tap-item lottery id of the current area's map (0 without one).
    virtual int GetCurrentTapItemLotId() const { return 0; }
};

// The speed factors of the out-game and in-game buffs; the buff library installs them on a player.
class IPlayerMoveRates {
  public:
    virtual ~IPlayerMoveRates() = default;
    // PlayerBuffParams.CalculatedPlayerMoveSpeedRate.
    virtual float CalculatedPlayerMoveSpeedRate() const = 0;
    // The in-game buffs' MoveSpeedRate.
    virtual float InGameMoveSpeedRate() const = 0;
};

// The player's item-skill host (the tap library's ItemSkillProcesser, a component on the player's
// object added through the host slot below): starts the process of an item kind.
class IItemSkillActivator {
  public:
    virtual ~IItemSkillActivator() = default;
    virtual void ActivateProcesser(SkillDefs::Kind kind) = 0;
};

// The skill library's slot for the player's process host, resonance host and item processer
// (set-up step 24); nothing is added while no slot is registered.
class PlayerSkillProcessHostSlot {
  public:
    using Factory = std::function<void(Player& player)>;
    static void Register(Factory factory);
    static void AddTo(Player& player);
};

// The tap library's casting slot (its TapSkillManager installs itself): the tap-skill kinds with a
// class, their aiming signs, the cut-in of a press and the start of a cast's process with its
// record for the peers. None installed: no kind has a class.
class ITapSkillCaster {
  public:
    // What the player's start hands over; each kind's form (the tap-skill table's) takes what its
    // process reads.
    struct Cast {
        int playerId = 0;
        SkillDefs::Kind kind = SkillDefs::Kind::None;
        float attackPower = 0.0f;
        float shieldDamageRate = 0.0f;
        // The caster's centre and the point its sign aimed at (zero without a sign).
        engine::Vector3 centre;
        engine::Vector3 signPosition;
        float angle = 0.0f;
        // The angle of a heal aimed at the partner AI's target player.
        float healAngle = 0.0f;
        int startTimeStamp = 0;
    };

    virtual ~ITapSkillCaster() = default;
    // Kind -> process class, for every kind with a class.
    virtual const std::map<SkillDefs::Kind, std::string_view>& TapSkillTypesByKind() const = 0;
    virtual bool HasSign(SkillDefs::Kind kind) const = 0;
    // Shows the kind's aiming sign following the held button; nothing for a kind without one.
    virtual void ShowSign(Player& caster, SlideableButtonObject& button, float initialAngle,
                          const KorvoMasterData::MasterTapSkill& row) = 0;
    // Queues the press's cut-in of the player (and, in network play, for the peers).
    virtual void StartTapSkillCutIn(int playerId) = 0;
    // Creates the cast's process and registers the cast for the peers; false (and nothing) for a
    // kind without a class.
    virtual bool StartTapSkillProcess(const Cast& cast) = 0;
};
