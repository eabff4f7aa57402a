// The player's damage path, the in-game buff of a hit, the counter attack, the interval actions,
// the poison fog, regeneration, healing with its rounding and the maximum HP.
#include <algorithm>
#include <cmath>

#include "audio/AudioManager.h"
#include "core/device/VibrationManager.h"
#include "core/singletons/Installed.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectRef.h"
#include "engine/object/Transform.h"
#include "engine/ui/Canvas.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/catalogue/effects/EffectHeal.h"
#include "ingame/core/AnalysisCollector.h"
#include "ingame/core/Element.h"
#include "ingame/core/ICanvasLookup.h"
#include "ingame/player/ICounterAttackTarget.h"
#include "ingame/player/MitigationShieldController.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerInvincibleController.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/player/PlayerSounds.h"
#include "ingame/player/buffs/InGameBuffProcesser.h"
#include "ingame/player/buffs/PlayerBuffParams.h"
#include "ingame/player/debug/IPlayerDebugable.h"
#include "ingame/player/skills/PlayerSkills.h"
#include "ingame/player/skills/SkillManager.h"
#include "ingame/player/skills/SkillManagerSeams.h"
#include "masterdata/tables/BuffTables.h"
#include "masterdata/tables/CharacterTables.h"

namespace {

using KorvoAudioDefinition::AudioManager;
using KorvoAudioDefinition::InGameCommonSound;
using InGameParams = InGameBuffProcesser::CalculatedInGameBuffPrams;
using Loaded = IngameManagerDefs::LoadedObjects;

// The neutral set is static, so the returned reference stays valid when the player has no buff
// processer.
const InGameParams& InGameOf(const Player& player) {
    static const InGameParams neutral;
    return player.inGameBuffProcesser ? player.inGameBuffProcesser->GetCalcParams() : neutral;
}

constexpr float kLowHpRate = 0.3f;
constexpr float kDamageEffectScale = 0.25f;
constexpr float kAvoidanceEffectSeconds = 0.5f;

// The catalogue when it has loaded the kind's template.
IngameManagerBase* CatalogueWith(Loaded kind) {
    IngameManagerBase* catalogue = IngameManagerBase::Instance();
    return catalogue && catalogue->IsLoaded(kind) ? catalogue : nullptr;
}

}  // namespace

