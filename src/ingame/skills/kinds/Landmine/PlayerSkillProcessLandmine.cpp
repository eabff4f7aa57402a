/*
 * Spawns the landmine skill's objects for a player, running as a coroutine loop that ends with the
 * component or its player. Start picks one of two loops: one keeps mines on the field up to a cap,
 * the other keeps shells. Both gather the positions of what is still alive, ask for random spots
 * around the player, correct those spots against the map, then lend and set up objects. Live
 * objects are held as weak references in lifeQueue or generatedShells, and an object's
 * disappearance callback takes it out again, which frees its slot for a later round. Shells also
 * call back into the process for their shockwave and pearl, whose level rows the shell loop stores
 * before its first wait.
 */
#include "ingame/skills/kinds/Landmine/PlayerSkillProcessLandmine.h"

#include <algorithm>

#include "audio/AudioManager.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/task/Waits.h"
#include "ingame/core/Coordinate.h"
#include "ingame/core/InGamePlayerSoundAccessHelper.h"
#include "ingame/field/MapManager.h"
#include "ingame/field/MapObject.h"
#include "ingame/map/WalkableMapCorrection.h"
#include "ingame/player/Player.h"
#include "ingame/skills/framework/AttackSkillCommonStational.h"
#include "ingame/skills/framework/PlayerSkillProcesser.h"
#include "ingame/skills/kinds/Landmine/LandmineAttackObjects.h"

using LandmineLoaded = IngameManagerDefs::LoadedObjects;

namespace {

// Removes the given object and, in the same pass, any reference whose target is already gone.
// Passing null therefore prunes dead references and leaves the live ones. The pointer is compared
// by address and not dereferenced here.
template <class T>
void Forget(std::vector<engine::ObjectRef<T>>& registry, const T* object) {
    std::erase_if(registry,
                  [object](const engine::ObjectRef<T>& ref) { return !ref.Get() || ref.Get() == object; });
}

}  // namespace

// Reads the shell's numbers out of the row's versatile parameters by enum position. A row without
// such parameters yields the struct's defaults, so callers need no null check of their own.
PlayerSkillProcessLandmine::AssistLandmineExtraParam
PlayerSkillProcessLandmine::CreateAssistLandmineExtraParam(const Skill::LevelParams& levelParams) {
    AssistLandmineExtraParam param;
    const auto* versatile = levelParams.VersatileParams();
    if (!versatile) return param;
    param.AppearCount = versatile->IntOrZero(static_cast<int>(AssistLandmineVersatileIndex::AppearCount));
    param.AppearRadius = versatile->RateOrZero(static_cast<int>(AssistLandmineVersatileIndex::AppearRadius));
    param.PearlAppearRate =
        versatile->RateOrZero(static_cast<int>(AssistLandmineVersatileIndex::PearlAppearRate));
    param.HittableNumPerSec =
        versatile->IntOrZero(static_cast<int>(AssistLandmineVersatileIndex::HittableNumPerSec));
    return param;
}

// Describes three skill kinds served by this one component class. The two mine kinds share a
// parameter layout, while the shell kind has its own layout plus two sub-effects. The positions
// come from the same enums the loops read with, so a changed enum moves the table and the readers
// together.
SkillProcessTable::Entry PlayerSkillProcessLandmine::TableEntry() {
    using Reader = SkillProcessTable::Reader;
    using Sub = SkillProcessTable::SubEffectPosition;
    // Generic because indices of several different enum types pass through it.
    const auto at = [](auto index) { return static_cast<int>(index); };
    const std::vector<SkillProcessTable::VersatilePosition> mine = {
        {at(VersatileIndex::MaxSkillNum), "MaxSkillNum", Reader::Int},
        {at(VersatileIndex::ExplosionRange), "ExplosionRange", Reader::Rate},
        {at(VersatileIndex::HittableNumPerSec), "HittableNumPerSec", Reader::Int}};
    const std::vector<SkillProcessTable::VersatilePosition> shell = {
        {at(AssistLandmineVersatileIndex::AppearCount), "AppearCount", Reader::Int},
        {at(AssistLandmineVersatileIndex::AppearRadius), "AppearRadius", Reader::Rate},
        {at(AssistLandmineVersatileIndex::PearlAppearRate), "PearlAppearRate", Reader::Rate},
        {at(AssistLandmineVersatileIndex::HittableNumPerSec), "HittableNumPerSec", Reader::Int}};
    const std::vector<Sub> shellSubEffects = {{at(AssistLandmineSubEffectIndex::Shockwave), "Shockwave"},
                                              {at(AssistLandmineSubEffectIndex::Pearl), "Pearl"}};
    return {"PlayerSkillProcessLandmine",
            {{SkillDefs::Kind::Landmine, {}, mine},
             {SkillDefs::Kind::EvolvedLandmine, {}, mine},
             {SkillDefs::Kind::AssistEvolvedLandmine, shellSubEffects, shell}},
            [](engine::GameObject& object) -> PlayerSkillProcessBase* {
                return object.AddComponent<PlayerSkillProcessLandmine>();
            },
            {}};
}

