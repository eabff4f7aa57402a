/*
 * Fires the penetrating arrow for its owner and runs the extra rains. Start chooses the tasks: a
 * resonance process runs just the random rain, the others loop arrow volleys, and the evolved form
 * can add random and following rains according to the owner's buffs. Each loop waits until
 * attacking is possible, lends objects, sets them up from the matching row and waits out a cool
 * time. The target list functions serve both this process and its following rains, which come back
 * to it when they need a new target.
 */
#include "ingame/skills/weapons/PenetratingArrow/PlayerSkillProcessPenetratingArrow.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "engine/object/Transform.h"
#include "ingame/core/IngameUtility.h"
#include "ingame/core/MathMisc.h"
#include "ingame/field/BreakableObjectManager.h"
#include "ingame/field/MapManager.h"
#include "ingame/field/MapObject.h"
#include "ingame/map/WalkableMapCorrection.h"
#include "ingame/player/Player.h"
#include "ingame/skills/framework/PlayerSkillProcesser.h"
#include "ingame/skills/weapons/PenetratingArrow/EquipmentSkillPenetratingArrow.h"
#include "ingame/skills/weapons/PenetratingArrow/EquipmentSkillPenetratingArrowRain.h"
#include "ingame/skills/weapons/PenetratingArrow/EquipmentSkillPenetratingTargetFollowArrowRain.h"

using Loaded = IngameManagerDefs::LoadedObjects;
using Reader = SkillProcessTable::Reader;
using ArrowProcess = PlayerSkillProcessPenetratingArrow;

// The positions are built from the same enums that the reading code uses, so a row and its reader
// cannot drift apart. The resonance kind lists the rain alone and no shot parameters, since it
// fires no arrows.
SkillProcessTable::Entry ArrowProcess::TableEntry() {
    const auto At = [](auto index) { return static_cast<int>(index); };
    using Sub = SubEffecctIndex;
    using Arrow = EquipmentSkillPenetratingArrow::VersatileIndex;
    // These positions come from the arrow's own VersatileIndex and count within the Big
    // sub-effect, not within the main row.
    const SkillProcessTable::SubEffectPosition big{
        At(Sub::Big),
        "Big",
        {{At(Arrow::BigArrowHittingSpeed), "BigArrowHittingSpeed", Reader::Rate},
         {At(Arrow::VacuumForce), "VacuumForce", Reader::Int},
         {At(Arrow::VacuumRadius), "VacuumRadius", Reader::Rate}}};
    const SkillProcessTable::SubEffectPosition rain{At(Sub::Rain), "Rain"};
    const SkillProcessTable::SubEffectPosition follow{At(Sub::TargetFollowArrowRain),
                                                      "TargetFollowArrowRain"};
    const std::vector<SkillProcessTable::VersatilePosition> shots = {
        {At(VersatileIndex::ShotNum), "ShotNum", Reader::Int},
        {At(VersatileIndex::ShotSpawnerWideDegree), "ShotSpawnerWideDegree", Reader::Int},
        {At(VersatileIndex::ShotSpawnerDistance), "ShotSpawnerDistance", Reader::Rate},
        {At(VersatileIndex::ShotIntervalSecInWind), "ShotIntervalSecInWind", Reader::Rate}};
    return {"PlayerSkillProcessPenetratingArrow",
            {{SkillDefs::Kind::ExPenetratingArrow, {}, shots},
             {SkillDefs::Kind::ExEvolvedPenetratingArrow, {big, rain, follow}, shots},
             {SkillDefs::Kind::ResonanceSkillExPenetratingArrow, {rain}}},
            &SkillProcessTable::New<ArrowProcess>,
            {}};
}

// A row without versatile parameters gives the defaults of ExtraParam. A ShotNum of 0 makes a
// volley without arrows.
ArrowProcess::ExtraParam ArrowProcess::CreateExtraParam(const Skill::LevelParams& levelParams) {
    ExtraParam extra;
    const auto* versatile = levelParams.VersatileParams();
    if (!versatile) return extra;
    extra.ShotNum = versatile->IntOrZero(static_cast<int>(VersatileIndex::ShotNum));
    extra.ShotSpawnerWideDegree =
        versatile->IntOrZero(static_cast<int>(VersatileIndex::ShotSpawnerWideDegree));
    extra.ShotSpawnerDistance = versatile->RateOrZero(static_cast<int>(VersatileIndex::ShotSpawnerDistance));
    extra.ShotIntervalSecInWind =
        versatile->RateOrZero(static_cast<int>(VersatileIndex::ShotIntervalSecInWind));
    return extra;
}

