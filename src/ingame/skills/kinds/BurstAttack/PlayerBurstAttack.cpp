/*
 * Runs the two hit objects of a burst. The direct one opens its collider, closes it after the hit
 * window and then fades; the indirect one rides on a carrier enemy and hits the others until its
 * life time is over or the carrier goes. Both take their attack values through SetupBurstSkill and
 * hand their contacts to OnTriggerCommon. Set-up comes before Play, because it stores the
 * parameters, the carrier and the angle that the later steps read. The table lines at the end tie
 * each object to its template name, kind and set-up.
 */
#include "ingame/skills/kinds/BurstAttack/PlayerBurstAttack.h"

#include <string>

#include "audio/AudioManager.h"
#include "engine/log/Debug.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/task/Waits.h"
#include "engine/templates/ComponentRegistry.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/player/skills/SkillManager.h"
#include "ingame/skills/framework/AttackSkillComponentFields.h"

namespace {

constexpr const char* kBurstAttackTag = "[BurstAttack] ";

// The bursting player of the parameters, or null.
::Player* OwnerOf(const ::Skill::LevelParams& params) {
    // The parameters know their owner only as an ISkillOwner, so the player is looked up by id;
    // null if the manager, the owner or the player is not there.
    const PlayerManager* players = PlayerManager::Instance();
    const ISkillOwner* owner = params.Player();
    return players && owner ? players->GetPlayerById(owner->GetSkillOwnerPlayerId()) : nullptr;
}

// The set-up both objects share: the owner's attack values, no disappearing at its death, no wall
// or staying hits, a fresh attack uid.
void SetupBurstSkill(AttackSkillObject& object, const ::Skill::LevelParams& params) {
    // An owner that is not found does not stop the set-up: the object then carries player id 0 and
    // zero attack values.
    const ::Player* owner = OwnerOf(params);
    object.SetupSkill(owner ? owner->PlayerId : 0, owner ? owner->CalculatedAttackPower : 0.0f,
                      owner ? owner->CalculatedShieldDamageRateForAttackSkill : 0.0f, &params, false);
    object.SetOnTriggerSetting(false, false);
}

std::uint8_t FreshAttackUid() {
    SkillManager* skills = SkillManager::Instance();
    return skills ? skills->GetAttackUid() : 0;
}

}  // namespace

// --- The direct burst.

void PlayerBurstAttack::Setup(const ::Skill::LevelParams* params) {
    if (params) {
        SetupBurstSkill(*this, *params);
    } else {
        // Null parameters are the mark that OnTriggerEnter2D tests, so contacts of this object do
        // nothing. Its removal is started here because it does not wait for Play.
        levelParams = nullptr;
        ShowWithoutParametersAsync().Forget();
    }
    attackUid = FreshAttackUid();
    hitCount = 0;
    // Kept only for the log line at the end of the hit window.
    launchFrame = engine::Time::frameCount();
}

void PlayerBurstAttack::Reset() {
    AttackSkillObject::Reset();
    hitCount = 0;
}

// Reads the collider itself instead of a flag of its own; false also when the collider is gone.
bool PlayerBurstAttack::IsHitWindowOpen() const {
    const engine::Collider2D* collider = myCollider.Get();
    return collider && collider->enabled();
}

void PlayerBurstAttack::Play() {
    AttackSkillObject::Play();
    // Process switched the collider off at the end of the last use, so an object from the pool has
    // to open it again.
    if (engine::Collider2D* collider = myCollider.Get()) collider->SetEnabled(true);
    Process(CancelByReleaseSelfOrDestroyPlayerToken()).Forget();
}

engine::Task<void> PlayerBurstAttack::Process(engine::CancellationToken cancel) {
    co_await DelayFrameByActionDeltaTime(HitFrames, cancel);
    // Closing the collider ends the hits while the object stays visible for the fade: 10 frames
    // open and 60 fading make 70 in all.
    if (engine::Collider2D* collider = myCollider.Get()) collider->SetEnabled(false);
    engine::Debug::Log(kBurstAttackTag + std::string("Player ") + std::to_string(PlayerId) +
                       " burst at frame " + std::to_string(launchFrame) + ": hits " +
                       std::to_string(totalHitCount));
    DisappearByFrameTime(FadeFrames, cancel).Forget();
}

engine::Task<void> PlayerBurstAttack::ShowWithoutParametersAsync() {
    if (engine::Collider2D* collider = myCollider.Get()) collider->SetEnabled(false);
    // The same 10 + 60 = 70 action frames as a burst with parameters, so both are seen equally
    // long.
    co_await DelayFrameByActionDeltaTime(HitFrames + FadeFrames);
    engine::Destroy(gameObject());
}

void PlayerBurstAttack::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!levelParams) return;
    // The count is raised only after the contact is handled, so a burst that touches five enemies
    // plays the sound once. It counts contacts; the log takes its hits from totalHitCount.
    if (hitCount == 0)
        if (auto* audio = KorvoAudioDefinition::AudioManager::Instance())
            audio->PlayInGameCommonSound(
                KorvoAudioDefinition::InGameCommonSound::Kind::Player_IndirectBurstHit);
    OnTriggerCommon(other, *this);
    ++hitCount;
}

// --- The indirect burst.

