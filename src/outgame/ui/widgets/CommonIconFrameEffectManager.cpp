#include "outgame/ui/widgets/CommonIconFrameEffectManager.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

const char* CommonIconFrameEffect::ObjectName(EffectType effectType) {
    return effectType == EffectType::doubleApResultPanel ? "FrameEffect_doubleApResultPanel" : "FrameEffect";
}

engine::Task<engine::GameObject*> CommonIconFrameEffectManager::AddFrameEffect(
    engine::Transform* parent, CommonIconFrameEffect::EffectType effectType,
    engine::CancellationToken cancellationToken) {
    cancellationToken.ThrowIfCancellationRequested();
    if (!parent || effectType == CommonIconFrameEffect::EffectType::None) co_return nullptr;
    engine::GameObject* effect = engine::GameObject::Create(CommonIconFrameEffect::ObjectName(effectType));
    engine::RectTransform* rect = effect->AddComponent<engine::RectTransform>();
    effect->transform()->SetParent(parent, false);
    effect->transform()->SetSiblingIndex(0);
    rect->SetAnchorMin(engine::Vector2(0.0f, 0.0f));
    rect->SetAnchorMax(engine::Vector2(1.0f, 1.0f));
    rect->SetSizeDelta(engine::Vector2(24.0f, 24.0f));
    engine::Image* image = effect->AddComponent<engine::Image>();
    image->SetColor(engine::Color(1.0f, 0.8f, 0.2f, 0.45f));
    image->SetRaycastTarget(false);
    co_return effect;
}
