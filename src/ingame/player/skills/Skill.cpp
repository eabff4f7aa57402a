/*
 * Combines a fixed effect row with the owner's current buffs to give the numbers of one skill
 * level. The row's category decides whether a buff applies: skills, tap skills and tap items take
 * different owner bonuses, and other categories mostly read the row unchanged. The constructor
 * checks both pointers once, so the getters dereference them freely. Sub-effects are attached
 * afterwards through SetSubEffectParams, and evolution queries go through the skill row behind the
 * effect row.
 */
#include "ingame/player/skills/Skill.h"

#include <utility>

#include "core/errors/StandardErrors.h"
#include "ingame/player/skills/ISkillOwner.h"
#include "masterdata/tables/SkillTables.h"

using KorvoMasterData::MasterSkill;
using KorvoMasterData::MasterSkillEffect;
using Category = MasterSkillEffect::SkillCategory;

// Kind and level are stored unchecked. They need not match the row, since the getters read their
// base values from the row alone.
Skill::LevelParams::LevelParams(const ISkillOwner* player, const MasterSkillEffect* master, Kind kind,
                                int level)
    : player_(player), master_(master), skillKind_(kind), level_(level) {
    if (player_ == nullptr) throw ArgumentNullException("player");
    if (master_ == nullptr) throw ArgumentNullException("master");
}

Skill::LevelParams::~LevelParams() = default;

// Replaces the whole earlier list, so a pointer obtained from SubEffectParams before this call is
// dangling afterwards.
void Skill::LevelParams::SetSubEffectParams(std::vector<LevelParams> subEffects) {
    subEffectParams_ = std::make_unique<std::vector<LevelParams>>(std::move(subEffects));
}

// The null test must come first, because a row without sub-effects has no vector at all. With two
// sub-effects, indices 0 and 1 pass while -1 and 2 fail.
bool Skill::LevelParams::CanUseSubEffectIndex(int index) const {
    return subEffectParams_ != nullptr && index >= 0 && index < static_cast<int>(subEffectParams_->size());
}

// Multiplies the row's rate by one owner factor chosen by category. A row rate of 1.5 with a
// factor of 1.2 gives 1.8.
float Skill::LevelParams::EffectiveRate() const {
    const float rate = master_->EffectiveRate();
    switch (master_->Category()) {
        case Category::Skill:
            return rate * player_->BuffSkillAttackPowerRate(skillKind_, master_->SkillType());
        case Category::TapSkill:
            return rate * player_->GetTapSkillEffectRate(master_->EffectKind());
        case Category::TapItem:
            return rate * player_->BuffTapItemAttackPowerRate(skillKind_);
        default:
            return rate;
    }
}

int Skill::LevelParams::ShieldDamage() const {
    return master_->shield_damage;
}

// The buff is added as a count, not multiplied: a row value of 3 with a bonus of 2 gives 5. The
// row's own flag is passed along so that the owner can take it into account.
int Skill::LevelParams::SkillNum() const {
    if (master_->Category() != Category::Skill) return master_->skill_num;
    return master_->skill_num +
           player_->BuffSkillCountUpValue(master_->SkillType(), master_->IncreaseSkillNumByBuff());
}

int Skill::LevelParams::PenetrationCount() const {
    return master_->penetration_count;
}

// Unlike LifeTime and CoolTime, this applies the owner's factor for all categories. The owner
// receives the whole row and can distinguish them itself.
float Skill::LevelParams::RepeatTime() const {
    return master_->RepeatTime() * player_->CalcSkillRepeatTimeRate(*master_);
}

float Skill::LevelParams::LifeTime() const {
    const float frames = master_->LifeTime();
    if (master_->Category() != Category::TapSkill) return frames;
    // The rate scales only the row's frames. The flat bonus is in seconds and is converted at 60
    // frames per second: 300 frames at rate 1.5 plus 2 seconds give 450 + 120 = 570.
    return frames * player_->CalculatedTapItemLifeTimeUppRate() +
           static_cast<float>(player_->CalculatedTapSkillLifeTimeSecondValue()) * 60.0f;
}

