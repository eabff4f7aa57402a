/*
 * Runs the spear's attack cycle for its owner. The normal loop waits until the host allows an
 * attack, refreshes the level row, runs a thrust together with fire balls, and then waits out the
 * cool time. The evolved form adds a move boost, a fire road and a closing explosion, and can swap
 * the balls for a flame wheel. A resonance process runs only the ball cycle. The road works beside
 * the attack loop: FixedUpdate measures the distance walked, and the isActiveDamageRoad flag opens
 * and closes the coroutines that use it.
 */
#include "ingame/skills/weapons/Spear/PlayerSkillProcessSpear.h"

#include <cmath>
#include <vector>

#include "audio/AudioManager.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Waits.h"
#include "engine/task/WhenAll.h"
#include "ingame/core/InGamePlayerSoundAccessHelper.h"
#include "ingame/player/Player.h"
#include "ingame/skills/framework/PlayerSkillProcesser.h"
#include "ingame/skills/weapons/Spear/EquipmentSkillEvolvedExSpearFlameWheel.h"
#include "ingame/skills/weapons/Spear/EquipmentSkillSpearBallAttack.h"
#include "ingame/skills/weapons/Spear/EquipmentSkillSpearExplotion.h"
#include "ingame/skills/weapons/Spear/EquipmentSkillSpearRoadAttack.h"
#include "ingame/skills/weapons/Spear/EquipmentSkillSpearSlashAttack.h"
#include "masterdata/definitions/BuffSkillEffectMode.h"

using Reader = SkillProcessTable::Reader;
using LoadedObjects = IngameManagerDefs::LoadedObjects;

namespace {

// Turns seconds into frames for the move boost.
constexpr float kSpearFrameRate = 60.0f;

// Angle 0 points along +x and angles grow counter-clockwise: 90 degrees with distance 2 gives
// about (0, 2, 0).
engine::Vector3 OffsetAlongAngle(float degrees, float distance) {
    const float radians = degrees * engine::Mathf::Deg2Rad;
    return engine::Vector3(std::cos(radians) * distance, std::sin(radians) * distance, 0.0f);
}

}  // namespace

// The thrust sound's player index as its start reports it, handed to the slash when it comes
// after the slash's set-up (the slash is known by its attack instance).
struct PlayerSkillProcessSpear::ThrustSound {
    // Stays -1 until the audio side reports the player index.
    int index = -1;
    engine::ObjectRef<EquipmentSkillSpearSlashAttack> slash;
    // Compared with the slash's current attackInstanceUid, so a late index is not given to an
    // object that has since begun another attack.
    int slashInstance = 0;
};

// Works from the player's present centre and last move angle on each call, so a slash using this
// tracker moves with the player and swings round when the player turns.
engine::Vector3 PlayerSkillProcessSpear::PlayerPositionTrackable::GetAttackPosition(const Player& player) {
    return player.GetCenterPosition() + OffsetAlongAngle(player.GetLastMoveAngle(), shotOffset);
}

engine::Quaternion PlayerSkillProcessSpear::PlayerRotationTrackable::GetAttackRotation(const Player& player) {
    cachedRotation = engine::Quaternion::Euler(0.0f, 0.0f, player.GetLastMoveAngle());
    return cachedRotation;
}

PlayerSkillProcessSpear::ExtraParam PlayerSkillProcessSpear::CreateExtraParam(
    const Skill::LevelParams& levelParams) {
    ExtraParam param;
    const auto* versatile = levelParams.VersatileParams();
    // Without versatile parameters the caller gets the struct's defaults instead of a failure.
    if (!versatile) return param;
    const auto rate = [versatile](VersatileIndex index) {
        return versatile->RateOrZero(static_cast<int>(index));
    };
    param.EffectSpeedRate = rate(VersatileIndex::EffectSpeedRate);
    param.KnockbackLimitationCount =
        versatile->IntOrZero(static_cast<int>(VersatileIndex::KnockbackLimitationCount));
    param.PlayerBoostRate = rate(VersatileIndex::PlayerBoostRate);
    param.PlayerBoostSec = rate(VersatileIndex::PlayerBoostSec);
    return param;
}

