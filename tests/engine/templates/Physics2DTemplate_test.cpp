/*
 * Checks that 2D physics components built from a template behave like the same components set up
 * in code. One hero is built each way and sent through an identical scene, while contact probes
 * write to a journal shared by the fixture. The journal, with frame numbers made relative, and
 * sampled positions and velocities form a list of strings, and the lists of the two runs must be
 * equal. Both runs happen in one test, so each has to remove its objects and empty the journal
 * before the next starts. Further tests cover field values, clones and refused values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ContactProbe.h"
#include "PhysicsFixture.h"
#include "engine/loop/Time.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/EngineComponents.h"
#include "engine/templates/FieldReader.h"
#include "engine/templates/ObjectClone.h"
#include "engine/templates/ObjectTemplate.h"

using namespace engine;
using physicstest::ContactJournal;
using physicstest::ContactProbe;
using Entries = std::vector<std::string>;

namespace {

// The template text repeats this number as a literal, so the two must change together.
constexpr int kHeroLayer = 8;
constexpr int kGhostLayer = 9;

// The hero: a gravity-free dynamic body of mass 2 that does not turn, with a trigger circle and
// a smaller solid box, on layer 8.
constexpr const char* kHero = R"({"root": {
  "name": "hero", "layer": 8,
  "components": [
    {"type": "Rigidbody2D", "fields": {"bodyType": 0, "gravityScale": 0, "drag": 0, "angularDrag": 0.5,
                                       "mass": 2, "constraints": 4}},
    {"type": "CircleCollider2D", "fields": {"isTrigger": true, "radius": 0.5, "offset": [0, 0.1]}},
    {"type": "BoxCollider2D", "fields": {"size": [0.4, 0.4]}}
  ]}})";

// The same scene around the hero, built by either path: a static trigger coin on the way, a
// trigger ghost on a layer the hero ignores, a bouncy wall the hero runs into and back off from.
class Physics2DTemplateTest : public physicstest::PhysicsTest {
  protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        RegisterEngineComponents(registry_);
    }

    // Plays the scene once and returns the journal's entries followed by the motion samples.
    // Everything but the building of the hero is the same for both paths, so any difference in the
    // result comes from the builder.
    Entries Run(bool fromTemplate) {
        Physics2D::IgnoreLayerCollision(kHeroLayer, kGhostLayer);
        GameObject* coin = Place("coin", {-1.5f, 0.0f});
        Box(coin, {0.5f, 0.5f}, true);
        coin->AddComponent<ContactProbe>(&journal_, "coin");
        // With radius 0.5 at x = -2.5 the ghost reaches from -3 to -2, and so overlaps the hero's
        // trigger circle at its start of x = -3. If the layers were not ignored, contact would
        // show up at once.
        GameObject* ghost = Place("ghost", {-2.5f, 0.0f}, kGhostLayer);
        Circle(ghost, 0.5f, true);
        ghost->AddComponent<ContactProbe>(&journal_, "ghost");
        GameObject* wall = Place("wall", {1.5f, 0.0f});
        Box(wall, {0.5f, 4.0f})->SetSharedMaterial(PhysicsMaterial2D{0.0f, 1.0f});
        wall->AddComponent<ContactProbe>(&journal_, "wall");

        GameObject* hero = fromTemplate ? BuiltHero() : CodedHero();
        // Position, probe and velocity are set here rather than in the builders, so both heroes
        // start alike.
        hero->transform()->SetPosition(Vector3(-3.0f, 0.0f, 0.0f));
        hero->AddComponent<ContactProbe>(&journal_, "hero");
        Rigidbody2D* body = hero->GetComponent<Rigidbody2D>();
        // Without gravity or drag the hero keeps this speed until it hits the wall. The wall's
        // near face is at 1.5 - 0.25 = 1.25 and the hero's solid box reaches 0.2 ahead, so they
        // meet with the hero near x = 1.05, after it has crossed the coin.
        body->SetVelocity({6.0f, 0.0f});
        // The frame count keeps rising across runs, so this run's starting value is needed to
        // compare it with another.
        const long start = Time::frameCount();
        Entries path;
        for (int frame = 0; frame < 90; ++frame) {
            Frames(1);
            // Samples after frames 10, 20 and so on up to 90, nine in all.
            if (frame % 10 == 9)
                path.push_back("at " + std::to_string(hero->transform()->position().x) + " moving " +
                               std::to_string(body->velocity().x));
        }
        // Frames counted from the start of the run.
        Entries all;
        for (const std::string& entry : journal_.entries) {
            // An entry begins with its frame number and a space. With a start of 100, "105
            // hero.TriggerEnter(coin)" becomes "5 hero.TriggerEnter(coin)".
            const std::size_t space = entry.find(' ');
            all.push_back(std::to_string(std::stol(entry.substr(0, space)) - start) + entry.substr(space));
        }
        all.insert(all.end(), path.begin(), path.end());
        for (GameObject* object : {coin, ghost, wall, hero})
            Destroy(object);
        // The extra frame lets the removal take effect before the journal is cleared, so entries
        // written during it do not leak into the next run.
        Frames(1);
        journal_.Clear();
        return all;
    }

    GameObject* BuiltHero() { return ObjectTemplate::Parse("hero", kHero).Instantiate(registry_); }

    // Mirrors the template value by value, and adds the body, circle and box in the same order. A
    // change to one hero must be made to the other, or the comparison loses its meaning.
    GameObject* CodedHero() {
        GameObject* hero = GameObject::Create("hero");
        hero->SetLayer(kHeroLayer);
        auto* body = hero->AddComponent<Rigidbody2D>();
        body->SetBodyType(RigidbodyType2D::Dynamic);
        body->SetGravityScale(0.0f);
        body->SetDrag(0.0f);
        body->SetAngularDrag(0.5f);
        body->SetMass(2.0f);
        body->SetConstraints(RigidbodyConstraints2D::FreezeRotation);
        CircleCollider2D* circle = Circle(hero, 0.5f, true);
        circle->SetOffset({0.0f, 0.1f});
        Box(hero, {0.4f, 0.4f});
        return hero;
    }

    ComponentRegistry registry_;
    // The probes are given a pointer to this journal, so all objects of a run write into one list
    // in the order of events.
    ContactJournal journal_;
};

bool AnyContains(const Entries& entries, const std::string& part) {
    for (const std::string& entry : entries)
        if (entry.find(part) != std::string::npos) return true;
    return false;
}

}  // namespace

// The strings are compared exactly, so events must fall on the same frames in the same order, and
// samples must agree to the six decimals std::to_string prints.
TEST_F(Physics2DTemplateTest, ATemplateBuiltBodyWithATriggerCircleGivesTheCodeBuiltOnesEvents) {
    const Entries coded = Run(false);
    const Entries built = Run(true);
    EXPECT_EQ(built, coded);
    // Equal lists could also both be empty, so these events prove that the scene really played
    // out.
    for (const char* seen : {"hero.TriggerEnter(coin)", "hero.TriggerStay(coin)", "hero.TriggerExit(coin)",
                             "coin.TriggerEnter(hero)", "hero.CollisionEnter(wall)",
                             "hero.CollisionExit(wall)", "wall.CollisionEnter(hero)"})
        EXPECT_TRUE(AnyContains(coded, seen)) << seen;
    EXPECT_FALSE(AnyContains(coded, "ghost")) << "the ghost's layer is ignored";
    EXPECT_TRUE(AnyContains(coded, "moving -")) << "the hero bounced off the wall";
}

TEST_F(Physics2DTemplateTest, ReadsEveryFieldAndClonesCarryThem) {
    GameObject* hero = BuiltHero();
    auto* body = hero->GetComponent<Rigidbody2D>();
    EXPECT_EQ(body->bodyType(), RigidbodyType2D::Dynamic);
    EXPECT_FLOAT_EQ(body->mass(), 2.0f);
    EXPECT_FLOAT_EQ(body->angularDrag(), 0.5f);
    EXPECT_EQ(body->constraints(), RigidbodyConstraints2D::FreezeRotation);
    auto* circle = hero->GetComponent<CircleCollider2D>();
    EXPECT_TRUE(circle->isTrigger());
    EXPECT_EQ(circle->offset(), Vector2(0.0f, 0.1f));
    EXPECT_EQ(circle->gameObject()->layer(), kHeroLayer) << "a collider's layer is its object's";
    EXPECT_EQ(hero->GetComponent<BoxCollider2D>()->size(), Vector2(0.4f, 0.4f));

    // The polygon is concave, with a notch at [1, 0.5], and all five points must be kept.
    // "enabled" is read like any other field.
    GameObject* wall = ObjectTemplate::Parse("wall", R"({"root": {"name": "wall", "components": [
        {"type": "Rigidbody2D", "fields": {"bodyType": 2, "enabled": false}},
        {"type": "PolygonCollider2D", "fields": {"points": [[0, 0], [2, 0], [2, 1], [1, 0.5], [0, 1]]}}]}})")
                           .Instantiate(registry_);
    EXPECT_EQ(wall->GetComponent<Rigidbody2D>()->bodyType(), RigidbodyType2D::Static);
    EXPECT_FALSE(wall->GetComponent<Rigidbody2D>()->enabled());
    EXPECT_EQ(wall->GetComponent<PolygonCollider2D>()->points().size(), 5u);

    GameObject* copy = ObjectClone::Instantiate(registry_, *hero, nullptr);
    EXPECT_FLOAT_EQ(copy->GetComponent<Rigidbody2D>()->mass(), 2.0f);
    EXPECT_EQ(copy->GetComponent<Rigidbody2D>()->constraints(), RigidbodyConstraints2D::FreezeRotation);
    EXPECT_TRUE(copy->GetComponent<CircleCollider2D>()->isTrigger());
    EXPECT_EQ(copy->GetComponent<CircleCollider2D>()->offset(), Vector2(0.0f, 0.1f));
    EXPECT_FLOAT_EQ(copy->GetComponent<CircleCollider2D>()->radius(), 0.5f);
    EXPECT_EQ(copy->GetComponent<BoxCollider2D>()->size(), Vector2(0.4f, 0.4f));
    GameObject* wallCopy = ObjectClone::Instantiate(registry_, *wall, nullptr);
    // Compares the whole lists, so the order of the points must survive cloning too.
    EXPECT_EQ(wallCopy->GetComponent<PolygonCollider2D>()->points(),
              wall->GetComponent<PolygonCollider2D>()->points());
}

TEST_F(Physics2DTemplateTest, RefusesValuesTheComponentsWouldRefuseNamingTemplateObjectAndField) {
    struct Case {
        const char* component;
        const char* fields;
        const char* field;
    };
    // Several values lie just past a limit: body types 0 and 2 are accepted above, while -1 and 3
    // are not. The last polygon has enough points but crosses itself: the edge from [0, 0] to [1,
    // 1] meets the one from [1, 0] to [0, 1] at [0.5, 0.5].
    const Case cases[] = {
        {"Rigidbody2D", R"({"bodyType": 3})", "bodyType"},
        {"Rigidbody2D", R"({"bodyType": -1})", "bodyType"},
        {"Rigidbody2D", R"({"mass": 0})", "mass"},
        {"Rigidbody2D", R"({"drag": -1})", "drag"},
        {"Rigidbody2D", R"({"constraints": 8})", "constraints"},
        {"CircleCollider2D", R"({"radius": -0.5})", "radius"},
        {"CircleCollider2D", R"({"radius": 1e39})", "radius"},
        {"BoxCollider2D", R"({"size": [1, -1]})", "size"},
        {"BoxCollider2D", R"({"size": [1e39, 1]})", "size"},
        {"PolygonCollider2D", R"({"points": [[0, 0], [1, 0]]})", "points"},
        {"PolygonCollider2D", R"({"points": []})", "points"},
        {"PolygonCollider2D", R"({"points": [[0, 0], [1, 1], [1, 0], [0, 1]]})", "points"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.component) + " " + c.fields);
        const std::string json = std::string(R"({"root": {"name": "thing", "components": [{"type": ")") +
                                 c.component + R"(", "fields": )" + c.fields + "}]}}";
        // This text contains none of the names looked for below, so a case that throws nothing
        // fails all three checks.
        std::string refusal = "accepted";
        try {
            ObjectTemplate::Parse("shapes", json).Instantiate(registry_);
        } catch (const TemplateError& error) {
            refusal = error.what();
        }
        EXPECT_NE(refusal.find("shapes"), std::string::npos) << refusal;
        EXPECT_NE(refusal.find("thing"), std::string::npos) << refusal;
        // The quotes are part of the search, so the field must be named as such and not merely
        // occur inside another word.
        EXPECT_NE(refusal.find(std::string("'") + c.field + "'"), std::string::npos) << refusal;
    }
}
