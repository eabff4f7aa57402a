/*
 * Runs two banners that remove themselves. The wave notice sets its digits once at the start and
 * then waits in a coroutine for its animation's length. The area clear text is a state machine
 * stepped by FixedUpdate, in which each phase sets up the value the next one counts down.
 */
#include "ingame/hud/WaveBanners.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "assets/AssetCrateManager.h"
#include "engine/anim/SpriteAnimator.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ingame/hud/HudPieces.h"

namespace {

constexpr float kFramesPerSecond = 60.0f;

// Callers may pass an alpha above 1, which shows as fully opaque until it has fallen below 1.
void SetWhiteAlpha(engine::Image* image, float alpha) {
    if (image) image->SetColor(engine::Color(1.0f, 1.0f, 1.0f, std::clamp(alpha, 0.0f, 1.0f)));
}

}  // namespace

void InGameWaveNoticeUI::Start() {
    if (!HudPieces::CheckReferences(*this, "InGameWaveNoticeUI",
                                    {{"firstDigitImage", firstDigitImage.Get() != nullptr},
                                     {"secondDigitImage", secondDigitImage.Get() != nullptr},
                                     {"myAnimator", myAnimator.Get() != nullptr}}))
        return;
    // Sprites set by the template are kept. Otherwise they are added in the order 0 to 9, because
    // Digit uses the digit as the index; without an atlas the list stays empty and Digit returns
    // null.
    if (numberSprite.empty())
        if (AssetCrateManager* assets = AssetCrateManager::Instance())
            if (const auto atlas = assets->GetSpriteAtlasByType(FetchablesKeys::AtlasType::InGameUIImages,
                                                                AssetCrateReleaseLabel::Ingame))
                for (int digit = 0; digit < 10; ++digit)
                    numberSprite.push_back(atlas->GetSprite("WaveNumber" + std::to_string(digit)));
    ActAsync().Forget();
}

std::shared_ptr<const engine::Sprite> InGameWaveNoticeUI::Digit(int digit) const {
    return digit >= 0 && digit < static_cast<int>(numberSprite.size())
               ? numberSprite[static_cast<std::size_t>(digit)]
               : nullptr;
}

void InGameWaveNoticeUI::ShowDigits() {
    engine::Image* first = firstDigitImage.Get();
    engine::Image* second = secondDigitImage.Get();
    // A single digit uses the first image alone.
    if (currentWave < 10) {
        second->SetEnabled(false);
        first->SetSprite(Digit(currentWave));
        return;
    }
    first->SetEnabled(true);
    second->SetEnabled(true);
    // Wave 23 gives 2 and 3; the remainder keeps the index within the ten digits.
    first->SetSprite(Digit((currentWave / 10) % 10));
    second->SetSprite(Digit(currentWave % 10));
}

engine::Task<void> InGameWaveNoticeUI::ActAsync() {
    const engine::CancellationToken token = GetCancellationTokenOnDestroy();
    ShowDigits();
    // The state's length is in seconds but the lifetime counts action frames: 1.5 s becomes 90.
    const float seconds = myAnimator->GetCurrentAnimatorStateInfo(0).length;
    co_await DestroyByFrameTime(seconds * kFramesPerSecond, token);
}

void RoomClearText::Start() {
    if (!HudPieces::CheckReferences(
            *this, "RoomClearText",
            {{"textImage", textImage.Get() != nullptr}, {"maskImage", maskImage.Get() != nullptr}}))
        return;
    myRectTransform = dynamic_cast<engine::RectTransform*>(transform());
    scale = 1.5f;
    alpha = 1.5f;
    phase = 1;
}

void RoomClearText::FixedUpdate() {
    const float dt = GetActionDT();
    switch (phase) {
        case 1:
            scale = std::max(scale - dt * 0.075f, 1.0f);
            transform()->SetLocalScale(engine::Vector3(scale, scale, scale));
            // Starting from 1.5 like the scale and falling at the same rate, the mask stays opaque
            // for about 7 frames, until the zoom reaches 1, and is gone after about 20.
            alpha = std::max(alpha - dt * 0.075f, 0.0f);
            SetWhiteAlpha(maskImage.Get(), alpha);
            if (alpha <= 0.0f) {
                rotZPower = 10.0f;
                phase = 2;
            }
            return;
        case 2:
            rotTimer += dt * 0.15f;
            // The swing starts at 10 degrees and dies out in about 29 frames. One full swing takes
            // about 13 frames, as rotTimer has to advance by 2.
            rotZPower = std::max(rotZPower - dt * 0.35f, 0.0f);
            transform()->SetLocalRotation(
                engine::Quaternion::Euler(0.0f, 0.0f, std::sin(rotTimer * engine::Mathf::PI) * rotZPower));
            // At zero strength the rotation just written is zero too, so the text is upright when
            // it fades.
            if (rotZPower <= 0.0f) {
                // alpha ended the zoom at 0 and now serves the text; without this reset the fade
                // would finish in its first step.
                alpha = 1.0f;
                phase = 3;
            }
            return;
        case 3:
            // Fades the text over about 10 frames, after which the banner destroys itself.
            alpha = std::max(alpha - dt * 0.1f, 0.0f);
            SetWhiteAlpha(textImage.Get(), alpha);
            if (alpha <= 0.0f) engine::Destroy(gameObject());
            return;
        default:
            return;
    }
}
