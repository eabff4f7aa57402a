/*
 * Fires the bullets of the shotgun skill and of its evolved gatling gun. ShotLoopAsync reads the
 * versatile parameters anew each cycle and starts one main stream and up to two additional ones,
 * all built on NormalShotAsync. A stream fires SkillNum bursts, a burst fires ShotNum bullets, and
 * ShotSingleAsync aims and lends each bullet. The normal kind aims at a target and the evolved one
 * along the player's last move. Times given in seconds become frames when the parameters are read,
 * so the delays further down work in frames.
 */
#include "ingame/skills/kinds/Shotgun/PlayerSkillProcessShotgun.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "ingame/core/MathMisc.h"
#include "ingame/player/Player.h"
#include "ingame/skills/framework/AttackSkillCommonBullet.h"
#include "ingame/skills/framework/PlayerSkillProcesser.h"
#include "ingame/skills/framework/VersatileOffset.h"

using Reader = SkillProcessTable::Reader;
using Loaded = IngameManagerDefs::LoadedObjects;

// The two additional streams keep their values at different positions, so the caller passes the
// three indices to read.
PlayerSkillProcessShotgun::AddtionalShotParam PlayerSkillProcessShotgun::CreateAddtionalShotParam(
    const MasterDataParamReaders::ColonParamsParser& parser, VersatileIndex addtionalShotAngle,
    VersatileIndex addtionalShotDelay, VersatileIndex addtionalShotOffset) {
    AddtionalShotParam param;
    param.AddtionalAngle = static_cast<float>(parser.IntOrZero(static_cast<int>(addtionalShotAngle)));
    // Seconds to frames at 60 a second: 0.5 becomes 30.
    param.ShotDelayFrame = parser.RateOrZero(static_cast<int>(addtionalShotDelay)) * 60.0f;
    const int offset = static_cast<int>(addtionalShotOffset);
    // Unlike the OrZero readers, GetString is called only after a check against Count. A row too
    // short to hold the offset keeps the default.
    if (offset < parser.Count) param.ShotOffset = ParseShotOffset(parser.GetString(offset));
    return param;
}

// Without versatile parameters the defaults are returned.
PlayerSkillProcessShotgun::ExtraParam PlayerSkillProcessShotgun::CreateExtraParam(
    const Skill::LevelParams& levelParams) {
    ExtraParam param;
    const MasterDataParamReaders::ColonParamsParser* parser = levelParams.VersatileParams();
    if (!parser) return param;
    const auto at = [](VersatileIndex index) { return static_cast<int>(index); };
    param.ShotNum = parser->IntOrZero(at(VersatileIndex::ShotNum));
    param.ShotInterval = parser->RateOrZero(at(VersatileIndex::ShotInterval)) * 60.0f;
    if (at(VersatileIndex::ShotOffset) < parser->Count)
        param.ShotOffset = ParseShotOffset(parser->GetString(at(VersatileIndex::ShotOffset)));
    param.ScatterRatio = parser->RateOrZero(at(VersatileIndex::ScatterRatio));
    // The loop takes the parameter set of each stream's index: there are two.
    param.AddtionalShotNum =
        std::clamp(parser->IntOrZero(at(VersatileIndex::AddtionalShotNum)), 0, MaxAddtionalShotNum);
    // Both sets are read whatever AddtionalShotNum says; the count alone decides how many streams
    // start.
    param.addtionalShotParams = {
        CreateAddtionalShotParam(*parser, VersatileIndex::AddtionalShotAngle1,
                                 VersatileIndex::AddtionalShotDelay1, VersatileIndex::AddtionalShotOffset1),
        CreateAddtionalShotParam(*parser, VersatileIndex::AddtionalShotAngle2,
                                 VersatileIndex::AddtionalShotDelay2, VersatileIndex::AddtionalShotOffset2)};
    return param;
}

// Text that does not parse as an offset gives no offset rather than an error.
engine::Vector2 PlayerSkillProcessShotgun::ParseShotOffset(const std::string& text) {
    return VersatileOffset::Parse(text).value_or(engine::Vector2(0.0f, 0.0f));
}