PlayerSkillProcessSpear::FlameWheelExtraParam PlayerSkillProcessSpear::CreateFlameWheelExtraParam(
    const Skill::LevelParams& levelParams) {
    FlameWheelExtraParam param;
    const auto* versatile = levelParams.VersatileParams();
    if (!versatile) return param;
    const auto rate = [versatile](FlameWheelVersatileIndex index) {
        return versatile->RateOrZero(static_cast<int>(index));
    };
    param.ShotStartDelaySecond = rate(FlameWheelVersatileIndex::ShotStartDelaySecond);
    param.RotationSpeedRate = rate(FlameWheelVersatileIndex::RotationSpeedRate);
    return param;
}

// Describes which rows and parameters each skill kind uses. The positions come from the same enums
// that the CreateExtraParam functions read with, and Reader::Int and Reader::Rate match the
// IntOrZero and RateOrZero calls in this class. A change to an index or a reader has to be made on
// both sides.
SkillProcessTable::Entry PlayerSkillProcessSpear::TableEntry() {
    using Sub = SkillProcessTable::SubEffectPosition;
    const auto at = [](auto index) { return static_cast<int>(index); };
    const SkillProcessTable::VersatilePosition direction = {
        at(EquipmentSkillSpearBallAttack::VersatileIndex::RotateDirection), "RotateDirection", Reader::Int};
    const Sub ball = {at(SubEffecctIndex::Ball), "Ball", {direction}};
    // Differs from ball only in the trailing false, and stands in for it in the resonance kind.
    const Sub optionalBall = {at(SubEffecctIndex::Ball), "Ball", {direction}, false};
    const Sub released = {at(SubEffecctIndex::ReleasedBall), "ReleasedBall", {}, false};
    const Sub road = {at(SubEffecctIndex::DamageRoad), "DamageRoad", {}, false};
    const Sub explosion = {at(SubEffecctIndex::BeamExplosion),
                           "BeamExplosion",
                           {{at(EquipmentSkillSpearExplotion::VersatileIndex::LandedDamageRate),
                             "LandedDamageRate", Reader::Rate}},
                           false};
    const Sub wheelRotating = {
        at(SubEffecctIndex::FlameWheelRotating),
        "FlameWheelRotating",
        {{at(FlameWheelVersatileIndex::ShotStartDelaySecond), "ShotStartDelaySecond", Reader::Rate},
         {at(FlameWheelVersatileIndex::RotationSpeedRate), "RotationSpeedRate", Reader::Rate}},
        false};
    const Sub wheelBullet = {at(SubEffecctIndex::FlameWheelBullet), "FlameWheelBullet", {}, false};
    return {"PlayerSkillProcessSpear",
            {{SkillDefs::Kind::ExSpear, {ball}},
             {SkillDefs::Kind::ExEvolvedSpear, {ball, released, road, explosion, wheelRotating, wheelBullet}},
             {SkillDefs::Kind::ResonanceSkillExSpear, {optionalBall, released}}},
            [](engine::GameObject& object) -> PlayerSkillProcessBase* {
                return object.AddComponent<PlayerSkillProcessSpear>();
            },
            {{at(VersatileIndex::EffectSpeedRate), "EffectSpeedRate", Reader::Rate},
             {at(VersatileIndex::KnockbackLimitationCount), "KnockbackLimitationCount", Reader::Int},
             {at(VersatileIndex::PlayerBoostRate), "PlayerBoostRate", Reader::Rate},
             {at(VersatileIndex::PlayerBoostSec), "PlayerBoostSec", Reader::Rate}}};
}

// Decides whether an evolved ball is set up to release a second ball when it ends. Without a
// player the answer is false.
bool PlayerSkillProcessSpear::IsEffectiveRarityBuff_LegendRare() const {
    const Player* player = MyPlayer();
    return player && player->IsEffectiveBuffSkill(BuffSkillEffectMode::FireBulletForEvolvedBurningFlare);
}

