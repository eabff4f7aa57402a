// The enemy's visibility and its skeletal drawing: the skeleton's tint, its animations on track 0
// at the adjusted speed (the enemy clock), its bones.
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "ingame/catalogue/effects/CharacterShadow.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/enemies/core/WallSpacerController.h"

namespace {
constexpr int kSpineTrack = 0;
}  // namespace

// Both references are overwritten, so an enemy without a skeleton ends up with neither and the
// spine methods below fall back to doing nothing or to default results.
void EnemyObject::SetupSpineRenderComponent() {
    engine::SkeletonAnimation* skeleton =
        gameObject()->GetComponentInChildren<engine::SkeletonAnimation>(true);
    skeletonAnimation = skeleton;
    skeletonRenderer = skeleton ? skeleton->gameObject()->GetComponent<engine::MeshRenderer>() : nullptr;
}

engine::SkeletonAnimation* EnemyObject::SkeletonAnimationOf() const {
    return skeletonAnimation.Get();
}

void EnemyObject::ResetSpineState() {
    // With the name forgotten, the next SetSpineAnimation starts its animation even if it is the
    // one that played last.
    lastSpineAnimName.clear();
    playingOneShotAnimation = false;
    // Completions of the last life's entries find their token gone.
    spineAlive = std::make_shared<char>();
}

bool EnemyObject::IsVisibleAsSprite() const {
    const engine::SpriteRenderer* renderer = spriteRenderer.Get();
    return renderer && renderer->enabled();
}

// While the lock is set the request is dropped, not remembered for later. Otherwise the shadow,
// the collider and the wall spacer follow the renderer, so a hidden enemy has no active collider
// either.
void EnemyObject::SetVisibleAsSprite(bool visible) {
    if (LockVisibleStateChange) return;
    if (engine::SpriteRenderer* renderer = spriteRenderer.Get()) renderer->SetEnabled(visible);
    if (CharacterShadow* own = shadow.Get()) own->VisibleShadow(visible);
    SetColliderStatus(visible, true);
}

bool EnemyObject::IsVisibleAsSpine() const {
    const engine::MeshRenderer* renderer = skeletonRenderer.Get();
    return renderer && renderer->enabled();
}

// Switches the skeleton component along with its mesh renderer; the lock and the followers behave
// as in SetVisibleAsSprite.
void EnemyObject::SetVisibleAsSpine(bool visible) {
    if (LockVisibleStateChange) return;
    if (engine::MeshRenderer* renderer = skeletonRenderer.Get()) renderer->SetEnabled(visible);
    if (engine::SkeletonAnimation* skeleton = skeletonAnimation.Get()) skeleton->SetEnabled(visible);
    if (CharacterShadow* own = shadow.Get()) own->VisibleShadow(visible);
    SetColliderStatus(visible, true);
}

// With syncSpacer false only the collider changes and the wall spacer keeps its current state.
void EnemyObject::SetColliderStatus(bool flag, bool syncSpacer) {
    if (engine::Collider2D* collider = myCollider.Get()) collider->SetEnabled(flag);
    if (syncSpacer && wallSpacerController) wallSpacerController->SetActive(flag);
}

bool EnemyObject::GetColliderStatus() const {
    const engine::Collider2D* collider = myCollider.Get();
    return collider && collider->enabled();
}

void EnemyObject::SetSpineMaterialColor(engine::Color col) {
    if (engine::MeshRenderer* renderer = skeletonRenderer.Get()) {
        engine::MaterialPropertyBlock block;
        // Reads the block before writing it, so properties other than the colour survive the
        // SetPropertyBlock call.
        renderer->GetPropertyBlock(block);
        block.SetColor("_Color", col);
        renderer->SetPropertyBlock(block);
    }
    if (engine::SkeletonAnimation* skeleton = skeletonAnimation.Get()) {
        engine::Color tint = skeleton->color();
        // The skeleton takes over only the alpha and keeps its own red, green and blue: a white
        // skeleton given (1, 0, 0, 0.5) becomes (1, 1, 1, 0.5), while the material block gets the
        // full colour.
        tint.a = col.a;
        skeleton->SetColor(tint);
    }
}

