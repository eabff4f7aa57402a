#pragma once
// The physics-only stand-ins of the bodies in play, for a bench that sets a battle step beside the
// physics step of the same bodies: for each active 2D body, a bare object at its place with a body
// of its settings and velocity and a copy of every collider attached to it (circle, box or
// polygon, on its layer, at its place, turn and scale), and for each active collider without a
// body a bare static copy; no other component, so no contact handler runs. Tile-map colliders (the
// map) are left out: the map stays. Built inactive; StandIn deactivates the roots of the bodies
// captured and activates the twins.
#include <set>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/ObjectFind.h"
#include "engine/object/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics2d/TilemapCollider2D.h"

namespace benchtwins {

class ColliderTwins {
  public:
    // Takes every active body and collider now (the map's tile colliders aside).
    void Capture() {
        std::vector<engine::Rigidbody2D*> bodies;
        for (engine::Collider2D* collider : engine::FindObjectsByType<engine::Collider2D>()) {
            if (!collider->enabled() || dynamic_cast<engine::TilemapCollider2D*>(collider)) continue;
            roots_.insert(collider->transform()->root()->gameObject());
            engine::Rigidbody2D* body = collider->attachedRigidbody();
            engine::GameObject* owner = body ? body->gameObject() : collider->gameObject();
            CopyShape(*collider, body ? *BodyTwin(*body) : *Bare(*owner), *owner);
        }
    }
    void StandIn() {
        for (engine::GameObject* root : roots_)
            root->SetActive(false);
        for (engine::GameObject* twin : twins_)
            twin->SetActive(true);
    }
    int Count() const { return static_cast<int>(twins_.size()); }

  private:
    engine::GameObject* Bare(const engine::GameObject& source) {
        engine::GameObject* twin = engine::GameObject::Create("BareTwin");
        twin->SetActive(false);
        twin->SetLayer(source.layer());
        twin->transform()->SetPosition(source.transform()->position());
        twin->transform()->SetRotation(source.transform()->rotation());
        twin->transform()->SetLocalScale(source.transform()->lossyScale());
        twins_.push_back(twin);
        return twin;
    }
    engine::GameObject* BodyTwin(engine::Rigidbody2D& source) {
        for (auto& [body, twin] : bodyTwins_)
            if (body == &source) return twin;
        engine::GameObject* twin = Bare(*source.gameObject());
        auto* body = twin->AddComponent<engine::Rigidbody2D>();
        body->SetBodyType(source.bodyType());
        body->SetMass(source.mass());
        body->SetDrag(source.drag());
        body->SetAngularDrag(source.angularDrag());
        body->SetGravityScale(source.gravityScale());
        body->SetConstraints(source.constraints());
        body->SetSharedMaterial(source.sharedMaterial());
        body->SetVelocity(source.velocity());
        body->SetAngularVelocity(source.angularVelocity());
        bodyTwins_.emplace_back(&source, twin);
        return twin;
    }
    // The collider's copy on the twin of `owner` (its body's object, or its own): on a child of the
    // twin at the collider's place, turn and scale when the collider sits on another object.
    static void CopyShape(const engine::Collider2D& source, engine::GameObject& twin,
                          const engine::GameObject& owner) {
        engine::GameObject* holder = &twin;
        if (source.gameObject() != &owner) {
            holder = engine::GameObject::Create("BareTwinShape", twin.transform());
            holder->SetLayer(source.gameObject()->layer());
            holder->transform()->SetPosition(source.transform()->position());
            holder->transform()->SetRotation(source.transform()->rotation());
            const engine::Vector3 scale = source.transform()->lossyScale();
            const engine::Vector3 parent = twin.transform()->localScale();
            const auto part = [](float whole, float of) { return of != 0.0f ? whole / of : 0.0f; };
            holder->transform()->SetLocalScale(
                engine::Vector3(part(scale.x, parent.x), part(scale.y, parent.y), part(scale.z, parent.z)));
        }
        engine::Collider2D* copy = nullptr;
        if (const auto* circle = dynamic_cast<const engine::CircleCollider2D*>(&source)) {
            auto* made = holder->AddComponent<engine::CircleCollider2D>();
            made->SetRadius(circle->radius());
            copy = made;
        } else if (const auto* box = dynamic_cast<const engine::BoxCollider2D*>(&source)) {
            auto* made = holder->AddComponent<engine::BoxCollider2D>();
            made->SetSize(box->size());
            copy = made;
        } else if (const auto* polygon = dynamic_cast<const engine::PolygonCollider2D*>(&source)) {
            auto* made = holder->AddComponent<engine::PolygonCollider2D>();
            made->SetPoints(polygon->points());
            copy = made;
        }
        if (!copy) return;
        copy->SetOffset(source.offset());
        copy->SetIsTrigger(source.isTrigger());
        copy->SetIncludeLayers(source.includeLayers());
        copy->SetSharedMaterial(source.sharedMaterial());
    }

    std::set<engine::GameObject*> roots_;
    std::vector<engine::GameObject*> twins_;
    std::vector<std::pair<engine::Rigidbody2D*, engine::GameObject*>> bodyTwins_;
};

}  // namespace benchtwins
