/*
 * Shows the user one selector panel after another until the level reaches the team level or the
 * cap. RunAsync calls Enter once to set the skill-select state and, where the conditions allow,
 * request a pause; each pass then creates a panel, waits for it and destroys it. The flags
 * selecting and pauseRequested record what this run has taken, and Stop gives back exactly that.
 * Stop may be called repeatedly, and the destructor calls it as a last resort.
 */
#include <stdexcept>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/task/Waits.h"
#include "engine/ui/Canvas.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/core/GameManager.h"
#include "ingame/core/ICanvasLookup.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/player/levelup/PlayerSkillUpLevelUpProcess.h"
#include "ingame/player/selector/SkillSelectorV2401.h"
#include "ingame/player/skills/SkillManager.h"

using UserLevelUpProcess = PlayerSkillUpLevelUpProcess::UserLevelUpProcess;

UserLevelUpProcess::~UserLevelUpProcess() {
    Stop();
}

engine::Task<void> UserLevelUpProcess::ProgressAsync(float selectorStartWaitSecond,
                                                     engine::CancellationToken cancellation) {
    Player* owner = player.Get();
    if (!owner) return engine::CompletedTask();
    return RunAsync(*owner, std::static_pointer_cast<UserLevelUpProcess>(shared_from_this()),
                    selectorStartWaitSecond, std::move(cancellation));
}

SkillSelectorV2401* UserLevelUpProcess::ShownSelector() const {
    return skillShopUIObject.Get();
}

void UserLevelUpProcess::Stop() {
    DestroySelector();
    // Only a pause this run requested is lifted. The flag is cleared before the call, so a
    // repeated Stop does not lift it twice.
    if (pauseRequested) {
        pauseRequested = false;
        if (GameManager* game = GameManager::Instance()) game->RequestPauseStatus(false);
    }
    if (selecting) {
        selecting = false;
        if (Player* owner = player.Get()) owner->SetSkillSelectState(false);
    }
}

void UserLevelUpProcess::Enter(Player& owner) {
    owner.SetSkillSelectState(true);
    selecting = true;
    const PlayerManager* players = PlayerManager::Instance();
    // The pause depends on the player manager's condition and is recorded only once it has really
    // been requested; without a game manager there is nothing to undo.
    if (players && players->CheckSkillUpPauseCondition()) {
        if (GameManager* game = GameManager::Instance()) {
            game->RequestPauseStatus(true);
            pauseRequested = true;
        }
    }
}

SkillSelectorV2401* UserLevelUpProcess::LendSelector(Player& owner, float lastRemainingTime) {
    IngameManagerBase* catalogue = IngameManagerBase::Instance();
    // A missing catalogue ends the run with an exception, which RunAsync cleans up after and
    // passes on to the processer's log.
    if (!catalogue) throw std::logic_error("the level-up selector needs the in-game catalogue");
    engine::Canvas* top = FindCanvas(ManagerHolder(), CanvasManagerDefs::Kind::Top);
    // Without a top canvas the panel is created with no parent.
    SkillSelectorV2401* selector = catalogue->InstantiateLoadedObject<SkillSelectorV2401>(
        IngameManagerDefs::LoadedObjects::SkillSelectorV2401, engine::Vector3(), engine::Quaternion::identity,
        top ? top->transform() : nullptr);
    if (!selector)
        throw std::logic_error("the SkillSelectorV2401 template has no SkillSelectorV2401 component");
    // The selector is told whether this run holds the pause, so Enter must have run before.
    selector->Setup(owner.PlayerId, 0, 0, lastRemainingTime, pauseRequested);
    skillShopUIObject = engine::ObjectRef<SkillSelectorV2401>(selector);
    return selector;
}

void UserLevelUpProcess::DestroySelector() {
    if (SkillSelectorV2401* selector = skillShopUIObject.Get()) engine::Destroy(selector->gameObject());
    // Emptied even when the panel is already gone, so ShownSelector returns null from here on.
    skillShopUIObject = {};
}

engine::Task<void> UserLevelUpProcess::RunAsync(Player& owner, std::shared_ptr<UserLevelUpProcess> self,
                                                float selectorStartWaitSecond,
                                                engine::CancellationToken cancellation) {
    const bool started = co_await WaitSelectorStartAsync(selectorStartWaitSecond, cancellation);
    if (!started) co_return;
    self->Enter(owner);
    const SkillManager* skills = SkillManager::Instance();
    // This time is shared by the whole run: starting with 20 seconds, a first panel that finishes
    // with 12 left gives the second one 12.
    float remainingTime = skills ? skills->SkillSelectInitialAndMaxTime : 0.0f;
    try {
        // Nothing in this loop raises the level itself; the condition reads the player's current
        // level again after each panel.
        while (self->CanSkillSelect()) {
            self->LendSelector(owner, remainingTime);
            UserLevelUpProcess* process = self.get();
            const engine::WaitResult waited = co_await engine::WaitUntil(
                                                  [process] {
                                                      const SkillSelectorV2401* shown =
                                                          process->ShownSelector();
                                                      // A panel that has disappeared also ends the wait,
                                                      // otherwise the run would hang on a selector that
                                                      // can no longer finish.
                                                      return !shown || shown->IsFinished();
                                                  },
                                                  engine::PlayerLoopTiming::Update, cancellation)
                                                  .OrCanceled();
            // Leaves the panel, pause and state in place; the processer's scope or its Stop takes
            // them down through this process's Stop.
            if (waited == engine::WaitResult::Canceled) co_return;
            const SkillSelectorV2401* selector = self->ShownSelector();
            if (!selector) break;
            const SkillSelectorV2401::ProcessStatus status = selector->Status();
            // Status and remaining time must be read before the panel is destroyed.
            remainingTime = selector->RemainingTime();
            self->DestroySelector();
            // An unavailable selection ends the run even if the level is still below the team's,
            // as another panel would follow at once.
            if (status == SkillSelectorV2401::ProcessStatus::Unavailable) break;
        }
    } catch (...) {
        // Lifts the pause and the skill-select state before the error travels on, so a failed
        // panel does not leave the game held.
        self->Stop();
        throw;
    }
    self->Stop();
}