void PlayerSkillProcessLandmine::Start() {
    PlayerSkillProcessBase::Start();
    const engine::CancellationToken cancel = CancelByDestroySelfOrPlayer();
    // Kept as a member so that OnDestroy takes the same branch as the loop started here.
    shellMode = IsAssistEvolved();
    if (shellMode)
        GenerateShellLoopAsync(cancel).Forget();
    else
        GenerateLandmineLoopAsync(cancel).Forget();
}

void PlayerSkillProcessLandmine::OnDestroy() {
    // In shell mode the shells still out are withdrawn with their process; mines are not touched
    // here.
    if (shellMode) {
        // Disappear can lead to OnDisappearedShell, which erases from generatedShells. Walking a
        // copy, with the member already emptied, keeps the iteration valid even if that happens
        // during the call.
        const std::vector<engine::ObjectRef<AttackAssistSkillEvolvedLandmine>> shells = generatedShells;
        generatedShells.clear();
        for (const engine::ObjectRef<AttackAssistSkillEvolvedLandmine>& ref : shells)
            if (AttackAssistSkillEvolvedLandmine* shell = ref.Get(); shell && !shell->IsReleased())
                shell->Disappear();
    }
    PlayerSkillProcessBase::OnDestroy();
}

// Skips dead references without removing them, so the result can be shorter than lifeQueue.
std::vector<AttackSkillLandmine*> PlayerSkillProcessLandmine::LiveMines() const {
    std::vector<AttackSkillLandmine*> mines;
    for (const auto& ref : lifeQueue)
        if (AttackSkillLandmine* mine = ref.Get()) mines.push_back(mine);
    return mines;
}

// Moves a position to a place the map accepts for a circle of this radius, considering walls only.
// With no map manager, current map or analyzer, the position comes back unchanged.
engine::Vector3 PlayerSkillProcessLandmine::ValidLocation(engine::Vector3 position, float radius,
                                                          bool clampMapBounds) const {
    const MapManager* maps = MapManager::Instance();
    const MapObject* map = maps ? maps->GetCurrentMapObject() : nullptr;
    const MapAnalyzer* analyzer = map ? map->GetMapAnalyzer() : nullptr;
    if (!analyzer) return position;
    return WalkableMapCorrection::AdjustPositionToValidLocation(
        *analyzer, position, radius, MapAnalyzer::WallKind::WallOnly, clampMapBounds);
}

std::uint8_t PlayerSkillProcessLandmine::GetNewShellUid() {
    // Runs from 1 to 255 and wraps past 0: after 254 comes 255, then 1. An id can thus come round
    // again after 255 shells.
    shellUid = shellUid == 255 ? 1 : static_cast<std::uint8_t>(shellUid + 1);
    return shellUid;
}

void PlayerSkillProcessLandmine::GenerateShell(engine::Vector3 spawnPosition, int hittableNumPerSec,
                                               bool requireGeneratePearl) {
    // Taken before the lend, so a failed lend still uses up a number.
    const std::uint8_t uid = GetNewShellUid();
    auto* shell = LendAttackObject<AttackAssistSkillEvolvedLandmine>(
        LandmineLoaded::AttackAssistSkillEvolvedLandmine, spawnPosition);
    if (!shell) return;
    const PlayerSkillProcesser* host = SkillProcesser();
    engine::ObjectRef<PlayerSkillProcessLandmine> self(this);
    engine::ObjectRef<AttackAssistSkillEvolvedLandmine> ref(shell);
    // The callback holds the process through an ObjectRef because a shell may outlive it; the raw
    // shell pointer serves just to find the entry to erase. Without a host the shell gets attack
    // power 0 and shield damage rate 1.
    shell->Setup(playerId, levelParams, host ? host->GetPlayerAttackPower() : 0.0f,
                 host ? host->GetPlayerShieldDamageRate() : 1.0f, this, uid, hittableNumPerSec,
                 requireGeneratePearl, [self, shell](std::uint8_t) {
                     if (PlayerSkillProcessLandmine* process = self.Get())
                         process->OnDisappearedShell(*shell);
                 });
    CountHits(*shell);
    generatedShells.push_back(ref);
}