// Decides whether an evolved attack uses the flame wheel in place of the circling balls.
bool PlayerSkillProcessSpear::IsEffectiveRarityBuff_GodsRare() const {
    const Player* player = MyPlayer();
    return player && player->IsEffectiveBuffSkill(BuffSkillEffectMode::GodsRareForEvolvedExSpear);
}

// Returns null when there is no level row or the row does not offer this sub effect, and the
// callers then leave out that part of the attack. The pointer leads into the current row, so it is
// looked up afresh for each use and not stored in the process.
const Skill::LevelParams* PlayerSkillProcessSpear::SubEffect(SubEffecctIndex index) const {
    const int i = static_cast<int>(index);
    if (!levelParams || !levelParams->CanUseSubEffectIndex(i)) return nullptr;
    return &(*levelParams->SubEffectParams())[static_cast<std::size_t>(i)];
}

void PlayerSkillProcessSpear::Start() {
    PlayerSkillProcessBase::Start();
    const engine::CancellationToken cancel = CancelByDestroySelfOrPlayer();
    // Resonance has no thrust and no road, so it needs neither the position tracking nor the two
    // loops below.
    if (IsResonance()) {
        WeaponResonanceMainAsync(cancel).Forget();
        return;
    }
    // Gives the first FixedUpdate a real starting point. Otherwise the distance from the default
    // position to the player would count as walked road.
    if (const Player* player = MyPlayer()) previousPlayerPosition = player->GetCenterPosition();
    AttackLoopAsync(cancel).Forget();
    if (IsNormalEvolved()) DamageRoadLoopAsync(cancel).Forget();
}

// Feeds the two counters the road coroutines wait on: the distance walked since the last piece of
// road, and the action time spent standing still. Both stand still during a pause.
void PlayerSkillProcessSpear::FixedUpdate() {
    if (IsPause() || IsResonance()) return;
    const Player* player = MyPlayer();
    if (!player) return;
    const engine::Vector3 center = player->GetCenterPosition();
    const float distance = engine::Vector3::Distance(center, previousPlayerPosition);
    // Distance is added even while no road is being laid, so an attack can begin with the interval
    // already covered and drop its first piece at once.
    damageRoadTriggerCount += distance;
    previousPlayerPosition = center;
    // Moves of up to 0.01 per step count as standing: a step of 0.005 lets stopCounter run on,
    // although it still adds to the road distance, while a step of 0.02 sets the counter back to
    // 0.
    if (distance > 0.01f)
        stopCounter = 0.0f;
    else
        stopCounter += GetActionDT();
}

void PlayerSkillProcessSpear::PlayCurrentPlayerSound(Sound kind) {
    const Player* player = MyPlayer();
    // Keeps the sounds of other players' spears off this device.
    if (!player || !player->IsCurrentPlayer()) return;
    if (auto* audio = KorvoAudioDefinition::AudioManager::Instance())
        audio->PlayInGamePlayerSound(kind, 0.0f, nullptr, nullptr);
}

// Starts the thrust sound and returns the record through which its player index reaches the slash.
// The index may be reported before or after the slash is set up, and the shared record serves both
// cases. For another device's player the record comes back with index -1 and no sound is started.
std::shared_ptr<PlayerSkillProcessSpear::ThrustSound> PlayerSkillProcessSpear::PlayThrustSound(Sound kind) {
    // The last thrust's record is taken again once neither its attack nor its sound holds it.
    if (lastThrustSound && lastThrustSound.use_count() == 1)
        *lastThrustSound = ThrustSound{};
    else
        lastThrustSound = std::make_shared<ThrustSound>();
    // This copy, and the one captured by the callback, raise the use count above 1, which keeps a
    // record still in use from being cleared by the next thrust.
    std::shared_ptr<ThrustSound> sound = lastThrustSound;
    const Player* player = MyPlayer();
    if (!player || !player->IsCurrentPlayer()) return sound;
    if (auto* audio = KorvoAudioDefinition::AudioManager::Instance())
        audio->PlayInGamePlayerSound(kind, 0.0f, nullptr, [sound](int index) {
            // When the report comes before the slash exists, the reference is still empty and the
            // stored index goes in through the slash's Setup. When it comes later, the check below
            // hands it over directly, provided the slash is still on the same attack and has not
            // disappeared.
            sound->index = index;
            if (EquipmentSkillSpearSlashAttack* slash = sound->slash.Get();
                slash && slash->attackInstanceUid == sound->slashInstance && !slash->IsDisappeared())
                slash->SetThurstSoundPlayerListIndex(index);
        });
    return sound;
}

