// The battle-timing half of PlayerBuffParams: the effects of the special modes, the battle
// events, the per-step progress, the floors and field, and the walks that place them.
#include <algorithm>
#include <string>
#include <utility>

#include "core/errors/StandardErrors.h"
#include "core/singletons/Installed.h"
#include "core/utility/EnumExtensions.h"
#include "engine/log/Debug.h"
#include "engine/object/Behaviour.h"
#include "engine/task/Waits.h"
#include "ingame/catalogue/EquipmentBuffObjects.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/player/buffs/PlayerBuffParams.h"
#include "ingame/player/skills/SkillManager.h"
#include "masterdata/tables/BuffTables.h"
#include "masterdata/tables/SkillTables.h"
#include "stats/StatErrors.h"

using Mode = BuffSkillEffectMode;
using Kind = SkillDefs::Kind;
using Timing = BuffSkillBattleTiming;
using Switches = IBuffFloorObjects::Switches;

namespace {

constexpr const char* kPlayerBuffParamsTag = "[PlayerBuffParams] ";
// A walking floor every this many world units walked; the footprints' distance but for heal floors.
constexpr float kWalkFloorDistance = 2.0f;

// The floors and the field: the kind, the modes that place it, the mode that upgrades it to level 2
// and its set-up.
struct FloorRow {
    Kind kind;
    // Mode::None fills the second slot when one mode alone places the floor; CheckFloorRows never
    // matches it.
    Mode placeModes[2];
    // LendFloor and ApplyHealHpFloorEffect test this mode when they place a floor, so an upgrade
    // gained mid-battle counts for the floors placed after it.
    Mode upgradeMode;
    Switches switches;
};
constexpr Switches kFloorSwitches{false, true, true, true, false, false};
constexpr Switches kFieldSwitches{false, true, false, false, false, true};
constexpr Switches kHealFloorSwitches{false, false, true, false, false, false};
// The field lists its upgrade mode as a placing mode too: a member who holds only
// ZakoSpeedDownFieldLarge still gets a field, and gets it at level 2.
constexpr FloorRow kFloorRows[] = {
    {Kind::BuffSkillObjectSlowDownFloor,
     {Mode::AppearDeceleratedFloor, Mode::None},
     Mode::DeceleratedFloorSizeUp,
     kFloorSwitches},
    {Kind::BuffSkillObjectIcedFloor,
     {Mode::IceTrails, Mode::None},
     Mode::IceTralsZakoSpeedDown,
     kFloorSwitches},
    {Kind::BuffSkillObjectElectricFloor,
     {Mode::AppearElectoricFloor, Mode::None},
     Mode::UpgradeElectricFloor,
     kFloorSwitches},
    {Kind::BuffSkillObjectSlowDownFields,
     {Mode::ZakoSpeedDownField, Mode::ZakoSpeedDownFieldLarge},
     Mode::ZakoSpeedDownFieldLarge,
     kFieldSwitches},
    {Kind::BuffSkillObjectHealHpFloor,
     {Mode::AppearHealHpFloor, Mode::None},
     Mode::UpgradeHealHpFloor,
     kHealFloorSwitches},
};

// Throws for a kind without a row, so a new floor kind needs its row in kFloorRows before
// LendFloor can place it. The reference points into the constant table and stays valid.
const FloorRow& FloorRowOf(Kind kind) {
    for (const FloorRow& row : kFloorRows)
        if (row.kind == kind) return row;
    throw KeyNotFoundException("no buff floor of kind " + NameOf(kind));
}

// Asked for on each use instead of being kept. The result may be null, and each caller here then
// carries on without placing or returning an object.
IBuffFloorObjects* FloorObjects() {
    return Installed<IBuffFloorObjects>::Get();
}

// The container is const but the effects behind its pointers are not, so a visitor may change
// them. It must not add entries, which would break the walk over the vector.
template <class Effects, class Visit>
void ForEach(const Effects& effects, Visit visit) {
    for (const auto& [mode, effect] : effects.entries)
        visit(*effect);
}

}  // namespace

// --- The effects.

