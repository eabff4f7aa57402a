/*
 * Wires a chest's button so that a tap turns the stored rewards into bubble items and hands them
 * to SpeechBubbleManager.
 */
#include "outgame/common/rewards/ChestIcon.h"

#include "engine/log/Debug.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "outgame/common/rewards/ChestSpeechBubble.h"
#include "outgame/ui/buttons/KorvoButton.h"

void ChestIcon::SetUp(ChestIconSetparam setParam) {
    KorvoButton* button = chestIconButton.Get();
    if (!button) return;
    // The callback owns the rewards, moved out of setParam, so they outlive this call, and each
    // tap builds its bubble from them afresh.
    button->CustomOnClickCallBack = [this, rewards = std::move(setParam.speechBubbleRewards)] {
        ChestSpeechBubbleSetparam bubble;
        for (const auto& reward : rewards)
            bubble.Items.emplace_back(reward);
        SpeechBubbleManager* manager = SpeechBubbleManager::Instance();
        if (!manager) {
            engine::Debug::LogError(
                "[ChestIcon] No SpeechBubbleManager in the scene: the rewards are not shown");
            return;
        }
        // Read at tap time, so a chest moved since SetUp still gets its bubble in place.
        const engine::Vector3 position = transform()->position();
        manager->ShowSpeechBubble(bubble, engine::Vector2(position.x, position.y));
    };
}
