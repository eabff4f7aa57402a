#pragma once
// An extra trigger collider that forwards its contacts to the callbacks of the last Setup: enter,
// every fixed step while it lasts (stay) and exit, each when set. Without a collider (none named
// and none on its object) it logs one warning naming the object and stays inert.
#include <functional>

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/ContactHandlers2D.h"

class CommonAdditionalCollider : public engine::Behaviour,
                                 public engine::ITriggerEnter2DHandler,
                                 public engine::ITriggerStay2DHandler,
                                 public engine::ITriggerExit2DHandler {
  public:
    using HitCallback = std::function<void(engine::Collider2D& other)>;

    engine::ObjectRef<engine::Collider2D> collider2d;

    // Replaces the three callbacks.
    void Setup(HitCallback onHitEnter, HitCallback onHitStay, HitCallback onHitExit);
    // Sets the collider's enabled flag when it differs; nothing without a collider.
    void EnableCollider(bool isEnable);
    bool IsEnableCollider() const;
    // The top-most ancestor of the object (the object itself without a parent).
    engine::Transform* RootTransform() const { return rootTransform_; }

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

  protected:
    void Awake() override;

  private:
    HitCallback onHitEnter_;
    HitCallback onHitStay_;
    HitCallback onHitExit_;
    engine::Transform* rootTransform_ = nullptr;
};
