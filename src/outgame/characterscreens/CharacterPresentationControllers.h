#pragma once
// The presentations of a character just obtained, each in a scene loaded beside the out-game
// scene: the stand (placed at three offsets the timeline asks for), the name image, two sounds
// and the release voice. The first tap skips the timeline to its end, the next closes the scene.
// CharacterReleaseController ("CharacterRelease") shows the release line and calls back its
// caller; NewCharacterController ("NewCharacter") shows the class, voice actor and element and
// ends on the Home screen.
#include <functional>
#include <string>
#include <vector>

#include "assets/AssetCrateReleaseLabel.h"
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
class AttributeIcon;
class KorvoButton;
class SpineActionInvoker;

class CharacterPresentationControllerBase : public engine::Behaviour {
  public:
    // --- scene ---
    engine::ObjectRef<KorvoButton> closeButton;
    engine::ObjectRef<engine::PlayableDirector> playableDirector;
    engine::ObjectRef<engine::Transform> spineParent;
    engine::ObjectRef<engine::Image> characterNameImage;
    engine::ObjectRef<SpineActionInvoker> spineActionInvoker;

    // The close button's click: skips, then closes.
    void OnClickClose();

    engine::GameObject* SpineObject() const { return spineObject.Get(); }
    bool IsEnd() const { return isEnd; }
    // Completes when the presentation sequence has ended (or was cancelled).
    const engine::Task<void>& Sequence() const { return sequence_; }

  protected:
    // The offsets, the sequence, the close button and the offset operations.
    void Begin(int charaId);
    virtual AssetCrateReleaseLabel SceneLabel() const = 0;
    // The stand is placed: starts the timeline.
    virtual void OnSpinePlaced() = 0;
    // After the scene's unload has started and the stand is gone; the voice clip goes after it.
    virtual void OnClosed() = 0;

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
    engine::Task<void> sequence_;
};

class CharacterReleaseController : public CharacterPresentationControllerBase {
  public:
    // --- scene ---
    engine::ObjectRef<engine::Text> speechText;

    // Once, after the scene is loaded; onDestroy (may be empty) runs when the scene closes.
    void Init(int charaId, std::function<void()> onDestroy);
    // The stand (the first child of spineParent) named "spine_stand", and the timeline played.
    void RenameSpine();

  protected:
    void Start() override { RenameSpine(); }
    AssetCrateReleaseLabel SceneLabel() const override { return AssetCrateReleaseLabel::CharacterRelease; }
    void OnSpinePlaced() override { RenameSpine(); }
    void OnClosed() override;

  private:
    std::function<void()> onDestroy_;
};

class NewCharacterController : public CharacterPresentationControllerBase {
  public:
    // --- scene ---
    engine::ObjectRef<AttributeIcon> attributeIcon;
    std::vector<engine::ObjectRef<engine::Text>> attributeTexts;
    std::vector<engine::ObjectRef<engine::Text>> cvNameTexts;

    // Once, after the scene is loaded: the class name, "CV: " + the voice actor, the element.
    void Init(int charaId, const std::string& cvText, const std::string& attributeText, int element);

  protected:
    AssetCrateReleaseLabel SceneLabel() const override { return AssetCrateReleaseLabel::NewCharacter; }
    void OnSpinePlaced() override;
    // Ends on the Home screen.
    void OnClosed() override;
};
