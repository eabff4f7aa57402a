// Object templates: the parse, and the build of what parses with a component that reads fields of
// every kind (values and references).
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzInput.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/FieldReader.h"
#include "engine/templates/ObjectTemplate.h"

namespace {

// Adds nothing to Behaviour; it gives the registry a concrete type to register and ComponentRef a
// type to ask for.
class Probe : public engine::Behaviour {};

// The lambda fills a local registry once, on the first call; later inputs share the same const
// one.
const engine::ComponentRegistry& Registry() {
    static const engine::ComponentRegistry registry = [] {
        engine::ComponentRegistry r;
        // The values read are thrown away: what counts is that each kind of read copes with
        // whatever the template holds under that key.
        r.Register<Probe>("Probe", [](Probe&, const engine::FieldReader& f) {
            (void)f.Bool("b", false);
            (void)f.Int("i", 0);
            (void)f.Float("f", 0.0f);
            (void)f.String("s");
            (void)f.Vec2("v2", {});
            (void)f.Vec3("v3", {});
            (void)f.ColorValue("c", {});
            (void)f.RectValue("r", {});
            (void)f.ObjectRef("o");
            (void)f.ComponentRef<Probe>("p");
        });
        return r;
    }();
    return registry;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    // The static's initialiser runs once per process, so the scene is loaded before the first
    // Instantiate and later inputs reuse it.
    static const bool scene = [] {
        engine::SceneManager::RegisterSceneBuilder("Fuzz", [](engine::Scene&) {});
        engine::SceneManager::LoadScene("Fuzz");
        return true;
    }();
    (void)scene;
    // A TemplateError from the parse or from the build ends the input normally, and Destroy is
    // then skipped; an exception of another type escapes and stops the run.
    try {
        const engine::ObjectTemplate parsed = engine::ObjectTemplate::Parse("Fuzz", fuzz::AsText(data, size));
        engine::GameObject* root = parsed.Instantiate(Registry());
        engine::Object::Destroy(root);
    } catch (const engine::TemplateError&) {
    }
    // Outside the try so that it runs for refused texts too; without it, destroyed objects would
    // pile up from input to input.
    engine::PlayerLoop::RunFrame();  // ends the objects destroyed
    return 0;
}