// Returns false when the hit is refused and true when it was handled, even if it was avoided or
// took no HP. The order matters: invincibility comes first, then the attack history and the
// contact gate, then the avoidance draw, the reductions and the HP change with its reactions.
bool Player::Damage(const IDamageExecutor* executor, int damage, float npcDamageAdjustRate,
                    float autoPlayingNpcDamageAdjustRate, DamageDefs::Player damageType,
                    ElementDefs::Type elementType, int enemyAttackId, InGameBuffDefs::Kind inGameBuffId,
                    std::optional<float> overrideMutekiFrame,
                    std::optional<engine::Vector3> damageCauserPosition, bool isContactDamage) {
    const PlayerManager* manager = PlayerManager::Instance();
    if ((manager && manager->IsGameEnd()) || statuses.CurrentHp() <= 0 || !IsCurrentActor()) return false;
    const float frames =
        overrideMutekiFrame.value_or(statuses.IsNPCControl() ? DefaultNPCMutekiTime : DefaultMutekiTime);
    // The fraction is cut off, so 12.9 becomes 12. The value must lie between 0 and 255 to fit the
    // byte.
    const auto mutekiFrame = static_cast<std::uint8_t>(static_cast<int>(frames));

    if (invincibleController_ && invincibleController_->IsInvincible()) {
        // Only a hit with positive damage uses up the one-time negation. Its attack id is recorded
        // as well, so the history knows of this attack once the negation is spent.
        if (damage > 0 && invincibleController_->IsInvincibleByOneTimeDamageNegation()) {
            invincibleController_->InterceptDamage();
            if (enemyAttackId != 0) damageHistory.AddHistory(enemyAttackId, mutekiFrame);
        }
        // Passing true keeps debuffs off an invincible player, while other in-game buffs carried
        // by the hit can still be applied.
        UpdateInGameBuff(executor, inGameBuffId, true);
        return false;
    }
    if (!damageHistory.IsPossibleDamage(enemyAttackId)) return false;
    // Touching an enemy hurts only while at least one request made through
    // RequestEnableContactDamage is open.
    if (isContactDamage && isEnableContactDamageRequestCount <= 0) return false;

    int taken = 0;
    // An avoided hit leaves taken at 0 but goes on, so it still enters the history and can still
    // apply its in-game buff.
    if (LotAvoidDamage()) {
        GenerateAvoidanceEffectAsync().Forget();
    } else {
        // Flat reductions come off before the rates apply, and the product is rounded up. With
        // damage 100, defence 20, a reduction of 5 and a combined rate of 0.5, the result is 75 *
        // 0.5 = 37.5, so 38. A negative result becomes 0.
        const int defence = CharacterMaster ? CharacterMaster->BaseDefencePower() : 0;
        const float raw = static_cast<float>(damage - defence - GetReduceDamageValue(damageType));
        taken = std::max(0, static_cast<int>(std::ceil(GetDamageRate(damageType, elementType) * raw *
                                                       InGameOf(*this).DamageRate)));
        if (IsLocalNPCControl())
            taken = AdjustNpcDamage(taken,
                                    IsVariableNpc() ? autoPlayingNpcDamageAdjustRate : npcDamageAdjustRate);
        // Runs after the NPC adjustment, so a positive hit that was reduced or truncated to 0
        // still costs 1.
        if (damage > 0) taken = std::max(1, taken);
        // The shield comes after the floor of 1, so the amount it leaves is not raised again.
        if (taken > 0 && mitigationShieldController_ && statuses.MitigationShieldDurability() > 0)
            taken = mitigationShieldController_->AdjustMitigationDamage(taken);
    }

    const int before = statuses.CurrentHp();
    const float rateBefore = HpRate();
    statuses.SetHp(std::max(0, before - taken), Statuses::HpChangingReason::Damage);
    if (statuses.CurrentHp() != before) {
        statuses.IsChanged = true;
        if (buffParams) buffParams->OnPlayerDamage();
        // The extra maximum HP won by regeneration shrinks by the damage taken: 30 extra with 50
        // taken leaves 0. The new value enters MaxHp when UpdateMaxHpBySkillUp next runs.
        extendedMaxHpByRegene = std::max(0, extendedMaxHpByRegene - taken);
    }
    // Id 0 stands for damage without an attack, such as poison or fog, and is kept out of the
    // history.
    if (enemyAttackId != 0) damageHistory.AddHistory(enemyAttackId, mutekiFrame);
    UpdateInGameBuff(executor, inGameBuffId, false);
    // From here on come the reactions to lost health, which an avoided or fully absorbed hit must
    // not trigger.
    if (taken <= 0) return true;

    damageColorTimer = 30.0f;
    if (IngameManagerBase* catalogue = CatalogueWith(Loaded::DamageEffect))
        catalogue
            ->InstantiateLoadedObject(Loaded::DamageEffect, GetCenterPosition(), engine::Quaternion::identity,
                                      nullptr)
            ->transform()
            ->SetLocalScale(engine::Vector3::one * kDamageEffectScale);
    // Called between the HP change and the death test, which reads the HP afresh afterwards.
    playerDebugable_->DeathProof();
    if (statuses.CurrentHp() < 1) {
        if (before > 0) autoReviveTimer = 0.0f;
        if (IAnalysisCollector* counts = Installed<IAnalysisCollector>::Get()) {
            // A locally controlled NPC that is not a fixed one is counted in neither total.
            if (IsFixedNpc())
                counts->IncrementNpcDeadCount();
            else if (!IsLocalNPCControl())
                counts->IncrementPlayerDeadCount();
        }
        if (!(manager && manager->IsDamageRankingQuest()))
            if (const AudioManager* audio = AudioManager::Instance())
                PlayPlayerVoice(audio->GetPlayerDeadVoiceKind(CharacterId));
        // Debuffs are cleared before the Dead event goes out, so its listeners meet a player
        // already rid of them.
        if (inGameBuffProcesser) inGameBuffProcesser->ClearInGameDebuff();
        NotifyActorEvent(ActorEvent::Dead);
    } else {
        // Damage with id 0 raises no Damaged event, though the sound, the callback and the voice
        // below still follow.
        if (enemyAttackId != 0) NotifyActorEvent(ActorEvent::Damaged, damageCauserPosition, taken);
        if (IsCurrentPlayer()) PlayPlayerCommonSound(InGameCommonSound::Kind::Player_DamageHit);
        OnDamagedPlayer.Invoke(PlayerId);
        if (const AudioManager* audio = AudioManager::Instance()) {
            // The low HP voice plays only on the hit that crosses the threshold. Falling from 0.35
            // to 0.25 plays it, while falling from 0.25 to 0.2 plays the ordinary voice, and that
            // one only for the current player.
            if (rateBefore > kLowHpRate && HpRate() <= kLowHpRate)
                PlayPlayerVoice(audio->GetPlayerDamagedLowHpVoiceKind(CharacterId));
            else if (IsCurrentPlayer())
                PlayPlayerVoice(audio->GetPlayerDamagedVoiceKind(CharacterId));
        }
    }
    if (IsCurrentPlayer()) VibrationManager::ShortVibration();
    return true;
}