// One round is wait, refresh, attack, cool time. The cool time begins only after the whole attack
// has ended, so the time between two thrusts is the attack's length plus CoolTime.
engine::Task<void> PlayerSkillProcessSpear::AttackLoopAsync(engine::CancellationToken cancel) {
    for (;;) {
        co_await engine::WaitUntil(
            [this] {
                const PlayerSkillProcesser* host = SkillProcesser();
                return host && host->IsPossibleSkillAttack();
            },
            engine::PlayerLoopTiming::Update, cancel);
        // Refreshed after the wait, so a level gained while waiting already counts for this
        // attack. Everything below reads levelParams from here on.
        UpdateSkillLevelParams();
        // A missing row or player ends the loop for good, and the attack functions can therefore
        // use both without checking them at their start.
        if (!levelParams || !MyPlayer()) co_return;
        if (IsNormalEvolved())
            co_await EvolvedAttackAsync(cancel);
        else
            co_await NormalAttackAsync(cancel);
        co_await DelayFrameByActionDeltaTime(levelParams->CoolTime(), cancel);
    }
}

// Plays the attack animation for as long as the longer of the two parts lasts: with a slash of 30
// frames and balls of 120, the idle animation returns after 120.
engine::Task<void> PlayerSkillProcessSpear::NormalAttackAsync(engine::CancellationToken cancel) {
    Player* player = MyPlayer();
    player->PlayAttackAnimation();
    const ExtraParam extra = CreateExtraParam(*levelParams);
    std::shared_ptr<ThrustSound> sound = PlayThrustSound(Sound::EquipmentSkill_Spear_Thurst);
    engine::Task<void> slash =
        WaitSlashAttackEndAsync(extra.EffectSpeedRate, extra.KnockbackLimitationCount, sound, cancel);
    engine::Task<void> balls = WaitRollingBallEndAsync(cancel);
    co_await engine::WhenAll(std::move(slash), std::move(balls));
    // The player is looked up again because it may have gone while this coroutine was waiting.
    if (Player* owner = MyPlayer()) owner->PlayIdleAnimation();
}

// Runs in two stages. The thrust and the balls or flame wheel come first, with the move boost and
// fire road alongside. The explosion follows once both have ended, and the cool time waits for it
// too.
engine::Task<void> PlayerSkillProcessSpear::EvolvedAttackAsync(engine::CancellationToken cancel) {
    const ExtraParam extra = CreateExtraParam(*levelParams);
    Player* player = MyPlayer();
    player->PlayAttackAnimation();
    std::shared_ptr<ThrustSound> sound = PlayThrustSound(Sound::EquipmentSkill_EvolvedSpear_ShootBeam);
    engine::Task<void> slash =
        WaitSlashAttackEndAsync(extra.EffectSpeedRate, extra.KnockbackLimitationCount, sound, cancel);
    // The wheel replaces the balls, so an attack has one or the other. This also decides how long
    // the road stays open, since the two tasks wait for different things.
    engine::Task<void> second = IsEffectiveRarityBuff_GodsRare() ? WaitForFlameWheelAttackEndAsync(cancel)
                                                                 : WaitRollingBallEndAsync(cancel);
    // The duration is passed in frames: a PlayerBoostSec of 2 gives 120.
    player->SetMoveSpeedBoost(extra.PlayerBoostRate, extra.PlayerBoostSec * kSpearFrameRate);
    // DamageRoadLoopAsync polls this flag. It has to be raised before the wait below and lowered
    // after it, so that road is laid just while the first stage runs.
    isActiveDamageRoad = true;
    co_await engine::WhenAll(std::move(slash), std::move(second));
    isActiveDamageRoad = false;
    if (Player* owner = MyPlayer()) owner->PlayIdleAnimation();
    // Requested before the explosion is lent, so the sound does not depend on whether an explosion
    // object could be had.
    PlayCurrentPlayerSound(Sound::EquipmentSkill_EvolvedSpear_BeamExplosion);
    co_await WaitExplosionAttackEndAsync(cancel);
}