bool PlayerBuffParams::TimeLimitBuffEffect::Start(BuffEffectParams& effectParams, float timeLimitFrame,
                                                  float coolTimeFrameArg) {
    const bool percent = effectParams.GainType() == BuffSkillGainType::Percent;
    // A fresh effect has mode None, which short-circuits the comparison, so its first start spends
    // no extra granting read. The comparison is strict: a buff granting exactly the running amount
    // is not stronger and can only renew the time below.
    const bool stronger =
        indirectEffectMode == Mode::None ||
        (percent ? EffectRate < effectParams.GetEffectRate() : EffectValue < effectParams.GetEffectValue());
    if (stronger) {
        Setup(effectParams);
        // Clearing the cool time lets a stronger buff pass the check below and start at once, even
        // in the middle of the weaker one's wait.
        coolTimeFrame = 0.0f;
    }
    // The cool time is set together with the life, so it also blocks a renewal while the effect is
    // still running. With a cool time of 0 every start renews the life instead.
    if (coolTimeFrame > 0.0f) return false;
    lifeTimeFrame = timeLimitFrame;
    coolTimeFrame = coolTimeFrameArg;
    return true;
}

bool PlayerBuffParams::TimeLimitBuffEffect::Progress(float dt) {
    const bool wasEffective = IsEffective();
    lifeTimeFrame = std::max(0.0f, lifeTimeFrame - dt);
    // Tested after the life was reduced, so the step that ends the life already counts towards the
    // cool time. With a life of 300, a cool time of 600 and dt 1, an equal buff is accepted again
    // after 899 steps.
    if (lifeTimeFrame <= 0.0f) coolTimeFrame = std::max(0.0f, coolTimeFrame - dt);
    // True on the ending step alone, since wasEffective is false from then on; the tables are
    // rebuilt once for the end and not on every step of the cool time.
    return wasEffective && !IsEffective();
}

// Unlike the timed effect there is no comparison with the running amount: each start takes the
// amount anew and replaces the old one.
void PlayerBuffParams::NoDamageBuffEffect::Start(BuffEffectParams& effectParams) {
    Setup(effectParams);
    isEffective = true;
}

void PlayerBuffParams::HpConditionBuffEffect::Start(BuffEffectParams& effectParams, ConditionKind kind,
                                                    float rate) {
    Setup(effectParams);
    conditionKind = kind;
    conditionHpRate = rate;
    // Starting as not effective makes the first UpdateCondition report a change if the condition
    // already holds, and that report is what brings the effect into the tables.
    isEffective = false;
}

bool PlayerBuffParams::HpConditionBuffEffect::UpdateCondition(const Player& owner) {
    const int maxHp = owner.statuses.MaxHp;
    // A maximum of 0 gives rate 0 instead of a division by zero; a Below line then holds, an Above
    // line only if it is 0 or less.
    const float hpRate =
        maxHp > 0 ? static_cast<float>(owner.statuses.CurrentHp()) / static_cast<float>(maxHp) : 0.0f;
    // Both comparisons include the line itself: at 50 of 100 HP a line of 0.5 holds for Above and
    // for Below. Every kind other than Above is treated as Below.
    const bool effective =
        conditionKind == ConditionKind::Above ? conditionHpRate <= hpRate : conditionHpRate >= hpRate;
    // Only a crossing of the line reports true, so HP changes on one side of it cause no rebuild
    // of the tables.
    if (effective == isEffective) return false;
    isEffective = effective;
    return true;
}

void PlayerBuffParams::RepeatBuffEffectBase::Start(const BuffEffectParams& effectParams, float time) {
    // The copy is what ReSet later compares new buffs with, so Start has to run before ReSet,
    // which reads it unchecked.
    params.emplace(effectParams);
    timer = 0.0f;
    repeatTime = time;
    isEffective = true;
}

bool PlayerBuffParams::RepeatBuffEffectBase::Progress(float dt) {
    // The timer is tested before it grows. With a repeat time of 180 and dt 1, calls 1 to 180
    // raise it to 180 and call 181 fires; a repeat time of 0 fires on every call.
    if (timer >= repeatTime) {
        timer = 0.0f;
        return true;
    }
    timer += dt;
    return false;
}

void PlayerBuffParams::RepeatBuffEffectHealHp::Start(const BuffEffectParams& effectParams, float time) {
    RepeatBuffEffectBase::Start(effectParams, time);
    HealHpRate = effectParams.Value2Rate();
}