float Skill::LevelParams::SpeedRate() const {
    return master_->SpeedRate();
}

// The owner computes the complete value from the row, so no row scale is multiplied in here.
float Skill::LevelParams::ScaleRate() const {
    return player_->CalcSkillScaleRate(*master_);
}

float Skill::LevelParams::RangeRate() const {
    return master_->RangeRate();
}

InGameBuffDefs::Kind Skill::LevelParams::InGameBuffId() const {
    return static_cast<InGameBuffDefs::Kind>(master_->InGameBuffId());
}

InGameBuffDefs::Kind Skill::LevelParams::PlayerInGameBuffId() const {
    return static_cast<InGameBuffDefs::Kind>(master_->PlayerInGameBuffId());
}

DamageDefs::Enemy Skill::LevelParams::DamageType() const {
    return master_->DamageType();
}

ElementDefs::Type Skill::LevelParams::ElementType() const {
    return master_->ElementType();
}

AttackSkillObjectDefs::DamageAngleType Skill::LevelParams::DamageAngleType() const {
    return master_->DamageAngleType();
}

EnemyDefs::Category Skill::LevelParams::KnockbackTarget() const {
    return master_->KnockbackTarget();
}

EnemyObjectDefs::KnockbackType Skill::LevelParams::KnockbackType() const {
    // Both conditions must hold before the owner may replace the knockback type. A tap skill keeps
    // the row's type even if its row accepts the buff.
    if (master_->CanReceiveKnockbackBuff() && master_->Category() == Category::Skill)
        return player_->BuffKnockbackType(master_->SkillType(), master_->KnockbackType());
    return master_->KnockbackType();
}

int Skill::LevelParams::BurstGaugeValue() const {
    return master_->burst_gauge_value;
}

float Skill::LevelParams::ForwardPositionOffset() const {
    return master_->ForwardPositionOffset();
}

float Skill::LevelParams::HitStopFrame() const {
    // The row value is in seconds here, so 0.1 becomes 6 frames.
    return master_->HitStopSecond() * 60.0f;
}

int Skill::LevelParams::RepeatHitFrame() const {
    return master_->RepeatHitFrame();
}

float Skill::LevelParams::CoolTime() const {
    const float frames = master_->CoolTime();
    if (master_->Category() != Category::Skill) return frames;
    // The owner's factor shortens or lengthens only the cool time of regular skills, so 600 frames
    // at 0.8 become 480.
    return frames * player_->CalcSkillCoolTimeRate();
}

float Skill::LevelParams::SupportEffectRate() const {
    return master_->SupportEffectRate();
}

int Skill::LevelParams::SupportEffectInt() const {
    return master_->support_effect;
}

const MasterDataParamReaders::ColonParamsParser* Skill::LevelParams::VersatileParams() const {
    const auto& params = master_->VersatileParams();
    return params ? &*params : nullptr;
}

int Skill::LevelParams::EraseEnemyBulletSetting() const {
    return master_->EraseEnemyBulletSetting();
}

bool Skill::LevelParams::IsNormalEvolved() const {
    // Effect rows without a skill row yield null here, so the check must precede the call on it.
    const MasterSkill* skill = master_->SkillMaster();
    return skill != nullptr && skill->IsNormalEvolved();
}

bool Skill::LevelParams::IsAssistEvolved() const {
    const MasterSkill* skill = master_->SkillMaster();
    return skill != nullptr && skill->IsAssistEvolved();
}

bool Skill::LevelParams::IsEvolvedAny() const {
    const MasterSkill* skill = master_->SkillMaster();
    return skill != nullptr && skill->IsEvolvedAny();
}

const MasterSkill* Skill::LevelParams::SkillMaster() const {
    return master_->SkillMaster();
}

bool Skill::LevelParams::IsResonance() const {
    const MasterSkill* skill = master_->SkillMaster();
    return skill != nullptr && skill->IsResonanceCartridge();
}
