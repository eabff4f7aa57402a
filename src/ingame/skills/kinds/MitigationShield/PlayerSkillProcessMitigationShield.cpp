/*
 * Generates mitigation shields and their copy effects, and runs the cycle that keeps giving the
 * owner a shield of its own. The static functions pick the parameter sets, borrow an object
 * through IngameManagerBase and set it up; the player library reaches them through a stateless
 * adapter, and the cycle calls the same generator. Start launches the loop and OnDestroy cancels
 * it through the token source, whose presence also marks the loop as started. Within a cycle the
 * owner's MitigationShieldController is the shared state: a held copy is cleared first, copying is
 * closed while the own shield is up, and it is opened again before the cooldown.
 */
#include "ingame/skills/kinds/MitigationShield/PlayerSkillProcessMitigationShield.h"

#include <cmath>

#include "audio/AudioManager.h"
#include "engine/object/GameObject.h"
#include "engine/task/Waits.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/player/MitigationShieldController.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/player/PlayerMitigationShieldManager.h"
#include "ingame/skills/framework/AttackSkillObject.h"
#include "ingame/skills/framework/PlayerSkillProcesser.h"
#include "ingame/skills/kinds/MitigationShield/AttackSkillMitigationShieldCopyEffect.h"
#include "ingame/skills/kinds/MitigationShield/MitigationShield.h"

using Reader = SkillProcessTable::Reader;
using Loaded = IngameManagerDefs::LoadedObjects;
using Sound = KorvoAudioDefinition::InGamePlayerSound::Kind;

namespace {

// The parameters' own kind decides, so static callers need no process instance to tell the two
// kinds apart.
bool IsEvolvedKind(const Skill::LevelParams& params) {
    return params.SkillKind() == SkillDefs::Kind::EvolvedMitigationShield;
}

// The player library's way to the statics of the process.
class MitigationShieldGenerator final : public IMitigationShieldGenerator {
  public:
    Generated GenerateMitigationShield(Player& owner, const Skill::LevelParams& params, Player& target,
                                       bool isCopyShield,
                                       std::function<void(int)> onDisappearShield) override {
        MitigationShield* shield = PlayerSkillProcessMitigationShield::GenerateMitigationShield(
            owner, params, target, isCopyShield, std::move(onDisappearShield));
        // The same object is returned in two forms: a reference to it as a plain Behaviour, and
        // the shield pointer itself.
        return {engine::ObjectRef<engine::Behaviour>(shield), shield};
    }
    void GenerateMitigationShieldCopyEffect(engine::Vector3 centerPosition,
                                            const Skill::LevelParams& params) override {
        PlayerSkillProcessMitigationShield::GenerateMitigationShieldCopyEffect(centerPosition, params);
    }
    void ReflectRPCGenerateMitigationShield(int ownerId, int targetId, int startDurability,
                                            bool isCopyShield) override {
        PlayerSkillProcessMitigationShield::ReflectRPCGenerateMitigationShield(ownerId, targetId,
                                                                               startDurability, isCopyShield);
    }
    const Skill::LevelParams* GetSkillLevelParams(Player& player, Skill::Kind kind, int level) override {
        // Levels are looked up on the given player's own PlayerSkillProcesser; a player without
        // that component yields null, which callers must expect.
        PlayerSkillProcesser* host = player.gameObject()->GetComponent<PlayerSkillProcesser>();
        return host ? host->GetLevelParams(kind, level) : nullptr;
    }
};

}  // namespace