// Interval and heal rate are judged separately, so the result can mix two buffs: a first buff of
// 10 seconds and 0.02 met by one of 5 seconds and 0.01 heals 0.02 every 5 seconds. The wait
// restarts even when neither value changes.
void PlayerBuffParams::RepeatBuffEffectHealHp::ReSet(const BuffEffectParams& newParams, float newRepeatTime) {
    if (newParams.Value1() < params->Value1()) ChangeRepeatTime(newRepeatTime);
    if (newParams.Value2Rate() > params->Value2Rate()) HealHpRate = newParams.Value2Rate();
    ClearTimer();
}

// Sets every field again because the slot may be a used one that still holds the numbers of its
// last floor.
void PlayerBuffParams::HealHpFloorBuffEffect::Start(Player& player, const Skill::LevelParams& params) {
    owner = &player;
    IsEmpty = false;
    isActiveHeal = true;
    timer = 0.0f;
    healCount = 0;
    radius = params.ScaleRate();
    repeatTime = static_cast<float>(params.RepeatHitFrame());
    // Whole repeats that fit in the life: 300 / 60 gives 5, 100 / 60 gives 1. A repeat time of 0
    // gives 0 instead of dividing by it. Progress counts after healing, so a maximum of 0 still
    // heals once before the ending.
    maxHealCount = repeatTime > 0.0f ? static_cast<int>(params.LifeTime() / repeatTime) : 0;
    healRate = params.EffectiveRate();
    // Fixed here for the floor's whole life. Healing measures from this point, so the floor does
    // not follow its owner.
    position = player.GetCenterPosition();
    IBuffFloorObjects* floors = FloorObjects();
    // Without an installed provider the floor has no object to show, but it still heals and ends
    // on its timer.
    efcObj =
        floors ? floors->Lend(player, params, kHealFloorSwitches) : engine::ObjectRef<engine::Behaviour>();
}

// One timer serves two phases: first the wait between heals while isActiveHeal is set, then the
// length of the ending.
void PlayerBuffParams::HealHpFloorBuffEffect::Progress(float dt) {
    timer += dt;
    if (!isActiveHeal) {
        if (timer >= endEffectDuration) Return();
        return;
    }
    if (timer < repeatTime) return;
    // Subtracting keeps the overshoot, so the heals do not drift: with a repeat of 60, a timer of
    // 60.5 carries 0.5 into the next wait. One call heals at most once, however large dt is.
    timer -= repeatTime;
    if (const PlayerManager* players = PlayerManager::Instance())
        for (const auto& [id, ref] : players->Players()) {
            // A reference that no longer resolves is skipped, and so is a player who is not local.
            // The distance test is strict: a player exactly on the radius gets nothing. The heal
            // is worked out from the healed player's own maximum HP, not the owner's.
            Player* healed = ref.Get();
            if (!healed || !healed->IsLocalPlayer() ||
                !((healed->GetCenterPosition() - position).magnitude() < radius))
                continue;
            healed->HealHp(healed->CalcHealHpFromMaxHp(Player::HealType::Common, healed->statuses.MaxHp,
                                                       healRate, 0, true),
                           0);
        }
    // Counts the heal just made: with a maximum of 5, the first four return here and the fifth
    // goes on to the ending. A heal that reached nobody counts as well.
    if (++healCount < maxHealCount) return;
    IBuffFloorObjects* floors = FloorObjects();
    if (engine::Behaviour* floor = efcObj.Get(); floor && floors) floors->BeginEnding(*floor);
    isActiveHeal = false;
    // Starts the ending phase from 0, so endEffectDuration is counted from the last heal. The
    // phase runs its full length even if the object is already gone.
    timer = 0.0f;
}

// Marks the slot empty even when there is no object to hand back; ApplyHealHpFloorEffect can then
// use it for the next floor.
void PlayerBuffParams::HealHpFloorBuffEffect::Return() {
    IBuffFloorObjects* floors = FloorObjects();
    if (engine::Behaviour* floor = efcObj.Get(); floor && floors) floors->Disappear(*floor);
    efcObj.Reset();
    IsEmpty = true;
    isActiveHeal = false;
}

// A linear search. The effects are held by pointer, so a result stays valid when the entries
// vector grows.
template <class T>
T* PlayerBuffParams::ModeEffects<T>::Find(Mode mode) const {
    for (const auto& [key, effect] : entries)
        if (key == mode) return effect.get();
    return nullptr;
}

