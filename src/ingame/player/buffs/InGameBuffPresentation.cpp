// The visible side of the in-game buffs: the generic effect's runs, the popups, the debuff colour
// and the thunder-mark icon.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "core/utility/EnumExtensions.h"
#include "engine/log/Debug.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/task/Waits.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/ui/Canvas.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/core/ICanvasLookup.h"
#include "ingame/player/Player.h"
#include "ingame/player/buffs/InGameBuffProcesser.h"
#include "masterdata/tables/BuffTables.h"

using PresentedKind = IngameManagerDefs::LoadedObjects;
using RunStatus = InGameBuffProcesser::BuffEffectStatus;
using PresentedCache = InGameBuffProcesser::CalculatedInGameBuffPrams;

namespace {

constexpr const char* kInGameBuffPresentationTag = "[InGameBuffProcesser] ";
constexpr auto kFrameUpdate = engine::PlayerLoopTiming::Update;

// One error per loaded template that lacks what the buffs' presentation reads of it.
void ReportTemplateOnce(PresentedKind kind, std::string_view field) {
    // The catalogue does the reporting, so without one the lack goes unreported.
    if (IngameManagerBase* catalogue = IngameManagerBase::Instance())
        catalogue->ReportTemplateLacks(kind, kInGameBuffPresentationTag, field,
                                       "the buff applies without it");
}

template <class T>
T* ComponentOf(const engine::ObjectRef<engine::Behaviour>& ref) {
    // The cast goes from the component's base class to an interface it may implement. It gives
    // null both for an empty ref and for a component without that interface.
    return dynamic_cast<T*>(ref.Get());
}

}  // namespace

// --- The generic effect.

void InGameBuffProcesser::StartRun(engine::CancellationToken cancellation, bool isIvret) {
    // Stopped makes the loops of the current run leave and give their objects back. That run then
    // sets Finished, which is what the new run waits for before it begins.
    if (buffEffectStatus == RunStatus::Running) buffEffectStatus = RunStatus::Stopped;
    InGameBuffEffectAsync(std::move(cancellation), isIvret).Forget();
}

void InGameBuffProcesser::ObserveInGameBuffEffect(engine::CancellationToken cancellation) {
    // The continuation loop ends at a counter below 1, so a run without a buff would have nothing
    // to show.
    if (calcParams.buffCounter <= 0) return;
    StartRun(std::move(cancellation), false);
}

void InGameBuffProcesser::DisplayIvretBuffContinuationEffect(Player& player) {
    // Starts without looking at buffCounter, unlike ObserveInGameBuffEffect. The run ends with the
    // player, whose destroy token it takes.
    StartRun(player.GetCancellationTokenOnDestroy(), true);
}

// One run of the effect: it waits for its turn, plays the activation phase or the timed ivret
// wait, then holds the continuation loop until the buffs are over.
engine::Task<void> InGameBuffProcesser::InGameBuffEffectAsync(engine::CancellationToken cancellation,
                                                              bool isIvret) {
    // The coroutine can outlive the processer, so it holds its own share of the lifetime flag.
    // After every wait the flag must be tested before a member is read.
    const std::shared_ptr<Lifetime> life = lifetime_;
    const engine::WaitResult turn =
        co_await engine::WaitUntil(
            [this, alive = life.get()] { return !alive->alive || buffEffectStatus == RunStatus::Finished; },
            kFrameUpdate, cancellation)
            .OrCanceled();
    // A run cancelled before its turn leaves the status alone, because the status still belongs to
    // the run before it.
    if (turn == engine::WaitResult::Canceled || !life->alive || targetObject == nullptr) co_return;
    buffEffectStatus = RunStatus::Running;
    // Offset and scale are read once, so the activation, drink and continuation effects of a run
    // agree even if the target's values change meanwhile.
    const engine::Vector3 offset = targetObject->GetBuffEffectOffset();
    const float scale = targetObject->GetBuffEffectScale();
    try {
        if (isIvret)
            co_await WaitUntilIvretBuffEffectEndsAsync(cancellation);
        else
            co_await RunActivationBuffEffectLoopAsync(offset, scale, cancellation);
        if (!life->alive) co_return;
        // The awaited phases swallow a cancellation and return normally, so it must be tested here
        // or the next effects would start anyway.
        if (!cancellation.IsCancellationRequested()) {
            // The drink effect is not awaited: it runs beside the continuation loop and ends by
            // its own counter.
            if (calcParams.powerupDrinkBuffCounter > 0)
                RunPowerUpDrinkBuffEffectLoopAsync(PresentedKind::PowerUpDrinkEffect, offset, scale,
                                                   cancellation)
                    .Forget();
            co_await RunContinuationBuffEffectLoopAsync(offset, scale, cancellation);
        }
    } catch (const std::exception& error) {
        // The task is forgotten by its starter, so an error is logged here and the code goes on to
        // set the status.
        engine::Debug::LogError(std::string(kInGameBuffPresentationTag) +
                                "A buff effect ended: " + error.what());
    }
    // Must be reached after an error too. If the status never became Finished, the next run would
    // wait until it was cancelled.
    if (life->alive) buffEffectStatus = RunStatus::Finished;
}

