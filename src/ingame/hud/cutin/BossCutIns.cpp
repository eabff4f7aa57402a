/*
 * Plays the boss cut-ins as coroutines that wait on a timeline, a particle or the boss's own
 * action time. Both cut-ins share the base's steps: put in the picture, start the timeline, wait
 * until it is done. The entrance effect also shares a status with the map: it sets each stage, and
 * between BossAppear and CutIn it waits for the other side to set FinishedBossAppear.
 */
#include "ingame/hud/cutin/BossCutIns.h"

#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/task/Waits.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ingame/hud/HudPieces.h"

namespace {

using CommonSound = KorvoAudioDefinition::InGameCommonSound::Kind;

}  // namespace

void BossCutInBase::ShowPicture(const std::shared_ptr<const engine::Sprite>& bossIcon, bool nativeSize) {
    engine::Image* image = bossImage.Get();
    if (!bossIcon || !image) return;
    image->SetSprite(bossIcon);
    if (nativeSize)
        if (engine::RectTransform* rect = image->rectTransform()) rect->SetSizeDelta(bossIcon->pixelSize());
}

void BossCutInBase::StartTimeline() {
    if (engine::GameObject* cutin = cutinObject.Get()) cutin->SetActive(true);
    if (engine::PlayableDirector* director = playableDirector.Get()) director->Play();
}

// A missing director counts as done, so a wait on it ends instead of hanging.
bool BossCutInBase::IsTimelineDone() const {
    const engine::PlayableDirector* director = playableDirector.Get();
    return !director || director->time() >= director->duration();
}

engine::Task<void> InGameBossSpAttackStartCutIn::PlayAsync(std::shared_ptr<const engine::Sprite> bossIcon,
                                                           engine::CancellationToken cancellation) {
    // Keeps the size laid out in the template; the entrance effect passes true and resizes the
    // image to the sprite.
    ShowPicture(bossIcon, false);
    HudPieces::PlayCommonSound(CommonSound::MapBossStartSpecialAttackCutIn);
    StartTimeline();
    const engine::WaitResult played =
        co_await engine::WaitUntil([this] { return IsTimelineDone(); }, engine::PlayerLoopTiming::Update,
                                   cancellation)
            .OrCanceled();
    // After a cancel the object is left standing, and the holder of the token has to call Dispose,
    // as StartCutInAsync does.
    if (played == engine::WaitResult::Completed) Dispose();
}

void InGameBossSpAttackStartCutIn::Dispose() {
    engine::Destroy(gameObject());
}

void InGameBossAppearEffect::Awake() {
    if (auto* rect = gameObject()->GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition(engine::Vector2(0.0f, kAnchoredY));
}

engine::Task<void> InGameBossAppearEffect::PlayDangerAsync() {
    engine::GameObject* danger = dengerObject.Get();
    if (!danger) co_return;
    danger->SetActive(true);
    if (engine::ParticleSystem* particle = dengerParticle.Get()) particle->Play();
    co_await engine::WaitUntil([this] {
        const engine::ParticleSystem* particle = dengerParticle.Get();
        // Without a particle the wait ends at once and the warning is hidden again.
        return !particle || particle->time() >= dengerSecondTime;
    });
    // Fetched anew, because the object may have been destroyed during the wait.
    if (engine::GameObject* shown = dengerObject.Get()) shown->SetActive(false);
}

engine::Task<void> InGameBossAppearEffect::PlayCutInAsync(ActionObject* boss, IMapBossCutInHost* map,
                                                          std::shared_ptr<const engine::Sprite> bossIcon) {
    // The map holds the boss: while the boss lives, so does the map.
    const engine::ObjectRef<ActionObject> owner(boss);
    map->SetBossCutInStatus(MapBossCutInStatus::Danger);
    // Not awaited: the warning runs beside the stages below, and with the default dengerSecondTime
    // of 3 s it outlasts the 1 s wait.
    PlayDangerAsync().Forget();
    HudPieces::PlayCommonSound(CommonSound::WarningAppearBoss);
    const float warningFrames = static_cast<float>(engine::Time::targetFrameRate()) * kWarningSeconds;
    // Counts in the boss's action time, so a pause holds the warning: at a target rate of 60 the
    // limit is 60 frames, reached after 60 fixed steps if each adds 1.
    for (float waited = 0.0f; waited < warningFrames;) {
        co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate);
        ActionObject* live = owner.Get();
        if (!live) break;
        if (!live->IsPause()) waited += live->GetActionDT();
    }
    // The boss is tested again after each wait, and map is used only while it lives, since the map
    // is known to exist only that long. Once the boss is gone the remaining stages are skipped.
    if (owner) {
        map->SetBossCutInStatus(MapBossCutInStatus::BossAppear);
        co_await engine::WaitUntil([owner, map] {
            return !owner || map->BossCutinStatus() == MapBossCutInStatus::FinishedBossAppear;
        });
    }
    if (owner) {
        map->SetBossCutInStatus(MapBossCutInStatus::CutIn);
        ShowPicture(bossIcon, true);
        HudPieces::PlayCommonSound(CommonSound::MapBossAppearCutIn);
        StartTimeline();
        co_await engine::WaitUntil([this] { return IsTimelineDone(); });
    }
    if (owner) map->SetBossCutInStatus(MapBossCutInStatus::FinishedCutIn);
    // Reached on both paths; when the boss died early, this is what ends the wait in AppearAsync,
    // as FinishedCutIn is then not set.
    engine::Destroy(gameObject());
}
