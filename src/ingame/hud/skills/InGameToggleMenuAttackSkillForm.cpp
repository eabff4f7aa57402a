/*
 * Setup stores a skill's values and hands over to UpdateView, which writes each linked template
 * part and skips the unlinked ones. For the highest row UpdateView also starts
 * AnimateFrameGlowAsync, which recolours the two glow images frame by frame until its token
 * cancels it. The loop works from the base colours that Setup reads off those images, so Setup has
 * to run first.
 */
#include "ingame/hud/skills/InGameToggleMenuAttackSkillForm.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "engine/localization/SmartFormatter.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/task/Waits.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

constexpr std::uint64_t kPlainDamageLimit = 999;

void SetAlpha(engine::Image* image, engine::Color base, float alpha) {
    if (image) image->SetColor(engine::Color(base.r, base.g, base.b, alpha));
}

}  // namespace

void InGameToggleMenuAttackSkillForm::Setup(std::shared_ptr<const engine::Sprite> setIcon,
                                            std::string setLevel, const std::string& name,
                                            std::uint64_t setDamageValue, float setDamageRate,
                                            bool setIsEvolved, bool setIsHighest) {
    icon = std::move(setIcon);
    level = std::move(setLevel);
    // Has to come before UpdateView, which reads the skill's name back from the object.
    gameObject()->SetName(name);
    damageValue = setDamageValue;
    damageRate = setDamageRate;
    isEvolved = setIsEvolved;
    isHighest = setIsHighest;
    // A repeated Setup may read these colours in mid-pulse. Only the alpha differs then, and
    // SetAlpha takes just red, green and blue from them.
    if (const engine::Image* flash = frameFlashImage.Get()) flashBaseltColor = flash->color();
    if (const engine::Image* glow = frameGlowImage.Get()) glowBaseColor = glow->color();
    UpdateView();
}

void InGameToggleMenuAttackSkillForm::UpdateView() {
    if (engine::Image* image = skillIcon.Get()) image->SetSprite(icon);
    if (engine::Text* label = skillLevelText.Get()) {
        label->SetEnabled(!isEvolved);
        if (!isEvolved) label->SetText(level);
    }
    if (engine::Text* label = skillNameText.Get()) label->SetText(gameObject()->name());
    if (engine::Text* label = totalAttackDamageText.Get()) label->SetText(FormatDamageValue(damageValue));
    if (engine::Image* bar = attackDamageBar.Get()) bar->SetFillAmount(damageRate);
    if (engine::Text* label = attackDamageRateText.Get())
        label->SetText(std::to_string(std::lround(damageRate * 100.0f)) + "%");
    // glowing_ is not reset, so repeated updates start no second loop on the same images.
    if (isHighest && !glowing_) {
        glowing_ = true;
        AnimateFrameGlowAsync(GetCancellationTokenOnDestroy()).Forget();
    }
}

std::string InGameToggleMenuAttackSkillForm::FormatDamageValue(std::uint64_t value) {
    if (value <= kPlainDamageLimit)
        return engine::SmartFormatter::Format("{0:N0}", {static_cast<std::int64_t>(value)});
    // Cutting to whole hundreds first keeps the formatter from rounding up: 1999 gives 19.99, then
    // 19, and reads 1.9K rather than 2.0K.
    const float tenths = std::floor(static_cast<float>(value) / 100.0f);
    return engine::SmartFormatter::Format("{0:N1}K", {static_cast<double>(tenths / 10.0f)});
}

float InGameToggleMenuAttackSkillForm::GlowAlpha(float time, float scale) {
    // The absolute value turns both halves of the sine into pulses. At scale 1, time 0 gives 20 /
    // 90, about 0.22, and time 0.5 gives 90 / 90.
    return (std::fabs(std::sin(time * std::numbers::pi_v<float> * scale) * 70.0f) + 20.0f) / 90.0f;
}

engine::Task<void> InGameToggleMenuAttackSkillForm::AnimateFrameGlowAsync(
    engine::CancellationToken cancellation) {
    while (true) {
        const float alpha = GlowAlpha(engine::Time::time(), timeScale);
        SetAlpha(frameFlashImage.Get(), flashBaseltColor, alpha);
        SetAlpha(frameGlowImage.Get(), glowBaseColor, alpha);
        co_await engine::Yield(engine::PlayerLoopTiming::Update, cancellation);
    }
}
