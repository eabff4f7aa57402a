#pragma once
// The cycle of the support skill that negates one hit: Interceptable until a hit is negated, then
// CoolingTime for the skill row's cool time on the player's action clock, then Interceptable again.
// The loop is bound to the player; disposing the runner ends it.
#include <memory>

#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"

namespace KorvoMasterData {
class MasterSkillEffect;
}
class Player;

class OneTimeDamageNegatationStateRunner {
  public:
    enum class State : int { Interceptable = 0, CoolingTime = 1 };

    OneTimeDamageNegatationStateRunner(Player& player, const KorvoMasterData::MasterSkillEffect& master);
    ~OneTimeDamageNegatationStateRunner();
    OneTimeDamageNegatationStateRunner(const OneTimeDamageNegatationStateRunner&) = delete;
    OneTimeDamageNegatationStateRunner& operator=(const OneTimeDamageNegatationStateRunner&) = delete;

    bool CanIntercept() const { return shared_->state == State::Interceptable; }
    State GetState() const { return shared_->state; }
    float CoolTimeSec() const { return shared_->ctDurationSec; }
    // Interceptable becomes CoolingTime; nothing in CoolingTime.
    void InterceptDamage();
    // Starts the endless cycle (fire-and-forget), ended by Dispose or the player's destruction.
    void RunLoop(engine::CancellationToken cancellation);
    void Dispose();

  private:
    // What the loop reads: kept alive by the loop when the runner is gone first.
    struct Shared {
        State state = State::Interceptable;
        float ctDurationSec = 1.0f;
    };
    static engine::Task<void> RunLoopAsync(Player& player, std::shared_ptr<Shared> shared,
                                           engine::CancellationToken cancellation);

    Player& player_;
    std::shared_ptr<Shared> shared_;
    engine::CancellationTokenSource cancelByDispose_;
};
