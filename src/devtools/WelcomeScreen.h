#pragma once
// The welcome screen shown on the title scene until the title screen exists: its template and the
// emblem sprite of the common atlas are loaded by address under the root scene's label, then the
// screen is built with the welcome text.
#include "engine/object/Behaviour.h"
#include "engine/task/Task.h"

namespace engine {
class ComponentRegistry;
}

class WelcomeScreen : public engine::Behaviour {
  public:
    // Templates name it "WelcomeScreen"; the registry must outlive the components it makes.
    static void Register(engine::ComponentRegistry& registry);

  public:
    // The registry must outlive the component.
    explicit WelcomeScreen(const engine::ComponentRegistry& registry) : registry_(registry) {}

  protected:
    void Start() override;

  private:
    engine::Task<void> ShowAsync();
    const engine::ComponentRegistry& registry_;
};
