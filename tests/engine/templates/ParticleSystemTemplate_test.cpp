// The particle system's template fields: the shape radius read, copied with a clone, and refused
// with the field named when it is not a number of a float's range or is negative.
#include <gtest/gtest.h>

#include <string>

#include "engine/loop/LoopFixture.h"
#include "engine/render/ParticleSystem.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/EngineComponents.h"
#include "engine/templates/ObjectClone.h"
#include "engine/templates/ObjectTemplate.h"

using namespace engine;

namespace {

// Each test gets a registry of its own with the engine's components, used for both building and
// cloning.
class ParticleSystemTemplateTest : public looptest::LoopTest {
  protected:
    void SetUp() override {
        LoopTest::SetUp();
        RegisterEngineComponents(registry_);
    }

    // A root holding one particle system of these fields.
    GameObject* Build(const std::string& fields) {
        // The argument is pasted in as JSON text and must bring its own braces: {"shapeRadius": 0}
        // becomes the whole "fields" object.
        const std::string json =
            R"({"root": {"name": "Ring", "components": [{"type": "ParticleSystem", "fields": )" + fields +
            "}]}}";
        // Errors from parsing and from instantiating both pass through to the caller, which the
        // refusal test relies on.
        return ObjectTemplate::Parse("Ring", json).Instantiate(registry_);
    }

    ComponentRegistry registry_;
};

TEST_F(ParticleSystemTemplateTest, TheShapeRadiusIsReadAndCopiedAndAbsentStartsAtTheCentre) {
    GameObject* ring = Build(R"({"shapeRadius": 2.3, "playOnAwake": false})");
    EXPECT_FLOAT_EQ(ring->GetComponent<ParticleSystem>()->shape.radius, 2.3f);
    // The clone is made with the same registry and must carry the radius over, not start again
    // from the default.
    GameObject* copy = ObjectClone::Instantiate(registry_, *ring, nullptr);
    EXPECT_FLOAT_EQ(copy->GetComponent<ParticleSystem>()->shape.radius, 2.3f);
    // Another field is given here, so the radius keeps its default of 0.
    EXPECT_FLOAT_EQ(Build(R"({"startSize": 0.2})")->GetComponent<ParticleSystem>()->shape.radius, 0.0f);
    // Zero is the smallest radius accepted; the next test refuses -0.5.
    EXPECT_FLOAT_EQ(Build(R"({"shapeRadius": 0})")->GetComponent<ParticleSystem>()->shape.radius, 0.0f);
}

TEST_F(ParticleSystemTemplateTest, AMalformedShapeRadiusIsRefusedNamingTheField) {
    // A list is refused even when it holds a single number. 1e60 fits a double but not a float, so
    // it must be refused before it is narrowed.
    const struct {
        const char* fields;
        const char* fragment;
    } bad[] = {
        {R"({"shapeRadius": "wide"})", "field 'shapeRadius' is not a number"},
        {R"({"shapeRadius": [1]})", "field 'shapeRadius' is not a number"},
        {R"({"shapeRadius": -0.5})", "field 'shapeRadius' is negative"},
        {R"({"shapeRadius": 1e60})", "field 'shapeRadius' holds a number out of the range of a float"},
    };
    for (const auto& c : bad) {
        try {
            Build(c.fields);
            ADD_FAILURE() << "no error for " << c.fields;
        } catch (const TemplateError& e) {
            EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
            // The message has to name the component as well as the field.
            EXPECT_NE(std::string(e.what()).find("ParticleSystem"), std::string::npos) << e.what();
        }
    }
}

}  // namespace
