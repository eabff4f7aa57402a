/*
 * Turns JSON text into a checked object tree and builds live objects from it. Parse, LoadFile and
 * Load all end in FromNode, where CheckNode validates the whole tree once, so BuildTree and
 * Instantiate read names, tags, layers and types without checking them again. Instantiate lists
 * the nodes with their new objects in pre-order and walks that list once to add components, once
 * to read fields and once to set active flags. The folder used by Load is state shared by all
 * templates, set through SetRoot.
 */
#include "engine/templates/ObjectTemplate.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/json/JsonUtil.h"
#include "engine/object/GameObject.h"
#include "engine/platform/FileUtil.h"
#include "engine/templates/ComponentRegistry.h"

#ifndef KORVO_DEFAULT_TEMPLATE_ROOT
#define KORVO_DEFAULT_TEMPLATE_ROOT "templates"
#endif

namespace engine {

using Json = nlohmann::json;

namespace {

// Holds the one override that SetRoot writes and Root reads. Being a function-local static, it is
// constructed on first use, whatever the order of static initialisation elsewhere.
std::string& RootOverride() {
    static std::string root;
    return root;
}

// The node's "name" for messages, "?" when it has none of text.
std::string NameOf(const Json& node) {
    if (!node.is_object()) return "?";
    const auto name = node.find("name");
    return name != node.end() && name->is_string() ? name->get<std::string>() : "?";
}

// Checks a node before its children and throws at the first problem. The path grows with each
// level, so a message can name an object such as 'Popup/Icon'.
void CheckNode(const std::string& templateName, const Json& node, const std::string& path, int depth) {
    // Always throws, so each check below may rely on those above it having passed.
    auto fail = [&](const std::string& why) {
        throw TemplateError("Template '" + templateName + "', object '" + path + "': " + why);
    };
    // Tested before going down, which also bounds the recursion here and in BuildTree. With the
    // root at 1, level 100 passes and level 101 is refused.
    if (depth > ObjectTemplate::kMaxDepth)
        fail("objects nest deeper than " + std::to_string(ObjectTemplate::kMaxDepth) + " levels");
    if (!node.is_object()) fail("is not an object");
    // contains must come first: operator[] on a const json with a missing key is undefined.
    if (!node.contains("name") || !node["name"].is_string()) fail("needs a \"name\" string");
    for (const char* key : {"tag"})
        if (node.contains(key) && !node[key].is_string())
            fail(std::string("\"") + key + "\" is not a string");
    if (node.contains("layer")) {
        // The integer test comes first, so 5.0 and "5" are refused rather than converted.
        const std::optional<int> layer =
            node["layer"].is_number_integer() ? json::ToNumber<int>(node["layer"]) : std::nullopt;
        if (!layer || *layer < 0 || *layer >= GameObject::kLayerCount)
            fail("\"layer\" is not an integer from 0 to " + std::to_string(GameObject::kLayerCount - 1));
    }
    if (node.contains("active") && !node["active"].is_boolean()) fail("\"active\" is not true or false");
    if (node.contains("components")) {
        if (!node["components"].is_array()) fail("\"components\" is not a list");
        // Only the form is checked here. Whether the registry knows the type is found out in
        // Instantiate, since no registry is at hand yet.
        for (const auto& component : node["components"])
            if (!component.is_object() || !component.contains("type") || !component["type"].is_string())
                fail("a component needs a \"type\" string");
    }
    if (node.contains("children")) {
        if (!node["children"].is_array()) fail("\"children\" is not a list");
        // The child has not been checked yet, so NameOf supplies "?" if it has no usable name.
        for (const auto& child : node["children"])
            CheckNode(templateName, child, path + "/" + NameOf(child), depth + 1);
    }
}

// One object under construction. The node pointer refers into the template's own JSON tree, which
// must stay unchanged while the list is in use.
struct Built {
    const Json* node;
    GameObject* object;
    std::string path;
};

void BuildTree(const Json& node, GameObject* object, const std::string& path, std::vector<Built>& built) {
    object->SetTag(node.value("tag", std::string("Untagged")));
    object->SetLayer(node.value("layer", 0));
    // Added before the children, so entry 0 is always the root; the last pass of Instantiate
    // counts on that.
    built.push_back({&node, object, path});
    if (!node.contains("children")) return;
    for (const auto& child : node["children"]) {
        const std::string name = child["name"].get<std::string>();
        GameObject* childObject = GameObject::Create(name, object->transform());
        BuildTree(child, childObject, path.empty() ? name : path + "/" + name, built);
    }
}

}  // namespace

ObjectTemplate::ObjectTemplate(std::string name, std::unique_ptr<Json> root)
    : name_(std::move(name)), root_(std::move(root)) {}
// Defaulted here and not in the header, where Json is only forward declared: unique_ptr needs the
// complete type to delete it.
ObjectTemplate::ObjectTemplate(ObjectTemplate&&) noexcept = default;
ObjectTemplate& ObjectTemplate::operator=(ObjectTemplate&&) noexcept = default;
ObjectTemplate::~ObjectTemplate() = default;

ObjectTemplate ObjectTemplate::Parse(std::string name, std::string_view text) {
    // With exceptions turned off, bad JSON comes back as a discarded value, which becomes a
    // TemplateError below.
    Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded()) throw TemplateError("Template '" + name + "' is not valid JSON");
    if (!document.is_object() || !document.contains("root"))
        throw TemplateError("Template '" + name + "' needs a \"root\" object");
    return FromNode(std::move(name), std::move(document["root"]));
}

