/*
 * Drives the sword through detached tasks that run until the process or its player is destroyed.
 * The slash loop takes a row per cycle and awaits each shockwave burst inside the swing, while the
 * big-slash loop runs beside it with its own row and cooldown. Objects are lent, set up with the
 * owner's current angle and facing, and passed to CountHits. A big slash reports back when it
 * vanishes, which may lend a stationary one; that one carries no callback, so the chain ends
 * there.
 */
#include "ingame/skills/weapons/WaterSword/PlayerSkillProcessWaterSword.h"

#include "audio/AudioManager.h"
#include "engine/object/Transform.h"
#include "ingame/core/MathMisc.h"
#include "ingame/player/Player.h"
#include "ingame/skills/framework/AttackSkillCommonBullet.h"
#include "ingame/skills/framework/PlayerSkillProcesser.h"
#include "ingame/skills/weapons/WaterSword/EquipmentSkillEvolvedWaterSwordBigSlash.h"
#include "ingame/skills/weapons/WaterSword/EquipmentSkillWaterSwordSlashAttack.h"

namespace {

using WaterSwordLoaded = IngameManagerDefs::LoadedObjects;
using WaterSwordBigSlash = EquipmentSkillEvolvedWaterSwordBigSlash;

// The big circle-slash sound is cut this long after it started.
constexpr float kBigCircleSlashSoundSecond = 2.9f;

// Scoped enums do not convert to int by themselves, and the row lookups and table entries take
// plain positions.
template <class Index>
constexpr int WaterSwordIndex(Index index) {
    return static_cast<int>(index);
}

// Accepts null so that levelParams can be passed unchecked; a null result means there is no such
// row, and each caller tests for it.
const Skill::LevelParams* WaterSwordRow(const Skill::LevelParams* params,
                                        PlayerSkillProcessWaterSword::SubEffectIndex index) {
    return params ? PlayerSkillProcessBase::SubEffect(*params, WaterSwordIndex(index)) : nullptr;
}

}  // namespace

SkillProcessTable::Entry PlayerSkillProcessWaterSword::TableEntry() {
    using Sub = SubEffectIndex;
    using V = VersatileIndex;
    using Reader = SkillProcessTable::Reader;
    // One list serves both the main row and the shockwave row, since CreateExtraParam reads the
    // same four positions from either. The swing uses the two slash values of the main row, the
    // burst the two shot values of its own row.
    const std::vector<SkillProcessTable::VersatilePosition> positions = {
        {WaterSwordIndex(V::SlashEffectStartDelay), "SlashEffectStartDelay", Reader::Int},
        {WaterSwordIndex(V::SlashEffectSpeedRatio), "SlashEffectSpeedRatio", Reader::Rate},
        {WaterSwordIndex(V::ShotSpawnerFrontDistance), "ShotSpawnerFrontDistance", Reader::Rate},
        {WaterSwordIndex(V::ShotStartDelayFrame), "ShotStartDelayFrame", Reader::Int}};
    return {
        "PlayerSkillProcessWaterSword",
        {{SkillDefs::Kind::WaterSword, {{WaterSwordIndex(Sub::Shockwave), "Shockwave", positions, false}}},
         {SkillDefs::Kind::EvolvedWaterSword,
          {{WaterSwordIndex(Sub::Shockwave), "Shockwave", positions},
           {WaterSwordIndex(Sub::BigSlash), "BigSlash", {}, false},
           {WaterSwordIndex(Sub::BuffedBigSlash), "BuffedBigSlash", {}, false},
           {WaterSwordIndex(Sub::StationalBigSlash), "StationalBigSlash", {}, false}}}},
        &SkillProcessTable::New<PlayerSkillProcessWaterSword>,
        positions};
}

// A row without versatile parameters gives all zeros, which the callers can work with: no delay
// before the slash, unchanged particle speed, and shockwaves that start on the owner's centre
// without an extra wait. The frame counts are stored as integers and widened here because
// ExtraParam holds floats.
PlayerSkillProcessWaterSword::ExtraParam PlayerSkillProcessWaterSword::CreateExtraParam(
    const Skill::LevelParams& levelParams) {
    const auto* versatile = levelParams.VersatileParams();
    if (!versatile) return {};
    return {static_cast<float>(versatile->IntOrZero(WaterSwordIndex(VersatileIndex::SlashEffectStartDelay))),
            versatile->RateOrZero(WaterSwordIndex(VersatileIndex::SlashEffectSpeedRatio)),
            versatile->RateOrZero(WaterSwordIndex(VersatileIndex::ShotSpawnerFrontDistance)),
            static_cast<float>(versatile->IntOrZero(WaterSwordIndex(VersatileIndex::ShotStartDelayFrame)))};
}