// Turns the offset with the aim: x runs forward along it, and y is negated first, so a positive y
// lies to the right of the aim. An offset of (1, 0.5) becomes (1, -0.5) at 0 degrees and (0.5, 1)
// at 90 degrees.
engine::Vector3 PlayerSkillProcessShotgun::OffsetInAim(engine::Vector3 base, engine::Vector2 offset,
                                                       float aimAngle) {
    const float radians = aimAngle * engine::Mathf::Deg2Rad;
    const float c = std::cos(radians), s = std::sin(radians);
    const float x = offset.x, y = -offset.y;
    return base + engine::Vector3(x * c - y * s, x * s + y * c, 0.0f);
}

// The positions marked RateFrames are the ones that CreateExtraParam and CreateAddtionalShotParam
// multiply by 60; keep the two in step.
SkillProcessTable::Entry PlayerSkillProcessShotgun::TableEntry() {
    const auto at = [](VersatileIndex index) { return static_cast<int>(index); };
    return {"PlayerSkillProcessShotgun",
            {{SkillDefs::Kind::Shotgun, {}}, {SkillDefs::Kind::EvolvedGatlinggun, {}}},
            &SkillProcessTable::New<PlayerSkillProcessShotgun>,
            {{at(VersatileIndex::ShotNum), "ShotNum", Reader::Int},
             {at(VersatileIndex::ShotInterval), "ShotInterval", Reader::RateFrames},
             {at(VersatileIndex::ShotOffset), "ShotOffset", Reader::Offset},
             {at(VersatileIndex::ScatterRatio), "ScatterRatio", Reader::Rate},
             {at(VersatileIndex::AddtionalShotNum), "AddtionalShotNum", Reader::Int},
             {at(VersatileIndex::AddtionalShotAngle1), "AddtionalShotAngle1", Reader::Int},
             {at(VersatileIndex::AddtionalShotDelay1), "AddtionalShotDelay1", Reader::RateFrames},
             {at(VersatileIndex::AddtionalShotOffset1), "AddtionalShotOffset1", Reader::Offset},
             {at(VersatileIndex::AddtionalShotAngle2), "AddtionalShotAngle2", Reader::Int},
             {at(VersatileIndex::AddtionalShotDelay2), "AddtionalShotDelay2", Reader::RateFrames},
             {at(VersatileIndex::AddtionalShotOffset2), "AddtionalShotOffset2", Reader::Offset}}};
}

// The loop runs unawaited and stops through the token tied to this process and the player.
void PlayerSkillProcessShotgun::Start() {
    PlayerSkillProcessBase::Start();
    ShotLoopAsync(CancelByDestroySelfOrPlayer()).Forget();
}

engine::Task<void> PlayerSkillProcessShotgun::ShotLoopAsync(engine::CancellationToken cancel) {
    for (;;) {
        const Skill::LevelParams* params = co_await BeginCycleAsync(cancel);
        if (!params) co_return;
        const ExtraParam extra = CreateExtraParam(*params);
        // The evolved sound plays once a cycle here, while the normal one plays for each burst of
        // the main stream.
        if (IsNormalEvolved()) PlaySound(SoundKind::SubSkill_EvolvedGatlinggun_Shoot);
        // The streams run side by side; the cycle goes on once every one has ended (each is awaited
        // in turn, and an empty one counts as ended).
        std::array<engine::Task<void>, 1 + MaxAddtionalShotNum> streams;
        streams[0] = NormalShotAsync(true, extra.ShotOffset, 0.0f, extra.ShotNum, extra.ScatterRatio,
                                     extra.ShotInterval, cancel);
        // Slot 0 belongs to the main stream, so additional stream i goes into slot i + 1. The
        // clamp on AddtionalShotNum keeps that index inside the array.
        for (int i = 0; i < extra.AddtionalShotNum; ++i)
            streams[static_cast<std::size_t>(i) + 1] =
                AddtionalShotAsync(extra, extra.addtionalShotParams[static_cast<std::size_t>(i)], cancel);
        for (engine::Task<void>& stream : streams)
            co_await stream;
        if (params->CoolTime() > 0.0f) co_await DelayFrameByActionDeltaTime(params->CoolTime(), cancel);
    }
}