void PlayerBurstAttackIndirect::Setup(const ::Skill::LevelParams* params, EnemyObject& carrier, float angle) {
    if (!params) return;
    SetupBurstSkill(*this, *params);
    enemy = engine::ObjectRef<EnemyObject>(&carrier);
    // Cleared before the registration below, so that a release reported from then on is not
    // overwritten.
    carrierGone = false;
    // The callback holds this object's address, so the registration must not outlive the lending;
    // Release and Reset both drop it.
    carrierRelease.emplace(carrier.CancelByReleaseOrDestroy(), [this] { LeaveCarrier(); });
    damageHitAngle = angle;
    attackUid = FreshAttackUid();
}

EnemyObject* PlayerBurstAttackIndirect::Carrier() const {
    return enemy.Get();
}

void PlayerBurstAttackIndirect::Reset() {
    AttackSkillObject::Reset();
    enemy = {};
    carrierGone = false;
    carrierRelease.reset();
    linkedCancellation.reset();
}

void PlayerBurstAttackIndirect::Play() {
    AttackSkillObject::Play();
    // A carrier released between the lending and this first step: nothing to ride on.
    if (carrierGone) {
        Disappear();
        return;
    }
    const engine::CancellationToken own = CancelByReleaseSelfOrDestroyPlayerToken();
    // The life-time wait takes a single token, so the object's own end and the carrier's are
    // linked into one. Without a carrier only the own token is in the list.
    std::vector<engine::CancellationToken> links = {own};
    if (const EnemyObject* carrier = enemy.Get()) links.push_back(carrier->CancelByReleaseOrDestroy());
    linkedCancellation = engine::CancellationTokenSource::CreateLinkedTokenSource(links);
    DisappearAtLifeEndOrCarrierRelease(own).Forget();
}

// Waits on the linked token, then asks the own token which side ended the wait: a carrier's end is
// swallowed and leads to Disappear, while the object's own end is thrown on.
engine::Task<void> PlayerBurstAttackIndirect::DisappearAtLifeEndOrCarrierRelease(
    engine::CancellationToken own) {
    try {
        co_await DelayFrameByActionDeltaTime(lifeTime, linkedCancellation->Token());
    } catch (const engine::OperationCanceledException&) {
        // Only the carrier's end goes on to the disappearance; the object's own release ends here.
        if (own.IsCancellationRequested()) throw;
    }
    Disappear();
}

// Called while the carrier is being released: off the boss before its pool takes it.
void PlayerBurstAttackIndirect::LeaveCarrier() {
    carrierGone = true;
    // Tests for a parent first, so an object already off its carrier is left as it is.
    if (engine::Transform* self = transform(); self && self->parent()) self->SetParent(nullptr, true);
}

void PlayerBurstAttackIndirect::Release() {
    // The registration goes first, so that a later release of the carrier cannot call LeaveCarrier
    // on an object that has been given back. The base's Release comes last, once the wait is
    // cancelled.
    carrierRelease.reset();
    if (linkedCancellation) linkedCancellation->Cancel();
    linkedCancellation.reset();
    AttackSkillObject::Release();
}

void PlayerBurstAttackIndirect::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject()->tag() != "Enemy") return;
    const EnemyObject* hit = other.gameObject()->GetComponent<EnemyObject>();
    if (!hit) return;
    // An enemy is the carrier only if both ids match: enemy 3 of spawner 1 and enemy 3 of spawner
    // 2 are two enemies, and the second is hit. With the carrier gone nobody is left out.
    if (const EnemyObject* carrier = enemy.Get(); carrier && hit->GetEnemyId() == carrier->GetEnemyId() &&
                                                  hit->GetSpawnerId() == carrier->GetSpawnerId())
        return;
    OnTriggerCommon(other, *this);
}

// --- The table's lines.

std::vector<AttackObjectTable::Entry> BurstAttackObjectEntries() {
    using Kind = AttackObjectTable::Kind;
    const std::vector<std::string_view> bases = {"AttackSkillObject", "ActionObject"};
    return {
        {"PlayerBurstAttack",
         bases,
         {{Kind::PlayerBurstAttack, SkillDefs::Kind::TankBurstAttack}},
         [](engine::ComponentRegistry& registry) {
             // Adds the collider to the common fields, so that the template can fill it in.
             registry.Register<PlayerBurstAttack>("PlayerBurstAttack",
                                                  AttackSkillObjectFields<PlayerBurstAttack>().Field(
                                                      "myCollider", &PlayerBurstAttack::myCollider));
         },
         [](AttackSkillObject& object, int, float, float, const Skill::LevelParams& params) {
             // The address of a reference is never null, so objects made through the table do not
             // take the path without parameters. The other arguments are unused, as
             // SetupBurstSkill reads the owner's values itself.
             static_cast<PlayerBurstAttack&>(object).Setup(&params);
         },
         {},
         {}},
        {"PlayerBurstAttackIndirect",
         bases,
         {{Kind::PlayerBurstAttackIndirect, SkillDefs::Kind::TankBurstAttack}},
         [](engine::ComponentRegistry& registry) {
             registry.Register<PlayerBurstAttackIndirect>(
                 "PlayerBurstAttackIndirect", AttackSkillObjectFields<PlayerBurstAttackIndirect>());
         },
         // Carried by no boss: it hits whatever it touches for its life.
         [](AttackSkillObject& object, int, float, float, const Skill::LevelParams& params) {
             // The enemy reference is not set here, so Play links the own token alone and
             // OnTriggerEnter2D has no carrier to leave out.
             SetupBurstSkill(object, params);
         },
         {},
         {}},
    };
}