template <class T>
T& PlayerBuffParams::ModeEffects<T>::GetOrAdd(Mode mode) {
    if (T* found = Find(mode)) return *found;
    // Appending keeps the first-insertion order that the walks follow. The new effect is only
    // default-constructed; the caller has to start it.
    return *entries.emplace_back(mode, std::make_unique<T>()).second;
}

// --- Applying the special modes.

void PlayerBuffParams::ApplyTimeLimitEffect(BuffEffectParams& params, float timeLimitFrame,
                                            float coolTimeFrame) {
    // The gain type picks the map and the buff's own mode is the key, so two buffs with the same
    // mode and gain type share one effect. The amount itself goes to the indirect mode that Setup
    // chose.
    auto& effects = params.GainType() == BuffSkillGainType::Percent ? timeLimitBuffRateDictionary
                                                                    : timeLimitBuffValueDictionary;
    // A start refused by the cool time changes nothing, so it asks for no rebuild.
    if (effects.GetOrAdd(params.EffectMode()).Start(params, timeLimitFrame, coolTimeFrame)) OnEffectUpdate();
}

void PlayerBuffParams::ApplyNoDamageEffect(BuffEffectParams& params) {
    auto& effects = params.GainType() == BuffSkillGainType::Percent ? noDamageBuffRateDictionary
                                                                    : noDamageBuffValueDictionary;
    effects.GetOrAdd(params.EffectMode()).Start(params);
    // Only sets the flag; the amount reaches the current tables when Progress next rebuilds them.
    OnEffectUpdate();
}

void PlayerBuffParams::ApplyHpConditionEffect(BuffEffectParams& params,
                                              HpConditionBuffEffect::ConditionKind kind) {
    auto& effects = params.GainType() == BuffSkillGainType::Percent ? hpConditionBuffEffectRateList
                                                                    : hpConditionBuffEffectValueList;
    effects.emplace_back(std::make_unique<HpConditionBuffEffect>())
        ->Start(params, kind, ::BuffInfo::GetFloatByInt10000(params.Condition()));
}

void PlayerBuffParams::ApplyRepeatEffect(BuffEffectParams& params) {
    // Value1 is in seconds and the timer in frames at 60 a second: 3 becomes 180.
    const float repeatTime = static_cast<float>(params.Value1()) * 60.0f;
    // One repeat effect per mode: a further buff adjusts the running one instead of adding a
    // second heal. No rebuild is needed, because repeats heal directly and do not feed the tables.
    if (RepeatBuffEffectHealHp* running = repeatBuffDictionary.Find(params.EffectMode())) {
        running->ReSet(params, repeatTime);
        return;
    }
    repeatBuffDictionary.GetOrAdd(params.EffectMode()).Start(params, repeatTime);
}

void PlayerBuffParams::OnRepeatBuffEffectHealHpUpdate(const RepeatBuffEffectHealHp& effect) {
    if (player == nullptr) return;
    player->HealHp(player->CalcHealHpFromMaxHp(Player::HealType::Common, player->statuses.MaxHp,
                                               effect.HealHpRate, 0, true),
                   0);
}

void PlayerBuffParams::ApplyHealHpFloorEffect() {
    if (player == nullptr) return;
    // IsEffective looks at the current tables, so an upgrade granted since the last rebuild does
    // not count yet.
    const Skill::LevelParams* params =
        FloorLevelParams(Kind::BuffSkillObjectHealHpFloor, IsEffective(Mode::UpgradeHealHpFloor) ? 2 : 1);
    if (params == nullptr) return;
    // Reusing the first empty slot keeps the list no longer than the largest number of heal floors
    // that were out at once.
    auto empty = std::find_if(healHpFloorBuffList.begin(), healHpFloorBuffList.end(),
                              [](const auto& entry) { return entry->IsEmpty; });
    HealHpFloorBuffEffect& entry =
        empty != healHpFloorBuffList.end()
            ? **empty
            : *healHpFloorBuffList.emplace_back(std::make_unique<HealHpFloorBuffEffect>());
    entry.Start(*player, *params);
}

// --- The battle events.

void PlayerBuffParams::ApplyInTiming(BuffEffectParams& params) {
    const BuffEffectParams* outer = std::exchange(applyingBuff, &params);
    Apply(params);
    applyingBuff = outer;
}

