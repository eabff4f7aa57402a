/*
 * Runs one reel as a phase machine that Update advances by action frames, from WaitAppear through
 * to Finished. Setup must come before Start, which uses the reel's number, the count and the skill
 * list to place the slot and show the first icon. Spin turns the icons during Appear and WaitLot;
 * the winner is known from the beginning and is merely shown at the stop.
 */
#include "ingame/hud/roulette/SkillRoulette.h"

#include "engine/object/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ingame/hud/HudPieces.h"
#include "ingame/player/skills/SkillManager.h"

namespace {

using CommonSound = KorvoAudioDefinition::InGameCommonSound::Kind;

}  // namespace

void SkillRoulette::Setup(const std::vector<Skill::Kind>& skills, int winning, int reelNumber,
                          int reelCount) {
    skillList = skills;
    winningIndex = winning;
    number = reelNumber;
    totalCount = reelCount;
}

void SkillRoulette::Start() {
    index = 0;
    ShowIcon(0);
    timer = lotTimer = appearTimer = popupTimer = 0.0f;
    // Centres the row: with 3 reels the sum is -390 + 130 + (number - 1) * 260, giving -260, 0 and
    // 260.
    offsetX = static_cast<float>(totalCount) * kSlotSpacing * -0.5f + kSlotSpacing * 0.5f +
              static_cast<float>(number - 1) * kSlotSpacing;
    if (engine::RectTransform* slot = skillSlotTransform.Get())
        slot->transform()->SetLocalPosition(engine::Vector3(offsetX, kOffScreenY, 0.0f));
    phase = Phase::WaitAppear;
}

// An index outside the list or a missing SkillManager clears the sprite instead of reading out of
// range.
void SkillRoulette::ShowIcon(int shown) {
    engine::Image* icon = skillIconImage.Get();
    if (!icon) return;
    const SkillManager* skills = SkillManager::Instance();
    const bool known = shown >= 0 && shown < static_cast<int>(skillList.size());
    icon->SetSprite(skills && known ? skills->GetIconSkillTexture(skillList[static_cast<std::size_t>(shown)])
                                    : nullptr);
}

void SkillRoulette::PlaceSlot(float y) {
    if (engine::RectTransform* slot = skillSlotTransform.Get())
        slot->SetAnchoredPosition(engine::Vector2(offsetX, y));
}

void SkillRoulette::Spin(float dt) {
    lotTimer += dt;
    // The empty check also protects the modulo below from a division by zero.
    if (lotTimer < kSpinFrames || skillList.empty()) return;
    index = (index + 1) % static_cast<int>(skillList.size());
    ShowIcon(index);
    // Subtracting keeps the remainder, so 4.5 leaves 0.5 and the average pace holds at uneven
    // frame times.
    lotTimer -= kSpinFrames;
}

void SkillRoulette::Update() {
    const float dt = HudPieces::ActionDT();
    // During a pause nothing below runs, not even the placing of the slot.
    if (dt <= 0.0f) return;
    switch (phase) {
        case Phase::WaitAppear:
            timer += dt;
            // Reel 1 passes at its first running frame, reel 3 after 20 frames.
            if (timer >= static_cast<float>(number - 1) * kAppearStepFrames) {
                HudPieces::PlayCommonSound(CommonSound::ItemDrop_Box_RouletteStart);
                timer = 0.0f;
                phase = Phase::Appear;
            }
            break;
        case Phase::Appear:
            // Progress can end slightly off 1; the later phases place the slot at exactly 1.
            appearTimer += dt / kAppearFrames;
            PlaceSlot(CalcYOffset(appearTimer));
            timer += dt;
            if (timer > kAppearFrames) {
                timer = 0.0f;
                phase = Phase::WaitLot;
            }
            Spin(dt);
            break;
        case Phase::WaitLot:
            timer += dt;
            if (timer > kLotFrames) {
                // Jumps to the winner whatever icon the spin had reached.
                index = winningIndex;
                ShowIcon(index);
                HudPieces::PlayCommonSound(CommonSound::ItemDrop_Box_RouletteStop);
                popupTimer = 0.0f;
                timer = 0.0f;
                phase = Phase::Win;
            } else {
                Spin(dt);
            }
            PlaceSlot(CalcYOffset(1.0f));
            break;
        case Phase::Win: {
            // 0.05 per frame makes the pop last 20 frames.
            popupTimer += dt * kPopupRate;
            const float scale = popupCurve.Evaluate(popupTimer);
            if (engine::Image* icon = skillIconImage.Get())
                icon->transform()->SetLocalScale(engine::Vector3(scale, scale, scale));
            PlaceSlot(CalcYOffset(1.0f));
            if (popupTimer >= 1.0f) {
                timer = 0.0f;
                phase = Phase::WaitEnd;
            }
            break;
        }
        case Phase::WaitEnd:
            PlaceSlot(CalcYOffset(1.0f));
            timer += dt;
            // Offsets the staggered start: of 3 reels, the first waits 0 frames to appear and 90
            // here, the third 20 and 70, so both add up to 90.
            if (timer > static_cast<float>(totalCount - number + 1) * kAppearStepFrames + kEndWaitFrames)
                phase = Phase::Finished;
            break;
        case Phase::None:
        case Phase::Finished:
            break;
    }
}