// Describes the process to the skill table: its name, the sub-effect positions of each kind, the
// factory that adds the component, and the versatile positions of the level itself. The positions
// come from the same enums that SelectShieldParams indexes with, so reordering an enum changes
// both together.
SkillProcessTable::Entry PlayerSkillProcessMitigationShield::TableEntry() {
    using Sub = SkillProcessTable::SubEffectPosition;
    using Versatile = MitigationShield::VersatileIndex;
    const auto at = [](auto index) { return static_cast<int>(index); };
    // A copied shield is a full shield parameter set of its own, so this list serves the level's
    // own values as well as the CopiedShield sub-effect of both kinds.
    const std::vector<SkillProcessTable::VersatilePosition> shieldVersatile = {
        {at(Versatile::IsDuplicable), "IsDuplicable", Reader::Int},
        {at(Versatile::YelowConditionRate), "YelowConditionRate", Reader::Rate},
        {at(Versatile::RedConditionRate), "RedConditionRate", Reader::Rate}};
    using Evolved = EvolvedSubEffectIndex;
    return {"PlayerSkillProcessMitigationShield",
            {{SkillDefs::Kind::MitigationShield,
              {Sub{at(SubEffectIndex::CopiedShield), "CopiedShield", shieldVersatile}}},
             {SkillDefs::Kind::EvolvedMitigationShield,
              {Sub{at(Evolved::DamagedShockwave), "DamagedShockwave"},
               Sub{at(Evolved::DestroyExplosion), "DestroyExplosion"},
               Sub{at(Evolved::CopiedShield), "CopiedShield", shieldVersatile},
               Sub{at(Evolved::CopiedShieldDamagedShockwave), "CopiedShieldDamagedShockwave"},
               Sub{at(Evolved::CopiedShieldDestroyExplosion), "CopiedShieldDestroyExplosion"}}}},
            [](engine::GameObject& object) -> PlayerSkillProcessBase* {
                return object.AddComponent<PlayerSkillProcessMitigationShield>();
            },
            shieldVersatile};
}

IMitigationShieldGenerator& PlayerSkillProcessMitigationShield::ShieldGenerator() {
    // Created on the first call and kept until the program ends, so the returned reference can be
    // held on to. The adapter has no fields, so sharing one instance carries nothing over between
    // calls.
    static MitigationShieldGenerator generator;
    return generator;
}

// Maps kind and copy flag to parameter sets and the object kind to borrow. An evolved copy, for
// example, takes sub-effects 2, 3 and 4 but still borrows the evolved shield object, while a
// normal copy takes sub-effect 0 and has no shockwave or explosion. For an own shield the result
// points at params itself, so params must outlive every use of the result.
PlayerSkillProcessMitigationShield::ShieldParams PlayerSkillProcessMitigationShield::SelectShieldParams(
    const Skill::LevelParams& params, bool isCopyShield) {
    using Evolved = EvolvedSubEffectIndex;
    const auto sub = [&params](auto index) { return SubEffect(params, static_cast<int>(index)); };
    if (!IsEvolvedKind(params))
        return {isCopyShield ? sub(SubEffectIndex::CopiedShield) : &params, nullptr, nullptr,
                Loaded::AttackSkillMitigationShield};
    if (!isCopyShield)
        return {&params, sub(Evolved::DamagedShockwave), sub(Evolved::DestroyExplosion),
                Loaded::AttackSkillEvolvedMitigationShield};
    return {sub(Evolved::CopiedShield), sub(Evolved::CopiedShieldDamagedShockwave),
            sub(Evolved::CopiedShieldDestroyExplosion), Loaded::AttackSkillEvolvedMitigationShield};
}

// Rounds up, so a positive product never gives 0 durability: MaxHp 1234 at a rate of 15 is 18510 /
// 100 = 185.1, which becomes 186. The rate is thus a percentage, not a fraction.
int PlayerSkillProcessMitigationShield::CalcStartDurability(int ownerMaxHp,
                                                            const Skill::LevelParams& shieldParams) {
    return static_cast<int>(
        std::ceil(static_cast<float>(ownerMaxHp) * shieldParams.EffectiveRate() / 100.0f));
}

// Two players play different parts here: the skill owner's MaxHp fixes the durability, while the
// target gives the position and the player id the shield is set up with. For a copy the two can
// differ, so swapping them would change the shield's strength.
MitigationShield* PlayerSkillProcessMitigationShield::GenerateMitigationShield(
    Player& owner, const Skill::LevelParams& params, Player& target, bool isCopyShield,
    std::function<void(int)> onDisappearShield) {
    const bool evolved = IsEvolvedKind(params);
    // Only the device whose current player receives the shield plays the sound; the copy flag
    // chooses between the copy and appear sounds, and the kind chooses the variant.
    if (target.IsCurrentPlayer())
        if (auto* audio = KorvoAudioDefinition::AudioManager::Instance()) {
            const Sound copy = evolved ? Sound::SubSkill_EvolvedMitigationShield_CopyShield
                                       : Sound::SubSkill_MitigationShield_CopyShield;
            const Sound appear = evolved ? Sound::SubSkill_EvolvedMitigationShield_AppearShield
                                         : Sound::SubSkill_MitigationShield_AppearShield;
            audio->PlayInGamePlayerSound(isCopyShield ? copy : appear, 0.0f, nullptr, nullptr);
        }
    const ShieldParams selected = SelectShieldParams(params, isCopyShield);
    IngameManagerBase* manager = IngameManagerBase::Instance();
    // Callers must handle null: it is returned when the level lacks the wanted shield set, when
    // there is no manager, and below when no object could be borrowed.
    if (!selected.shield || !manager) return nullptr;
    const int durability = CalcStartDurability(owner.statuses.MaxHp, *selected.shield);
    const engine::Vector3 center = target.GetCenterPosition();
    auto* shield = manager->LendOrInstantiate<MitigationShield>(selected.kind, center,
                                                                engine::Quaternion(0, 0, 0, 0), nullptr);
    if (!shield) return nullptr;
    // The callback is moved into the shield, so onDisappearShield must not be used after this
    // call.
    shield->Setup(target.PlayerId, center, selected.shield, durability, isCopyShield,
                  selected.damagedShockwave, selected.destroyExplosion, std::move(onDisappearShield));
    return shield;
}