// Gives the angle of one shot relative to the aim. With 60 degrees and 5 shots the step is 60 / 4
// = 15 and the offsets are -30, -15, 0, 15 and 30. A single shot gets 0, and the hasBranch test
// also keeps the division away from zero.
float ArrowProcess::ShotOffset(const ExtraParam& extra, int index) {
    const bool hasBranch = extra.ShotNum > 1;
    // The division is between integers, so the remainder is lost: 50 degrees over 4 shots gives a
    // step of 16 and the offsets -25, -9, 7 and 23.
    const int step = hasBranch ? extra.ShotSpawnerWideDegree / (extra.ShotNum - 1) : 0;
    const float half = static_cast<float>(extra.ShotSpawnerWideDegree) * 0.5f;
    return static_cast<float>(step * index) - (hasBranch ? half : 0.0f);
}

// Shares count rains among the targets, the first ones taking the remainder, so a list sorted by
// distance favours the nearest. With 5 rains and targets A, B, C the result is A, A, B, B, C; with
// 2 rains it is A, B and C gets none.
std::vector<ArrowProcess::TargetInfo> ArrowProcess::DistributeArrowRainTarget(
    int count, const std::vector<TargetInfo>& targets) {
    std::vector<TargetInfo> distributed;
    const int targetCount = static_cast<int>(targets.size());
    // The shares below divide by the number of targets, so an empty list has to leave here.
    if (targetCount == 0) return distributed;
    for (int i = 0; i < targetCount; ++i) {
        const int copies = count / targetCount + (i < count % targetCount ? 1 : 0);
        for (int c = 0; c < copies; ++c)
            distributed.push_back(targets[static_cast<std::size_t>(i)]);
    }
    return distributed;
}

// Sorts a copy, so targets keeps its order. Squared distances give the same order as real ones,
// and targets at equal distance may come out in either order.
void ArrowProcess::SortTargetInfoListByDistance(engine::Vector3 base, const std::vector<TargetInfo>& targets,
                                                std::vector<TargetInfo>& sorted) {
    sorted = targets;
    std::sort(sorted.begin(), sorted.end(), [base](const TargetInfo& a, const TargetInfo& b) {
        return (a.GetTargetPosition() - base).sqrMagnitude() < (b.GetTargetPosition() - base).sqrMagnitude();
    });
}

// Refills list and tells whether it holds anything. After destruction it returns false before
// clearing, so callers must go by the result and not by what is left in the list.
bool ArrowProcess::GetTargetInfoList(engine::Vector3 center, float limitRadius,
                                     std::vector<TargetInfo>& list) {
    if (destroyed) return false;
    list.clear();
    const ManagerHolder* holder = GetManagerHolder();
    if (!holder) return false;
    // Breakable objects come before enemies here, whatever their distance; callers that want the
    // nearest have to sort.
    if (const BreakableObjectManager* breakables = holder->Get<BreakableObjectManager>();
        breakables && breakables->GetBreakableObjectCount() > 0)
        for (const IBreakableObject* object : breakables->GetObjectInRange(center, limitRadius))
            list.emplace_back(*holder, *object);
    if (const MapManager* maps = holder->Get<MapManager>())
        if (const MapObject* map = maps->GetCurrentMapObject())
            for (EnemyObject* enemy : map->GetAliveEnemyList(center, limitRadius, nullptr))
                list.emplace_back(*holder, *enemy);
    return !list.empty();
}

// Decides whether the evolved form gets its random rain; without an owner the buff counts as
// absent.
bool ArrowProcess::IsEffectiveRarityBuff_LegendRare() const {
    const Player* owner = MyPlayer();
    return owner && owner->IsEffectiveBuffSkill(BuffSkillEffectMode::ArrowRainForEvolvedTempest);
}

bool ArrowProcess::IsEffectiveRarityBuff_GodsRare() const {
    const Player* owner = MyPlayer();
    return owner && owner->IsEffectiveBuffSkill(BuffSkillEffectMode::GodsRareForEvolvedPenetratingArrow);
}

