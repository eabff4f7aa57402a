#pragma once
// A scene template: the root objects of a scene, each an object node of the ObjectTemplate form.
// File format (JSON):
//   {"roots": [{"name": "Main Camera", "components": [...]}, {"name": "Canvas", ...}]}
// The scenes built into the application are <template folder>/scenes/<name>.json.
#include <string>
#include <string_view>
#include <vector>

#include "engine/templates/ObjectTemplate.h"

namespace engine {

class SceneTemplate {
  public:
    // Throws TemplateError naming the template when the text is not a template of that form.
    static SceneTemplate Parse(std::string name, std::string_view json);
    // The built-in scene template of that name (ObjectTemplate::Root()/scenes/<name>.json); names
    // that leave the folder are refused. Throws TemplateError.
    static SceneTemplate Load(std::string_view name);

    const std::string& name() const { return name_; }
    std::size_t rootCount() const { return roots_.size(); }

    // Builds every root, in order, in the active scene. On a failure the roots built so far are
    // destroyed and the TemplateError is rethrown.
    std::vector<GameObject*> Instantiate(const ComponentRegistry& registry) const;

  private:
    SceneTemplate(std::string name, std::vector<ObjectTemplate> roots);
    std::string name_;
    std::vector<ObjectTemplate> roots_;
};

}  // namespace engine