bool PlayerBuffParams::EnterTiming(Timing timing) {
    const auto index = static_cast<std::size_t>(timing);
    // A timing outside the array is refused without a warning. LeaveTiming has no such check, so
    // call it only after EnterTiming returned true.
    if (index >= applyingTimings.size()) return false;
    if (!applyingTimings[index]) {
        applyingTimings[index] = true;
        return true;
    }
    const int row = applyingBuff != nullptr ? applyingBuff->BuffInfo().BuffSkillId : 0;
    // The set is keyed by the buff row alone: a row that has been warned of once stays quiet,
    // whichever timing it raises again.
    if (reenteringBuffRowsWarned.insert(row).second)
        engine::Debug::LogWarning(std::string(kPlayerBuffParamsTag) + "master_buff_skills row " +
                                  std::to_string(row) + " raises its own battle timing " +
                                  std::to_string(static_cast<int>(timing)) +
                                  " again while it applies; the nested event is dropped");
    return false;
}

void PlayerBuffParams::LeaveTiming(Timing timing) {
    applyingTimings[static_cast<std::size_t>(timing)] = false;
}

// Only the same timing is blocked while its buffs apply; a buff may still raise a different one,
// which runs to its end inside this call.
template <class Pick>
void PlayerBuffParams::ApplyBattleTimingBuffs(Timing timing, Pick pick) {
    const auto found = battleTimingBuffEffectParamsListDictionary.find(timing);
    if (found == battleTimingBuffEffectParamsListDictionary.end() || found->second.empty()) return;
    if (!EnterTiming(timing)) return;
    // By reference, so that what a buff has granted under its cap stays in the list for the next
    // event.
    for (BuffEffectParams& params : found->second)
        if (pick(params)) ApplyInTiming(params);
    LeaveTiming(timing);
}

void PlayerBuffParams::ApplyNoConditionBattleTimingBuff(Timing timing) {
    ApplyBattleTimingBuffs(timing, [](const BuffEffectParams&) { return true; });
}

void PlayerBuffParams::ApplyCountedBattleTimingBuff(Timing timing, int count) {
    ApplyBattleTimingBuffs(timing, [count](const BuffEffectParams& params) {
        // The first test also keeps a Condition of 0 from being a divisor. A Condition of 10
        // applies at counts 10, 20, 30 and so on, not just once.
        return params.Condition() > 0 && count % params.Condition() == 0;
    });
}

void PlayerBuffParams::OnKillEnemy() {
    ApplyNoConditionBattleTimingBuff(Timing::KillEnemy);
}

void PlayerBuffParams::OnZakoKillCount(int killCount) {
    ApplyCountedBattleTimingBuff(Timing::ZakoKillCount, killCount);
}

void PlayerBuffParams::OnMiddleBossKillCount(int killCount) {
    ApplyCountedBattleTimingBuff(Timing::MiddleBossKillCount, killCount);
}

void PlayerBuffParams::OnKillEliteZakoOrHigher() {
    ApplyNoConditionBattleTimingBuff(Timing::KillEliteZakoOrHigher);
}

void PlayerBuffParams::OnLevelUp() {
    ApplyNoConditionBattleTimingBuff(Timing::OnLevelUp);
}

void PlayerBuffParams::OnPlayerDamage() {
    // The buffs of this event apply before the no-damage effects end, so a no-damage effect that
    // one of them starts is ended again in the same call.
    ApplyNoConditionBattleTimingBuff(Timing::OnPlayerDamage);
    const auto end = [this](NoDamageBuffEffect& effect) {
        effect.DisbaleEffect();
        OnEffectUpdate();
    };
    ForEach(noDamageBuffRateDictionary, end);
    ForEach(noDamageBuffValueDictionary, end);
}

void PlayerBuffParams::OnPlayerRevive() {
    ApplyNoConditionBattleTimingBuff(Timing::OnPlayerRevive);
}

void PlayerBuffParams::OnLevelUpEquipmentSkill() {
    ApplyNoConditionBattleTimingBuff(Timing::OnLevelUpEquipmentSkill);
}

void PlayerBuffParams::OnWalkSpecifiedSeconds(int second) {
    // 0 is divisible by every Condition, so without this return all buffs of the timing would
    // apply before a second had been walked.
    if (second == 0) return;
    ApplyCountedBattleTimingBuff(Timing::OnWalkSpecifiedSecond, second);
}

void PlayerBuffParams::OnHealHp() {
    ApplyNoConditionBattleTimingBuff(Timing::OnHealHp);
}

