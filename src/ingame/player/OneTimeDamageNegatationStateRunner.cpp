/*
 * Runs the negate-then-cool cycle as a coroutine that talks to the runner through a shared state
 * block. InterceptDamage flips the state, the loop notices it, waits out the cool time and flips
 * it back; RunLoop has to be called for a spent negation to return.
 */
#include "ingame/player/OneTimeDamageNegatationStateRunner.h"

#include "engine/task/Waits.h"
#include "ingame/player/Player.h"
#include "masterdata/tables/SkillTables.h"

OneTimeDamageNegatationStateRunner::OneTimeDamageNegatationStateRunner(
    Player& player, const KorvoMasterData::MasterSkillEffect& master)
    : player_(player), shared_(std::make_shared<Shared>()) {
    shared_->ctDurationSec = master.CoolTimeSec();
}

OneTimeDamageNegatationStateRunner::~OneTimeDamageNegatationStateRunner() {
    Dispose();
}

void OneTimeDamageNegatationStateRunner::InterceptDamage() {
    if (shared_->state == State::Interceptable) shared_->state = State::CoolingTime;
}

void OneTimeDamageNegatationStateRunner::RunLoop(engine::CancellationToken cancellation) {
    // Linking the caller's token to the runner's own source lets either one end the loop.
    cancelByDispose_ = engine::CancellationTokenSource::CreateLinkedTokenSource({cancellation});
    RunLoopAsync(player_, shared_, cancelByDispose_.Token()).Forget();
}

void OneTimeDamageNegatationStateRunner::Dispose() {
    cancelByDispose_.Cancel();
}

engine::Task<void> OneTimeDamageNegatationStateRunner::RunLoopAsync(Player& player,
                                                                    std::shared_ptr<Shared> shared,
                                                                    engine::CancellationToken cancellation) {
    // The cancellation of a dispose ends the loop here rather than through the caller.
    try {
        while (true) {
            shared->state = State::Interceptable;
            // The predicate holds a raw pointer, which stays valid because the coroutine's own
            // shared_ptr parameter keeps the block alive through the wait.
            Shared* state = shared.get();
            co_await engine::WaitUntil([state] { return state->state != State::Interceptable; },
                                       cancellation);
            co_await player.DelaySecondByActionDeltaTime(shared->ctDurationSec, cancellation);
            shared->state = State::Interceptable;
        }
    } catch (const engine::OperationCanceledException&) {
    }
}