engine::Task<void> PlayerSkillProcessSpear::WaitSlashAttackEndAsync(float effectSpeedRate,
                                                                    int knockBackLimitationCount,
                                                                    std::shared_ptr<ThrustSound> thrustSound,
                                                                    engine::CancellationToken cancel) {
    EquipmentSkillSpearSlashAttack* slash =
        GenerateSlashAttack(effectSpeedRate, knockBackLimitationCount, thrustSound->index);
    // With no slash to wait for, this part ends at once and the attack lasts only as long as its
    // other part.
    if (!slash) co_return;
    // The sound callback needs both the reference and the instance id. No co_await lies between
    // reading the index above and storing them here, so an index reported after this point finds
    // the slash.
    thrustSound->slash = engine::ObjectRef<EquipmentSkillSpearSlashAttack>(slash);
    thrustSound->slashInstance = slash->attackInstanceUid;
    co_await AwaitDisappeared(slash->WaitForDisappearedTask(cancel));
}

// Lends and prepares a slash, or returns null when the player is gone or no object could be lent.
EquipmentSkillSpearSlashAttack* PlayerSkillProcessSpear::GenerateSlashAttack(float effectSpeedRate,
                                                                             int knockBackLimitationCount,
                                                                             int thurstSoundPlayerListIndex) {
    const Player* player = MyPlayer();
    if (!player) return nullptr;
    const float angle = player->GetLastMoveAngle();
    // One slash is out at a time: each takes the process's two trackers.
    if (!slashPosition) slashPosition = std::make_shared<PlayerPositionTrackable>(0.0f);
    if (!slashRotation) slashRotation = std::make_shared<PlayerRotationTrackable>();
    // Set anew for each thrust because the level row may have changed, and set before
    // GetAttackPosition, which uses it for the starting position.
    slashPosition->shotOffset = levelParams->ForwardPositionOffset();
    const engine::Vector3 position = slashPosition->GetAttackPosition(*player);
    auto* slash = LendAttackObject<EquipmentSkillSpearSlashAttack>(
        IsNormalEvolved() ? LoadedObjects::ESESpearSlash : LoadedObjects::ESSpearSlash, position);
    if (!slash) return nullptr;
    const PlayerSkillProcesser* host = SkillProcesser();
    // Without a host the slash gets an attack power of 0 and a neutral shield damage rate of 1.
    // The other attacks here use the same fallbacks.
    slash->Setup(playerId, levelParams, host ? host->GetPlayerAttackPower() : 0.0f,
                 host ? host->GetPlayerShieldDamageRate() : 1.0f, angle, effectSpeedRate,
                 knockBackLimitationCount, thurstSoundPlayerListIndex);
    CountHits(*slash);
    // From here on the slash shares the trackers with the process, so a change to shotOffset also
    // moves a slash that is still out.
    slash->positionTrackable = slashPosition;
    slash->rotationTrackable = slashRotation;
    return slash;
}

