/*
 * Carries a battle's events between devices as named remote calls and settles when the quest end
 * can be reported. On the instance this device owns, Update counts frame time and SendBatch
 * empties the pools through events_; on a copy, OnRemoteCall turns the arriving name back into an
 * RPCCall and passes the argument to Reflect. Both sides share endMarked_: the own instance sets
 * it when sending its mark, a copy when receiving one, and the own instance reads the copies'
 * flags before it reports. No batch leaves until events_ is set, by SetBattleEvents or else by
 * Start.
 */
#include "ingame/quest/RPCManager.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectFind.h"
#include "ingame/core/GameManager.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/player/skills/SkillManager.h"
#include "ingame/quest/CoopStateHash.h"
#include "ingame/quest/RPCBattleEvents.h"
#include "ingame/tap/framework/TapItemManager.h"
#include "ingame/tap/framework/TapSkillManager.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"

namespace {

using Target = KorvoRoomWire::CallTarget;

constexpr const char* kTag = "[RPCManager] ";

}  // namespace

const std::array<RPCCallEntry, static_cast<std::size_t>(RPCCall::Count)>& RPCCalls() {
    // SendBatch walks these rows from top to bottom and OnRemoteCall searches them by name, so row
    // order is send order and the names must match on all devices. The array is sized by
    // RPCCall::Count: a new enumerator needs its row here, or the last entry stays zero-filled
    // with a null name.
    static const std::array<RPCCallEntry, static_cast<std::size_t>(RPCCall::Count)> calls = {{
        {RPCCall::PlayerInfo, "RPCPlayerInfo", Target::Others},
        {RPCCall::PlayerHealInfo, "RPCPlayerHealInfo", Target::Others},
        {RPCCall::EnemyDamageInfo, "RPCEnemyDamageInfo", Target::Others},
        {RPCCall::EnemyShieldDamageInfos, "RPCEnemyShieldDamageInfos", Target::Others},
        {RPCCall::EnemyTatsumakiHitInfos, "RPCEnemyTatsumakiHitInfos", Target::Others},
        {RPCCall::SkillInfo, "RPCSkillInfo", Target::Others},
        {RPCCall::TapSkillInfo, "RPCTapSkillInfo", Target::Others},
        {RPCCall::TapSkillCutInInfo, "RPCTapSkillCutInInfo", Target::Others},
        {RPCCall::ItemSkillInfo, "RPCItemSkillInfo", Target::Others},
        {RPCCall::BossEnemyStateInfo, "RPCBossEnemyStateInfo", Target::Others},
        {RPCCall::ForceHateInfo, "RPCForceHateInfo", Target::Others},
        {RPCCall::DropSkillPointEffectInfos, "RPCDropSkillPointEffectInfos", Target::Others},
        {RPCCall::TapItemTatsumakiFlame, "RPCTapItemTatsumakiFlame", Target::Others},
        {RPCCall::BurstDamageInfos, "RPCBurstDamageInfos", Target::MasterClient},
        {RPCCall::BurstAttackEffectInfos, "RPCBurstAttackEffectInfos", Target::Others},
        {RPCCall::EnemyAttackProcessInfos, "RPCEnemyAttackProcessInfos", Target::Others},
        {RPCCall::AppearEnemyInfos, "RPCAppearEnemyInfos", Target::Others},
        {RPCCall::EnemyHealInfos, "RPCEnemyHealInfos", Target::Others},
        {RPCCall::ExpMannet, "RPCExpMannet", Target::Others},
        {RPCCall::BossEnemySpecialAttackCutIn, "RPCBossEnemySpecialAttackCutIn", Target::Others},
        {RPCCall::StampInfo, "RPCStampInfo", Target::Others},
    }};
    return calls;
}

// 0 stands for no view yet; OtherDevicesEnded passes over that number when it goes through the
// actors.
int RPCManager::OwnerActorNumber() const {
    const NetworkView* view = view_.Get();
    return view ? view->OwnerActorNumber() : 0;
}

bool RPCManager::IsMine() const {
    const NetworkView* view = view_.Get();
    return view && view->IsMine();
}

// Null as soon as one link is absent: the view, its gateway or the hashes beside it. Callers ask
// again at each use instead of keeping the pointer.
CoopStateHash* RPCManager::StateHash() const {
    const NetworkView* view = view_.Get();
    const KorvoPhotonManager* gateway = view ? view->Gateway() : nullptr;
    return gateway ? CoopStateHash::Of(*gateway) : nullptr;
}

void RPCManager::Awake() {
    view_ = gameObject()->GetComponent<NetworkView>();
}