// Reaches only the entry now on the track. A later SetAnimation brings a new entry, whose speed
// has to be set again.
void EnemyObject::ApplySpineAnimSpeed(float speed) {
    engine::SkeletonAnimation* skeleton = skeletonAnimation.Get();
    // The conditional yields a temporary pointer, and binding it to a const reference keeps it
    // alive to the end of the method.
    const std::shared_ptr<engine::AnimationState>& state = skeleton ? skeleton->AnimationStateOf() : nullptr;
    if (!state) return;
    if (engine::TrackEntry* entry = state->GetCurrent(kSpineTrack)) entry->timeScale = speed;
}

void EnemyObject::SetSpineAnimTrigger(const std::string& animName, float speed, bool loop, bool force) {
    if (rendererType == RendererType::Spine) SetSpineAnimation(animName, speed, loop, force);
}

// Asking for the animation already playing does not restart it unless force is set, but the new
// speed still takes effect. This lets callers repeat a request on every step.
void EnemyObject::SetSpineAnimation(const std::string& animName, float speed, bool loop, bool force) {
    engine::SkeletonAnimation* skeleton = skeletonAnimation.Get();
    const std::shared_ptr<engine::AnimationState>& state = skeleton ? skeleton->AnimationStateOf() : nullptr;
    if (state && (animName != lastSpineAnimName || force)) {
        engine::TrackEntry* entry = state->SetAnimation(kSpineTrack, animName, loop);
        lastSpineAnimName = animName;
        // A looping animation clears the flag, so a one-shot that is cut off by a loop does not
        // leave it set.
        playingOneShotAnimation = entry && !loop;
        if (entry && !loop)
            entry->complete = [this, alive = std::weak_ptr<char>(spineAlive)](engine::TrackEntry&) {
                if (!alive.expired()) playingOneShotAnimation = false;
            };
    }
    currentAnimSpeed = speed;
    ApplyAdjustedAnimSpeed();
}

bool EnemyObject::FindSpineAnimation(const std::string& animName) const {
    const engine::SkeletonAnimation* skeleton = skeletonAnimation.Get();
    return rendererType == RendererType::Spine && skeleton && skeleton->skeletonData() &&
           skeleton->skeletonData()->FindAnimation(animName);
}

// Returns 0 for a missing skeleton or an unknown name, so a result of 0 does not prove that the
// animation exists.
float EnemyObject::GetSpineAnimationDuration(const std::string& animName) const {
    const engine::SkeletonAnimation* skeleton = skeletonAnimation.Get();
    if (!skeleton || !skeleton->skeletonData()) return 0.0f;
    const engine::SkeletonData::Animation* animation = skeleton->skeletonData()->FindAnimation(animName);
    return animation ? animation->duration : 0.0f;
}

engine::Vector3 EnemyObject::BodyBoneWorldPosition() const {
    const engine::SkeletonAnimation* skeleton = skeletonAnimation.Get();
    if (rendererType != RendererType::Spine || !skeleton || !skeleton->skeletonData())
        return GetCenterPosition();
    const engine::SkeletonData& data = *skeleton->skeletonData();
    // The bone is searched by name once per skeleton data and its index kept. An expired or
    // different data object fails this comparison and triggers a new search, so an index is not
    // used on data it does not belong to.
    if (bodyBoneData.lock() != skeleton->skeletonData()) {
        bodyBoneData = skeleton->skeletonData();
        const engine::SkeletonData::Bone* bone = data.FindBone(BodyBoneName);
        // The distance from the first bone is the index: a pointer to the fourth bone gives 3. A
        // missing bone is remembered as -1, which sends later calls to the centre position without
        // another search.
        bodyBone = bone ? static_cast<int>(bone - data.bones.data()) : -1;
    }
    return bodyBone >= 0 ? skeleton->BoneWorldPosition(data.bones[static_cast<std::size_t>(bodyBone)])
                         : GetCenterPosition();
}

bool EnemyObject::FindSpineBone(const std::string& boneName) const {
    const engine::SkeletonAnimation* skeleton = skeletonAnimation.Get();
    return rendererType == RendererType::Spine && skeleton && skeleton->FindBone(boneName);
}

// Falls back to the enemy's centre when the bone is absent; use FindSpineBone to tell the two
// cases apart.
engine::Vector3 EnemyObject::GetSpineBoneWorldPosition(const std::string& boneName) const {
    const engine::SkeletonAnimation* skeleton = skeletonAnimation.Get();
    const engine::SkeletonData::Bone* bone = skeleton ? skeleton->FindBone(boneName) : nullptr;
    return bone ? skeleton->BoneWorldPosition(*bone) : GetCenterPosition();
}
