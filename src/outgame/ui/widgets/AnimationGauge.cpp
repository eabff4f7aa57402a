#include "outgame/ui/widgets/AnimationGauge.h"

#include <algorithm>

#include "engine/ui/Image.h"

void AnimationGauge::SetUp(const AnimationGaugeParam& param) {
    currentRatio_ = std::clamp(param.Current, 0.0f, 1.0f);
    targetRatio_ = std::clamp(param.Target, 0.0f, 1.0f);
    if (engine::Image* image = gaugeImage.Get()) image->SetFillAmount(currentRatio_);
}
