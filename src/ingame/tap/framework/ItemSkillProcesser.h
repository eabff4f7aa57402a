#pragma once
// The player's item-skill host, a component on the player's object (added through the player's
// host slot): turns an item kind into its process component there, locally when a slot is used or
// the drink is picked up, and from the cast records other devices send. ProcessTypesByKind maps
// each kind to its line of ItemSkillProcessTable; a kind outside it, or whose class has no process
// yet, is ignored with one warning per kind and player.
#include <optional>
#include <set>
#include <unordered_map>

#include "engine/math/Vector3.h"
#include "engine/object/ObjectRef.h"
#include "ingame/core/ActionObject.h"
#include "ingame/player/PlayerSeams.h"
#include "ingame/tap/framework/ItemSkillProcessTable.h"
#include "ingame/tap/framework/TapItemOwnerType.h"
#include "multiplayer/records/RPCRecords.h"

class ItemSkillProcessBase;
class Player;

class ItemSkillProcesser : public ActionObject, public IItemSkillActivator {
  public:
    using Kind = SkillDefs::Kind;
    using OwnerType = TapItemObjectDefs::OwnerType;
    using ProcessTypes = std::unordered_map<Kind, const ItemSkillProcessTable::Entry*>;

    static const ProcessTypes& ProcessTypesByKind();
    // Adds the component to the player's object and sets it up.
    static void AddTo(Player& player);
    // The player's host slot: the skill-process host, then this processer.
    static void InstallAsHostFactory();

    void Setup(Player& owner);
    Player* GetPlayer() const;

    // A use on the device that simulates the player: now's server time, the player's centre and
    // last move angle (a tornado draws its id now), logged as "[ItemSkillProcesser] Player P used
    // <Kind> K at frame N"; then the cast is queued for the peers.
    void ActivateProcesser(Kind kind) override;
    // Adds and sets up the kind's process; null when the kind is ignored.
    ItemSkillProcessBase* ActivateProcesserCore(Kind kind, OwnerType ownerType, int startTimeStamp,
                                                engine::Vector3 initialPosition, float initialAngle,
                                                std::optional<int> optionId);
    // The replay of a received cast with the remote player's copy on this device; false when the
    // kind is ignored.
    bool ReflectRPCItemSkillCommon(const RPCSkillNetworkObject& tapItem, std::optional<int> optionId = {});

  private:
    void WarnIgnored(Kind kind, const char* why);

    engine::ObjectRef<Player> player;
    std::set<Kind> warnedKinds_;
};