// Asks the owner on every call and keeps nothing, so a change of buff shows at the next call.
// Without an owner the answer is false.
bool PlayerSkillProcessWaterSword::IsEffectiveRarityBuff_LegendRare() const {
    const Player* owner = MyPlayer();
    return owner && owner->IsEffectiveBuffSkill(BuffSkillEffectMode::RollingSlashForEvolvedAquaCyclone);
}

bool PlayerSkillProcessWaterSword::IsEffectiveRarityBuff_GodsRare() const {
    const Player* owner = MyPlayer();
    return owner && owner->IsEffectiveBuffSkill(BuffSkillEffectMode::GodsRareForEvolvedWaterSword);
}

// Tests the row that the big-slash loop would pick at this moment: position 2 under either rarity
// buff, position 1 without one. levelParams may be null here, so it is checked before use.
bool PlayerSkillProcessWaterSword::CanUseBigSlash() const {
    if (!IsNormalEvolved() || !levelParams) return false;
    return levelParams->CanUseSubEffectIndex(
        WaterSwordIndex(IsEffectiveRarityBuff() ? SubEffectIndex::BuffedBigSlash : SubEffectIndex::BigSlash));
}

// The two loops are separate tasks, so a big slash waits for neither the swings nor their
// cooldown. Both take a token tied to the process and the player, since nobody awaits them.
void PlayerSkillProcessWaterSword::Start() {
    PlayerSkillProcessBase::Start();
    GeneraterSlashLoopAsync(CancelByDestroySelfOrPlayer()).Forget();
    if (CanUseBigSlash()) GeneraterBigSlashLoopAsync(CancelByDestroySelfOrPlayer()).Forget();
}

void PlayerSkillProcessWaterSword::GenerateSlash(const Skill::LevelParams& params, const ExtraParam& extra) {
    const Player* owner = MyPlayer();
    if (!owner) return;
    // The kind comes from the row in use and not from IsNormalEvolved, so the slash object matches
    // the parameters it is set up with.
    const WaterSwordLoaded kind = params.SkillKind() == SkillDefs::Kind::WaterSword
                                      ? WaterSwordLoaded::ESWaterSwordSlash
                                      : WaterSwordLoaded::ESEWaterSwordSlash;
    // The lend can yield nothing; the slash is then skipped and the cycle keeps its timing.
    if (auto* slash =
            LendAttackObject<EquipmentSkillWaterSwordSlashAttack>(kind, owner->GetCenterPosition())) {
        slash->Setup(playerId, AttackPower(), ShieldDamageRate(), &params, owner->GetLastMoveAngle(),
                     owner->GetHorizontalDirection(), extra.SlashEffectSpeedRatio);
        CountHits(*slash);
    }
}

// Times one cycle by successive waits. With SkillNum 2, SlashEffectStartDelay 5, RepeatTime 20 and
// no shockwaves, the swings start at frames 0 and 25, the slashes appear at 5 and 30, and CoolTime
// counts from frame 50.
engine::Task<void> PlayerSkillProcessWaterSword::GeneraterSlashLoopAsync(engine::CancellationToken cancel) {
    for (;;) {
        const Skill::LevelParams* params = co_await BeginCycleAsync(cancel);
        // No row ends the loop for good, not just this cycle.
        if (!params) co_return;
        const ExtraParam extra = CreateExtraParam(*params);
        for (int i = 0; i < params->SkillNum(); ++i) {
            // Fetched anew for each swing because the player may have gone during the waits.
            Player* owner = MyPlayer();
            if (!owner) co_return;
            owner->PlayAttackAnimation();
            PlaySound(IsNormalEvolved() ? SoundKind::EquipmentSkill_EvolvedWaterSword_SwingSword
                                        : SoundKind::EquipmentSkill_WaterSword_SwingSword);
            co_await DelayFrameByActionDeltaTime(extra.SlashEffectStartDelay, cancel);
            GenerateSlash(*params, extra);
            // Awaited, so the swing's RepeatTime starts only after the burst, including the wait
            // behind its last shockwave. A start delay of 3 and two shockwaves 4 apart add 3 + 4 +
            // 4 = 11 frames. An evolved sword without the row passes the test too, but the burst
            // then returns at once.
            if (IsNormalEvolved() || WaterSwordRow(params, SubEffectIndex::Shockwave))
                co_await GeneraterShockwaveAsync(*params, cancel);
            co_await DelayFrameByActionDeltaTime(params->RepeatTime(), cancel);
        }
        co_await DelayFrameByActionDeltaTime(params->CoolTime(), cancel);
    }
}