void Player::UpdateInGameBuff(const IDamageExecutor* executor, InGameBuffDefs::Kind inGameBuffId,
                              bool ignoreDebuff) {
    // A default Kind means that the hit carries no in-game buff.
    if (inGameBuffId == InGameBuffDefs::Kind{} || !inGameBuffProcesser) return;
    const SkillManager* skills = SkillManager::Instance();
    if (!skills) return;
    const KorvoMasterData::MasterInGameBuff& buff = skills->GetInGameBuff(inGameBuffId);
    if (ignoreDebuff && buff.IsDebuff()) return;
    // The percentage counts in ten-thousandths, so 2500 succeeds about one time in four. From
    // 10000 upwards the buff is certain and no random number is drawn.
    if (buff.percentage <= 9999 && !(engine::Random::Range(0, 10000) < buff.percentage)) return;
    inGameBuffProcesser->AddInGameBuff(executor, buff, false, this, true, true, nullptr);
}

// A rate of 0 or below returns without drawing, so players with no avoidance use up no random
// number.
bool Player::LotAvoidDamage() {
    const float rate = buffParams ? buffParams->CalculatedAvoidRate() : 0.0f;
    return rate > 0.0f && engine::Random::Range(0.0f, 1.0f) < rate;
}

engine::Task<void> Player::GenerateAvoidanceEffectAsync() {
    IngameManagerBase* catalogue = CatalogueWith(Loaded::InGameAvoidanceEffect);
    ObjectPools* pools = catalogue ? catalogue->Pool() : nullptr;
    engine::GameObject* lent = pools ? pools->GetObject(Loaded::InGameAvoidanceEffect) : nullptr;
    if (!lent) co_return;
    engine::Transform* placed = lent->transform();
    placed->SetLocalScale(engine::Vector3::one);
    placed->SetPosition(transform()->position());
    placed->SetParent(transform(), true);
    // The effect can be destroyed during the wait, so it is held through a reference that is asked
    // again afterwards, not through the raw pointer.
    const engine::ObjectRef<engine::GameObject> effect = lent;
    co_await DelaySecondByActionDeltaTime(kAvoidanceEffectSeconds, GetCancellationTokenOnDestroy());
    engine::GameObject* held = effect.Get();
    if (!held) co_return;
    // Detached before it goes back to the pool. If it stayed a child of the player, it would be
    // destroyed along with the player while the pool still held it.
    held->transform()->SetParent(nullptr, true);
    // The catalogue is looked up again because it may have gone during the wait. Without it there
    // is no pool to return to, so the object is destroyed.
    if (IngameManagerBase* owner = IngameManagerBase::Instance())
        owner->ReleasePoolObject(Loaded::InGameAvoidanceEffect, held);
    else
        engine::Destroy(held);
}

