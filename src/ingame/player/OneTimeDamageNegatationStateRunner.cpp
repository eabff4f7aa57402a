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
    cancelByDispose_ =
        engine::CancellationTokenSource::CreateLinkedTokenSource({cancellation});
    RunLoopAsync(player_, shared_, cancelByDispose_.Token()).Forget();
}

void OneTimeDamageNegatationStateRunner::Dispose() {
    cancelByDispose_.Cancel();
}

engine::Task<void> OneTimeDamageNegatationStateRunner::RunLoopAsync(Player& player, std::shared_ptr<Shared> shared,
                                                                    engine::CancellationToken cancellation) {
    while (!cancellation.IsCancellationRequested()) {
        shared->state = State::Interceptable;
        co_await engine::WaitUntil([shared] { return shared->state != State::Interceptable; }, cancellation);
        co_await player.DelaySecondByActionDeltaTime(shared->ctDurationSec, cancellation);
        shared->state = State::Interceptable;
    }
}