// mainParams is a reference that is read again after waits, so the row must outlive the burst; a
// coroutine does not copy what a reference parameter refers to.
engine::Task<void> PlayerSkillProcessWaterSword::GeneraterShockwaveAsync(const Skill::LevelParams& mainParams,
                                                                         engine::CancellationToken cancel) {
    const Skill::LevelParams* row = WaterSwordRow(&mainParams, SubEffectIndex::Shockwave);
    if (!row) co_return;
    const ExtraParam extra = CreateExtraParam(*row);
    if (extra.ShotStartDelayFrame > 0.0f)
        co_await DelayFrameByActionDeltaTime(extra.ShotStartDelayFrame, cancel);
    for (int j = 0; j < row->SkillNum(); ++j) {
        // The distance is scaled by the main row's ScaleRate, not the shockwave row's, so it grows
        // with the slash: a front distance of 2 at a main scale of 1.5 starts the shockwave 3
        // units ahead.
        ShotShockwave(*row, extra, mainParams.ScaleRate());
        // Looked up again after the waits. Only the current player's shockwaves are heard.
        const Player* owner = MyPlayer();
        if (owner && owner->IsCurrentPlayer())
            if (auto* audio = KorvoAudioDefinition::AudioManager::Instance())
                audio->PlayOneShotInGamePlayerSound(
                    IsNormalEvolved() ? SoundKind::EquipmentSkill_EvolvedWaterSword_ShootShockwave
                                      : SoundKind::EquipmentSkill_WaterSword_ShootShockwave);
        co_await DelayFrameByActionDeltaTime(row->RepeatTime(), cancel);
    }
}

void PlayerSkillProcessWaterSword::ShotShockwave(const Skill::LevelParams& row, const ExtraParam& extra,
                                                 float scaleRate) {
    const Player* owner = MyPlayer();
    if (!owner) return;
    // Read for each shot, so a burst follows a player who turns between shockwaves. The same angle
    // sets the starting point and the flight, which keeps the two in line.
    const float angle = owner->GetLastMoveAngle();
    const engine::Vector3 position =
        owner->GetCenterPosition() +
        MathMisc::AngleToDirection(angle) * (extra.ShotSpawnerFrontDistance * scaleRate);
    const WaterSwordLoaded kind = IsNormalEvolved() ? WaterSwordLoaded::ESEWaterSwordShockwave
                                                    : WaterSwordLoaded::ESWaterSwordShockwave;
    if (auto* shockwave = LendAttackObject<AttackSkillCommonBullet>(kind, position)) {
        shockwave->SetupAsShot(playerId, &row, AttackPower(), ShieldDamageRate(), angle);
        CountHits(*shockwave);
    }
}

engine::Task<void> PlayerSkillProcessWaterSword::GeneraterBigSlashLoopAsync(
    engine::CancellationToken cancel) {
    for (;;) {
        co_await WaitUntilPossibleSkillAttackAsync(cancel);
        // The row is chosen anew in each cycle and then kept for all its slashes, so a buff gained
        // or lost midway changes the numbers from the next cycle on. GenerateBigSlash asks for the
        // buff itself and can switch the object kind sooner.
        const Skill::LevelParams* row = WaterSwordRow(
            levelParams, IsEffectiveRarityBuff() ? SubEffectIndex::BuffedBigSlash : SubEffectIndex::BigSlash);
        // Ends the loop for good when the chosen row does not exist.
        if (!row) co_return;
        for (int k = 0; k < row->SkillNum(); ++k) {
            GenerateBigSlash(*row);
            co_await DelayFrameByActionDeltaTime(row->RepeatTime(), cancel);
        }
        co_await DelayFrameByActionDeltaTime(row->CoolTime(), cancel);
    }
}

