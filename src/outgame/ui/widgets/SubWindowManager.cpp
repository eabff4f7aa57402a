/*
 * Instantiates a sub-window template under the configured parent and initialises it through the
 * ISubWindow component found on the new object.
 */
#include "outgame/ui/widgets/SubWindowManager.h"

#include <stdexcept>

#include "core/singletons/Installed.h"
#include "engine/object/GameObject.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/ObjectTemplate.h"

ISubWindow* SubWindowManager::OpenSubWindow(const engine::ObjectTemplate& subWindow,
                                            const ISubWindowParam& param, engine::Vector2 position) {
    // Checked before anything is instantiated, so this failure leaves no object behind.
    const engine::ComponentRegistry* registry = Installed<const engine::ComponentRegistry>::Get();
    if (!registry) throw std::logic_error("[SubWindowManager] No component registry is installed");
    engine::GameObject* window = subWindow.Instantiate(*registry, subWindowParent.Get());
    auto* setup = window->GetComponent<ISubWindow>();
    if (!setup) {
        // The window already hangs under the parent, and without an ISubWindow it could not be set
        // up, so it is removed before the throw.
        engine::Object::Destroy(window);
        throw std::runtime_error("[SubWindowManager] The sub-window " + subWindow.name() +
                                 " has no ISubWindow");
    }
    setup->WindowSetup(param, position);
    return setup;
}