void PlayerBuffParams::OnTapSkill() {
    ApplyNoConditionBattleTimingBuff(Timing::OnTapSkill);
}

void PlayerBuffParams::OnBurstAttack() {
    ApplyNoConditionBattleTimingBuff(Timing::OnBurstAttack);
}

void PlayerBuffParams::OnAppearDeceleratedFloor() {
    ApplyNoConditionBattleTimingBuff(Timing::OnAppearDeceleratedFloor);
}

// --- The step.

void PlayerBuffParams::Progress(Player& owner, float dt) {
    const auto progress = [this, dt](TimeLimitBuffEffect& effect) {
        if (effect.Progress(dt)) OnEffectUpdate();
    };
    ForEach(timeLimitBuffRateDictionary, progress);
    ForEach(timeLimitBuffValueDictionary, progress);
    for (const auto* list : {&hpConditionBuffEffectRateList, &hpConditionBuffEffectValueList})
        for (const auto& effect : *list)
            if (effect->UpdateCondition(owner)) OnEffectUpdate();
    for (const auto& [mode, effect] : repeatBuffDictionary.entries)
        if (effect->Progress(dt)) OnRepeatBuffEffectHealHpUpdate(*effect);
    // A floor that ends in this walk empties its slot but stays in the list, so its own ending
    // does not disturb the loop.
    for (const auto& entry : healHpFloorBuffList)
        if (!entry->IsEmpty) entry->Progress(dt);
    if (!effectUpdated) return;
    UpdateEffectDictionaries();
    effectUpdated = false;
}

// --- Floors and field.

const Skill::LevelParams* PlayerBuffParams::FloorLevelParams(Kind kind, int level) {
    const auto key = std::pair(kind, level);
    if (const auto found = floorLevelParams.find(key); found != floorLevelParams.end())
        return found->second.get();
    const SkillManager* skills = SkillManager::Instance();
    if (player == nullptr || skills == nullptr) return nullptr;
    std::unique_ptr<Skill::LevelParams> params = skills->GetSkillLevelParams(player, kind, level);
    if (!params) return nullptr;
    return floorLevelParams.emplace(key, std::move(params)).first->second.get();
}

engine::ObjectRef<engine::Behaviour> PlayerBuffParams::LendFloor(Kind kind) {
    IBuffFloorObjects* floors = FloorObjects();
    if (player == nullptr || floors == nullptr) return {};
    const FloorRow& row = FloorRowOf(kind);
    // The level is settled when the floor is lent; this code does not change a floor that is
    // already out when the upgrade comes later.
    const Skill::LevelParams* params = FloorLevelParams(kind, IsEffective(row.upgradeMode) ? 2 : 1);
    if (params == nullptr) return {};
    return floors->Lend(*player, *params, row.switches);
}

void PlayerBuffParams::AppearSlowDownFloor() {
    LendFloor(Kind::BuffSkillObjectSlowDownFloor);
    // Raised after the lend whether or not a floor came out. A buff of this timing that places
    // another slow-down floor raises it again from inside, and EnterTiming drops that nested
    // event, which stops the recursion.
    OnAppearDeceleratedFloor();
}

void PlayerBuffParams::AppearIcedFloor() {
    LendFloor(Kind::BuffSkillObjectIcedFloor);
}

void PlayerBuffParams::AppearElectricFloor() {
    LendFloor(Kind::BuffSkillObjectElectricFloor);
}

void PlayerBuffParams::AppearPlayerSlowdownField() {
    // Keeps it to one field at a time. When a lend fails the reference stays empty, so the next
    // call tries again.
    if (playerSlowDownField.Get() != nullptr) return;
    playerSlowDownField = LendFloor(Kind::BuffSkillObjectSlowDownFields);
}

void PlayerBuffParams::RemoveByPlayerDisabled() {
    // Each floor is returned before the list is cleared; clearing alone would drop the last
    // references held here and leave the objects out of their pool.
    for (const auto& entry : healHpFloorBuffList)
        if (!entry->IsEmpty) entry->Return();
    healHpFloorBuffList.clear();
}

// Handles the field only; the heal floors are given back by RemoveByPlayerDisabled.
void PlayerBuffParams::Destroy() {
    IBuffFloorObjects* floors = FloorObjects();
    if (engine::Behaviour* field = playerSlowDownField.Get(); field && floors) floors->Disappear(*field);
    playerSlowDownField.Reset();
}

