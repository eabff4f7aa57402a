#pragma once
// The shield-break notice over an enemy (template EnemyShieldBreakUI): it follows its owner until
// its animator's motion has run once, then destroys itself; it goes with its owner too.
#include "engine/object/ObjectRef.h"
#include "ingame/core/ActionObject.h"

namespace engine {
class SpriteAnimator;
}
class EnemyObject;

class EnemyShieldBreakUI final : public ActionObject {
  public:
    static constexpr const char* kTypeName = "EnemyShieldBreakUI";

    void Setup(EnemyObject& owner);
    EnemyObject* Owner() const;

    // Template field.
    engine::ObjectRef<engine::SpriteAnimator> animator;

  protected:
    void Update() override;

  private:
    engine::ObjectRef<EnemyObject> owner;
};