// Takes an effect object from the pool and hangs it on the target. It returns null when the pools,
// the target or the loaded template is missing; the callers then keep their timing without a
// visible effect.
engine::GameObject* InGameBuffProcesser::TakeEffectObject(PresentedKind kind, engine::Vector3 offset,
                                                          float scale, bool scaleFirst) const {
    IngameManagerBase* catalogue = IngameManagerBase::Instance();
    ObjectPools* pools = catalogue ? catalogue->Pool() : nullptr;
    engine::Transform* target = targetObject ? targetObject->MyTransform() : nullptr;
    if (!pools || !target || !catalogue->IsLoaded(kind)) return nullptr;
    engine::GameObject* object = pools->GetObject(kind);
    if (!object) return nullptr;
    // A lacking particle system is only reported; the object is still placed and returned.
    if (!object->GetComponent<engine::ParticleSystem>()) ReportTemplateOnce(kind, "its ParticleSystem");
    engine::Transform* placed = object->transform();
    if (scaleFirst) placed->SetLocalScale(engine::Vector3(scale, scale, scale));
    placed->SetPosition(target->position() + offset);
    placed->SetParent(target, true);
    const engine::Vector3 world = target->lossyScale();
    // Dividing by the target's world scale cancels what the parent adds: under a target of scale
    // 2, a wanted scale of 1 becomes a local 0.5.
    placed->SetLocalScale(engine::Vector3(scale / world.x, scale / world.y, scale / world.z));
    return object;
}

// Called even after the processer is gone, so it must keep to its arguments and the catalogue and
// touch no member.
void InGameBuffProcesser::GiveEffectObjectBack(PresentedKind kind,
                                               const engine::ObjectRef<engine::GameObject>& object) {
    engine::GameObject* shown = object.Get();
    // The object may have been destroyed along with the target it hung on; there is then nothing
    // to give back.
    if (!shown) return;
    // Detached first, so the object does not go into the pool while still a child of the target.
    shown->transform()->SetParent(nullptr, true);
    if (IngameManagerBase* catalogue = IngameManagerBase::Instance())
        catalogue->ReleasePoolObject(kind, shown);
    else
        engine::Destroy(shown);
}

engine::Task<void> InGameBuffProcesser::RunActivationBuffEffectLoopAsync(
    engine::Vector3 offset, float scale, engine::CancellationToken cancellation) {
    const std::shared_ptr<Lifetime> life = lifetime_;
    // Held as a ref, not a plain pointer, because the object may be destroyed during the waits
    // below.
    const engine::ObjectRef<engine::GameObject> effect(
        TakeEffectObject(PresentedKind::InGameBuffEffect, offset, scale, true));
    float timer = 0.0f;
    while (true) {
        const engine::WaitResult step = co_await engine::Yield(kFrameUpdate, cancellation).OrCanceled();
        // Leaves by break and not co_return, so the object is given back on this path too. The
        // lifetime test must come before the status, which is a member.
        if (step == engine::WaitResult::Canceled || !life->alive || buffEffectStatus != RunStatus::Running)
            break;
        // The time is counted in the target's action frames, so the effect lasts longer while the
        // action is paused.
        timer += targetObject->GetActionDT();
        if (timer >= kActivationEffectFrames) break;
    }
    GiveEffectObjectBack(PresentedKind::InGameBuffEffect, effect);
}

// The shared body of the looping effects: show the object, wait until the run stops or `ends` says
// so, give it back. As a plain function pointer, `ends` captures nothing that could go away during
// the wait.
engine::Task<void> InGameBuffProcesser::RunEffectLoopAsync(PresentedKind kind, engine::Vector3 offset,
                                                           float scale,
                                                           engine::CancellationToken cancellation,
                                                           bool (*ends)(const PresentedCache&)) {
    const std::shared_ptr<Lifetime> life = lifetime_;
    const engine::ObjectRef<engine::GameObject> effect(TakeEffectObject(kind, offset, scale, false));
    const engine::WaitResult ended =
        co_await engine::WaitUntil(
            [this, alive = life.get(), ends] {
                // The order matters: once the lifetime flag is down, the short circuit keeps the
                // status and the counters from being read.
                return !alive->alive || buffEffectStatus != RunStatus::Running || ends(calcParams);
            },
            kFrameUpdate, cancellation)
            .OrCanceled();
    (void)ended;  // given back either way
    GiveEffectObjectBack(kind, effect);
}

