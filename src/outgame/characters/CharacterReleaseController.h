#pragma once
// The presentation of a character just released, in the scene "CharacterRelease" loaded beside
// the out-game scene: its release line, its stand (placed at three offsets the timeline asks
// for), its name image, two sounds and its release voice. The first tap skips the timeline to its
// end, the next closes the scene and calls back the caller.
#include <functional>

#include "audio/AudioKinds.h"
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"

namespace engine {
class GameObject;
class Image;
class PlayableDirector;
class RectTransform;
class Text;
class Transform;
}  // namespace engine
class KorvoButton;
class SpineActionInvoker;

class CharacterReleaseController : public engine::Behaviour {
  public:
    // --- scene ---
    engine::ObjectRef<KorvoButton> closeButton;
    engine::ObjectRef<engine::PlayableDirector> playableDirector;
    engine::ObjectRef<engine::Transform> spineParent;
    engine::ObjectRef<engine::Text> speechText;
    engine::ObjectRef<engine::Image> characterNameImage;
    engine::ObjectRef<SpineActionInvoker> spineActionInvoker;

    // Once, after the scene is loaded; onDestroy (may be empty) runs when the scene closes.
    void Init(int charaId, std::function<void()> onDestroy);
    // The stand (the first child of spineParent) named "spine_stand", and the timeline played.
    void RenameSpine();
    // The close button's click: skips, then closes.
    void OnClickClose();

    engine::GameObject* SpineObject() const { return spineObject.Get(); }
    bool IsEnd() const { return isEnd; }
    // Completes when the presentation sequence has ended (or was cancelled).
    const engine::Task<void>& Sequence() const { return sequence_; }

  protected:
    void Start() override { RenameSpine(); }

  private:
    engine::Task<void> PresentAsync(int charaId, engine::CancellationToken token);
    void SetSpineOffset(engine::Vector2 offset);

    engine::ObjectRef<engine::GameObject> spineObject;
    engine::ObjectRef<engine::RectTransform> spineRect;
    bool isEnd = false;
    KorvoAudioDefinition::OutGameCharacterVoice::Kind characterReleaseVoiceKind{};
    engine::Vector2 spineOffset1;
    engine::Vector2 spineOffset2;
    engine::Vector2 spineOffset3;
    engine::CancellationTokenSource cts;
    engine::CancellationTokenSource linked_;
    std::function<void()> onDestroy_;
    engine::Task<void> sequence_;
};
