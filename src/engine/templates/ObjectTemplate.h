#pragma once
// An object template: a tree of objects (name, tag, layer, active, children), each with
// components created by type name from a ComponentRegistry and their serialised fields. File
// format (JSON):
//   {"root": {"name": "Popup", "tag": "Untagged", "layer": 5, "active": true,
//             "components": [{"type": "RectTransform", "fields": {"sizeDelta": [100, 50]}}],
//             "children": [ ...objects of the same form... ]}}
// Everything but "name" is optional. Instantiate builds the tree inactive, adds every component,
// then reads every component's fields (so references may point anywhere in the tree), then sets
// the active flags: Awake and OnEnable see the fields. A field no reader knows is an error.
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class ComponentRegistry;
class GameObject;
class Transform;

class ObjectTemplate {
  public:
    // Levels of objects a template may nest, the root being level 1; deeper is a TemplateError.
    static constexpr int kMaxDepth = 100;

    ObjectTemplate(ObjectTemplate&&) noexcept;
    ObjectTemplate& operator=(ObjectTemplate&&) noexcept;
    ~ObjectTemplate();

    // Throw TemplateError naming the template when the text is not a template of that form.
    static ObjectTemplate Parse(std::string name, std::string_view json);
    // A template of one object node of the form above (the value of "root").
    static ObjectTemplate FromNode(std::string name, nlohmann::json node);
    static ObjectTemplate LoadFile(const std::string& path);
    // <root>/<name>.json; names that leave the folder are refused.
    static ObjectTemplate Load(std::string_view name);

    // Folder of the template files; an empty path returns to the bundled content.
    static void SetRoot(const std::string& path);
    static std::string Root();

    const std::string& name() const { return name_; }

    // The root of the new tree, under `parent` (nullptr: the active scene). Throws TemplateError
    // (and destroys what it built) on an unknown component type or a bad field.
    GameObject* Instantiate(const ComponentRegistry& registry, Transform* parent = nullptr) const;

  private:
    ObjectTemplate(std::string name, std::unique_ptr<nlohmann::json> root);
    std::string name_;
    std::unique_ptr<nlohmann::json> root_;
};

}  // namespace engine
