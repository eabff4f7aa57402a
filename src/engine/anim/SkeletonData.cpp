/*
 * Loads skeleton files: JSON with optional lists of bones and atlases and a table of animations.
 * Load turns a name into a path and reads the file, Parse checks the document and fills a new
 * SkeletonData, and the lookups serve playback and drawing later. Problems are thrown as
 * SkeletonDataError, so a caller gets either complete data or none. The checks on parents and
 * event times establish what SkeletonAnimation and AnimationState rely on.
 */
#include "engine/anim/SkeletonData.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

#include "engine/platform/FileUtil.h"

#ifndef KORVO_DEFAULT_SKELETON_ROOT
// Used while no root is set; a build can define its own.
#define KORVO_DEFAULT_SKELETON_ROOT "skeletons"
#endif

namespace engine {

namespace {

// Shared by all loads. Empty stands for the default root, and a change affects later loads only.
std::string g_root;

using nlohmann::json;

// Typed access to JSON members, with errors that name the skeleton and the place in it. It keeps a
// reference to the name, so the string must outlive the reader.
class Reader {
  public:
    explicit Reader(const std::string& name) : name_(name) {}

    [[noreturn]] void Fail(const std::string& why) const {
        throw SkeletonDataError("skeleton \"" + name_ + "\": " + why);
    }

    // Gives nullptr for an absent member, which lets callers apply their default, but fails for
    // one of the wrong kind, an explicit null included.
    const json* Member(const json& object, const char* key, json::value_t kind,
                       const std::string& where) const {
        auto found = object.find(key);
        if (found == object.end()) return nullptr;
        // The JSON library stores whole numbers under integer kinds, so a float request accepts
        // any number; otherwise "x": 3 would be refused while "x": 3.0 passed.
        if (found->type() != kind && !(kind == json::value_t::number_float && found->is_number()))
            Fail(where + " \"" + key + "\" is not " + KindName(kind));
        return &*found;
    }

    float Number(const json& object, const char* key, const std::string& where) const {
        const json* value = Member(object, key, json::value_t::number_float, where);
        if (!value) return 0.0f;
        const double number = value->get<double>();
        // Tested as a double, before narrowing: 1e39 is a valid double but beyond the range of
        // float.
        if (!(std::fabs(number) <= std::numeric_limits<float>::max()))
            Fail(where + " \"" + key + "\" is not a finite number of float size");
        return static_cast<float>(number);
    }

    // A missing text and an empty one give the same result, so one test on the caller's side
    // covers both.
    std::string Text(const json& object, const char* key, const std::string& where) const {
        const json* value = Member(object, key, json::value_t::string, where);
        return value ? value->get<std::string>() : std::string();
    }

  private:
    static std::string KindName(json::value_t kind) {
        switch (kind) {
            case json::value_t::array:
                return "a list";
            case json::value_t::object:
                return "an object";
            case json::value_t::string:
                return "a text";
            default:
                return "a number";
        }
    }

