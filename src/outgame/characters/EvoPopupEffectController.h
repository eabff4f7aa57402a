#pragma once
// The five-second awakening presentation: the character's stand (loaded once per controller, on
// the first presentation) and the star row with the new star's place hidden and the star root
// moved onto it, the stars before it earned.
#include <vector>

#include "backend/records/CharacterRecords.h"
#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/Task.h"

namespace engine {
class GameObject;
class Image;
class PlayableDirector;
class RectTransform;
}  // namespace engine

class EvoPopupEffectController : public engine::Behaviour {
  public:
    static constexpr int kEffectMilliseconds = 5000;

    // --- template ---
    engine::ObjectRef<engine::GameObject> effectObj;
    engine::ObjectRef<engine::PlayableDirector> playableDirector;
    engine::ObjectRef<engine::RectTransform> spineRootRect;
    engine::ObjectRef<engine::RectTransform> starRootRect;
    std::vector<engine::ObjectRef<engine::Image>> starImages;
    // The tint of an earned star.
    engine::Color starActiveColor{1.0f, 0.85f, 0.2f, 1.0f};

    // Completes when the presentation has ended.
    engine::Task<void> ShowEvolutionEffectAsync(KorvoFunctionApp::CharacterData characterData);
    // The new star is the awakenedNum-th: the stars before it earned, its place hidden. Below 2
    // the row shows no earned star and nothing hidden.
    void SetupStars(int awakenedNum);
    bool IsSpineGenerated() const { return isSpineGenerated; }

  protected:
    void Awake() override;

  private:
    engine::Task<void> GenerateSpineAsync(int characterId);

    bool isSpineGenerated = false;
};