ObjectTemplate ObjectTemplate::FromNode(std::string name, Json node) {
    // The check has to finish before name and node are moved from on the next line.
    CheckNode(name, node, NameOf(node), 1);
    return ObjectTemplate(std::move(name), std::make_unique<Json>(std::move(node)));
}

ObjectTemplate ObjectTemplate::LoadFile(const std::string& path) {
    std::string error;
    auto text = FileUtil::ReadAllBytes(path, &error);
    if (!text) throw TemplateError("Template file '" + path + "' cannot be read: " + error);
    // The file name without folder and extension becomes the template's name:
    // "templates/Popup.json" gives "Popup".
    return Parse(std::filesystem::path(path).stem().string(), *text);
}

ObjectTemplate ObjectTemplate::Load(std::string_view name) {
    // LoadFile takes its path as given, so the name is checked here, before it is joined to the
    // folder.
    if (!FileUtil::IsNameInsideFolder(name))
        throw TemplateError("'" + std::string(name) + "' is not a template name");
    return LoadFile(Root() + "/" + std::string(name) + ".json");
}

void ObjectTemplate::SetRoot(const std::string& path) {
    RootOverride() = path;
}

std::string ObjectTemplate::Root() {
    return RootOverride().empty() ? std::string(KORVO_DEFAULT_TEMPLATE_ROOT) : RootOverride();
}

GameObject* ObjectTemplate::Instantiate(const ComponentRegistry& registry, Transform* parent) const {
    const Json& rootNode = *root_;
    GameObject* root = GameObject::Create(rootNode["name"].get<std::string>(), parent);
    // Switched off before a component or child is added, so nothing in the tree wakes up before
    // its fields are read.
    root->SetActive(false);
    std::vector<Built> built;
    try {
        BuildTree(rootNode, root, "", built);
        // Components first, fields second: references may point at any object or component.
        std::vector<std::vector<Component*>> created(built.size());
        for (std::size_t i = 0; i < built.size(); ++i) {
            const Json& node = *built[i].node;
            if (!node.contains("components")) continue;
            for (const auto& component : node["components"]) {
                const std::string type = component["type"].get<std::string>();
                const ComponentRegistry::Entry* entry = registry.Find(type);
                if (!entry)
                    throw TemplateError("Template '" + name_ + "', object '" + built[i].object->name() +
                                        "': unknown component type '" + type + "'");
                // A null result is kept as well, so that created[i] stays in step with the node's
                // component list; the second pass refuses it.
                created[i].push_back(entry->create(*built[i].object));
            }
        }
        for (std::size_t i = 0; i < built.size(); ++i) {
            const Json& node = *built[i].node;
            if (!node.contains("components")) continue;
            // Counts along with the component list, so the n-th JSON entry meets the n-th
            // component made for this object, even if a type occurs twice.
            std::size_t index = 0;
            for (const auto& component : node["components"]) {
                const std::string type = component["type"].get<std::string>();
                static const Json kNoFields = Json::object();
                const Json& fields = component.contains("fields") ? component["fields"] : kNoFields;
                FieldReader reader(
                    fields, root, registry,
                    "Template '" + name_ + "', object '" + built[i].object->name() + "', " + type);
                Component* target = created[i][index++];
                if (!target) throw TemplateError("Template '" + name_ + "': " + type + " could not be added");
                // Find is not tested again because the first pass has already found this type in
                // the same registry.
                registry.Find(type)->read(*target, reader);
                // Has to follow read, since a field counts as unknown when the reader has not
                // asked for it. The first one left over ends the build.
                for (const std::string& unknown : reader.Unread())
                    throw TemplateError("Template '" + name_ + "', object '" + built[i].object->name() +
                                        "', " + type + ": unknown field '" + unknown + "'");
            }
        }
    } catch (...) {
        Object::Destroy(root);
        throw;
    }
    // Starts at 1 to leave out the root, whose own flag comes last and brings up the whole tree in
    // one step.
    for (std::size_t i = 1; i < built.size(); ++i)
        built[i].object->SetActive(built[i].node->value("active", true));
    root->SetActive(rootNode.value("active", true));
    return root;
}

}  // namespace engine
