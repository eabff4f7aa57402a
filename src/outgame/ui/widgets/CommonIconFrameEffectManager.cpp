/*
 * Adds frames under a parent and pulses the registered ones with a single fade loop.
 * AddFrameEffect fetches the cached template, clones it, sets the clone up and activates it; the
 * frame then calls Register, which starts the loop if none runs. Each step of the loop writes one
 * opacity to the live frames and remembers it for newcomers. When the last frame leaves, the loop
 * is stopped and the cached template destroyed.
 */
#include "outgame/ui/widgets/CommonIconFrameEffectManager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "assets/AssetCrateManager.h"
#include "assets/AssetCrateReleaseLabel.h"
#include "assets/FetchablesKeys.h"
#include "core/singletons/Installed.h"
#include "engine/log/Debug.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/task/Waits.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/ObjectClone.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/ui/RectTransform.h"

engine::Task<engine::GameObject*> CommonIconFrameEffectManager::LoadedPrefab(
    engine::CancellationToken cancellation) {
    if (engine::GameObject* cached = cachedLoadedPrefab.Get()) co_return cached;
    AssetCrateManager* assets = AssetCrateManager::Instance();
    const engine::ComponentRegistry* registry = Installed<const engine::ComponentRegistry>::Get();
    if (!assets || !registry) {
        engine::Debug::LogWarning(
            std::string("[CommonIconFrameEffectManager] No asset facade or component registry: ") +
            kTemplateName + " is not loaded and no frame is added");
        co_return nullptr;
    }
    std::shared_ptr<engine::ObjectTemplate> loaded;
    std::string failure;
    try {
        loaded = co_await assets->LoadAssetAsync<engine::ObjectTemplate>(
            FetchablesKeys::GetOutGamePrefabAddress(kTemplateName), AssetCrateReleaseLabel::Outgame,
            cancellation);
    } catch (const engine::OperationCanceledException&) {
        // A cancellation has to reach the caller, so it is passed on before the handler below
        // could take it for a failed load.
        throw;
    } catch (const std::exception& error) {
        // A frame is decoration: the screen goes on without it.
        failure = error.what();
    }
    if (!failure.empty())
        engine::Debug::LogError(std::string("[CommonIconFrameEffectManager] ") + kTemplateName +
                                " did not load, no frame is added: " + failure);
    // Covers a failed load as well as one that gave nothing without an exception.
    if (!loaded) co_return nullptr;
    // Another frame may have kept its copy while this one loaded.
    if (engine::GameObject* cached = cachedLoadedPrefab.Get()) co_return cached;
    engine::GameObject* copy = loaded->Instantiate(*registry);
    // The cached copy is only a source for clones, so it stays hidden; AddFrameEffect switches
    // each clone on itself.
    copy->SetActive(false);
    copy->SetName(std::string(kTemplateName) + "(Cache)");
    cachedLoadedPrefab = copy;
    co_return copy;
}

engine::Task<CommonIconFrameEffect*> CommonIconFrameEffectManager::AddFrameEffect(
    engine::Transform* parent, CommonIconFrameEffect::EffectType effectType,
    engine::CancellationToken cancellation) {
    // Keeps the manager alive across the wait below, even if its singleton is released meanwhile.
    std::shared_ptr<CommonIconFrameEffectManager> self = shared_from_this();
    engine::GameObject* prefab = co_await LoadedPrefab(cancellation);
    const engine::ComponentRegistry* registry = Installed<const engine::ComponentRegistry>::Get();
    if (!prefab || !parent || !registry) co_return nullptr;
    engine::GameObject* copy = engine::ObjectClone::Instantiate(*registry, *prefab, parent);
    auto* effect = copy->GetComponent<CommonIconFrameEffect>();
    if (!effect) {
        // The clone already hangs under the parent, so it is removed rather than left there
        // unused.
        engine::Object::Destroy(copy);
        engine::Debug::LogError(std::string("[CommonIconFrameEffectManager] The template ") + kTemplateName +
                                " has no CommonIconFrameEffect on its root");
        co_return nullptr;
    }
    copy->SetName(kTemplateName);
    // Drawn behind the parent's own content.
    copy->transform()->SetSiblingIndex(0);
    // Anchors on the parent's corners with zero offsets make the frame follow the parent's size. A
    // transform that is no RectTransform keeps its cloned placement.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(copy->transform())) {
        rect->SetAnchorMin(engine::Vector2(0.0f, 0.0f));
        rect->SetAnchorMax(engine::Vector2(1.0f, 1.0f));
        rect->SetOffsetMin(engine::Vector2(0.0f, 0.0f));
        rect->SetOffsetMax(engine::Vector2(0.0f, 0.0f));
    }
    // Chosen before the activation, so the frame first appears with the right image.
    effect->SetEffect(effectType);
    copy->SetActive(true);
    co_return effect;
}

