/*
 * Plays a one-shot cut-in: Setup prepares the animator, picture and name, starts PlayAsync without
 * waiting for it and moves the object to its locator. PlayAsync then watches the animator and ends
 * the show. The two share isFinished, which tells a caller of the end, since the task itself is
 * not handed out.
 */
#include "ingame/tap/ui/TapSkillCutInUI.h"

#include "engine/anim/SpriteAnimator.h"
#include "engine/object/GameObject.h"
#include "engine/task/Waits.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"

void TapSkillCutInUI::Setup(const Player& player, std::shared_ptr<const engine::Sprite> icon) {
    isFinished = false;
    if (engine::SpriteAnimator* animator = anim.Get()) {
        // The first Setup only notes the name of the state the animator is in; later ones play
        // that state again, and an empty name plays nothing.
        if (!startState)
            startState = animator->GetCurrentAnimatorStateInfo(0).name;
        else if (!startState->empty())
            animator->Play(*startState);
    }
    if (engine::Image* picture = image.Get(); picture && icon) picture->SetSprite(std::move(icon));
    if (engine::Text* name = playerNameText.Get()) {
        const PlayerManager* players = PlayerManager::Instance();
        const bool multi = players && players->IsMultiQuest();
        name->gameObject()->SetActive(multi);
        if (multi) name->SetText(player.PlayerName);
    }
    PlayAsync().Forget();
    auto* own = dynamic_cast<engine::RectTransform*>(transform());
    if (const engine::RectTransform* locator = cutinLocatorTransform.Get(); own && locator)
        own->SetAnchoredPosition(locator->anchoredPosition());
}

engine::Task<void> TapSkillCutInUI::PlayAsync() {
    co_await engine::WaitUntil(
        [this] {
            const engine::SpriteAnimator* animator = anim.Get();
            // A missing animator ends the wait at once instead of holding the cut-in open.
            return !animator || animator->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1.0f;
        },
        engine::PlayerLoopTiming::Update);
    gameObject()->SetActive(false);
    isFinished = true;
}
