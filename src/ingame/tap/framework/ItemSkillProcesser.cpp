/*
 * Turns an item kind into a running process component on the player's object, by looking the kind
 * up in a table of factories. A local use and a received cast meet in the same core method. The
 * local path first gathers server time, centre and angle, and afterwards queues those same values
 * for the peers; the replay path takes them from the record. Setup has to bind the player before
 * either path, since without one both do nothing.
 */
#include "ingame/tap/framework/ItemSkillProcesser.h"

#include <string>

#include "core/utility/EnumExtensions.h"
#include "engine/log/Debug.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "ingame/player/Player.h"
#include "ingame/skills/framework/PlayerSkillProcesser.h"
#include "ingame/tap/framework/ItemSkillProcessBase.h"
#include "ingame/tap/framework/TapItemManager.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"

namespace {

constexpr const char* kItemSkillProcesserTag = "[ItemSkillProcesser] ";

}  // namespace

// Built once, on the first call, and shared by every processer. When two entries list the same
// kind the earlier one stays, because emplace does not overwrite. The map holds pointers into the
// default table, so its entries must stay in place afterwards.
const ItemSkillProcesser::ProcessTypes& ItemSkillProcesser::ProcessTypesByKind() {
    static const ProcessTypes table = [] {
        ProcessTypes types;
        for (const ItemSkillProcessTable::Entry& entry : ItemSkillProcessTable::Default().Entries())
            for (Kind kind : entry.kinds)
                types.emplace(kind, &entry);
        return types;
    }();
    return table;
}

Player* ItemSkillProcesser::GetPlayer() const {
    return player.Get();
}

void ItemSkillProcesser::AddTo(Player& owner) {
    if (ItemSkillProcesser* processer = owner.gameObject()->AddComponent<ItemSkillProcesser>())
        processer->Setup(owner);
}

void ItemSkillProcesser::InstallAsHostFactory() {
    PlayerSkillProcessHostSlot::Register([](Player& owner) {
        PlayerSkillProcesser::AddTo(owner);
        AddTo(owner);
    });
}

void ItemSkillProcesser::Setup(Player& owner) {
    player = engine::ObjectRef<Player>(&owner);
}

void ItemSkillProcesser::ActivateProcesser(Kind kind) {
    Player* owner = player.Get();
    // A remote player's copy stops here; its casts come in as records through
    // ReflectRPCItemSkillCommon.
    if (!owner || !owner->IsLocalPlayer()) return;
    const KorvoPhotonManager* photon = KorvoPhotonManager::Instance();
    const int startTimeStamp = photon ? photon->GetPhotonServerTimeStamp() : 0;
    const engine::Vector3 position = owner->GetCenterPosition();
    const float angle = owner->GetLastMoveAngle();
    TapItemManager* items = TapItemManager::Instance();
    std::optional<int> optionId;
    // The tornado's id is drawn before the process is built, because the process and the queued
    // record must carry the same one. Player 3's first tornado gets 65536 | 3 = 65539. Other kinds
    // leave the option empty, and it is queued as 0.
    if (kind == Kind::TapItemTatsumaki && items) optionId = items->NumberTatsumakiId(owner->PlayerId);
    engine::Debug::Log(std::string(kItemSkillProcesserTag) + "Player " + std::to_string(owner->PlayerId) +
                       " used " + NameOf(kind) + " " + std::to_string(static_cast<int>(kind)) + " at frame " +
                       std::to_string(engine::Time::frameCount()));
    ActivateProcesserCore(kind, OwnerType::LocalCurrentPlayer, startTimeStamp, position, angle, optionId);
    if (items)
        items->RegisterItemSkillForRPCPool(owner->PlayerId, kind, startTimeStamp, position, angle,
                                           optionId.value_or(0));
}

ItemSkillProcessBase* ItemSkillProcesser::ActivateProcesserCore(Kind kind, OwnerType ownerType,
                                                                int startTimeStamp,
                                                                engine::Vector3 initialPosition,
                                                                float initialAngle,
                                                                std::optional<int> optionId) {
    Player* owner = player.Get();
    if (!owner) return nullptr;
    const auto found = ProcessTypesByKind().find(kind);
    if (found == ProcessTypesByKind().end()) {
        WarnIgnored(kind, "is no item kind");
        return nullptr;
    }
    // A listed kind can still lack a factory, so this test has to come before the call below.
    if (!found->second->factory) {
        WarnIgnored(kind, "has no process yet");
        return nullptr;
    }
    ItemSkillProcessBase* process = found->second->factory(*gameObject());
    if (process)
        process->Setup(*owner, kind, ownerType, initialPosition, initialAngle, startTimeStamp, optionId);
    return process;
}

bool ItemSkillProcesser::ReflectRPCItemSkillCommon(const RPCSkillNetworkObject& tapItem,
                                                   std::optional<int> optionId) {
    // The cast accepts whatever number the record holds; one that matches no kind is turned away
    // by the table lookup, and the answer is false.
    return ActivateProcesserCore(static_cast<Kind>(tapItem.SkillKind), OwnerType::RPCPlayer,
                                 tapItem.StartTimeStamp, tapItem.Position, tapItem.Direction,
                                 optionId) != nullptr;
}

void ItemSkillProcesser::WarnIgnored(Kind kind, const char* why) {
    // insert reports false for a kind already in the set, so repeated casts log once. Both reasons
    // share the set.
    if (!warnedKinds_.insert(kind).second) return;
    engine::Debug::LogWarning(std::string(kItemSkillProcesserTag) + "Kind " +
                              std::to_string(static_cast<int>(kind)) + " " + why + " (ignored)");
}