// The reductions multiply and do not add up. For reduce type 2 with an element factor of 1.5, a
// bullet factor of 0.8, a master reduction of 0.25, an overall factor of 0.9 and a
// BulletDamageRate of 1, the result is 0.8 * 1.5 * 0.75 * 0.9 = 0.81.
float Player::GetDamageRate(DamageDefs::Player damageType, ElementDefs::Type elementType) const {
    const ElementDefs::Type own = CharacterMaster ? CharacterMaster->ElementType() : ElementDefs::Type{};
    const float resist = buffParams ? buffParams->CalculatedElementDamageResistRate(elementType) : 0.0f;
    const float a =
        Element::DamageRateByRelationship(Element::CheckRelationship(own, elementType)) * (1.0f - resist);
    const PlayerManager* manager = PlayerManager::Instance();
    const int reduceType = manager ? manager->GetPlayerDamageReduceType(damageType) : 0;
    const InGameParams& inGame = InGameOf(*this);
    const float all = 1.0f - (buffParams ? buffParams->CalculatedReduceAllDamageRate() : 0.0f);
    float result = a * all;
    if (reduceType == 2) {
        // An overwriting rate is the share of damage that remains, not the share removed: 0.4 lets
        // 40% through. It replaces the player's own buff rate for this reduce type.
        const float r = inGame.IsOverwriteReduceBulletDamageRate()
                            ? inGame.OverwriteReduceBulletDamageRate
                            : 1.0f - (buffParams ? buffParams->CalculatedReduceBulletDamageRate() : 0.0f);
        const float master = CharacterMaster ? CharacterMaster->ShotDamageReduceRate() : 0.0f;
        result = r * a * (1.0f - master) * all * inGame.BulletDamageRate;
    } else if (reduceType == 1) {
        const float r = inGame.IsOverwriteReduceDirectDamageRate()
                            ? inGame.OverwriteReduceDirectDamageRate
                            : 1.0f - (buffParams ? buffParams->CalculatedReduceDirectDamageRate() : 0.0f);
        const float master = CharacterMaster ? CharacterMaster->DirectDamageReduceRate() : 0.0f;
        result = r * a * (1.0f - master) * all;
    }
    // A resistance above 1 would make the rate negative. Multiplied in Damage by a raw value that
    // is also negative, it would come out as positive damage, so the rate stops at 0.
    return std::max(0.0f, result);
}

int Player::GetReduceDamageValue(DamageDefs::Player damageType) const {
    const PlayerManager* manager = PlayerManager::Instance();
    const int reduceType = manager ? manager->GetPlayerDamageReduceType(damageType) : 0;
    const InGameParams& inGame = InGameOf(*this);
    // An overwriting value replaces the buff value and is not added to it. Reduce types other than
    // 1 and 2 fall through to the nonattribute value at the end.
    if (reduceType == 1)
        return inGame.IsOverwriteReduceDirectDamageValue() ? inGame.OverwriteReduceDirectDamageValue
               : buffParams                                ? buffParams->CalculatedReduceDirectDamageValue()
                                                           : 0;
    if (reduceType == 2)
        return inGame.IsOverwriteReduceBulletDamageValue() ? inGame.OverwriteReduceBulletDamageValue
               : buffParams                                ? buffParams->CalculatedReduceBulletDamageValue()
                                                           : 0;
    return buffParams ? buffParams->CalculatedReduceNonattributeDamageValue() : 0;
}

// The result is cut, not rounded up, so 7 at a rate of 0.5 becomes 3. Damage restores the minimum
// of 1 afterwards.
int Player::AdjustNpcDamage(int calculatedDamage, float npcDamageAdjustRate) const {
    if (!IsLocalNPCControl()) return calculatedDamage;
    return static_cast<int>(static_cast<float>(calculatedDamage) * npcDamageAdjustRate);
}

// Counts requests so that several callers can hold contact damage enabled at once. Stopping at 0
// keeps a surplus release from swallowing the next request.
void Player::RequestEnableContactDamage(bool isEnable) {
    isEnableContactDamageRequestCount = std::max(0, isEnableContactDamageRequestCount + (isEnable ? 1 : -1));
}

