#pragma once
// The managers of the party's tap skills and tap items. TapSkillManager is partial: its set-up
// status (stable, status 2, once started: it sets up nothing of its own yet); the tap skills come
// with the tap framework. Each fills its ManagerHolder slot in its Awake.
#include "core/singletons/SingletonScenode.h"
#include "ingame/core/ManagerHolder.h"
#include "ingame/tap/framework/TapItemManager.h"

// The set-up status of the tap-skill manager.
class TapSetupStatus {
  public:
    enum class Status : int { None = 0, Loading = 1, Stable = 2 };
    bool IsStable() const { return status_ == Status::Stable; }
    Status GetStatus() const { return status_; }

  protected:
    void MarkStable() { status_ = Status::Stable; }

  private:
    Status status_ = Status::None;
};

class TapSkillManager : public SingletonScenode<TapSkillManager>, public TapSetupStatus {
  protected:
    void Awake() override;
    void Start() override { MarkStable(); }
};

template <>
struct ManagerSlot<TapSkillManager> {
    static constexpr ManagerId id = ManagerId::TapSkillManager;
};