// Sends out the row's number of balls and finishes when the last one has disappeared. Both the
// normal attack and the resonance loop use it.
engine::Task<void> PlayerSkillProcessSpear::WaitRollingBallEndAsync(engine::CancellationToken cancel) {
    const Skill::LevelParams* ball = SubEffect(SubEffecctIndex::Ball);
    if (!ball) co_return;
    const int count = ball->SkillNum();
    PlayCurrentPlayerSound(IsNormalEvolved() ? Sound::EquipmentSkill_EvolvedSpear_AppearFireBall
                                             : Sound::EquipmentSkill_Spear_AppearFireBall);
    engine::TaskList waits;
    // Spreads the balls evenly round the circle: a count of 3 gives 0, 120 and 240 degrees. With a
    // count of 0 the body never runs, so the division by count is not reached. A ball that could
    // not be lent leaves a gap, and the others keep their angles.
    for (int i = 0; i < count; ++i)
        if (EquipmentSkillSpearBallAttack* fireBall =
                GenerateFireBallAttack(*ball, 360.0f / static_cast<float>(count) * static_cast<float>(i)))
            waits.push_back(AwaitDisappeared(fireBall->WaitForDisappearedTask(cancel)));
    // Reached with an empty list when the count is 0 or no ball could be lent.
    if (waits.empty()) co_return;
    co_await engine::WhenAll(std::move(waits));
}

EquipmentSkillSpearBallAttack* PlayerSkillProcessSpear::GenerateFireBallAttack(
    const Skill::LevelParams& ballParam, float angle) {
    const Player* player = MyPlayer();
    if (!player) return nullptr;
    // Resonance uses the evolved ball object as well, although it is not a normal-evolved skill.
    const bool evolvedBall = IsNormalEvolvedOrResonance();
    auto* fireBall = LendAttackObject<EquipmentSkillSpearBallAttack>(
        evolvedBall ? LoadedObjects::ESESpearBall : LoadedObjects::ESSpearBall, player->GetCenterPosition());
    if (!fireBall) return nullptr;
    const PlayerSkillProcesser* host = SkillProcesser();
    const float power = host ? host->GetPlayerAttackPower() : 0.0f;
    const float shield = host ? host->GetPlayerShieldDamageRate() : 1.0f;
    if (evolvedBall) {
        // The callback runs when the ball ends, which may be after this process is gone. The
        // object reference then yields null, where a captured this would dangle.
        engine::ObjectRef<PlayerSkillProcessSpear> self(this);
        // The flag asks for a released ball, which is wanted under the buff and in every resonance
        // attack. The callback is passed either way.
        fireBall->Setup(playerId, &ballParam, power, shield, angle,
                        IsEffectiveRarityBuff_LegendRare() || IsResonance(),
                        [self](EquipmentSkillSpearBallAttack& old) {
                            if (PlayerSkillProcessSpear* process = self.Get())
                                process->GenerateReleasedBall(old);
                        });
    } else {
        // A normal ball never releases another, so it needs no callback.
        fireBall->Setup(playerId, &ballParam, power, shield, angle, false, nullptr);
    }
    CountHits(*fireBall);
    return fireBall;
}

// Called back by a ball that is ending. The old ball goes into Setup because the new one takes its
// angle and orbit radius from it. The row is read at this moment, and without a ReleasedBall row
// the old ball has no successor.
void PlayerSkillProcessSpear::GenerateReleasedBall(EquipmentSkillSpearBallAttack& ballAttack) {
    const Skill::LevelParams* row = SubEffect(SubEffecctIndex::ReleasedBall);
    const Player* player = MyPlayer();
    if (!row || !player) return;
    auto* released = LendAttackObject<EquipmentSkillSpearReleasedBallAttack>(
        LoadedObjects::ESESpearReleasedBall, player->GetCenterPosition());
    if (!released) return;
    const PlayerSkillProcesser* host = SkillProcesser();
    released->Setup(playerId, row, ballAttack, host ? host->GetPlayerAttackPower() : 0.0f,
                    host ? host->GetPlayerShieldDamageRate() : 1.0f);
    CountHits(*released);
}