engine::Task<void> InGameBuffProcesser::RunContinuationBuffEffectLoopAsync(
    engine::Vector3 offset, float scale, engine::CancellationToken cancellation) {
    return RunEffectLoopAsync(PresentedKind::InGameBuffEffectLoop, offset, scale, std::move(cancellation),
                              [](const PresentedCache& cache) { return cache.buffCounter < 1; });
}

engine::Task<void> InGameBuffProcesser::RunPowerUpDrinkBuffEffectLoopAsync(
    PresentedKind loaded, engine::Vector3 offset, float scale, engine::CancellationToken cancellation) {
    // Watches the drink's own counter, so this effect can end while the general loop goes on for
    // other buffs.
    return RunEffectLoopAsync(loaded, offset, scale, std::move(cancellation),
                              [](const PresentedCache& cache) { return cache.powerupDrinkBuffCounter < 1; });
}

// Times the ivret phase without an effect object of its own. With nothing to give back, it can
// return from any point.
engine::Task<void> InGameBuffProcesser::WaitUntilIvretBuffEffectEndsAsync(
    engine::CancellationToken cancellation) {
    const std::shared_ptr<Lifetime> life = lifetime_;
    float timer = 0.0f;
    while (true) {
        const engine::WaitResult step = co_await engine::Yield(kFrameUpdate, cancellation).OrCanceled();
        if (step == engine::WaitResult::Canceled || !life->alive || buffEffectStatus != RunStatus::Running)
            co_return;
        // The loop yields at its top, so skipping a paused frame still waits for the next one.
        if (targetObject->IsPause()) continue;
        timer += targetObject->GetActionDT();
        if (timer >= kIvretBuffEffectFrames) co_return;
    }
}

// --- The popup.

IInGameBuffPopup* InGameBuffProcesser::PopupOnShow() const {
    return ComponentOf<IInGameBuffPopup>(inGameBuffPopupUI);
}

void InGameBuffProcesser::PopupTextDestroy() {
    if (IInGameBuffPopup* popup = PopupOnShow()) popup->DestroyPopup();
    // The ref is dropped at once, so PopupOnShow does not find the popup that was just told to go.
    inGameBuffPopupUI.Reset();
}

void InGameBuffProcesser::OnInGameBuffPopup(const KorvoMasterData::MasterInGameBuff& buffData,
                                            IInGameBufPopupBaseObject& obj, bool isPlayer, bool isBossKind) {
    if (isBossKind) OnInGameBuffPopupAsync(buffData, obj, isPlayer);
}

void InGameBuffProcesser::OnInGameBuffPopupAsync(const KorvoMasterData::MasterInGameBuff& buffData,
                                                 IInGameBufPopupBaseObject& popupBase, bool isPlayer) {
    // One popup at a time. The old one goes before the template is checked, so it disappears even
    // when the new one cannot be shown.
    if (PopupOnShow()) PopupTextDestroy();
    const bool isBuff = buffData.IsBuff();
    const PresentedKind kind =
        isBuff ? PresentedKind::InGameBuffPoupTextUI : PresentedKind::InGameDeBuffPoupTextUI;
    IngameManagerBase* catalogue = IngameManagerBase::Instance();
    if (!catalogue || !catalogue->IsLoaded(kind)) return;
    engine::GameObject* object =
        catalogue->LendOrInstantiate(kind, engine::Vector3::zero, engine::Quaternion::identity, nullptr);
    auto* popup = object ? object->GetComponent<IInGameBuffPopup>() : nullptr;
    if (!popup) {
        ReportTemplateOnce(kind, "its popup component (InGameBuffPopupUI)");
        // Nothing else refers to an object without the popup component, so it is destroyed here
        // and not left in the scene.
        if (object) engine::Destroy(object);
        return;
    }
    // A missing field is reported, but the popup is still set up and played.
    if (const std::string_view missing = popup->MissingField(); !missing.empty())
        ReportTemplateOnce(kind, missing);
    if (popupBase.CanPlayBuffEffectSound())
        if (auto* audio = KorvoAudioDefinition::AudioManager::Instance())
            audio->PlayInGameCommonSound(
                isBuff ? KorvoAudioDefinition::InGameCommonSound::Kind::Buff_AddBuffEffect
                       : KorvoAudioDefinition::InGameCommonSound::Kind::Buff_AddDebuffEffect);
    popup->Setup(popupBase, buffData, isPlayer);
    // Must be set before ManagePopupTextLifetimeAsync is called, which copies this ref to know
    // which popup it watches.
    inGameBuffPopupUI = dynamic_cast<engine::Behaviour*>(popup);
    popup->PlayAsync(popupBase.CancelAsPopupBase()).Forget();
    const BuffKind id = buffData.ID();
    // A player's stun or time-stop popup stays until it is destroyed, so these two kinds need a
    // task that removes it when the debuff is over.
    if (isPlayer && (id == BuffKind::Stun || id == BuffKind::TimeStop))
        ManagePopupTextLifetimeAsync(popupBase, popupBase.CancelAsPopupBase()).Forget();
}

