#include "ingame/skills/framework/PlayerSkillProcessFocusBase.h"

#include "ingame/skills/framework/PlayerSkillProcesser.h"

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
    for (int i = 0; i < count; ++i)
        if (AttackSkillFocusLightBallBase* ball = GenerateLightBallSingle(LightBallAngle(i, count)))
            generatedLightBallList.emplace_back(ball);
    OnLightBallsMade();
}

void PlayerSkillProcessFocusBase::DestroyLightBall() {
    for (const engine::ObjectRef<AttackSkillFocusLightBallBase>& ref : generatedLightBallList)
        if (AttackSkillFocusLightBallBase* ball = ref.Get(); ball && !ball->IsReleased()) ball->Disappear();
    generatedLightBallList.clear();
}
