#pragma once
// What the skeletons of one character share: bones (a hierarchy of local positions, parents
// first), named animations (durations and timed events) and atlases with their materials. Read
// from our JSON form:
//   {"bones": [{"name": "root"}, {"name": "head", "parent": "root", "x": 0, "y": 1.2}],
//    "animations": {"idle": {"duration": 1.0, "events": [{"time": 0.25, "name": "step"}]}},
//    "atlases": [{"name": "Hero", "materials": ["Hero_Material"]}]}
// Every key is optional; bone positions are in the skeleton's local units (default 0).
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Material.h"

namespace engine {

class SkeletonDataError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct SkeletonData {
    struct Event {
        float time = 0;  // seconds into the animation
        std::string name;
    };
    struct Animation {
        float duration = 0;  // seconds
        std::vector<Event> events;
    };
    struct Bone {
        std::string name;
        int parent = -1;  // index of a bone before this one; -1 for a root
        float x = 0;
        float y = 0;
    };
    struct Atlas {
        std::string name;
        // Shared by every skeleton of this data.
        std::vector<std::shared_ptr<Material>> materials;
    };
    // Limits of a file: the bones and animations a character has, with room to spare.
    static constexpr int kMaximumBones = 1000;
    static constexpr int kMaximumEvents = 1000;

    std::map<std::string, Animation> animations;
    std::vector<Bone> bones;
    std::vector<Atlas> atlases;

    const Animation* FindAnimation(const std::string& name) const;
    // nullptr when no bone has the name.
    const Bone* FindBone(std::string_view name) const;

    // Throws SkeletonDataError naming `name` and what is wrong: text that is not JSON of the form,
    // a bone without a name, named twice, whose parent is unknown or comes after it, more than
    // kMaximumBones bones, a position, duration or event time that is not finite (a negative
    // duration, an event outside its animation), more than kMaximumEvents events in an animation.
    static std::shared_ptr<const SkeletonData> Parse(std::string_view json, const std::string& name);
    // <root>/<name>.json; names that leave the root are refused. Throws SkeletonDataError.
    static std::shared_ptr<const SkeletonData> Load(std::string_view name);
    // Folder Load reads from; an empty path returns to the bundled skeleton folder.
    static void SetRoot(const std::string& path);
    static std::string Root();
};

}  // namespace engine
