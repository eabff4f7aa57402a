/*
 * Shows one image of a list, passes an opacity to a canvas group, and signs the frame up with the
 * shared manager. Disabling does not sign it off; only destruction does.
 */
#include "outgame/ui/widgets/CommonIconFrameEffect.h"

#include <cstddef>

#include "engine/object/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "outgame/ui/widgets/CommonIconFrameEffectManager.h"

void CommonIconFrameEffect::SetEffect(EffectType type) {
    // With no image at the type's index, all of them end up hidden.
    for (std::size_t i = 0; i < images.size(); ++i)
        if (engine::Image* image = images[i].Get())
            image->gameObject()->SetActive(static_cast<int>(i) == static_cast<int>(type));
}

void CommonIconFrameEffect::SetAlpha(float alpha) {
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(alpha);
}

void CommonIconFrameEffect::OnEnable() {
    CommonIconFrameEffectManager::Instance()->Register(this);
}

void CommonIconFrameEffect::OnDestroy() {
    // The manager can be gone before the frame, and then there is no list to leave.
    if (CommonIconFrameEffectManager::HasInstance())
        CommonIconFrameEffectManager::Instance()->Unregister(this);
}