void Player::CounterAttack(ICounterAttackTarget& enemy) {
    if (!EnableBuffSkillCounterAttack || enemy.IsDead() || !CanUserControl()) return;
    SkillManager* skills = SkillManager::Instance();
    if (!skills) return;
    // The parameters are taken at level 1. The strength comes from the attack power times the
    // counter attack rate, rounded up.
    const std::unique_ptr<Skill::LevelParams> params =
        skills->GetSkillLevelParams(this, Skill::Kind::BuffSkillPlayerCounterAttack, 1);
    if (!params) return;
    const float rate = buffParams ? buffParams->CalculatedCounterAttackRate() : 0.0f;
    enemy.Damage(*params, static_cast<int>(std::ceil(CalculatedAttackPower * rate)), 0, 0.0f, 0,
                 skills->GetAttackUid(), true, std::nullopt, DamageDefs::Enemy::None);
}

void Player::InGameBuffIntervalAction(InGameBuffEffectDetailDefs::Kind kind, bool isRpc, float effectiveRate,
                                      float effectiveRate2) {
    using Detail = InGameBuffEffectDetailDefs::Kind;
    // A call that arrived by RPC changes nothing here, so one tick is not applied twice.
    if (isRpc) return;
    if (kind == Detail::Poison || kind == Detail::Burn) {
        // Goes through Damage so that invincibility, reductions and death handling apply. The NPC
        // rates 0 and 1 mean that a local NPC that is not variable gets 0 from the adjustment,
        // which the minimum raises to 1 before any shield.
        Damage(nullptr, static_cast<int>(std::ceil(effectiveRate * static_cast<float>(statuses.MaxHp))), 0.0f,
               1.0f, DamageDefs::Player::Direct, ElementDefs::Type::None, 0, InGameBuffDefs::Kind{},
               std::nullopt, std::nullopt, false);
    } else if (kind == Detail::Regeneration) {
        const int heal = CalcHealHpFromMaxHp(HealType::TapSkill, statuses.MaxHp, effectiveRate, 0, true);
        const int before = statuses.CurrentHp();
        HealHp(heal, 0);
        // The overflow is the part of the heal that found no room: healing 50 with 20 HP missing
        // leaves 30.
        const int overflow = heal - (statuses.CurrentHp() - before);
        const int cap = static_cast<int>(std::ceil(effectiveRate2 * static_cast<float>(baseHp)));
        // The overflow feeds the extra maximum up to the cap. With a baseHp of 1000 and a second
        // rate of 0.1 the cap is 100, so 90 extra plus 30 overflow gives 100. A cap below the
        // present extra does not lower it.
        if (overflow >= 1 && cap > extendedMaxHpByRegene)
            extendedMaxHpByRegene = std::min(cap, extendedMaxHpByRegene + overflow);
    }
}

void Player::SlipDamageProgress() {
    slipDamageTimer += GetActionDT();
    const IPlayerMapView* maps = Installed<IPlayerMapView>::Get();
    // Loops so that a long step delivers each tick it covers, and subtracts so that the rest
    // carries over: 130 gives two ticks and leaves 10. Exactly 60 still waits.
    while (slipDamageTimer > 60.0f) {
        slipDamageTimer -= 60.0f;
        // The interval is already spent at this point, so no backlog of fog damage builds up while
        // there is no map object.
        if (!maps || !maps->HasMapObject(CurrentMapId)) continue;
        const int value = maps->PoisonFogDamage(CurrentMapId, GetCenterPosition());
        if (value > 0)
            Damage(nullptr, value, 0.0f, 1.0f, DamageDefs::Player::Direct, ElementDefs::Type::None, 0,
                   InGameBuffDefs::Kind{}, std::nullopt, std::nullopt, false);
    }
}