void PlayerSkillProcessWaterSword::GenerateBigSlash(const Skill::LevelParams& row) {
    const Player* owner = MyPlayer();
    if (!owner) return;
    PlayBigSlashSound();
    const WaterSwordLoaded kind = IsEffectiveRarityBuff() ? WaterSwordLoaded::ESEWaterSwordBigSlashEx
                                                          : WaterSwordLoaded::ESEWaterSwordBigSlash;
    if (auto* slash = LendAttackObject<WaterSwordBigSlash>(kind, owner->GetCenterPosition())) {
        // The callback runs when the slash vanishes, by which time the process may be destroyed.
        // Going through the reference lets it do nothing then, where a captured this would dangle.
        engine::ObjectRef<PlayerSkillProcessWaterSword> self(this);
        slash->Setup(playerId, &row, AttackPower(), ShieldDamageRate(), owner->GetLastMoveAngle(),
                     owner->GetHorizontalDirection(), false, [self](AttackSkillObject& vanished) {
                         if (PlayerSkillProcessWaterSword* process = self.Get())
                             process->OnDisappearedBigSlashAttack(vanished);
                     });
        CountHits(*slash);
    }
}

// The buff is tested when the slash vanishes, not when it was lent. The stationary slash appears
// where the vanished one last stood, and as it is set up with a null callback, one big slash
// leaves at most one behind.
void PlayerSkillProcessWaterSword::OnDisappearedBigSlashAttack(AttackSkillObject& slash) {
    if (!IsNormalEvolved() || !IsEffectiveRarityBuff_GodsRare()) return;
    GenerateStationalBigSlash(slash.transform()->position());
    PlayBigSlashSound();
}

void PlayerSkillProcessWaterSword::GenerateStationalBigSlash(engine::Vector3 position) {
    const Player* owner = MyPlayer();
    // Read from the current levelParams, not from the row of the slash that vanished.
    const Skill::LevelParams* row = WaterSwordRow(levelParams, SubEffectIndex::StationalBigSlash);
    if (!owner || !row) return;
    if (auto* slash = LendAttackObject<WaterSwordBigSlash>(WaterSwordLoaded::ESEWaterSwordStationalBigSlash,
                                                           position)) {
        slash->Setup(playerId, row, AttackPower(), ShieldDamageRate(), owner->GetLastMoveAngle(),
                     owner->GetHorizontalDirection(), true, nullptr);
        CountHits(*slash);
    }
}

void PlayerSkillProcessWaterSword::PlayBigSlashSound() {
    const Player* owner = MyPlayer();
    // The buff state is passed by value, so the sound is settled at the moment of the slash even
    // if the buff changes while the task runs.
    if (owner && owner->IsCurrentPlayer())
        PlayBigSlashSoundAsync(IsEffectiveRarityBuff(), CancelByDestroySelfOrPlayer()).Forget();
}

engine::Task<void> PlayerSkillProcessWaterSword::PlayBigSlashSoundAsync(bool rarityBuff,
                                                                        engine::CancellationToken cancel) {
    auto* audio = KorvoAudioDefinition::AudioManager::Instance();
    if (!audio) co_return;
    // The unbuffed sound is started and left alone; only the buffed one is tracked so that it can
    // be cut.
    if (!rarityBuff) {
        audio->PlayInGamePlayerSound(SoundKind::EquipmentSkill_EvolvedWaterSword_CircleSlash, 0.0f, nullptr,
                                     nullptr);
        co_return;
    }
    constexpr SoundKind kind = SoundKind::EquipmentSkill_EvolvedWaterSword_BigCircleSlash;
    // The index names this one playback, so the later stop leaves an overlapping big slash's sound
    // alone. With -1 there is nothing to stop.
    const int index = co_await audio->PlayInGamePlayerSoundAsync(kind, 0.0f);
    if (index == -1) co_return;
    co_await DelaySecondByActionDeltaTime(kBigCircleSlashSoundSecond, cancel);
    // Fetched again because the manager may have gone during the wait.
    if (auto* stopping = KorvoAudioDefinition::AudioManager::Instance())
        stopping->StopInGamePlayerSoundAsync(kind, index, 0.0f).Forget();
}
