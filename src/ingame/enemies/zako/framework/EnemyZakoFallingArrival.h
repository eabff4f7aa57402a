#pragma once
// The arrival of the monsters that drop onto their spawn point (kinds 14 and 26): hidden and
// without colliders until their first entry, then raised by the fall height of their row
// (versatile_value2 / 10000 units), shown without a shadow, with a warning circle of half their
// width from their sign pool on the landing point for the fall's frames; they fall at
// versatile_value1 / 10000 units a frame of enemy time without passing it, their shadow kept on
// the landing point, and land within sqrt(0.05) of it: shadow back, colliders on, the circle
// returned. A monster that leaves its action phase before landing (released, the wave over)
// returns its circle then.
#include "engine/math/Vector3.h"
#include "engine/object/ObjectRef.h"
#include "ingame/catalogue/signs/AttackSignMarkers.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcess.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcessBase.h"

class EnemySpriteSmallObject;

class EnemyZakoFallingArrival {
  public:
    static constexpr float LandingSqrDistance = 0.05f;

    // What the monster row must hold: a fall speed above 0 (a fall that ends), a height of 0 or more.
    static EnemyZakoProcessRequirements Requirements();

    // Initialize: hidden, colliders and wall spacer off.
    static void Hide(EnemySpriteSmallObject& monster);
    // First entry: reads the row, raises the monster, hides its shadow; shows its body when show.
    void Begin(EnemySpriteSmallObject& monster, bool show);
    // The body shown; shadow and colliders stay off.
    static void ShowBody(EnemySpriteSmallObject& monster);
    void GenerateAttackSign(EnemySpriteSmallObject& monster);
    // One fall step of dt enemy frames, the shadow on the landing point.
    void UpdatePositionAndShadow(EnemySpriteSmallObject& monster, float dt) const;
    bool IsNearLanding(const EnemySpriteSmallObject& monster) const;
    // Lands when near enough; whether it has landed.
    bool TryLand(EnemySpriteSmallObject& monster);
    void ReleaseAttackSign(EnemySpriteSmallObject& monster);

    bool Falling() const { return falling; }
    float EntrySpeed() const { return entrySpeed; }
    engine::Vector3 SpawnPos() const { return spawnPos; }
    EnemyAttackAreaCircle* SignCircle() const { return signCircle.Get(); }

  private:
    float entrySpeed = 0.0f;
    engine::Vector3 spawnPos;
    engine::ObjectRef<EnemyAttackAreaCircle> signCircle;
    bool falling = false;
};

// The base of the falling arrivals' behaviours: hidden from their creation, their circle returned
// when they leave the action phase mid-fall.
class EnemyZakoProcessFallingBase : public EnemyZakoProcessBase {
  public:
    static EnemyZakoProcessRequirements Requirements() { return EnemyZakoFallingArrival::Requirements(); }
    void Initialize() override;
    void Exit() override;

    const EnemyZakoFallingArrival& Arrival() const { return arrival; }

  protected:
    EnemyZakoFallingArrival arrival;
};