void ArrowProcess::Start() {
    PlayerSkillProcessBase::Start();
    const engine::CancellationToken cancel = CancelByDestroySelfOrPlayer();
    // The return keeps a resonance process from starting the arrow loop as well.
    if (IsResonance()) {
        WeaponResonanceMainAsync(cancel).Forget();
        return;
    }
    ShotLoopAsync(cancel).Forget();
    // The buffs are tested here and not again inside the loops, so a rain loop that has started
    // does not stop when its buff ends.
    if (IsNormalEvolved() && IsEffectiveRarityBuff_LegendRare()) ArrowRainLoopAsync(cancel).Forget();
    if (IsNormalEvolved() && IsEffectiveRarityBuff_GodsRare()) {
        targetInfoList.clear();
        sortedTargetInfoList.clear();
        TargetFollowArrowRainAttackAsync(cancel).Forget();
    }
}

void ArrowProcess::OnDestroy() {
    // Raised before the base clean-up, so a request for targets made during it is already refused.
    destroyed = true;
    PlayerSkillProcessBase::OnDestroy();
}

engine::Task<void> ArrowProcess::ShotLoopAsync(engine::CancellationToken cancel) {
    for (;;) {
        UpdateSkillLevelParams();
        co_await WaitUntilPossibleSkillAttackAsync(cancel);
        // One pointer is kept for the round, so the number of volleys and the cool time come from
        // the same row even if levelParams changes during the waits.
        const Skill::LevelParams* params = levelParams;
        if (!params) co_return;
        if (IsNormalEvolved())
            co_await EvolvedShotAsync(*params, cancel);
        else
            co_await NormalShotAsync(*params, cancel);
        // The cool time starts after the last shot and its delays, so more volleys or longer
        // intervals lengthen the whole cycle.
        co_await DelayFrameByActionDeltaTime(params->CoolTime(), cancel);
    }
}

engine::Task<void> ArrowProcess::NormalShotAsync(const Skill::LevelParams& params,
                                                 engine::CancellationToken cancel) {
    // RepeatTime is a frame count, as its use in the rain loops shows, while the delay below takes
    // seconds.
    const float repeatSeconds = IngameUtility::GetFrameTimeSpeedByUnitPerSec(params.RepeatTime());
    for (int shot = 0; shot < params.SkillNum(); ++shot) {
        co_await ShotWideAsync(params, cancel);
        // The delay follows the last volley too, which in the evolved form sets the big arrow
        // apart from it.
        co_await DelaySecondByActionDeltaTime(repeatSeconds, cancel);
    }
}

// Closes the volleys with one big arrow. Owner, target and centre are fetched after the volleys,
// because the owner may have moved and the target may be gone by then. Without a target both the
// big arrow and its delay are skipped.
engine::Task<void> ArrowProcess::EvolvedShotAsync(const Skill::LevelParams& params,
                                                  engine::CancellationToken cancel) {
    co_await NormalShotAsync(params, cancel);
    const PlayerSkillProcesser* host = SkillProcesser();
    const Player* owner = MyPlayer();
    if (!host || !owner) co_return;
    const PlayerSkillProcesser::TargetPosition target = host->GetSkillTargetPosition(0.0f);
    if (!target.found) co_return;
    const engine::Vector3 center = owner->GetCenterPosition();
    const float angle = MathMisc::CalcAngle(center, target.position);
    const ExtraParam extra = CreateExtraParam(params);
    // The distance grows with the row's scale: 1.5 at a scale of 2 puts the arrow 3 units from the
    // owner's centre.
    ShotBig(center + MathMisc::AngleToDirection(angle) * (extra.ShotSpawnerDistance * params.ScaleRate()),
            angle);
    co_await DelaySecondByActionDeltaTime(IngameUtility::GetFrameTimeSpeedByUnitPerSec(params.RepeatTime()),
                                          cancel);
}