engine::Task<void> InGameBuffProcesser::ManagePopupTextLifetimeAsync(IInGameBufPopupBaseObject& obj,
                                                                     engine::CancellationToken cancellation) {
    const std::shared_ptr<Lifetime> life = lifetime_;
    const engine::ObjectRef<engine::Behaviour> mine = inGameBuffPopupUI;
    // Waits first for the debuff to be counted. If the counter were still 0, the second wait would
    // end at once and take the popup away.
    const engine::WaitResult debuffed =
        co_await engine::WaitUntil(
            [this, alive = life.get()] { return !alive->alive || calcParams.debuffCounter > 0; },
            kFrameUpdate, cancellation)
            .OrCanceled();
    if (debuffed == engine::WaitResult::Canceled || !life->alive) co_return;
    const engine::WaitResult over =
        co_await engine::WaitUntil(
            [this, alive = life.get(), &mine, &obj] {
                // Ends when no debuff is left, the popup is already gone or its owner is dead.
                return !alive->alive || calcParams.debuffCounter < 1 || !mine.Get() || obj.IsDead();
            },
            kFrameUpdate, cancellation)
            .OrCanceled();
    if (over == engine::WaitResult::Canceled || !life->alive) co_return;
    // A popup that replaced this one follows its own rule.
    if (mine.Get() && inGameBuffPopupUI == mine) PopupTextDestroy();
}

// --- The debuff colour and the thunder-mark icon.

std::optional<InGameBuffProcesser::DetailKind> InGameBuffProcesser::GetCurrentDebuffColor() const {
    // Gives the colour to show now, or nothing without a debuff. A primary colour wins over the
    // list and does not change with the timer.
    if (calcParams.debuffCounter < 1) return std::nullopt;
    if (calcParams.PrimaryColorKind) return calcParams.PrimaryColorKind;
    const std::vector<DetailKind>& colors = calcParams.DebuffColorKindList;
    if (colors.empty()) return std::nullopt;
    // Steps through the list with the timer and stays on the last colour. With three colours, a
    // timer of 1.5 times kDebuffColorFrames gives index 1, and from 3 times on the index is held
    // at 2.
    const auto index =
        std::min(static_cast<std::size_t>(debuffColorTimer / kDebuffColorFrames), colors.size() - 1);
    return colors[index];
}

IInGameDebuffIcon* InGameBuffProcesser::DebuffIconOnShow() const {
    return ComponentOf<IInGameDebuffIcon>(inGameDeBuffIcons);
}

// Brings the icon in line with the MarkOfThunder flag. It can be called again with nothing
// changed: an icon already on show is kept, and a missing one is fetched.
void InGameBuffProcesser::UpdateDebuffIcon() {
    IInGameDebuffIcon* shown = DebuffIconOnShow();
    if (!calcParams.MarkOfThunder) {
        if (shown) ReleaseDebuffIcon();
        return;
    }
    if (shown || targetObject == nullptr) return;
    IngameManagerBase* catalogue = IngameManagerBase::Instance();
    ObjectPools* pools = catalogue ? catalogue->Pool() : nullptr;
    if (!pools || !catalogue->IsLoaded(PresentedKind::InGameDeBuffIcon)) return;
    engine::GameObject* object = pools->GetObject(PresentedKind::InGameDeBuffIcon);
    auto* icon = object ? object->GetComponent<IInGameDebuffIcon>() : nullptr;
    if (!icon) {
        ReportTemplateOnce(PresentedKind::InGameDeBuffIcon, "its icon component (InGameDebuffIcons)");
        catalogue->ReleasePoolObject(PresentedKind::InGameDeBuffIcon, object);
        return;
    }
    if (const std::string_view missing = icon->MissingField(); !missing.empty())
        ReportTemplateOnce(PresentedKind::InGameDeBuffIcon, missing);
    icon->Setup(*targetObject);
    if (engine::Canvas* canvas = FindCanvas(managerHolder, CanvasManagerDefs::Kind::MapObjectUI))
        object->transform()->SetParent(canvas->transform(), false);
    // Remembered so that the next call finds the icon on show and does not take another from the
    // pool.
    inGameDeBuffIcons = dynamic_cast<engine::Behaviour*>(icon);
}

void InGameBuffProcesser::ReleaseDebuffIcon() {
    if (IInGameDebuffIcon* icon = DebuffIconOnShow()) icon->ReleaseForObjectPool();
    // The pool may lend the icon to another target, so the ref must not keep pointing to it.
    inGameDeBuffIcons.Reset();
}
