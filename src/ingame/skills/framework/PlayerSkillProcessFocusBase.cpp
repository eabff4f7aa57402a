/*
 * Runs the set of light balls shared by focus-type skill processes. A coroutine waits for play to
 * begin, clears balls left from an earlier run, then asks the derived class for one ball per angle
 * and keeps weak references to them. Teardown goes through the same list, so a ball has to be in
 * it to be told to disappear.
 */
#include "ingame/skills/framework/PlayerSkillProcessFocusBase.h"

#include "ingame/skills/framework/PlayerSkillProcesser.h"

std::vector<SkillProcessTable::VersatilePosition> PlayerSkillProcessFocusBase::FocusVersatilePositions() {
    using Reader = SkillProcessTable::Reader;
    const auto at = [](VersatileIndex index) { return static_cast<int>(index); };
    return {{at(VersatileIndex::LightBallOffsetX), "LightBallOffsetX", Reader::Rate},
            {at(VersatileIndex::LightBallOffsetY), "LightBallOffsetY", Reader::Rate},
            {at(VersatileIndex::LightBallScaleRate), "LightBallScaleRate", Reader::Rate},
            {at(VersatileIndex::LaserCount), "LaserCount", Reader::Int},
            {at(VersatileIndex::LaserMaxRange), "LaserMaxRange", Reader::Rate},
            {at(VersatileIndex::HitEffectScale), "HitEffectScale", Reader::Rate},
            {at(VersatileIndex::MinimumShotSec), "MinimumShotSec", Reader::RateFrames}};
}

void PlayerSkillProcessFocusBase::ReadFocusParam(const Skill::LevelParams& levelParams, FocusParam& param) {
    const auto* versatile = levelParams.VersatileParams();
    // Returning here leaves param untouched, so the zeros come from a freshly made FocusParam; a
    // reused one keeps its old values.
    if (!versatile) return;
    const auto rate = [versatile](VersatileIndex index) {
        return versatile->RateOrZero(static_cast<int>(index));
    };
    param.LightBallOffset =
        engine::Vector2(rate(VersatileIndex::LightBallOffsetX), rate(VersatileIndex::LightBallOffsetY));
    param.LightBallScaleRate = rate(VersatileIndex::LightBallScaleRate);
    param.LaserCount = versatile->IntOrZero(static_cast<int>(VersatileIndex::LaserCount));
    param.LaserMaxRange = rate(VersatileIndex::LaserMaxRange);
    param.HitEffectScale = rate(VersatileIndex::HitEffectScale);
    // Seconds become frames at 60 per second: 0.5 gives 30.
    param.MinimumShotFrame = rate(VersatileIndex::MinimumShotSec) * 60.0f;
}

// Splits the half circle into equal slices and takes the middle of the slice: with count 3 a slice
// is 60 degrees, giving 120, 180 and 240; a single ball sits at 180. The count must not be 0,
// which the caller's loop ensures.
float PlayerSkillProcessFocusBase::LightBallAngle(int index, int count) {
    const float every = 180.0f / static_cast<float>(count);
    return every * 0.5f + 90.0f + every * static_cast<float>(index);
}

bool PlayerSkillProcessFocusBase::IsPossibleSkillAttack() const {
    const PlayerSkillProcesser* host = SkillProcesser();
    return host && host->IsPossibleSkillAttack();
}

void PlayerSkillProcessFocusBase::OnDestroy() {
    DestroyLightBall();
    PlayerSkillProcessBase::OnDestroy();
}

engine::Task<void> PlayerSkillProcessFocusBase::GenerateLightBallAsync(engine::CancellationToken cancel) {
    while (!IsGaming())
        co_await NextUnpausedPass(engine::PlayerLoopTiming::FixedUpdate, cancel);
    if (!generatedLightBallList.empty()) DestroyLightBall();
    const int count = levelParams ? levelParams->SkillNum() : 0;
    // A null ball is skipped but the angles still use the full count, so its place stays empty.
    for (int i = 0; i < count; ++i)
        if (AttackSkillFocusLightBallBase* ball = GenerateLightBallSingle(LightBallAngle(i, count)))
            generatedLightBallList.emplace_back(ball);
    OnLightBallsMade();
}

void PlayerSkillProcessFocusBase::DestroyLightBall() {
    // A ball may have ended by itself; dead references and released balls are passed over.
    for (const engine::ObjectRef<AttackSkillFocusLightBallBase>& ref : generatedLightBallList)
        if (AttackSkillFocusLightBallBase* ball = ref.Get(); ball && !ball->IsReleased()) ball->Disappear();
    generatedLightBallList.clear();
}