// Ties road laying to the attack's first stage. Each time the flag goes up it starts one pair of
// helper loops, and when the flag goes down it cancels them.
engine::Task<void> PlayerSkillProcessSpear::DamageRoadLoopAsync(engine::CancellationToken cancel) {
    for (;;) {
        co_await engine::WaitUntil([this] { return isActiveDamageRoad; }, engine::PlayerLoopTiming::Update,
                                   cancel);
        // Linked to the outer token, so the helper loops stop both at the end of a stage and when
        // the process or player is destroyed.
        engine::CancellationTokenSource generation =
            engine::CancellationTokenSource::CreateLinkedTokenSource({cancel});
        DamageRoadGenerationLoopAsync(generation.Token()).Forget();
        DamageRoadPlaySoundLoopAsync(generation.Token()).Forget();
        co_await engine::WaitUntil([this] { return !isActiveDamageRoad; }, engine::PlayerLoopTiming::Update,
                                   cancel);
        // The helper loops have no exit of their own. Without this call each attack would leave
        // another pair running beside the new one.
        generation.Cancel();
    }
}

// Lays a piece of road each time the player has walked further than damageRoadInterval.
engine::Task<void> PlayerSkillProcessSpear::DamageRoadGenerationLoopAsync(engine::CancellationToken cancel) {
    for (;;) {
        co_await engine::WaitUntil([this] { return damageRoadTriggerCount > damageRoadInterval; },
                                   engine::PlayerLoopTiming::Update, cancel);
        // Set to 0 and not reduced by the interval, so any overshoot is dropped: with an interval
        // of 1, a count of 1.3 starts again from 0, not 0.3. Resetting before the checks also
        // means that a missing row or a failed lend waits for a new stretch of walking before
        // trying again.
        damageRoadTriggerCount = 0.0f;
        const Skill::LevelParams* row = SubEffect(SubEffecctIndex::DamageRoad);
        const Player* player = MyPlayer();
        if (!row || !player) continue;
        auto* road = LendAttackObject<EquipmentSkillSpearRoadAttack>(LoadedObjects::ESESpearFireRoad,
                                                                     engine::Vector3::zero);
        if (!road) continue;
        const PlayerSkillProcesser* host = SkillProcesser();
        road->Setup(playerId, row, host ? host->GetPlayerAttackPower() : 0.0f,
                    host ? host->GetPlayerShieldDamageRate() : 1.0f, 1.0f);
        CountHits(*road);
        // Lent at the origin and moved here after its set-up. The piece then stays at this spot
        // while the player walks on.
        road->transform()->SetPosition(player->GetCenterPosition());
    }
}

// Plays the road sound when the player sets off after a rest, not for each piece of road. It waits
// first for RoadSoundStillFrames of standing still and then for enough walking to pass the
// interval, so steady running does not repeat the sound.
engine::Task<void> PlayerSkillProcessSpear::DamageRoadPlaySoundLoopAsync(engine::CancellationToken cancel) {
    for (;;) {
        co_await engine::WaitUntil([this] { return stopCounter >= RoadSoundStillFrames; },
                                   engine::PlayerLoopTiming::Update, cancel);
        co_await engine::WaitUntil([this] { return damageRoadTriggerCount > damageRoadInterval; },
                                   engine::PlayerLoopTiming::Update, cancel);
        PlayCurrentPlayerSound(Sound::EquipmentSkill_EvolvedSpear_FireRoad);
        // Makes the player stand still for the full time again before the next sound.
        stopCounter = 0.0f;
    }
}

