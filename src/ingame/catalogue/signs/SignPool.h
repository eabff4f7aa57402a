#pragma once
// Lends warning markers of both shapes from the battle's pools for one owner (an enemy, a boss
// attack), remembers them and gives back all of them in one call. A single return releases only
// a marker this set holds, so a marker is released once however it is returned. After the
// in-game manager is gone, Dispose destroys the remembered markers instead. Main thread only.
#include <utility>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/ObjectRef.h"
#include "masterdata/definitions/IngameManagerDefs.h"

class AttackingSignRect;
class EnemyAttackAreaCircle;
class IngameManagerBase;
class ObjectPools;

class SignPool {
  public:
    // Takes the current in-game manager.
    SignPool();

    // A root object at the origin, identity rotation, unit scale; null component when the
    // template carries none.
    AttackingSignRect* TakeSignRect();
    EnemyAttackAreaCircle* TakeSignCircle();
    void ReturnSignRect(AttackingSignRect* line);
    void ReturnSignCircle(EnemyAttackAreaCircle* circle);
    void ReturnSignRectAll();
    void ReturnSignCircleAll();
    void ReturnSigns();
    // Leaves the pool empty and usable.
    void Dispose();

    // The manager's pools while that manager exists.
    ObjectPools* Pool() const;
    int RectCount() const { return static_cast<int>(attackingSignRects.size()); }
    int CircleCount() const { return static_cast<int>(attackingSignCircles.size()); }

  private:
    // In the order taken (few at a time).
    using Lent = std::vector<std::pair<engine::GameObject*, engine::ObjectRef<engine::GameObject>>>;

    engine::GameObject* Take(IngameManagerDefs::LoadedObjects kind, Lent& lent);
    void Return(IngameManagerDefs::LoadedObjects kind, engine::GameObject* sign, Lent& lent);
    void ReturnAll(IngameManagerDefs::LoadedObjects kind, Lent& lent);
    static void DestroyAll(Lent& lent);

    Lent attackingSignRects;
    Lent attackingSignCircles;
    engine::ObjectRef<IngameManagerBase> ingameManager;
};