void Player::RegenerateProgress() {
    // The timer stands still while the player is dead, so no regeneration is saved up for a
    // revival.
    if (statuses.CurrentHp() < 1) return;
    regenerateTimer += GetActionDT();
    if (regenerateTimer < 300.0f) return;
    const float rate = CalcSkillRegenerateRate();
    if (rate > 0.0f) {
        const int before = statuses.CurrentHp();
        // Even a tiny rate gives at least 1 HP per tick: 0.001 of 500 is 0.5, which becomes 1.
        const int gain = std::max(1, static_cast<int>(std::ceil(rate * static_cast<float>(statuses.MaxHp))));
        statuses.SetHp(std::min(statuses.MaxHp, before + gain), Statuses::HpChangingReason::Heal);
        if (statuses.CurrentHp() != before) statuses.IsChanged = true;
    }
    // Subtracted, not reset, so the overshoot counts towards the next tick. This also happens when
    // the rate is 0, and one call grants one tick at the most.
    regenerateTimer -= 300.0f;
}

bool Player::CheckInvincibleState() const {
    return invincibleController_ && invincibleController_->IsInvincible();
}

void Player::SetSkillSelectState(bool flag) {
    nowSkillSelect = flag;
    const PlayerManager* manager = PlayerManager::Instance();
    // The flag is stored in every case. The invincibility is only for multi quests whose skill
    // selection does not pause the game, where the player could be hit while choosing.
    if (!manager || !manager->IsMultiQuest() || manager->CheckSkillUpPauseCondition() ||
        !invincibleController_)
        return;
    if (flag)
        invincibleController_->StartInvincibleByAfterSkillSelect();
    else
        invincibleController_->DelayResetInvincibleByAfterSkillSelect(GetCancellationTokenOnDestroy());
}

void Player::UpdateOneTimeDamageNegationRunner() {
    if (!playerSkills || !invincibleController_) return;
    // With no row for the current level, the runner is left as it is.
    if (const KorvoMasterData::MasterSkillEffect* row =
            playerSkills->GetSkillEffectMasterByCurrentLevel(Skill::Kind::SupportSkillOneTimeDamageNegation))
        invincibleController_->UpdateOneTimeDamageNegationRunner(*row);
}

// --- Healing and the maximum HP.

void Player::HealHp(int healHp, int executePlayerId) {
    // Only the device that runs this player changes its HP here.
    if (IsCurrentActor()) HealHpByMyLocalPlayer(healHp);
    (void)executePlayerId;
}

void Player::HealHpByMyLocalPlayer(int healHp) {
    // Healing does not revive: at 0 HP nothing is changed or shown.
    if (statuses.CurrentHp() <= 0) return;
    const int before = statuses.CurrentHp();
    statuses.SetHp(std::min(statuses.MaxHp, before + healHp), Statuses::HpChangingReason::Heal);
    if (statuses.CurrentHp() != before) statuses.IsChanged = true;
    // The effect and the network pool get the requested amount, not the HP really gained. Healing
    // 50 at full HP still shows 50 and still counts as a heal for the buffs.
    EffectHealValue(healHp);
    const PlayerManager* manager = PlayerManager::Instance();
    if (manager && manager->IsNetworkPlay()) healPercentPool.push_back(healHp);
    if (buffParams) buffParams->OnHealHp();
}

void Player::EffectHealValue(int value) {
    const ISkillCommonResources* resources = Installed<ISkillCommonResources>::Get();
    if (!resources || !resources->IsLoadedCommonResources()) return;
    engine::Canvas* canvas = FindCanvas(ManagerHolder(), CanvasManagerDefs::Kind::GameControll);
    // The number on the canvas and the particles on the player are independent, so one can appear
    // when the other's template or the canvas is missing.
    if (IngameManagerBase* catalogue = CatalogueWith(Loaded::EffectHeal); catalogue && canvas) {
        engine::Transform* parent = canvas->transform();
        if (EffectHeal* heal = catalogue->InstantiateLoadedObject<EffectHeal>(
                Loaded::EffectHeal, parent->position(), engine::Quaternion::identity, parent)) {
            heal->transform()->SetLocalScale(heal->transform()->localScale() * originalScale.x);
            heal->Setup(PlayerId, value);
        }
    }
    if (IngameManagerBase* catalogue = CatalogueWith(Loaded::EffectHealParticle)) {
        engine::Transform* particle =
            catalogue
                ->InstantiateLoadedObject(Loaded::EffectHealParticle, transform()->position(),
                                          engine::Quaternion::identity, transform())
                ->transform();
        particle->SetLocalScale(particle->localScale() * childAdjustScale);
    }
}