// The parameter structs are taken by value, so the coroutine owns its copies while it is
// suspended. The delay is waited once, before the stream's first burst, and shifts the whole
// stream against the main one.
engine::Task<void> PlayerSkillProcessShotgun::AddtionalShotAsync(ExtraParam extraParam,
                                                                 AddtionalShotParam addtional,
                                                                 engine::CancellationToken cancel) {
    co_await DelayFrameByActionDeltaTime(addtional.ShotDelayFrame, cancel);
    co_await NormalShotAsync(false, addtional.ShotOffset, addtional.AddtionalAngle, extraParam.ShotNum,
                             extraParam.ScatterRatio, extraParam.ShotInterval, cancel);
}

// isMainShot affects nothing but the sound, which keeps the additional streams from repeating it.
// Each stream waits for a possible attack on its own before every burst, so streams can drift
// apart.
engine::Task<void> PlayerSkillProcessShotgun::NormalShotAsync(bool isMainShot, engine::Vector2 shotOffset,
                                                              float addtionalAngle, int shotNum,
                                                              float scatterRatio, float shotInterval,
                                                              engine::CancellationToken cancel) {
    // The number of bursts is fixed when the stream starts; missing level parameters give none.
    const int bursts = levelParams ? levelParams->SkillNum() : 0;
    for (int i = 0; i < bursts; ++i) {
        co_await WaitUntilPossibleSkillAttackAsync(cancel);
        if (isMainShot && !IsNormalEvolved()) PlaySound(SoundKind::SubSkill_Gatlinggun_Shoot);
        co_await BurstShotAsync(shotOffset, addtionalAngle, shotNum, scatterRatio, shotInterval, cancel);
        if (levelParams->RepeatTime() > 0.0f)
            co_await DelayFrameByActionDeltaTime(levelParams->RepeatTime(), cancel);
    }
}

// The interval also follows the last bullet, so 5 shots at an interval of 6 spend 30 frames in
// delays. An interval of 0 adds no wait between bullets.
engine::Task<void> PlayerSkillProcessShotgun::BurstShotAsync(engine::Vector2 shotOffset, float addtionalAngle,
                                                             int shotNum, float scatterRatio,
                                                             float shotInterval,
                                                             engine::CancellationToken cancel) {
    for (int i = 0; i < shotNum; ++i) {
        // The ratio scales ScatterDegree to both sides, and the stream's angle is added after the
        // draw, so the scatter is centred on that angle. With a spread of 10 and an additional
        // angle of 30, bullets leave between 20 and 40 degrees off the aim.
        const float spread = ScatterDegree * scatterRatio;
        const float angleOffset = engine::Random::Range(-spread, spread) + addtionalAngle;
        co_await ShotSingleAsync(shotOffset, angleOffset, cancel);
        if (shotInterval > 0.0f) co_await DelayFrameByActionDeltaTime(shotInterval, cancel);
    }
}

// Returning early drops this one bullet; the burst goes on with the next.
engine::Task<void> PlayerSkillProcessShotgun::ShotSingleAsync(engine::Vector2 shotOffset, float shotAngle,
                                                              engine::CancellationToken cancel) {
    Player* player = MyPlayer();
    PlayerSkillProcesser* host = SkillProcesser();
    if (!player || !host) co_return;
    const engine::Vector3 base = player->GetCenterPosition();
    float aim = 0.0f;
    if (IsNormalEvolved()) {
        aim = player->GetLastMoveAngle();
    } else {
        const engine::Vector3 target = co_await host->GetSkillTargetPositionAsync(cancel);
        // The player is fetched again because it may have gone during the wait for a target.
        const Player* owner = MyPlayer();
        if (!owner) co_return;
        aim = MathMisc::CalcAngle(owner->GetCenterPosition(), target);
    }
    const Loaded kind =
        IsNormalEvolved() ? Loaded::AttackSkillEvolvedGatlinggun : Loaded::AttackSkillGatlinggun;
    // The start point turns with the aim alone. The scatter and the stream's angle are added only
    // to the flight direction in SetupAsShot, so they do not shift where the bullet appears.
    auto* bullet = LendAttackObject<AttackSkillCommonBullet>(kind, OffsetInAim(base, shotOffset, aim));
    if (!bullet) co_return;
    bullet->SetupAsShot(playerId, levelParams, AttackPower(), ShieldDamageRate(), aim + shotAngle);
    CountHits(*bullet);
}
