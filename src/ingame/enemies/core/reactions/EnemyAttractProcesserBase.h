#pragma once
// What the bite and the attraction share: the pull of the monster toward a centre, beside their
// duration wait. Each pass (the first at once, then one a fixed step without the action pause) the
// pull speed grows by attractPower x the action clock up to 0.1 and the monster moves that speed x
// the action clock toward the centre; the pull ends for good once the monster's centre is within
// limitDistance of it (never for a distance of 0), or with the reaction.
#include <initializer_list>
#include <optional>
#include <string>

#include "ingame/enemies/core/EnemyDamageActionProcesserBase.h"

namespace KorvoMasterData {
class MasterEnemyDamageType;
}

class EnemyAttractProcesserBase : public EnemyDamageActionProcesserBase {
  public:
    static constexpr float MaxAttractSpeed = 0.1f;

    using EnemyDamageActionProcesserBase::EnemyDamageActionProcesserBase;

    float AttractSpeed() const { return attractSpeed; }

  protected:
    // The first of the colon list's entries (named in order) that the row lacks or does not hold
    // as an integer ("versatile_string_value '100' has no entry 1 (the stop distance)"); none.
    static std::optional<std::string> MissingColonEntry(const KorvoMasterData::MasterEnemyDamageType& row,
                                                        std::initializer_list<const char*> entries);
    // Starts the pull on the reaction's token, not awaited.
    void StartAttract(engine::CancellationToken cancellation);
    void ResetProcess() override;

    engine::Vector3 attractCenterPosition;
    float attractPower = 0.0f;
    float limitDistance = 0.0f;
    float attractSpeed = 0.0f;

  private:
    static engine::Task<void> AttractEnemyAsync(EnemyObject& owner,
                                                std::shared_ptr<EnemyAttractProcesserBase> self,
                                                engine::CancellationToken cancellation);
    // One pass; false once the centre is reached.
    bool AttractStep();
};