int Player::CalcHealHpApplyBuff(HealType type, float healHp, int fixedHealValue) const {
    float m = 1.0f;
    if (buffParams) {
        m = type == HealType::HealItem   ? buffParams->CalculatedHealItemEffectRate()
            : type == HealType::TapSkill ? buffParams->CalculatedTapSkillHealEffectRate()
                                         : buffParams->CalculatedAllHealEffectRate();
    }
    // The fixed value is added after the multiplier, so buffs do not enlarge it: 1.5 * 50 + 10
    // gives 85.
    return ConvHealHpFloatToInt(m * healHp + static_cast<float>(fixedHealValue));
}

int Player::CalcHealHpFromMaxHp(HealType type, int maxHp, float healRate, int fixedHealValue,
                                bool applyBuff) const {
    const float amount = static_cast<float>(maxHp) * healRate;
    if (applyBuff) return CalcHealHpApplyBuff(type, amount, fixedHealValue);
    return ConvHealHpFloatToInt(amount + static_cast<float>(fixedHealValue));
}

// Rounds up, except that a value within 0.0999 of a whole number snaps to it. This keeps float
// noise from adding a point: 30.00001 and 30.05 give 30, while 30.2 gives 31.
int Player::ConvHealHpFloatToInt(float healHp) {
    const float nearest = std::nearbyint(healHp);
    if (std::fabs(nearest - healHp) < 0.0999f) return static_cast<int>(nearest);
    return static_cast<int>(std::ceil(healHp));
}

void Player::UpdateMaxHpBySkillUp() {
    // A peer-run player's maximum comes with its status record.
    if (!IsCurrentActor()) return;
    const InGameParams& inGame = InGameOf(*this);
    const bool overwritten = inGame.IsOverwritedHP();
    // An overwriting HP replaces the base for the skill rate and for the buff rates alike.
    const float base = static_cast<float>(overwritten ? inGame.OverwriteHP : baseHp);
    const float hpUp = buffParams ? buffParams->CalculatedHpUpRate() : 0.0f;
    const PlayerManager* manager = PlayerManager::Instance();
    const float party =
        manager ? manager->PartyBuffParams().GetEffectRate(PlayerPartyBuffParams::EffectKind::MaxUpUp) : 0.0f;
    const int lastMax = statuses.MaxHp;
    // The skill rate multiplies the base, and the buff and party rates add shares of the same
    // base. With a base of 1000, a skill rate of 1.25, buffs of 0.25 in total and 30 extra from
    // regeneration, the maximum is 1250 + 250 + 30 = 1530.
    const int newMax = static_cast<int>(std::ceil(CalcSkillMaxHPRate() * base + (hpUp + party) * base +
                                                  static_cast<float>(extendedMaxHpByRegene)));
    // With an unchanged maximum the HP must stay as it is, otherwise an active overwrite would
    // refill it on each call.
    if (newMax == lastMax) return;
    statuses.MaxHp = newMax;
    const int hp = statuses.CurrentHp();
    int next = 0;
    // A dead player stays at 0 and an overwrite fills the HP. Otherwise a rise adds its
    // difference, so 400 of 1000 becomes 600 of 1200, and a fall only trims HP above the new
    // maximum.
    if (hp < 1)
        next = 0;
    else if (overwritten)
        next = newMax;
    else if (newMax > lastMax)
        next = hp + (newMax - lastMax);
    else
        next = std::min(hp, newMax);
    // The AdjustByMax reason sets this change apart from damage and healing.
    statuses.SetHp(next, Statuses::HpChangingReason::AdjustByMax);
    statuses.IsChanged = true;
}

void Player::UpdateMaxHp() {
    UpdateMaxHpBySkillUp();
}
