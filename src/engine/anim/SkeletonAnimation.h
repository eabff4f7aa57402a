#pragma once
// A skeleton in the world: its data, its AnimationState (advanced every frame by the scaled frame
// time), its own tint (alpha included) and the table of materials it draws in place of the
// shared ones of its data's atlases. Bones are found by name; a bone's world position is its
// local position chained up its parents, through the object's Transform.
//
// The stand-in draws one small square per bone (bone squares of kBoneDrawSize world units) while
// enabled on an active object, tinted by the skeleton's tint times the "_Color" of its first
// atlas material (its override when set) times the "_Color" of the property block of the
// MeshRenderer of its object (when it has one), sorted by that renderer's layer and order.
#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/anim/AnimationState.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/render/WhiteSquare.h"
#include "engine/task/CallbackList.h"

namespace engine {

class SkeletonAnimation : public Behaviour {
  public:
    static constexpr float kBoneDrawSize = 0.1f;

    ~SkeletonAnimation() override;

    // A new AnimationState for the data (nullptr: none); the override table is cleared.
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    const std::shared_ptr<const SkeletonData>& skeletonData() const { return data_; }
    // nullptr until skeleton data is set; shared so that a user can tell when it is replaced.
    const std::shared_ptr<AnimationState>& AnimationStateOf() const { return state_; }

    // The skeleton's own tint.
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }

    // Shared material of the data -> the material this skeleton draws instead.
    std::map<const Material*, std::shared_ptr<Material>> customMaterialOverride;
    // The override of `shared`, or `shared` itself.
    const Material& MaterialFor(const Material& shared) const;

    // nullptr without data or without a bone of that name.
    const SkeletonData::Bone* FindBone(std::string_view name) const;
    // World position of a bone of this skeleton's data.
    Vector3 BoneWorldPosition(const SkeletonData::Bone& bone) const;
    // The colour a bone is drawn with now.
    Color DrawColor() const;

  protected:
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    std::shared_ptr<const SkeletonData> data_;
    std::shared_ptr<AnimationState> state_;
    Color color_ = Color::white;
    CallbackId submitter_ = 0;
    WhiteSquare square_;
};

}  // namespace engine