void CommonIconFrameEffectManager::Register(CommonIconFrameEffect* effect) {
    if (!effect) return;
    // A frame that is enabled again is already listed; a second entry would inflate
    // RegisteredCount.
    const bool known =
        std::ranges::any_of(instances, [effect](const auto& ref) { return ref.Get() == effect; });
    if (!known) instances.emplace_back(effect);
    // Puts a newcomer in step at once instead of at the loop's next write.
    if (_lastAlpha) effect->SetAlpha(*_lastAlpha);
    if (isFadeLoopRunning) return;
    // Raised before the loop is launched, so a further Register does not launch a second one.
    isFadeLoopRunning = true;
    fadeLoopCts = std::make_unique<engine::CancellationTokenSource>();
    // The loop holds a shared pointer, so the manager lives at least until the loop has ended. It
    // also carries its own number, which FadeLoop compares when it finishes.
    FadeLoop(shared_from_this(), ++fadeLoop_, fadeLoopCts->Token()).Forget();
}

void CommonIconFrameEffectManager::Unregister(CommonIconFrameEffect* effect) {
    // Entries whose frame is already gone are dropped as well; otherwise they would keep the list
    // from becoming empty and the loop from stopping.
    std::erase_if(instances, [effect](const auto& ref) { return ref.Get() == effect || !ref.Get(); });
    if (!instances.empty() || !isFadeLoopRunning) return;
    StopFadeLoop();
    if (engine::GameObject* cached = cachedLoadedPrefab.Get()) engine::Object::Destroy(cached);
    cachedLoadedPrefab = nullptr;
}

void CommonIconFrameEffectManager::StopFadeLoop() {
    // Cancelling only signals the coroutine, which may end later. The flag is cleared here
    // directly, so Register can start a new loop without waiting for the old one.
    if (fadeLoopCts) fadeLoopCts->Cancel();
    fadeLoopCts.reset();
    isFadeLoopRunning = false;
}

void CommonIconFrameEffectManager::Dispose() {
    StopFadeLoop();
}

float CommonIconFrameEffectManager::fadeDuration() const {
    // One frame sets the pace for all, since they share the loop; entries whose frame is gone are
    // passed over.
    for (const auto& ref : instances)
        if (const CommonIconFrameEffect* effect = ref.Get()) return effect->FadeDuration();
    return 1.0f;
}

void CommonIconFrameEffectManager::SetAlphaOfAll(float alpha) {
    _lastAlpha = alpha;
    for (const auto& ref : instances)
        if (CommonIconFrameEffect* effect = ref.Get()) effect->SetAlpha(alpha);
}

engine::Task<void> CommonIconFrameEffectManager::FadeTo(float from, float to, float duration,
                                                        engine::CancellationToken cancellation) {
    float t = 0.0f;
    bool waited = false;
    // With a duration of 1 and steps of 0.25 s, a fade from 0 to 1 writes 0.25, 0.5, 0.75 and 1. A
    // longer last step that takes t to 1.1 is clamped to 1.
    while (t < duration) {
        waited = true;
        cancellation.ThrowIfCancellationRequested();
        t += engine::Time::deltaTime();
        SetAlphaOfAll(from + (to - from) * std::clamp(t / duration, 0.0f, 1.0f));
        co_await engine::Yield(engine::PlayerLoopTiming::Update, cancellation);
    }
    // Ends on the exact value, and is the only write when the duration is 0 or less.
    SetAlphaOfAll(to);
    // A half without length still takes a frame, so the loop never spins within one.
    if (!waited) co_await engine::Yield(engine::PlayerLoopTiming::Update, cancellation);
}

engine::Task<void> CommonIconFrameEffectManager::FadeLoop(std::shared_ptr<CommonIconFrameEffectManager> self,
                                                          int loop, engine::CancellationToken cancellation) {
    try {
        while (!cancellation.IsCancellationRequested()) {
            // The duration is read anew for each half, so when the first frame leaves, the next
            // one's pace applies from the following half.
            co_await FadeTo(0.0f, 1.0f, fadeDuration(), cancellation);
            co_await FadeTo(1.0f, 0.0f, fadeDuration(), cancellation);
        }
    } catch (const engine::OperationCanceledException&) {
    }
    // A stopped loop can get here after its successor has started. Loop 1 then finds fadeLoop_ at
    // 2 and leaves the flag, which now belongs to loop 2.
    if (loop == fadeLoop_) isFadeLoopRunning = false;
}
