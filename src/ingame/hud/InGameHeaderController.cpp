/*
 * Swaps the normal header for a boss header and back by sliding their parent rects. Awake records
 * the resting positions that the later moves start from or return to, so it has to run before
 * anything is slid. ShowBossHeader handles only the movement, while AddEnemyData collects the
 * bosses and chooses the layout that shows them. ResetHeaerUI restores the normal header without a
 * slide and empties the boss list for the next fight.
 */
#include "ingame/hud/InGameHeaderController.h"

#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "ingame/core/InGameBridgeManager.h"
#include "ingame/hud/HudTemplateFields.h"
#include "ingame/hud/InGameHeader.h"
#include "ingame/hud/boss/InGameBossHeaderUI.h"

namespace {

// The anchored position of `target` from its current place to `to` in 0.5 s, quintic ease-out,
// bound to the target's object; `onComplete` at the end.
void SlideTo(engine::RectTransform* target, engine::Vector2 to, std::function<void()> onComplete = {}) {
    const engine::Vector2 from = target->anchoredPosition();
    // The tween outlives this call, so its step looks the rect up through a reference and skips
    // the move if the rect is gone.
    engine::ObjectRef<engine::RectTransform> ref(target);
    engine::Tween tween = engine::Tween::To(
        [ref, from, to](float p) {
            // Most of the way is covered early: at p = 0.5 the eased value is 1 - 0.5^5 = 0.96875.
            const float eased = 1.0f - std::pow(1.0f - p, 5.0f);
            if (engine::RectTransform* rect = ref.Get())
                rect->SetAnchoredPosition(from + (to - from) * eased);
        },
        0.0f, 1.0f, InGameHeaderController::kSlideSeconds);
    tween.SetLink(target->gameObject());
    if (onComplete) tween.OnComplete(std::move(onComplete));
}

void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// The boss header on `object` (when it has one) filled from the bosses in order.
void SetupBossHeader(engine::GameObject* object,
                     const std::vector<InGameBossHeaderStatusPanel::Parameter>& bosses) {
    if (InGameBossHeaderUI* header = object ? object->GetComponent<InGameBossHeaderUI>() : nullptr)
        header->Setup(bosses);
}

}  // namespace

InGameHeaderUI* InGameHeaderController::Header() const {
    return header.Get();
}

void InGameHeaderController::Awake() {
    if (engine::RectTransform* parent = bossHeaderParent.Get()) {
        bossHeaderTargetAnchoredPosition = parent->anchoredPosition();
        // The hidden position lies kBossHeaderSlideHeight above the resting place, so the boss
        // header enters from above.
        bossHeaderResetAnchoredPosition =
            bossHeaderTargetAnchoredPosition + engine::Vector2(0.0f, kBossHeaderSlideHeight);
    }
    if (engine::RectTransform* parent = headerParent.Get())
        headerParentOriginalAnchoredPosition = parent->anchoredPosition();
    installation_.Install(*this);
}

void InGameHeaderController::Start() {
    CheckHudTemplateFields("InGameHeaderController", "ImgameUI",
                           {{"headerParent", static_cast<bool>(headerParent)},
                            {"header", static_cast<bool>(header)},
                            {"bossHeaderParent", static_cast<bool>(bossHeaderParent)},
                            {"singleBossHeader", static_cast<bool>(singleBossHeader)},
                            {"doubleBossHeader", static_cast<bool>(doubleBossHeader)},
                            {"damageRankingBossHeader", static_cast<bool>(damageRankingBossHeader)}});
}

void InGameHeaderController::SetLevelText(int num) {
    if (InGameHeaderUI* normal = header.Get()) normal->SetLevelText(num);
}

void InGameHeaderController::ShowBossHeader() {
    // A normal header that is already inactive is skipped, so a call after its slide has finished
    // does not move it again.
    if (engine::RectTransform* parent = headerParent.Get(); parent && parent->gameObject()->activeSelf()) {
        engine::ObjectRef<engine::GameObject> object(parent->gameObject());
        // The goal is an absolute anchored position, not an offset from the original one. The
        // object is switched off only at the end, since it has to stay visible while it slides
        // out.
        SlideTo(parent, engine::Vector2(0.0f, 250.0f), [object] {
            if (engine::GameObject* live = object.Get()) live->SetActive(false);
        });
    }
    // Only an inactive boss header is brought in, so a further boss does not restart the slide. It
    // is put at the hidden position first because its last slide left it at the resting place.
    if (engine::RectTransform* parent = bossHeaderParent.Get();
        parent && !parent->gameObject()->activeSelf()) {
        parent->gameObject()->SetActive(true);
        parent->SetAnchoredPosition(bossHeaderResetAnchoredPosition);
        SlideTo(parent, bossHeaderTargetAnchoredPosition);
    }
}

void InGameHeaderController::AddEnemyData(const Parameter& parameter) {
    const InGameBridgeManager* bridge = InGameBridgeManager::Instance();
    if (bridge && bridge->IsDamageRankingEvent) {
        // A damage ranking event shows one boss, so the list is replaced and holds just the latest
        // parameter.
        bossHeaderParameters.clear();
        bossHeaderParameters.push_back(parameter);
        Show(singleBossHeader.Get(), false);
        Show(doubleBossHeader.Get(), false);
        Show(damageRankingBossHeader.Get(), true);
        SetupBossHeader(damageRankingBossHeader.Get(), bossHeaderParameters);
        return;
    }
    bossHeaderParameters.push_back(parameter);
    // The list grows with each call: the first boss uses the single layout, and the second
    // switches to the double one, which is filled again with both. Further bosses also go to the
    // double layout.
    const bool single = bossHeaderParameters.size() == 1;
    Show(singleBossHeader.Get(), single);
    Show(doubleBossHeader.Get(), !single);
    SetupBossHeader(single ? singleBossHeader.Get() : doubleBossHeader.Get(), bossHeaderParameters);
}

void InGameHeaderController::ResetHeaerUI() {
    if (engine::RectTransform* parent = headerParent.Get()) {
        parent->SetAnchoredPosition(headerParentOriginalAnchoredPosition);
        parent->gameObject()->SetActive(true);
    }
    // With the list empty, the next boss is counted as the first again and gets the single layout.
    bossHeaderParameters = {};
    // Deactivating the parent is also what lets the next ShowBossHeader slide it in again.
    if (engine::RectTransform* parent = bossHeaderParent.Get()) parent->gameObject()->SetActive(false);
}
