/*
 * Loads a list of root objects for a scene and builds them in file order. Parse turns each node
 * into an ObjectTemplate, which does the checking, and Instantiate builds them one after another.
 * A root is complete and has its active flag set before the next one is begun.
 */
#include "engine/templates/SceneTemplate.h"

#include <nlohmann/json.hpp>

#include <optional>

#include "engine/object/GameObject.h"
#include "engine/platform/FileUtil.h"
#include "engine/templates/FieldReader.h"

namespace engine {

SceneTemplate::SceneTemplate(std::string name, std::vector<ObjectTemplate> roots)
    : name_(std::move(name)), roots_(std::move(roots)) {}

SceneTemplate SceneTemplate::Parse(std::string name, std::string_view text) {
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded()) throw TemplateError("Scene template '" + name + "' is not valid JSON");
    // An empty list is accepted and gives a scene without roots.
    if (!document.is_object() || !document.contains("roots") || !document["roots"].is_array())
        throw TemplateError("Scene template '" + name + "' needs a \"roots\" list");
    std::vector<ObjectTemplate> roots;
    roots.reserve(document["roots"].size());
    // Every root carries the scene's name, so errors in a node name the scene template.
    for (const auto& node : document["roots"])
        roots.push_back(ObjectTemplate::FromNode(name, node));
    return SceneTemplate(std::move(name), std::move(roots));
}

SceneTemplate SceneTemplate::Load(std::string_view name) {
    if (!FileUtil::IsNameInsideFolder(name))
        throw TemplateError("'" + std::string(name) + "' is not a scene template name");
    const std::string path = ObjectTemplate::Root() + "/scenes/" + std::string(name) + ".json";
    std::string error;
    const std::optional<std::string> text = FileUtil::ReadAllBytes(path, &error);
    if (!text) throw TemplateError("Scene template file '" + path + "' cannot be read: " + error);
    return Parse(std::string(name), *text);
}

std::vector<GameObject*> SceneTemplate::Instantiate(const ComponentRegistry& registry) const {
    std::vector<GameObject*> built;
    // With the space reserved, push_back cannot throw and lose a root that was just built.
    built.reserve(roots_.size());
    try {
        for (const ObjectTemplate& root : roots_)
            built.push_back(root.Instantiate(registry));
    } catch (...) {
        // The root that failed has already destroyed its own part; only the finished ones before
        // it are left to remove.
        for (GameObject* object : built)
            Object::Destroy(object);
        throw;
    }
    return built;
}

}  // namespace engine