    const std::string& name_;
};

// Reads bones in file order and turns parent names into indices into data.bones. With root, arm
// (parent root) and hand (parent arm), the indices are 0, 1 and 2, and hand gets parent 1.
void ReadBones(const Reader& r, const json& list, SkeletonData& data) {
    if (list.size() > static_cast<std::size_t>(SkeletonData::kMaximumBones))
        r.Fail("has more than " + std::to_string(SkeletonData::kMaximumBones) + " bones");
    std::map<std::string, int> indices;
    for (const json& item : list) {
        const std::string where = "bone " + std::to_string(data.bones.size());
        if (!item.is_object()) r.Fail(where + " is not an object");
        SkeletonData::Bone bone;
        bone.name = r.Text(item, "name", where);
        if (bone.name.empty()) r.Fail(where + " has no name");
        // Names must be unique, as both parents and FindBone refer to bones by name alone.
        if (indices.count(bone.name)) r.Fail("bone \"" + bone.name + "\" is named twice");
        if (item.contains("parent")) {
            const std::string parent = r.Text(item, "parent", where);
            auto found = indices.find(parent);
            // The table holds only bones already read, so a bone cannot be its own parent or part
            // of a cycle. The walk up the parents in BoneWorldPosition ends because of this.
            if (found == indices.end())
                r.Fail("bone \"" + bone.name + "\": parent \"" + parent + "\" is not a bone before it");
            bone.parent = found->second;
        }
        bone.x = r.Number(item, "x", where);
        bone.y = r.Number(item, "y", where);
        // Recorded before the push: the current size is the index the bone is about to get, and
        // its name is moved away with it.
        indices[bone.name] = static_cast<int>(data.bones.size());
        data.bones.push_back(std::move(bone));
    }
}

// A missing duration reads as 0 and is accepted; such an animation can only hold events at time 0.
void ReadAnimations(const Reader& r, const json& table, SkeletonData& data) {
    for (const auto& [name, item] : table.items()) {
        const std::string where = "animation \"" + name + "\"";
        if (!item.is_object()) r.Fail(where + " is not an object");
        SkeletonData::Animation animation;
        animation.duration = r.Number(item, "duration", where);
        if (animation.duration < 0) r.Fail(where + " has a negative duration");
        if (const json* events = r.Member(item, "events", json::value_t::array, where)) {
            if (events->size() > static_cast<std::size_t>(SkeletonData::kMaximumEvents))
                r.Fail(where + " has more than " + std::to_string(SkeletonData::kMaximumEvents) + " events");
            for (const json& event : *events) {
                const std::string at = where + " event " + std::to_string(animation.events.size());
                if (!event.is_object()) r.Fail(at + " is not an object");
                SkeletonData::Event read{r.Number(event, "time", at), r.Text(event, "name", at)};
                // Both ends are allowed: with a duration of 0.5, an event at 0.5 passes and one at
                // 0.6 fails. AnimationState adds the event time to the start of a pass, so a later
                // event would fall into the next pass, which a one-shot does not reach.
                if (read.time < 0 || read.time > animation.duration) r.Fail(at + " is outside the animation");
                // File order is kept, and AnimationState fires the events crossed within a pass in
                // this order, not sorted by time.
                animation.events.push_back(std::move(read));
            }
        }
        data.animations[name] = std::move(animation);
    }
}

void ReadAtlases(const Reader& r, const json& list, SkeletonData& data) {
    for (const json& item : list) {
        const std::string where = "atlas " + std::to_string(data.atlases.size());
        if (!item.is_object()) r.Fail(where + " is not an object");
        SkeletonData::Atlas atlas;
        atlas.name = r.Text(item, "name", where);
        if (const json* materials = r.Member(item, "materials", json::value_t::array, where))
            for (const json& material : *materials) {
                if (!material.is_string()) r.Fail(where + " has a material that is not a name");
                // Each entry becomes its own Material, even when names repeat, and its address is
                // what a skeleton's override table uses as key.
                atlas.materials.push_back(std::make_shared<Material>(material.get<std::string>()));
            }
        data.atlases.push_back(std::move(atlas));
    }
}

}  // namespace

// The result points into this object, so it is valid only while the data is alive.
const SkeletonData::Animation* SkeletonData::FindAnimation(const std::string& name) const {
    auto found = animations.find(name);
    return found == animations.end() ? nullptr : &found->second;
}

const SkeletonData::Bone* SkeletonData::FindBone(std::string_view name) const {
    for (const Bone& bone : bones)
        if (bone.name == name) return &bone;
    return nullptr;
}

std::shared_ptr<const SkeletonData> SkeletonData::Parse(std::string_view text, const std::string& name) {
    const Reader r(name);
    // With exceptions turned off, malformed text gives a discarded value, which the next line
    // turns into the loader's own error.
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) r.Fail("is not JSON");
    if (!root.is_object()) r.Fail("is not an object");
    auto data = std::make_shared<SkeletonData>();
    // Each section may be missing: an empty object gives a skeleton without bones, animations or
    // atlases.
    if (const json* bones = r.Member(root, "bones", json::value_t::array, "the skeleton's"))
        ReadBones(r, *bones, *data);
    if (const json* animations = r.Member(root, "animations", json::value_t::object, "the skeleton's"))
        ReadAnimations(r, *animations, *data);
    if (const json* atlases = r.Member(root, "atlases", json::value_t::array, "the skeleton's"))
        ReadAtlases(r, *atlases, *data);
    return data;
}

// Reads and parses the file on each call, so two loads of one name give separate data with
// separate materials.
std::shared_ptr<const SkeletonData> SkeletonData::Load(std::string_view name) {
    const std::string text(name);
    // Checked before the name becomes part of a path, so that it cannot lead out of the skeleton
    // folder.
    if (!FileUtil::IsNameInsideFolder(name))
        throw SkeletonDataError("\"" + text + "\" is not a skeleton name");
    std::string error;
    // With the root "skeletons", the name "hero" reads skeletons/hero.json.
    const auto bytes = FileUtil::ReadAllBytes(Root() + "/" + text + ".json", &error);
    if (!bytes) throw SkeletonDataError("skeleton \"" + text + "\": " + error);
    return Parse(*bytes, text);
}

void SkeletonData::SetRoot(const std::string& path) {
    g_root = path;
}

std::string SkeletonData::Root() {
    return g_root.empty() ? std::string(KORVO_DEFAULT_SKELETON_ROOT) : g_root;
}

}  // namespace engine