void RPCManager::Start() {
    managerHolder = ManagerHolder();
    timer = 0.0f;
    // Pools handed in through SetBattleEvents before Start are kept.
    if (!events_) events_ = std::make_shared<RPCBattleEvents>(managerHolder);
    // A full damage ring sends this device's batch at once rather than lose hits.
    if (EnemyManager* enemies = managerHolder.EnemyManager(); enemies && IsMine()) {
        // The callback holds this instance, so OnDestroy has to take it back. An early send leaves
        // the timer alone, so the next regular batch still goes out at its usual time.
        enemies->SetEarlyBatchSender([this] { SendBatch(); });
        // The state hashes take this device's enemy HP changes out until the service orders them.
        if (StateHash())
            enemies->SetOwnHpChangeObserver([this](const EnemyObject& enemy, std::int64_t hpBefore) {
                // The hash is looked up for each change, not captured, so a change is skipped once
                // the hashes are gone. The amount is what was lost: 500 HP before and 380 after is
                // noted as 120, and a heal comes out negative.
                if (CoopStateHash* hash = StateHash())
                    hash->OwnChanges().NoteHpChange(
                        {enemy.GetMapId(), enemy.GetSpawnerId(), enemy.GetEnemyId()},
                        hpBefore - enemy.GetHp(), enemy.isDead, enemy.GetMaxHp());
            });
    }
}

void RPCManager::Update() {
    // Tries again while Awake's lookup has found nothing; without a view IsMine is false and the
    // frame ends here.
    if (!view_.Get()) view_ = gameObject()->GetComponent<NetworkView>();
    if (!IsMine()) return;
    const GameManager* game = managerHolder.GameManager();
    if (!game) return;
    // Runs in each frame after the end, because the report may have to wait several frames for the
    // other devices' marks.
    if (QuestEnded()) EndQuest();
    timer += game->calculatedDT;
    if (timer < kBatchFrames) return;
    // However many intervals have passed, one batch follows, since it takes all that the pools
    // hold: a timer of 9.5 drops to 1.5 and sends once.
    while (timer >= kBatchFrames)
        timer -= kBatchFrames;
    SendBatch();
}

bool RPCManager::QuestEnded() const {
    const GameManager* game = managerHolder.GameManager();
    if (!game) return false;
    const QuestStateEventId state = game->battleContext.currentStateEventId.Value();
    return state == QuestStateEventId::QuestClear || state == QuestStateEventId::GameOver;
}

void RPCManager::SendBatch() {
    NetworkView* view = view_.Get();
    if (!view || !events_) return;
    bool sent = false;
    for (const RPCCallEntry& entry : RPCCalls()) {
        const std::optional<KorvoRoomWire::RoomValue> batch = events_->PullOut(entry.call);
        if (!batch) continue;
        // An argument-free call is passed on as a null pointer, which keeps it apart from a pool
        // with nothing to send, skipped above.
        const bool noArgument = batch->kind == 0 && batch->bytes.empty();
        view->RPC(entry.name, entry.target, noArgument ? nullptr : &*batch);
        sent = true;
    }
    // Counts rounds in which at least one call left, not single calls; the end report prints this
    // number.
    if (sent) ++sentBatches_;
    if (CoopStateHash* hash = StateHash())
        if (const IRoomService* service = view->Gateway() ? view->Gateway()->RoomService() : nullptr) {
            // Read after the loop, when this batch's calls have been handed to the view. Both
            // notes are also made when the pools were empty, so the ordered count keeps moving on
            // between batches.
            hash->OwnChanges().BatchSent(service->OwnCallsSent());
            hash->OwnChanges().Ordered(service->OwnCallsOrdered());
        }
    // Comes last so that the mark follows this batch's calls in the sender's order.
    SendStateHashMark(*view);
}

void RPCManager::SendStateHashMark(NetworkView& view) {
    CoopStateHash* hash = StateHash();
    if (!hash || QuestEnded()) return;
    // A non-null hash was reached through the view's gateway, so Gateway() can be dereferenced
    // here.
    if (const std::optional<std::int32_t> second = hash->NextMarkSecond(*view.Gateway())) {
        const KorvoRoomWire::RoomValue argument = KorvoRoomWire::EncodeValue(PropertyValue{*second});
        view.RPC(CoopStateHash::kMarkCall, Target::All, &argument);
    }
}

// Update calls this repeatedly once the quest has ended; endMarked_ and reported_ make each half
// happen once. The pools must be sent before the mark, because receivers take the mark to mean
// that the batches before it have arrived.
void RPCManager::EndQuest() {
    if (!endMarked_) {
        SendBatch();
        if (NetworkView* view = view_.Get()) view->RPC(kQuestEndMark, Target::Others, nullptr);
        endMarked_ = true;
    }
    if (!reported_ && OtherDevicesEnded()) ReportQuestEnd();
}

