/*
 * Turns the touches that began in a frame into bursts borrowed from a pool. Awake builds the pool,
 * Update borrows, places and plays a burst per touch, and the OnStop that CreateTapEffect installs
 * hands the burst back. playing_ rises in Update and falls in the pool's release callback, so the
 * two must stay paired.
 */
#include "outgame/ui/effects/TapEffectController.h"

#include "core/singletons/Installed.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/ObjectClone.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "outgame/ui/effects/TapEffect.h"

std::vector<engine::Vector3> TapEffectController::GetTapPositions() {
    std::vector<engine::Vector3> positions;
    for (const engine::Touch& touch : engine::Input::touches())
        if (touch.phase == engine::TouchPhase::Began)
            positions.emplace_back(touch.position.x, touch.position.y, 0.0f);
    return positions;
}

void TapEffectController::Awake() {
    effectPool = std::make_unique<engine::ObjectPool<TapEffect>>(
        [this] { return CreateTapEffect(); },
        [](TapEffect* effect) { effect->gameObject()->SetActive(true); },
        [this](TapEffect* effect) {
            effect->gameObject()->SetActive(false);
            --playing_;
        },
        [](TapEffect* effect) { engine::Object::Destroy(effect->gameObject()); }, true, kInitialCapacity,
        kMaxKept);
}

void TapEffectController::OnDestroy() {
    effectPool.reset();
}

TapEffect* TapEffectController::CreateTapEffect() {
    const TapEffect* original = originalEffect.Get();
    const engine::ComponentRegistry* registry = Installed<const engine::ComponentRegistry>::Get();
    if (!original || !registry) {
        engine::Debug::LogWarning("[TapEffectController] No burst to copy: nothing plays");
        return nullptr;
    }
    engine::GameObject* copy =
        engine::ObjectClone::Instantiate(*registry, *original->gameObject(), effectParent.Get());
    auto* effect = copy->GetComponent<TapEffect>();
    // Set once when the copy is made and kept across loans, since the pool lends the same object
    // again. The check covers a stop that arrives after OnDestroy has dropped the pool.
    effect->OnStop = [this, effect] {
        if (effectPool) effectPool->Release(effect);
    };
    return effect;
}

void TapEffectController::Update() {
    const std::vector<engine::Vector3> taps = GetTapPositions();
    if (taps.empty()) return;
    engine::Transform* parent = effectParent.Get();
    // Looked up once for all taps of the frame. Without a canvas the screen position itself serves
    // as the world position.
    const engine::Canvas* canvas =
        parent ? parent->gameObject()->GetComponentInParent<engine::Canvas>() : nullptr;
    for (const engine::Vector3& tap : taps) {
        TapEffect* effect = effectPool->Get();
        if (!effect) return;
        ++playing_;
        // Placed before Play so that the burst starts at the touch and not where its previous loan
        // left it.
        effect->transform()->SetPosition(canvas ? canvas->ScreenToWorldPoint(engine::Vector2(tap.x, tap.y))
                                                : tap);
        effect->Play();
    }
}