void PlayerSkillProcessMitigationShield::GenerateMitigationShieldCopyEffect(
    engine::Vector3 centerPosition, const Skill::LevelParams& params) {
    IngameManagerBase* manager = IngameManagerBase::Instance();
    if (!manager) return;
    if (auto* effect = manager->LendOrInstantiate<AttackSkillMitigationShieldCopyEffect>(
            Loaded::AttackSkillMitigationShieldCopyEffect, centerPosition, engine::Quaternion(0, 0, 0, 0),
            nullptr))
        ShowCopyEffect(*effect, params);
}

void PlayerSkillProcessMitigationShield::ShowCopyEffect(AttackSkillMitigationShieldCopyEffect& effect,
                                                        const Skill::LevelParams& params) {
    // The position of the copied shield differs by kind, 0 for normal and 2 for evolved, so the
    // kind has to be checked before indexing. If the level has no such sub-effect, the effect is
    // still shown, at scale 1.
    const Skill::LevelParams* copied =
        SubEffect(params, IsEvolvedKind(params) ? static_cast<int>(EvolvedSubEffectIndex::CopiedShield)
                                                : static_cast<int>(SubEffectIndex::CopiedShield));
    effect.Show(copied ? copied->ScaleRate() : 1.0f);
}

// Rebuilds a shield from two player ids and a durability. The kind and level are read from the
// owner's process, and the matching parameters are then fetched through the target's
// PlayerSkillProcesser, so both players need their components here.
void PlayerSkillProcessMitigationShield::ReflectRPCGenerateMitigationShield(int ownerId, int targetId,
                                                                            int startDurability,
                                                                            bool isCopyShield) {
    Player* owner = AttackSkillObject::PlayerOf(ownerId);
    Player* target = AttackSkillObject::PlayerOf(targetId);
    if (!owner || !target) return;
    const auto* process = owner->gameObject()->GetComponent<PlayerSkillProcessMitigationShield>();
    PlayerSkillProcesser* host = target->gameObject()->GetComponent<PlayerSkillProcesser>();
    if (!process || !host) return;
    const Skill::LevelParams* params = host->GetLevelParams(process->MatchSkillKind(), process->Level());
    if (!params) return;
    // The copy flag matters only for choosing the parameter set; the shield itself is set up below
    // with the flag false.
    const ShieldParams selected = SelectShieldParams(*params, isCopyShield);
    IngameManagerBase* manager = IngameManagerBase::Instance();
    if (!selected.shield || !manager) return;
    const engine::Vector3 center = target->GetCenterPosition();
    // The durability is the one received, not recalculated from the owner's MaxHp, and no
    // disappearance callback is attached.
    if (auto* shield = manager->LendOrInstantiate<MitigationShield>(selected.kind, center,
                                                                    engine::Quaternion(0, 0, 0, 0), nullptr))
        shield->Setup(target->PlayerId, center, selected.shield, startDurability, false,
                      selected.damagedShockwave, selected.destroyExplosion, nullptr);
}

MitigationShield* PlayerSkillProcessMitigationShield::OriginalMitigationShield() const {
    return originalMitigationShield.Get();
}

