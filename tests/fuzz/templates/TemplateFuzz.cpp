// Object templates: the parse, and the build of what parses with a component that reads fields of
// every kind (values and references) beside the engine's own components and their readers.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectRef.h"
#include "engine/scene/SceneManager.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/EngineComponents.h"
#include "engine/templates/ObjectTemplate.h"

namespace {

// One field of every value kind a template can hold.
struct Probe : engine::Behaviour {
    bool b = false;
    int i = 0;
    float f = 0.0f;
    std::string s;
    engine::Vector2 v2;
    engine::Vector3 v3;
    engine::Color c;
    engine::Rect r;
    engine::GameObject* o = nullptr;
    Probe* p = nullptr;
    // The last two fields hold several entries each, the first plain integers and the second
    // references to components of this same type, so lists of both sorts go through the build.
    std::vector<int> list;
    std::vector<engine::ObjectRef<Probe>> refs;
};

// The registry is a function-local static: the first call builds it and later inputs share the
// same const object, so the cost of registering is paid once per process.
const engine::ComponentRegistry& Registry() {
    static const engine::ComponentRegistry registry = [] {
        engine::ComponentRegistry r;
        engine::RegisterEngineComponents(r);
        // A template reaches this component by the name "Probe" and its fields by the strings
        // given here, which match the member names. A field added to the struct stays out of reach
        // of the input until it gets a line in this chain.
        r.Register<Probe>("Probe", engine::ComponentFields<Probe>()
                                       .Field("b", &Probe::b)
                                       .Field("i", &Probe::i)
                                       .Field("f", &Probe::f)
                                       .Field("s", &Probe::s)
                                       .Field("v2", &Probe::v2)
                                       .Field("v3", &Probe::v3)
                                       .Field("c", &Probe::c)
                                       .Field("r", &Probe::r)
                                       .Field("o", &Probe::o)
                                       .Field("p", &Probe::p)
                                       .Field("list", &Probe::list)
                                       .Field("refs", &Probe::refs));
        return r;
    }();
    return registry;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    // The value itself is of no use: being static, its initialiser runs once, on the first input.
    // Later inputs build into the same scene, so each has to clear away what it made.
    static const bool scene = [] {
        engine::SceneManager::RegisterSceneBuilder("Fuzz", [](engine::Scene&) {});
        engine::SceneManager::LoadScene("Fuzz");
        return true;
    }();
    (void)scene;
    // A TemplateError is the one accepted refusal, from the parse or from the build. An exception
    // of another type leaves the function and ends the run as a failure.
    try {
        const engine::ObjectTemplate parsed = engine::ObjectTemplate::Parse("Fuzz", fuzz::AsText(data, size));
        engine::GameObject* root = parsed.Instantiate(Registry());
        engine::Object::Destroy(root);
    } catch (const engine::TemplateError&) {
    }
    // It stands after the try block so that it also runs for refused input, and nothing pending is
    // carried into the next one.
    engine::PlayerLoop::RunFrame();  // ends the objects destroyed
    return 0;
}
