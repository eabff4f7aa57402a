#pragma once
// A tornado that can be registered with the tap-item manager (the tornado item, the scimitar's
// small tornadoes). The registry keeps a weak view of it: once the provider is destroyed its info
// answers an inhale power of 0.
#include <memory>

#include "ingame/tap/framework/TapItemManager.h"

class EnemyObject;

class ITatsumakiInfoProvider {
  public:
    ITatsumakiInfoProvider() : self_(std::make_shared<ITatsumakiInfoProvider*>(this)) {}
    ITatsumakiInfoProvider(const ITatsumakiInfoProvider&) = delete;
    ITatsumakiInfoProvider& operator=(const ITatsumakiInfoProvider&) = delete;
    virtual ~ITatsumakiInfoProvider() { *self_ = nullptr; }

    virtual int OwnerPlayerId() const = 0;
    virtual int TatsumakiId() const = 0;
    // The tornado's life in frames.
    virtual float InitialLifeTime() const = 0;
    // The tornado as it is now.
    virtual TapItemManager::TatsumakiInfo::Parameter GetSkillParameter() const = 0;
    // The pull on that enemy; 0: not inhaled.
    virtual float GetInhalePower(const EnemyObject& enemyObject) const = 0;

    // The handle the registry keeps; reads null once the provider is destroyed.
    std::shared_ptr<ITatsumakiInfoProvider* const> WeakSelf() const { return self_; }

  private:
    std::shared_ptr<ITatsumakiInfoProvider*> self_;
};
