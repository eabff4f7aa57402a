/*
 * Turns the JSON fields of one component into typed values and references, refusing wrong kinds
 * with a TemplateError that says where. The typed getters fetch their value through Field, which
 * treats null as absent and notes the name for Unread, then check its kind and report through
 * Fail. A reader works in one of two modes: over an object of named fields, or, when made by Item,
 * over a single list value whose field name is ignored. It keeps references to the JSON and the
 * registry, so both must outlive it.
 */
#include "engine/templates/FieldReader.h"

#include <nlohmann/json.hpp>

#include "engine/json/JsonUtil.h"
#include "engine/object/GameObject.h"
#include "engine/templates/ComponentRegistry.h"

namespace engine {

using Json = nlohmann::json;

// root is the object reference paths start from; it is used without a null test when a path is
// looked up.
FieldReader::FieldReader(const Json& fields, GameObject* root, const ComponentRegistry& registry,
                         std::string where)
    : fields_(fields), root_(root), registry_(registry), where_(std::move(where)) {}

namespace {
// fields_ is a reference and must bind to something even in a reader of one list value. The static
// object lives as long as the program and, being empty, leaves Unread nothing to report.
const Json& NoFields() {
    static const Json none = Json::object();
    return none;
}
}  // namespace

FieldReader::FieldReader(const Json* item, GameObject* root, const ComponentRegistry& registry,
                         std::string where)
    : fields_(NoFields()), item_(item), root_(root), registry_(registry), where_(std::move(where)) {}

const Json* FieldReader::Field(std::string_view name) const {
    if (item_) return item_->is_null() ? nullptr : item_;
    // Noted before the lookup, so a field that was asked for counts as read even if it is null or
    // of the wrong kind. read_ is mutable for this, as the getters are const.
    read_.insert(std::string(name));
    if (!fields_.is_object()) return nullptr;
    auto found = fields_.find(name);
    if (found == fields_.end() || found->is_null()) return nullptr;
    return &*found;
}

void FieldReader::Fail(std::string_view name, const std::string& why) const {
    // For a list value, where_ already holds the field name and index, so the name passed in is
    // left out.
    if (item_) throw TemplateError(where_ + " " + why);
    throw TemplateError(where_ + ": field '" + std::string(name) + "' " + why);
}

std::size_t FieldReader::Count(std::string_view name) const {
    const Json* value = Field(name);
    if (!value) return 0;
    if (!value->is_array()) Fail(name, "is not a list");
    return value->size();
}

// Items nest, and each level adds its index to the message: value 0 inside value 1 of "keys" reads
// "field 'keys' value 1 value 0".
FieldReader FieldReader::Item(std::string_view name, std::size_t index) const {
    const Json* value = Field(name);
    // An absent field, a non-list and an index past the end raise the same error, so callers loop
    // up to Count.
    if (!value || !value->is_array() || index >= value->size())
        Fail(name, "has no value " + std::to_string(index));
    const std::string where =
        item_ ? where_ + " value " + std::to_string(index)
              : where_ + ": field '" + std::string(name) + "' value " + std::to_string(index);
    return FieldReader(&(*value)[index], root_, registry_, where);
}

// Tells presence, not kind: a field of the wrong type gives true and fails later in its getter.
bool FieldReader::Has(std::string_view name) const {
    return Field(name) != nullptr;
}

bool FieldReader::Bool(std::string_view name, bool fallback) const {
    const Json* value = Field(name);
    if (!value) return fallback;
    if (!value->is_boolean()) Fail(name, "is not true or false");
    return value->get<bool>();
}

int FieldReader::Int(std::string_view name, int fallback) const {
    const Json* value = Field(name);
    if (!value) return fallback;
    // 3.0 is refused although it is whole, because JSON stores it as a floating-point number.
    if (!value->is_number_integer()) Fail(name, "is not an integer");
    // A value such as 3000000000 is an integer in JSON but does not fit a 32-bit int, so it fails
    // instead of wrapping.
    const std::optional<int> number = json::ToNumber<int>(*value);
    if (!number) Fail(name, "is out of the range of an integer");
    return *number;
}

float FieldReader::Float(std::string_view name, float fallback) const {
    const Json* value = Field(name);
    if (!value) return fallback;
    // Integers pass too, so 2 may stand for 2.0.
    if (!value->is_number()) Fail(name, "is not a number");
    return FloatAt(name, *value);
}

float FieldReader::FloatAt(std::string_view name, const Json& number) const {
    const std::optional<float> value = json::ToNumber<float>(number);
    if (!value) Fail(name, "holds a number out of the range of a float");
    return *value;
}

std::string FieldReader::String(std::string_view name, std::string fallback) const {
    const Json* value = Field(name);
    if (!value) return fallback;
    if (!value->is_string()) Fail(name, "is not a string");
    return value->get<std::string>();
}

namespace {
// Both bounds are inclusive. It checks count and kind; whether each number fits a float is left to
// FloatAt.
bool IsNumbers(const Json& value, std::size_t min, std::size_t max) {
    if (!value.is_array() || value.size() < min || value.size() > max) return false;
    for (const auto& item : value)
        if (!item.is_number()) return false;
    return true;
}
}  // namespace

Vector2 FieldReader::Vec2(std::string_view name, Vector2 fallback) const {
    const Json* value = Field(name);
    if (!value) return fallback;
    if (!IsNumbers(*value, 2, 2)) Fail(name, "is not [x, y]");
    return Vector2(FloatAt(name, (*value)[0]), FloatAt(name, (*value)[1]));
}

Vector3 FieldReader::Vec3(std::string_view name, Vector3 fallback) const {
    const Json* value = Field(name);
    if (!value) return fallback;
    if (!IsNumbers(*value, 2, 3)) Fail(name, "is not [x, y, z]");
    // A missing z is 0, not the fallback's z: [1, 2] with fallback (5, 5, 5) gives (1, 2, 0).
    return Vector3(FloatAt(name, (*value)[0]), FloatAt(name, (*value)[1]),
                   value->size() == 3 ? FloatAt(name, (*value)[2]) : 0.0f);
}

Color FieldReader::ColorValue(std::string_view name, Color fallback) const {
    const Json* value = Field(name);
    if (!value) return fallback;
    if (!IsNumbers(*value, 3, 4)) Fail(name, "is not [r, g, b, a]");
    // Three numbers mean opaque, whatever alpha the fallback has.
    return Color(FloatAt(name, (*value)[0]), FloatAt(name, (*value)[1]), FloatAt(name, (*value)[2]),
                 value->size() == 4 ? FloatAt(name, (*value)[3]) : 1.0f);
}

Rect FieldReader::RectValue(std::string_view name, Rect fallback) const {
    const Json* value = Field(name);
    if (!value) return fallback;
    if (!IsNumbers(*value, 4, 4)) Fail(name, "is not [x, y, width, height]");
    return Rect(FloatAt(name, (*value)[0]), FloatAt(name, (*value)[1]), FloatAt(name, (*value)[2]),
                FloatAt(name, (*value)[3]));
}

std::map<std::string, std::string> FieldReader::StringMap(std::string_view name) const {
    const Json* value = Field(name);
    std::map<std::string, std::string> map;
    if (!value) return map;
    if (!value->is_object()) Fail(name, "is not an object of strings");
    for (const auto& [key, item] : value->items()) {
        // One value that is not a string, null included, fails the whole field.
        if (!item.is_string()) Fail(name, "is not an object of strings");
        map.emplace(key, item.get<std::string>());
    }
    return map;
}

GameObject* FieldReader::ObjectRef(std::string_view name) const {
    const Json* value = Field(name);
    if (!value) return nullptr;
    // contains must come first: operator[] on const JSON requires the key to exist.
    if (!value->is_object() || !value->contains("ref") || !(*value)["ref"].is_string())
        Fail(name, "is not a reference {\"ref\": \"path\"}");
    const std::string path = (*value)["ref"].get<std::string>();
    if (path.empty()) return root_;
    Transform* found = root_->transform()->Find(path);
    if (!found) Fail(name, "refers to '" + path + "', which the template does not hold");
    return found->gameObject();
}

Component* FieldReader::ComponentRef(std::string_view name) const {
    GameObject* object = ObjectRef(name);
    if (!object) return nullptr;
    // Field cannot be null here, since ObjectRef returned an object.
    const Json& value = *Field(name);
    if (!value.contains("component") || !value["component"].is_string())
        Fail(name, "needs a \"component\" type name");
    const std::string typeName = value["component"].get<std::string>();
    const ComponentRegistry::Entry* entry = registry_.Find(typeName);
    if (!entry) Fail(name, "names the unknown component type '" + typeName + "'");
    // The first match in component order wins, and a component of a derived type matches too.
    for (int i = 0; i < object->componentCount(); ++i)
        if (Component* component = object->GetComponentAt(i); component && entry->is(*component))
            return component;
    Fail(name, "refers to '" + object->name() + "', which has no " + typeName);
}

// Meaningful once the component's reader has run. Names inside nested objects are not checked.
std::set<std::string> FieldReader::Unread() const {
    std::set<std::string> unread;
    if (!fields_.is_object()) return unread;
    for (const auto& [key, value] : fields_.items())
        if (!read_.count(key)) unread.insert(key);
    return unread;
}

}  // namespace engine