void PlayerSkillProcessLandmine::OnDisappearedShell(const AttackAssistSkillEvolvedLandmine& shell) {
    Forget(generatedShells, &shell);
}

void PlayerSkillProcessLandmine::SetupShellShockwave(AttackSkillCommonStational& shockwave, int owner,
                                                     const Skill::LevelParams& params, float attackPower,
                                                     float shieldDamageRate) {
    shockwave.Setup(owner, &params, attackPower, shieldDamageRate, 0.0f, false, true, false, true, nullptr,
                    nullptr, false);
}

void PlayerSkillProcessLandmine::GenerateShellShockwave(engine::Vector3 centerPosition) {
    // Null until the shell loop has read the row's sub-effects; no shockwave is made then.
    if (!shellShockwaveLevelParams) return;
    auto* shockwave = LendAttackObject<AttackSkillCommonStational>(
        LandmineLoaded::AttackAssistSkillEvolvedLandmineShockwave, centerPosition);
    if (!shockwave) return;
    const PlayerSkillProcesser* host = SkillProcesser();
    SetupShellShockwave(*shockwave, playerId, *shellShockwaveLevelParams,
                        host ? host->GetPlayerAttackPower() : 0.0f,
                        host ? host->GetPlayerShieldDamageRate() : 1.0f);
    CountHits(*shockwave);
}

// Returns null when the pearl row is unset or no object could be lent. In both cases the callback
// is dropped uncalled, so the caller must rely on the return value.
AttackAssistSkillEvolvedLandminePearl* PlayerSkillProcessLandmine::GeneratePearl(
    engine::Vector3 centerPosition, std::function<void()> onDisappearedPearl) {
    if (!pearlLevelParams) return nullptr;
    auto* pearl = LendAttackObject<AttackAssistSkillEvolvedLandminePearl>(
        LandmineLoaded::AttackAssistSkillEvolvedLandminePearl, engine::Vector3::zero);
    if (!pearl) return nullptr;
    // The pearl is lent at the origin and gets its real position here.
    pearl->Setup(playerId, pearlLevelParams, centerPosition, std::move(onDisappearedPearl));
    return pearl;
}

engine::Task<void> PlayerSkillProcessLandmine::GenerateLandmineLoopAsync(engine::CancellationToken cancel) {
    using Sound = KorvoAudioDefinition::InGamePlayerSound::Kind;
    for (;;) {
        co_await WaitUntilPossibleSkillAttackAsync(cancel);
        // Refreshed each round, so a changed level applies from the next batch of mines.
        UpdateSkillLevelParams();
        const Skill::LevelParams* params = levelParams;
        Player* owner = MyPlayer();
        // Ends the loop for good; nothing here starts it again.
        if (!params || !owner) co_return;
        // Null matches no live mine, so this just clears dead references before the count below.
        Forget(lifeQueue, static_cast<const AttackSkillLandmine*>(nullptr));
        const auto* versatile = params->VersatileParams();
        const int maxSkillNum =
            versatile ? versatile->IntOrZero(static_cast<int>(VersatileIndex::MaxSkillNum)) : 0;
        // The free slots cap the batch: with a maximum of 5, 4 mines alive and SkillNum 3, min(1,
        // 3) places one. Without versatile parameters the maximum is 0 and nothing is placed.
        const int count = std::min(maxSkillNum - LiveMineCount(), params->SkillNum());
        // A full field waits for the next frame without a list of its own (nothing allocated).
        if (count <= 0) continue;
        // Live mines go in first so that new spots are chosen with them in view; entries from
        // index live onward are the new ones.
        placement_.clear();
        for (const auto& ref : lifeQueue)
            if (AttackSkillLandmine* mine = ref.Get()) placement_.push_back(mine->transform()->position());
        const std::size_t live = placement_.size();
        const float range = params->RangeRate();
        const engine::Vector3 center = ValidLocation(owner->GetCenterPosition(), range, false);
        IngameUtility::Coordinate::AppendRandomCirclePositionsInCircle(
            placement_, count, center, range, AttackSkillLandmine::CircleColliderRadius, nullptr, 0.0f);
        const PlayerSkillProcesser* host = SkillProcesser();
        for (std::size_t i = live; i < placement_.size(); ++i) {
            const engine::Vector3 spot = placement_[i];
            const engine::Vector3 position =
                ValidLocation(spot, AttackSkillLandmine::CircleColliderRadius, false);
            if (owner->IsCurrentPlayer())
                if (auto* audio = KorvoAudioDefinition::AudioManager::Instance())
                    audio->PlayOneShotInGamePlayerSound(IsNormalEvolved()
                                                            ? Sound::SubSkill_EvolvedLandmine_SetLandmine
                                                            : Sound::SubSkill_Landmine_SetLandmine);
            auto* mine = LendAttackObject<AttackSkillLandmine>(
                IsNormalEvolved() ? LandmineLoaded::AttackSkillEvolvedLandmine
                                  : LandmineLoaded::AttackSkillLandmine,
                position);
            // A failed lend costs just this spot; the others are still tried, and the cooldown
            // follows either way.
            if (!mine) continue;
            engine::ObjectRef<PlayerSkillProcessLandmine> self(this);
            mine->Setup(playerId, params, host ? host->GetPlayerAttackPower() : 0.0f,
                        host ? host->GetPlayerShieldDamageRate() : 1.0f, [self](AttackSkillObject& gone) {
                            // The reference cast is for the address comparison in Forget.
                            if (PlayerSkillProcessLandmine* process = self.Get())
                                Forget(process->lifeQueue, static_cast<const AttackSkillLandmine*>(&gone));
                        });
            CountHits(*mine);
            lifeQueue.emplace_back(mine);
        }
        co_await DelayFrameByActionDeltaTime(params->CoolTime(), cancel);
    }
}

