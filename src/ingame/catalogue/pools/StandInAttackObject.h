#pragma once
// The attack object of the stand-in templates (tools/catalogue_stubs) of the kinds that are pooled
// as attack objects, until their own classes arrive: it keeps its kind and its returned state and
// does nothing else.
#include "engine/object/Behaviour.h"
#include "engine/task/CancellationToken.h"
#include "ingame/catalogue/pools/ObjectPools.h"

namespace engine {
class ComponentRegistry;
}

class StandInAttackObject : public engine::Behaviour, public ObjectPools::IPoolableAttackSkill {
  public:
    static constexpr const char* kTypeName = "StandInAttackObject";

    IngameManagerDefs::LoadedObjects LoadedObjects() const override { return kind_; }
    void RegisterLoaded(IngameManagerDefs::LoadedObjects loadedObjects) override { kind_ = loadedObjects; }
    engine::CancellationTokenSource& CancelByReleaseSelfOrDestroyPlayer() override { return cancel_; }
    void Reset() override {}
    void Release() override;
    bool IsReleased() const override { return released_; }
    void SetIsReleased(bool released) override { released_ = released; }
    engine::Transform* MyTransform() const override;
    engine::GameObject* MyGameObject() const override;

  private:
    IngameManagerDefs::LoadedObjects kind_ = IngameManagerDefs::LoadedObjects::None;
    engine::CancellationTokenSource cancel_;
    bool released_ = false;
};

void RegisterCatalogueStandIns(engine::ComponentRegistry& registry);