bool RPCManager::OtherDevicesEnded() const {
    const NetworkView* view = view_.Get();
    const KorvoPhotonManager* gateway = view ? view->Gateway() : nullptr;
    // Without a gateway there is no one to wait for, so the report may go out.
    if (!gateway) return true;
    std::vector<const RPCManager*> copies;
    for (const RPCManager* copy : engine::FindObjectsByType<RPCManager>()) {
        const NetworkView* copyView = copy->view_.Get();
        // Copies of another gateway are left out, as their actor numbers belong to a different
        // connection.
        if (!copy->IsMine() && copyView && copyView->Gateway() == gateway) copies.push_back(copy);
    }
    // A device that has left sends nothing more; one still in the room has to send its mark.
    for (int actor : gateway->GetActorIdList()) {
        if (actor == 0 || actor == OwnerActorNumber()) continue;
        // An actor in the room whose copy does not exist yet counts as not ended. With own actor 1
        // and actors 2 and 3 present, a mark from 2 alone gives false; if 3 then leaves the list,
        // the result is true.
        const bool ended = std::any_of(copies.begin(), copies.end(), [actor](const RPCManager* copy) {
            return copy->OwnerActorNumber() == actor && copy->endMarked_;
        });
        if (!ended) return false;
    }
    return true;
}

// The two marks are tested before the table search because RPCCalls() has no row for them and they
// would be refused as unknown calls.
void RPCManager::OnRemoteCall(const RemoteCallInfo& call) {
    if (call.name == kQuestEndMark) {
        // Only the device this copy stands for ends it: a mark another sends on it is refused.
        if (call.sender != OwnerActorNumber()) {
            engine::Debug::LogWarning(std::string(kTag) + "refused the call \"" + call.name +
                                      "\" from actor " + std::to_string(call.sender) +
                                      ": the copy is actor " + std::to_string(OwnerActorNumber()) + "'s");
            return;
        }
        endMarked_ = true;
        return;
    }
    if (call.name == CoopStateHash::kMarkCall) {
        // Without state hashes on this device the mark means nothing here.
        if (CoopStateHash* hash = StateHash()) hash->OnMark(call, *view_.Get()->Gateway(), QuestEnded());
        return;
    }
    const auto& calls = RPCCalls();
    const auto entry = std::find_if(calls.begin(), calls.end(),
                                    [&call](const RPCCallEntry& known) { return call.name == known.name; });
    if (entry == calls.end()) {
        engine::Debug::LogWarning(std::string(kTag) + "refused the call \"" + call.name + "\" from actor " +
                                  std::to_string(call.sender) + ": no such call");
        return;
    }
    // Counted before decoding, so the end report's figure includes calls whose argument is then
    // refused.
    ++receivedCalls_;
    if (!events_) return;
    // Just the wire's decoding error is caught and logged; other exceptions pass on to the caller.
    try {
        events_->Reflect(entry->call, call.argument, call.sender);
    } catch (const KorvoRoomWire::RoomWireError& error) {
        engine::Debug::LogWarning(std::string(kTag) + "refused the call \"" + call.name + "\" from actor " +
                                  std::to_string(call.sender) + ": " + error.what());
    }
}

void RPCManager::ReportQuestEnd() {
    if (reported_) return;
    reported_ = true;
    std::string received;
    for (const RPCManager* copy : engine::FindObjectsByType<RPCManager>()) {
        if (copy == this || copy->IsMine()) continue;
        // Builds a list such as "12 calls from actor 2, 9 calls from actor 3"; the comma is put in
        // front from the second item on.
        received += std::string(received.empty() ? "" : ", ") + std::to_string(copy->ReceivedCalls()) +
                    " calls from actor " + std::to_string(copy->OwnerActorNumber());
    }
    engine::Debug::Log(std::string(kTag) + "Quest end: sent " + std::to_string(sentBatches_) +
                       " batches, received " + (received.empty() ? std::string("no calls") : received));
    if (const CoopStateHash* hash = StateHash()) hash->LogFinal();
    if (const PlayerManager* players = managerHolder.PlayerManager()) players->ReportPeerSync();
    if (const SkillManager* skills = managerHolder.SkillManager()) skills->ReportReplays();
    if (const EnemyManager* enemies = managerHolder.EnemyManager()) enemies->ReportPeerEvents();
    if (const TapSkillManager* tapSkills = managerHolder.TapSkillManager()) tapSkills->ReportReplays();
    if (const TapItemManager* items = managerHolder.TapItemManager()) items->ReportReplays();
}

void RPCManager::OnDestroy() {
    // The callbacks were installed by the own instance alone, so a copy that is destroyed when its
    // owner leaves must not clear them.
    if (EnemyManager* enemies = managerHolder.EnemyManager(); enemies && IsMine()) {
        enemies->SetEarlyBatchSender(nullptr);
        enemies->SetOwnHpChangeObserver(nullptr);
    }
    events_.reset();
}