// --- The walks.

engine::Task<void> PlayerBuffParams::WalkFloorsAsync(Player& owner, engine::CancellationToken cancellation,
                                                     void (PlayerBuffParams::*appear)()) {
    // A plain pointer kept across the waits. It is usable only because the linked token below also
    // ends the walk when these parameters are replaced or destroyed.
    PlayerBuffParams* params = owner.buffParams.get();
    if (params == nullptr) co_return;
    const engine::CancellationTokenSource linked =
        engine::CancellationTokenSource::CreateLinkedTokenSource({cancellation, params->LifetimeToken()});
    const engine::CancellationToken token = linked.Token();
    float walked = 0.0f;
    engine::Vector3 last = owner.GetCenterPosition();
    while (true) {
        const engine::Vector3 centre = owner.GetCenterPosition();
        if (owner.CanUserControl()) walked += (centre - last).magnitude();
        // Updated even while the player cannot be controlled, so a forced move is not added as one
        // long stretch when control returns.
        last = centre;
        // Strictly more than the distance: at 0.5 units a step, the fourth step reaches 2.0 and
        // places nothing, the fifth places the floor. The 0.5 left over is dropped, not carried
        // on.
        if (walked > kWalkFloorDistance) {
            (params->*appear)();
            walked = 0.0f;
        }
        co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, token);
    }
}

engine::Task<void> PlayerBuffParams::AppearPlayerIcedFloorAsync(Player& owner,
                                                                engine::CancellationToken cancellation) {
    return WalkFloorsAsync(owner, cancellation, &PlayerBuffParams::AppearIcedFloor);
}

engine::Task<void> PlayerBuffParams::AppearPlayerElectricFloorAsync(Player& owner,
                                                                    engine::CancellationToken cancellation) {
    return WalkFloorsAsync(owner, cancellation, &PlayerBuffParams::AppearElectricFloor);
}

engine::Task<void> PlayerBuffParams::AppearPlayerFootprintsAsync(Player& owner,
                                                                 engine::CancellationToken cancellation) {
    PlayerBuffParams* params = owner.buffParams.get();
    if (params == nullptr) co_return;
    const auto found = params->battleTimingBuffEffectParamsListDictionary.find(Timing::OnFootprints);
    if (found == params->battleTimingBuffEffectParamsListDictionary.end() || found->second.empty()) co_return;
    const engine::CancellationTokenSource linked =
        engine::CancellationTokenSource::CreateLinkedTokenSource({cancellation, params->LifetimeToken()});
    const engine::CancellationToken token = linked.Token();
    // Starting the walk again must not leave the entries of the earlier one, or each buff would be
    // applied twice.
    params->footprintsDistanceDictionary.clear();
    const SkillManager* skills = SkillManager::Instance();
    for (BuffEffectParams& buff : found->second) {
        FootprintsDistance distance{kWalkFloorDistance, 0.0f};
        if (buff.EffectMode() == Mode::AppearHealHpFloor) {
            const int level = params->IsEffective(Mode::UpgradeHealHpFloor) ? 2 : 1;
            const KorvoMasterData::MasterSkillEffect* row =
                skills ? skills->GetSkillEffectData(Kind::BuffSkillObjectHealHpFloor, level) : nullptr;
            // For the heal floor the row's repeat_time is used as a distance in world units: 3
            // means a floor every 3 units walked. It is read once, so an upgrade gained during the
            // walk does not change the spacing.
            distance.repeatDistance = row ? static_cast<float>(row->repeat_time) : kWalkFloorDistance;
        }
        // Stores the address of a list element, so the OnFootprints list must not gain or lose
        // buffs while the walk runs.
        params->footprintsDistanceDictionary.emplace_back(&buff, distance);
    }
    engine::Vector3 last = owner.GetCenterPosition();
    while (true) {
        const engine::Vector3 centre = owner.GetCenterPosition();
        // Every buff counts its own distance, because their repeat distances can differ.
        if (owner.CanUserControl())
            for (auto& [buff, distance] : params->footprintsDistanceDictionary)
                distance.walkDistance += (centre - last).magnitude();
        last = centre;
        for (auto& [buff, distance] : params->footprintsDistanceDictionary) {
            if (!distance.IsOver()) continue;
            // Entered for each due buff instead of going through ApplyBattleTimingBuffs, which
            // would apply the whole list at once. The distance restarts below even when the timing
            // is refused.
            if (params->EnterTiming(Timing::OnFootprints)) {
                params->ApplyInTiming(*buff);
                params->LeaveTiming(Timing::OnFootprints);
            }
            distance.walkDistance = 0.0f;
        }
        co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, token);
    }
}