engine::Task<void> PlayerSkillProcessLandmine::GenerateShellLoopAsync(engine::CancellationToken cancel) {
    if (!levelParams) co_return;
    shellShockwaveLevelParams =
        SubEffect(*levelParams, static_cast<int>(AssistLandmineSubEffectIndex::Shockwave));
    pearlLevelParams = SubEffect(*levelParams, static_cast<int>(AssistLandmineSubEffectIndex::Pearl));
    // These values are read once, so the shell cap, radius and extra parameters stay fixed for the
    // whole loop.
    const int maxNum = levelParams->SkillNum();
    // Half the scale serves as the radius: a ScaleRate of 3 gives 1.5.
    const float shellRadius = levelParams->ScaleRate() * 0.5f;
    const AssistLandmineExtraParam extra = CreateAssistLandmineExtraParam(*levelParams);
    for (;;) {
        co_await WaitUntilPossibleSkillAttackAsync(cancel, engine::PlayerLoopTiming::FixedUpdate);
        Player* owner = MyPlayer();
        if (!owner) co_return;
        placement_.clear();
        for (const auto& ref : generatedShells)
            if (AttackAssistSkillEvolvedLandmine* shell = ref.Get())
                placement_.push_back(shell->GetCurrentPosition());
        const std::size_t live = placement_.size();
        // With SkillNum 3, one live shell and AppearCount 5, min(2, 5) asks for two spots.
        const int count = std::min(maxNum - static_cast<int>(live), extra.AppearCount);
        if (count <= 0) {
            // A full field waits one fixed pass instead of the cooldown, so a freed slot is
            // noticed soon.
            co_await NextUnpausedPass(engine::PlayerLoopTiming::FixedUpdate, cancel);
            continue;
        }
        IngameUtility::Coordinate::AppendRandomCirclePositionsInCircle(
            placement_, count, owner->GetCenterPosition(), extra.AppearRadius, shellRadius, nullptr,
            owner->GetPlayerScaleRate() + 1.0f);
        for (std::size_t i = live; i < placement_.size(); ++i) {
            const engine::Vector3 spot = placement_[i];
            if (InGamePlayerSoundAccessHelper* sound = SoundAccessHelper())
                sound->RequestPlayInGamePlayerSound(KorvoAudioDefinition::InGamePlayerSound::Kind::
                                                        SubSkill_AssistEvolvedLandmine_SetLandmine);
            // Unlike the mines, shells are also clamped to the map bounds.
            const engine::Vector3 position = ValidLocation(spot, shellRadius, true);
            // Drawn separately for each shell: at a rate of 0.3, a draw of 0.25 grants a pearl and
            // 0.6 does not.
            const float draw = engine::Random::Range(0.0f, 1.0f);
            GenerateShell(position, extra.HittableNumPerSec, draw <= extra.PearlAppearRate);
        }
        co_await DelayFrameByActionDeltaTime(levelParams->CoolTime(), cancel);
    }
}