// Places the explosion ahead of the player in the last move direction and waits for it to
// disappear. With an angle of 0 and a forward offset of 3 it stands 3 units to the +x side of the
// player's centre. It is placed once, from the direction at the end of the first stage, which may
// differ from that of the thrust.
engine::Task<void> PlayerSkillProcessSpear::WaitExplosionAttackEndAsync(engine::CancellationToken cancel) {
    const Skill::LevelParams* row = SubEffect(SubEffecctIndex::BeamExplosion);
    const Player* player = MyPlayer();
    if (!row || !player) co_return;
    const float angle = player->GetLastMoveAngle();
    auto* explosion = LendAttackObject<EquipmentSkillSpearExplotion>(
        LoadedObjects::ESESpearExplosion,
        player->GetCenterPosition() + OffsetAlongAngle(angle, row->ForwardPositionOffset()));
    if (!explosion) co_return;
    const PlayerSkillProcesser* host = SkillProcesser();
    explosion->Setup(playerId, row, host ? host->GetPlayerAttackPower() : 0.0f,
                     host ? host->GetPlayerShieldDamageRate() : 1.0f, angle);
    CountHits(*explosion);
    co_await AwaitDisappeared(explosion->WaitForDisappearedTask(cancel));
}

engine::Task<void> PlayerSkillProcessSpear::WaitForFlameWheelAttackEndAsync(
    engine::CancellationToken cancel) {
    const Skill::LevelParams* rotating = SubEffect(SubEffecctIndex::FlameWheelRotating);
    const Skill::LevelParams* bullet = SubEffect(SubEffecctIndex::FlameWheelBullet);
    // Both rows are needed, so with either missing there is neither a wheel nor a sound.
    if (!rotating || !bullet) co_return;
    const FlameWheelExtraParam extra = CreateFlameWheelExtraParam(*rotating);
    if (InGamePlayerSoundAccessHelper* sound = SoundAccessHelper())
        sound->RequestPlayInGamePlayerSound(Sound::EquipmentSkill_EvolvedSpear_Appear_FlameWheel);
    GenerateFlameWheelAttack(*rotating, *bullet, extra);
    // Waits only until the wheel starts shooting, not until it disappears. The attack can
    // therefore move on to the explosion while the wheel is still out. The wheel gets the same
    // delay in its Setup, which keeps the shooting sound in step with it.
    co_await DelaySecondByActionDeltaTime(extra.ShotStartDelaySecond, cancel);
    if (InGamePlayerSoundAccessHelper* sound = SoundAccessHelper())
        sound->RequestPlayInGamePlayerSound(Sound::EquipmentSkill_EvolvedSpear_Shoot_FlameWheel);
}

// Lends the wheel and passes it the bullet row along with its own. This process lends no bullets
// itself.
void PlayerSkillProcessSpear::GenerateFlameWheelAttack(const Skill::LevelParams& rotating,
                                                       const Skill::LevelParams& bullet,
                                                       const FlameWheelExtraParam& extra) {
    const Player* player = MyPlayer();
    if (!player) return;
    auto* wheel = LendAttackObject<EquipmentSkillEvolvedExSpearFlameWheel>(LoadedObjects::ESESpearFlameWheel,
                                                                           player->GetCenterPosition());
    if (!wheel) return;
    const PlayerSkillProcesser* host = SkillProcesser();
    wheel->Setup(playerId, &rotating, host ? host->GetPlayerAttackPower() : 0.0f,
                 host ? host->GetPlayerShieldDamageRate() : 1.0f, extra.RotationSpeedRate,
                 extra.ShotStartDelaySecond, &bullet);
    CountHits(*wheel);
}

// The resonance cycle: wait for permission, send out balls, wait until they are gone, then wait
// out the cool time. There is no thrust, animation or explosion, and the permission is polled in
// FixedUpdate, where the normal loop uses Update.
engine::Task<void> PlayerSkillProcessSpear::WeaponResonanceMainAsync(engine::CancellationToken cancel) {
    for (;;) {
        co_await engine::WaitUntil(
            [this] {
                const PlayerSkillProcesser* host = SkillProcesser();
                return host && host->IsPossibleSkillAttack();
            },
            engine::PlayerLoopTiming::FixedUpdate, cancel);
        // Without a level row the loop ends for good, which also protects the CoolTime read below.
        if (!levelParams) co_return;
        co_await WaitRollingBallEndAsync(cancel);
        co_await DelayFrameByActionDeltaTime(levelParams->CoolTime(), cancel);
    }
}