// --- The demand and the checks of the quest start.

std::vector<std::pair<IngameManagerDefs::LoadedObjects, int>>
PlayerBuffParams::CalcWillUseEquipmentBuffLoadedObject(const std::vector<::BuffInfo>& buffInfoList) {
    // The leading :: selects the free function; without it this member would call itself without
    // end.
    return ::CalcWillUseEquipmentBuffLoadedObject(buffInfoList);
}

void PlayerBuffParams::CheckFloorRows(const std::vector<::BuffInfo>& buffInfoList,
                                      const SkillManager& skills) {
    const auto holds = [&buffInfoList](Mode mode) {
        // Rejecting None keeps an unused placeModes slot from matching a buff whose effect mode is
        // None.
        return mode != Mode::None &&
               std::any_of(buffInfoList.begin(), buffInfoList.end(), [mode](const auto& buff) {
                   return buff.MasterBuffSkill != nullptr &&
                          static_cast<Mode>(buff.MasterBuffSkill->effect_mode) == mode;
               });
    };
    for (const FloorRow& row : kFloorRows) {
        // True when a mode other than the upgrade itself places the floor, the case in which the
        // floor can appear at level 1.
        const bool placedPlain =
            std::any_of(std::begin(row.placeModes), std::end(row.placeModes),
                        [&](Mode mode) { return mode != row.upgradeMode && holds(mode); });
        const bool placed = placedPlain || holds(row.placeModes[0]) || holds(row.placeModes[1]);
        for (const int level : {1, 2}) {
            // IceTrails alone needs level 1; with IceTralsZakoSpeedDown as well it needs both
            // levels, as the floor may be placed before the upgrade is effective.
            // ZakoSpeedDownFieldLarge alone needs only level 2. An upgrade whose floor nobody
            // places needs neither.
            if (level == 1 ? !placedPlain : !(placed && holds(row.upgradeMode))) continue;
            const KorvoMasterData::MasterSkillEffect* effect = skills.GetSkillEffectData(row.kind, level);
            const std::string key = NameOf(row.kind) + " level " + std::to_string(level);
            if (effect == nullptr)
                throw MasterRowMissingException("master_skill_effects", key,
                                                "a buff of the party places that floor");
            // Below one frame HealHpFloorBuffEffect::Start would work out a maximum of 0 heals, so
            // such a row is refused before a floor uses it.
            if (row.kind == Kind::BuffSkillObjectHealHpFloor && effect->RepeatHitFrame() < 1)
                throw MasterRowMissingException("master_skill_effects",
                                                key + " with a hit_repeat_sec of a frame or more",
                                                "a heal floor heals once per hit_repeat_sec");
        }
    }
}

const PlayerBuffParams::TimeLimitBuffEffect* PlayerBuffParams::FindTimeLimitEffect(Mode mode) const {
    // A mode present in both maps yields its rate effect. An effect that has run out is still
    // found, since entries are not removed; null means that none was ever added.
    if (const TimeLimitBuffEffect* rate = timeLimitBuffRateDictionary.Find(mode)) return rate;
    return timeLimitBuffValueDictionary.Find(mode);
}

const PlayerBuffParams::NoDamageBuffEffect* PlayerBuffParams::FindNoDamageEffect(Mode mode) const {
    if (const NoDamageBuffEffect* rate = noDamageBuffRateDictionary.Find(mode)) return rate;
    return noDamageBuffValueDictionary.Find(mode);
}

const PlayerBuffParams::RepeatBuffEffectHealHp* PlayerBuffParams::FindRepeatEffect(Mode mode) const {
    return repeatBuffDictionary.Find(mode);
}

const std::vector<std::unique_ptr<PlayerBuffParams::HpConditionBuffEffect>>&
PlayerBuffParams::HpConditionEffects(BuffSkillGainType gainType) const {
    // Chooses by the same rule as ApplyHpConditionEffect: each gain type other than Percent
    // belongs to the value list.
    return gainType == BuffSkillGainType::Percent ? hpConditionBuffEffectRateList
                                                  : hpConditionBuffEffectValueList;
}
