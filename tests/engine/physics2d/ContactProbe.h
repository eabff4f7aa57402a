/*
 * Gives tests one ordered record of the contacts of several objects. Each handler hands its kind
 * and the other collider to Record; the collision handlers store a copy of the Collision2D first,
 * so an action can already read it. A probe holds only a pointer to its journal, which therefore
 * has to outlive the probe's events.
 */
#pragma once
// A behaviour that takes every contact event and writes it as "frame label.Kind(other)" into a
// journal, then runs an optional action for that kind.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/loop/Time.h"
#include "engine/object/Behaviour.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/ContactHandlers2D.h"

namespace physicstest {

// entries gets a line for every recorded event, collisions only one for a collision enter or exit.
// The two share indexes only as long as no trigger event was recorded since the last Clear.
struct ContactJournal {
    std::vector<std::string> entries;
    std::vector<engine::Collision2D> collisions;
    void Clear() {
        entries.clear();
        collisions.clear();
    }
};

class ContactProbe : public engine::Behaviour,
                     public engine::ITriggerEnter2DHandler,
                     public engine::ITriggerStay2DHandler,
                     public engine::ITriggerExit2DHandler,
                     public engine::ICollisionEnter2DHandler,
                     public engine::ICollisionExit2DHandler {
  public:
    ContactProbe(ContactJournal* journal, std::string label) : journal_(journal), label_(std::move(label)) {}

    // Runs after the event of that kind ("TriggerEnter", "CollisionExit", ...) is recorded.
    std::map<std::string, std::function<void(engine::Collider2D&)>> actions;

    void OnTriggerEnter2D(engine::Collider2D& other) override { Record("TriggerEnter", other); }
    void OnTriggerStay2D(engine::Collider2D& other) override { Record("TriggerStay", other); }
    void OnTriggerExit2D(engine::Collider2D& other) override { Record("TriggerExit", other); }
    void OnCollisionEnter2D(const engine::Collision2D& collision) override {
        journal_->collisions.push_back(collision);
        Record("CollisionEnter", *collision.collider);
    }
    void OnCollisionExit2D(const engine::Collision2D& collision) override {
        journal_->collisions.push_back(collision);
        Record("CollisionExit", *collision.collider);
    }

  private:
    void Record(const std::string& kind, engine::Collider2D& other) {
        journal_->entries.push_back(std::to_string(engine::Time::frameCount()) + " " + label_ + "." + kind +
                                    "(" + other.name() + ")");
        auto it = actions.find(kind);
        if (it == actions.end() || !it->second) return;
        // The action is copied before the call, so it may replace or erase its own entry in
        // actions without destroying the function that is running.
        const auto action = it->second;
        action(other);
    }
    ContactJournal* journal_;
    std::string label_;
};

}  // namespace physicstest