// Starts the cycle only where it belongs: in network play that is the owner's local device, and
// without a PlayerManager the game counts as not networked. Elsewhere no token source is created,
// so IsLoopRunning stays false.
void PlayerSkillProcessMitigationShield::Start() {
    PlayerSkillProcessBase::Start();
    const PlayerManager* players = PlayerManager::Instance();
    const Player* owner = MyPlayer();
    if (!owner || (players && players->IsNetworkPlay() && !owner->IsLocalPlayer())) return;
    // Linked to the token for destruction of this process or the player, so the loop ends on
    // either of those or on an explicit Cancel from OnDestroy.
    cancelBySkillLevelUpSource =
        engine::CancellationTokenSource::CreateLinkedTokenSource({CancelByDestroySelfOrPlayer()});
    GenerateShieldLoopAsync(cancelBySkillLevelUpSource->Token()).Forget();
}

void PlayerSkillProcessMitigationShield::OnDestroy() {
    // Cancel has to come before reset, since once the source is gone there is nothing left to
    // cancel the loop with.
    if (cancelBySkillLevelUpSource) cancelBySkillLevelUpSource->Cancel();
    cancelBySkillLevelUpSource.reset();
    PlayerSkillProcessBase::OnDestroy();
}

engine::Task<void> PlayerSkillProcessMitigationShield::GenerateShieldLoopAsync(
    engine::CancellationToken cancel) {
    for (;;) {
        co_await WaitUntilPossibleSkillAttackAsync(cancel);
        co_await GenerateMitigationShieldAsync(cancel);
        // Dropped between cycles so that OriginalMitigationShield does not hand out the previous
        // cycle's shield while the loop waits for the next attack.
        originalMitigationShield = nullptr;
    }
}

// Runs one cycle: clear a held copy, raise the own shield, wait for it to disappear, then cool
// down. It returns early when the owner, its controller or the level parameters are absent.
engine::Task<void> PlayerSkillProcessMitigationShield::GenerateMitigationShieldAsync(
    engine::CancellationToken cancel) {
    Player* owner = MyPlayer();
    MitigationShieldController* controller = owner ? owner->MitigationShield() : nullptr;
    if (!owner || !controller || !levelParams) co_return;
    if (controller->IsGrantedCopiedMitigationShield()) {
        // The manager removes the copied shield object if it is available; the controller's record
        // of the copy, its owner id and durability, is zeroed in either case. Both happen before
        // the wait, so the fixed step runs with the copy already cleared.
        if (const PlayerManager* players = PlayerManager::Instance())
            if (PlayerMitigationShieldManager* copies = players->MitigationShieldManager())
                copies->DisappearGeneratedMitigationShield(playerId);
        controller->UpdateCopiedMitigationShieldOwnerPlayerId(0);
        controller->UpdateMitigationShieldDurability(0);
        co_await NextUnpausedPass(engine::PlayerLoopTiming::FixedUpdate, cancel);
    }
    // Closed before the shield is generated, so there is no gap in which a copy could be accepted
    // beside the new shield.
    controller->IsPossibleCopyMitigationShield = false;
    // The owner is passed as both skill owner and target. No callback is needed because this
    // coroutine itself waits for the disappearance.
    MitigationShield* shield = GenerateMitigationShield(*owner, *levelParams, *owner, false, nullptr);
    if (shield) {
        originalMitigationShield = shield;
        if (PlayerSkillProcesser* host = SkillProcesser()) {
            host->CountLent(MatchSkillKind());
            // The shield can outlast this process, so the callback holds a checked reference to
            // the processer and its own copy of the kind, and never touches this process. Once the
            // processer is gone, absorbed damage is simply not counted.
            engine::ObjectRef<PlayerSkillProcesser> tally(host);
            shield->onAbsorbed = [tally, kind = MatchSkillKind()](int absorbed) {
                if (PlayerSkillProcesser* live = tally.Get()) live->CountAbsorbed(kind, absorbed);
            };
        }
        co_await AwaitDisappeared(shield->WaitForDisappearedTask(cancel));
        // A cancelled wait does not mean the shield broke, so the cycle stops here without opening
        // copying or starting the cooldown.
        if (cancel.IsCancellationRequested()) co_return;
    }
    // Also reached when no shield could be generated; copying is then opened again at once and the
    // cooldown still applies.
    controller->IsPossibleCopyMitigationShield = true;
    if (levelParams->CoolTime() > 0.0f) co_await DelayFrameByActionDeltaTime(levelParams->CoolTime(), cancel);
}
