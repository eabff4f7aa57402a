#pragma once
// Component types by name, for templates: a factory that adds the component to an object, a
// reader of its serialised fields and a test of whether a component is of that type. Filled
// explicitly at start-up (RegisterEngineComponents and the game's own tables); a name registered
// twice, or asked for but unknown, is a TemplateError naming it.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/templates/FieldReader.h"

namespace engine {

class ComponentRegistry {
  public:
    struct Entry {
        std::function<Component*(GameObject&)> create;
        std::function<void(Component&, const FieldReader&)> read;
        std::function<bool(const Component&)> is;
    };

    // Throws TemplateError when the name is taken.
    void Add(std::string typeName, Entry entry);

    // T added with AddComponent<T>() and read by `read`.
    template <class T>
    void Register(std::string typeName, std::function<void(T&, const FieldReader&)> read) {
        Add(std::move(typeName),
            Entry{[](GameObject& object) -> Component* { return object.AddComponent<T>(); },
                  [read = std::move(read)](Component& component, const FieldReader& fields) {
                      if (read) read(static_cast<T&>(component), fields);
                  },
                  [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; }});
    }

    // nullptr when unknown.
    const Entry* Find(std::string_view typeName) const;
    std::vector<std::string> TypeNames() const;

  private:
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace engine
