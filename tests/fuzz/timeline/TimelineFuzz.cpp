// Timeline templates: the build of a template with the timeline components, then a few frames of
// playing and evaluating at times the input picks.
#include <cstddef>
#include <cstdint>

#include "FuzzInput.h"
#include "engine/loop/Clock.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/EngineComponents.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineComponents.h"

namespace {

// Timeline components are registered beside the engine's own, so one template can mix both. The
// registry is built on the first call and then shared by later inputs.
const engine::ComponentRegistry& Registry() {
    static const engine::ComponentRegistry registry = [] {
        engine::ComponentRegistry r;
        engine::RegisterEngineComponents(r);
        engine::RegisterTimelineComponents(r);
        return r;
    }();
    return registry;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    // The loop is reset once, before the scene is loaded, and the manual clock it hands back is
    // kept in a static. Later inputs do not reset it, so time runs on from one input to the next.
    static engine::ManualClock* clock = [] {
        engine::ManualClock* manual = &engine::PlayerLoop::ResetForTests();
        engine::SceneManager::RegisterSceneBuilder("Fuzz", [](engine::Scene&) {});
        engine::SceneManager::LoadScene("Fuzz");
        return manual;
    }();
    try {
        const engine::ObjectTemplate parsed = engine::ObjectTemplate::Parse("Fuzz", fuzz::AsText(data, size));
        engine::GameObject* root = parsed.Instantiate(Registry());
        for (engine::PlayableDirector* director :
             root->GetComponentsInChildren<engine::PlayableDirector>(true)) {
            director->Play();
            // The start time depends on the input's length alone: the remainder 0 to 6, halved,
            // gives 0 to 3 in steps of 0.5. With 12 bytes, 12 % 7 = 5 gives 2.5.
            director->SetTime(static_cast<double>(size % 7) / 2.0);
            director->Evaluate();
        }
        // Time moves only through Advance, so these three steps add exactly 0.75 for each input
        // that builds.
        for (int frame = 0; frame < 3; ++frame) {
            clock->Advance(0.25);
            engine::PlayerLoop::RunFrame();
        }
        engine::Object::Destroy(root);
    } catch (const engine::TemplateError&) {
    }
    // Being outside the try block, this frame also runs when the template was refused.
    engine::PlayerLoop::RunFrame();  // ends the objects destroyed
    return 0;
}