// Fires one fan of arrows. The origin and the base angle are taken once, so the spawn points lie
// on an arc around the place where the owner stood at the start, while each arrow aims at the
// target of its own moment.
engine::Task<void> ArrowProcess::ShotWideAsync(const Skill::LevelParams& params,
                                               engine::CancellationToken cancel) {
    const PlayerSkillProcesser* host = SkillProcesser();
    const Player* owner = MyPlayer();
    if (!host || !owner || !host->IsPossibleSkillAttack()) co_return;
    const engine::Vector3 origin = owner->GetCenterPosition();
    const ExtraParam extra = CreateExtraParam(params);
    const PlayerSkillProcesser::TargetPosition first = host->GetSkillTargetPosition(0.0f);
    if (!first.found) co_return;
    const float baseAngle = MathMisc::CalcAngle(origin, first.position);
    // Played once per volley, and only after a target is found, so a volley without one stays
    // silent.
    PlaySound(IsNormalEvolved() ? SoundKind::EquipmentSkill_EvolvedPenetratingArrow_ShootLightArrow
                                : SoundKind::EquipmentSkill_PenetratingArrow_Shoot);
    const float reach = extra.ShotSpawnerDistance * params.ScaleRate();
    for (int i = 0; i < extra.ShotNum; ++i) {
        const float offset = ShotOffset(extra, i);
        // The interval at the end of each pass gives time for the processer or the target to
        // vanish, so both are fetched again; if either is missing, the rest of the fan is dropped.
        const PlayerSkillProcesser* current = SkillProcesser();
        if (!current) co_return;
        const PlayerSkillProcesser::TargetPosition target = current->GetSkillTargetPosition(0.0f);
        if (!target.found) co_return;
        const engine::Vector3 spawn = origin + MathMisc::AngleToDirection(baseAngle + offset) * reach;
        // The arrow aims from its spawn point and not along its fan angle, so the paths converge
        // on the target. For a target 10 units to the right of the owner, an arrow spawned 1 unit
        // above the centre points about 5.7 degrees downwards.
        ShotSingle(spawn, MathMisc::CalcAngle(spawn, target.position));
        co_await DelaySecondByActionDeltaTime(extra.ShotIntervalSecInWind, cancel);
    }
}

EquipmentSkillPenetratingArrow* ArrowProcess::ShotSingle(engine::Vector3 position, float angle) {
    auto* arrow = LendAttackObject<EquipmentSkillPenetratingArrow>(
        IsNormalEvolved() ? Loaded::ESEPenetratingArrow : Loaded::ESPenetratingArrow, position);
    if (!arrow || !levelParams) return arrow;
    arrow->Setup(playerId, levelParams, AttackPower(), ShieldDamageRate(), angle, false);
    CountHits(*arrow);
    return arrow;
}

EquipmentSkillPenetratingArrow* ArrowProcess::ShotBig(engine::Vector3 position, float angle) {
    // Looked up before the sound and the lending, so a row without the Big sub-effect neither
    // plays anything nor takes an object.
    const Skill::LevelParams* big =
        levelParams ? SubEffect(*levelParams, static_cast<int>(SubEffecctIndex::Big)) : nullptr;
    if (!big) return nullptr;
    PlaySound(SoundKind::EquipmentSkill_EvolvedPenetratingArrow_ShootBigLightArrow);
    auto* arrow = LendAttackObject<EquipmentSkillPenetratingArrow>(Loaded::ESEPenetratingArrowBig, position);
    if (!arrow) return nullptr;
    arrow->Setup(playerId, big, AttackPower(), ShieldDamageRate(), angle, true);
    CountHits(*arrow);
    return arrow;
}

// Picks a random place for a patch around the owner, or around the world's origin without one.
// Radius and angle are drawn evenly, so the patches gather near the centre: about half land within
// half the range, which is just a quarter of the area.
engine::Vector3 ArrowProcess::RainPoint(const Skill::LevelParams& rain) const {
    const Player* owner = MyPlayer();
    const engine::Vector3 center = owner ? owner->GetCenterPosition() : engine::Vector3::zero;
    const float radius = engine::Random::Range(0.0f, rain.RangeRate());
    const float angle = engine::Random::Range(0.0f, 360.0f);
    const engine::Vector3 point = center + MathMisc::AngleToDirection(angle) * radius;
    const MapManager* maps = MapManager::Instance();
    const MapObject* map = maps ? maps->GetCurrentMapObject() : nullptr;
    const MapAnalyzer* analyzer = map ? map->GetMapAnalyzer() : nullptr;
    // Without a map analyzer the point is used uncorrected. Otherwise the correction gets half the
    // patch's scale, such as 1.5 for a scale of 3.
    if (!analyzer) return point;
    return WalkableMapCorrection::AdjustPositionToValidLocation(*analyzer, point, rain.ScaleRate() * 0.5f,
                                                                MapAnalyzer::WallKind::WallOnly, true);
}

// This and WeaponResonanceMainAsync share one loop and differ just in the timing at which it waits
// for the attack to become possible.
engine::Task<void> ArrowProcess::ArrowRainLoopAsync(engine::CancellationToken cancel) {
    return RandomRainLoopAsync(engine::PlayerLoopTiming::Update, std::move(cancel));
}

