/*
 * Copies a live object tree in passes over one pre-order list of original and copy pairs. Collect
 * records the tree first, then Instantiate makes the objects, adds their components, copies the
 * field values and sets the active flags last. The CloneMap receives every object before a field
 * is copied, so a reference to an object later in the tree already has its counterpart. The copy's
 * root stays inactive through these passes, and an exception in them destroys it and travels on.
 */
#include "engine/templates/ObjectClone.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/templates/ComponentRegistry.h"

namespace engine {

namespace {

struct Pair {
    const GameObject* original;
    int parent;  // index of the parent's pair; -1 for the root
    GameObject* copy = nullptr;
};

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, hence std::free as the deleter. The result is
    // copied into the returned string before the buffer goes.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? demangled.get() : type.name();
}

// The original's tree, pre-order, taken before anything is made (the copy may go inside it).
void Collect(const GameObject& original, int parent, std::vector<Pair>& pairs) {
    // The index is taken before the push, so it is this object's own place. A with children B and
    // D, and C under B, gives the parents A -1, B 0, C 1, D 0.
    const int index = static_cast<int>(pairs.size());
    pairs.push_back({&original, parent});
    Transform* transform = original.transform();
    for (int i = 0; i < transform->childCount(); ++i)
        Collect(*transform->GetChild(i)->gameObject(), index, pairs);
}

}  // namespace

GameObject* ObjectClone::Instantiate(const ComponentRegistry& registry, const GameObject& original,
                                     Transform* parent) {
    std::vector<Pair> pairs;
    Collect(original, -1, pairs);
    GameObject* root = GameObject::Create(original.name(), parent);
    root->SetActive(false);
    CloneMap map;
    try {
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            Pair& pair = pairs[i];
            // Pre-order puts a parent before its children, so the parent's copy is already set
            // here.
            if (i > 0)
                pair.copy = GameObject::Create(
                    pair.original->name(), pairs[static_cast<std::size_t>(pair.parent)].copy->transform());
            else
                pair.copy = root;
            pair.copy->SetTag(pair.original->tag());
            pair.copy->SetLayer(pair.original->layer());
            map.Add(pair.original, pair.copy);
        }
        // made[i][c] belongs to component c of original i. The match holds because each component
        // either adds one entry or throws.
        std::vector<std::vector<std::pair<const ComponentRegistry::Entry*, Component*>>> made(pairs.size());
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            const GameObject& from = *pairs[i].original;
            for (int c = 0; c < from.componentCount(); ++c) {
                const Component* component = from.GetComponentAt(c);
                // typeid of the dereferenced component gives its dynamic type, so the lookup is
                // for the most derived class.
                const ComponentRegistry::Entry* entry = registry.FindByType(typeid(*component));
                if (!entry)
                    throw TemplateError("Copy of '" + original.name() + "', object '" + from.name() +
                                        "': the component type " + TypeName(typeid(*component)) +
                                        " is not registered, so it cannot be copied");
                Component* added = entry->create(*pairs[i].copy);
                if (!added)
                    throw TemplateError("Copy of '" + original.name() + "', object '" + from.name() +
                                        "': " + TypeName(typeid(*component)) + " could not be added");
                made[i].emplace_back(entry, added);
            }
        }
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            for (std::size_t c = 0; c < made[i].size(); ++c) {
                const Component* from = pairs[i].original->GetComponentAt(static_cast<int>(c));
                auto [entry, to] = made[i][c];
                entry->copy(*from, *to, map);
                const auto* behaviour = dynamic_cast<const Behaviour*>(from);
                if (Behaviour* target = to->AsBehaviour(); behaviour && target)
                    target->SetEnabled(behaviour->enabled());
            }
        }
    } catch (...) {
        Object::Destroy(root);
        throw;
    }
    // The children get their own flags while the root is still inactive; the root comes last and
    // brings up the finished tree at once.
    for (std::size_t i = 1; i < pairs.size(); ++i)
        pairs[i].copy->SetActive(pairs[i].original->activeSelf());
    root->SetActive(original.activeSelf());
    return root;
}

}  // namespace engine