engine::Task<void> ArrowProcess::WeaponResonanceMainAsync(engine::CancellationToken cancel) {
    return RandomRainLoopAsync(engine::PlayerLoopTiming::FixedUpdate, std::move(cancel));
}

engine::Task<void> ArrowProcess::RandomRainLoopAsync(engine::PlayerLoopTiming timing,
                                                     engine::CancellationToken cancel) {
    for (;;) {
        co_await WaitUntilPossibleSkillAttackAsync(cancel, timing);
        // Looked up again in every round, so a changed level row takes effect with the next round.
        // A missing sub-effect ends the loop for good.
        const Skill::LevelParams* rain =
            levelParams ? SubEffect(*levelParams, static_cast<int>(SubEffecctIndex::Rain)) : nullptr;
        if (!rain) co_return;
        for (int i = 0; i < rain->SkillNum(); ++i) {
            PlaySound(SoundKind::EquipmentSkill_EvolvedPenetratingArrow_ArrowRain);
            if (auto* patch = LendAttackObject<EquipmentSkillPenetratingArrowRain>(
                    Loaded::ESEPenetratingArrowRain, RainPoint(*rain))) {
                patch->Setup(playerId, rain, AttackPower(), ShieldDamageRate());
                CountHits(*patch);
            }
            // Waited even when no patch could be lent, so the rhythm of the round stays the same.
            co_await DelayFrameByActionDeltaTime(rain->RepeatTime(), cancel);
        }
        // The last patch gets its life time before the cool time begins. With 3 patches, a
        // RepeatTime of 10, a LifeTime of 60 and a CoolTime of 120, a round takes 30 + 60 + 120 =
        // 210 frames.
        co_await DelayFrameByActionDeltaTime(rain->LifeTime(), cancel);
        co_await DelayFrameByActionDeltaTime(rain->CoolTime(), cancel);
    }
}

EquipmentSkillPenetratingTargetFollowArrowRain* ArrowProcess::GenerateTargetFollowArrowRain(
    const Skill::LevelParams& rainParams, const TargetInfo& targetInfo) {
    // The zero position is a placeholder, because Setup moves the rain onto its target. It also
    // receives this process, which it asks for another target once its own is lost.
    auto* rain = LendAttackObject<EquipmentSkillPenetratingTargetFollowArrowRain>(
        Loaded::ESEPenetratingTargetFollowArrowRain, engine::Vector3::zero);
    if (!rain) return nullptr;
    rain->Setup(playerId, &rainParams, AttackPower(), ShieldDamageRate(), this, targetInfo);
    CountHits(*rain);
    return rain;
}

// Sends a group of following rains at the targets around the owner, nearest first, then waits out
// their life and cool times. The owner pointer is used again after waits, so the token has to stay
// tied to the player's destruction.
engine::Task<void> ArrowProcess::TargetFollowArrowRainAttackAsync(engine::CancellationToken cancel) {
    for (;;) {
        co_await WaitUntilPossibleSkillAttackAsync(cancel, engine::PlayerLoopTiming::FixedUpdate);
        const Skill::LevelParams* rain =
            levelParams ? SubEffect(*levelParams, static_cast<int>(SubEffecctIndex::TargetFollowArrowRain))
                        : nullptr;
        const Player* owner = MyPlayer();
        if (!rain || !owner) co_return;
        // With no target in range this looks again at each unpaused fixed step, without spending a
        // cool time.
        while (!GetTargetInfoList(owner->GetCenterPosition(), rain->RangeRate(), targetInfoList))
            co_await NextUnpausedPass(engine::PlayerLoopTiming::FixedUpdate, cancel);
        SortTargetInfoListByDistance(owner->GetCenterPosition(), targetInfoList, sortedTargetInfoList);
        PlaySound(SoundKind::EquipmentSkill_EvolvedPenetratingArrow_Shoot_RainArrow);
        // The loop runs over its own list of copies, so changes to the member lists during the
        // delays do not disturb it. A target lost before its turn still gets a rain, which then
        // goes searching for another.
        for (const TargetInfo& target : DistributeArrowRainTarget(rain->SkillNum(), sortedTargetInfoList)) {
            GenerateTargetFollowArrowRain(*rain, target);
            co_await DelayFrameByActionDeltaTime(rain->RepeatTime(), cancel);
        }
        co_await DelayFrameByActionDeltaTime(rain->LifeTime(), cancel);
        co_await DelayFrameByActionDeltaTime(rain->CoolTime(), cancel);
    }
}
