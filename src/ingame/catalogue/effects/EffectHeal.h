#pragma once
// The rising heal number above a player: one digit sprite per decimal digit, lent from the
// DamageNumberSprite pool, centred on the effect 0.26 apart; late in each frame it follows its
// player on the HUD canvas of kind GameControll, rising one world unit over 100 frame units of
// the action clock from 2 above the player. It ends when it has risen or its player is gone,
// giving its digits back to the pool while the in-game manager exists (destroyed from outside,
// its digits go with it). The object is a RectTransform under that canvas; it is not pooled.
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "ingame/core/ManagerHolder.h"

class IngameManagerBase;

class EffectHeal : public engine::Behaviour {
  public:
    static constexpr float DisplayStartOffset = 2.0f;
    static constexpr float DisplayMoveDistance = 1.0f;
    static constexpr float ImageWidth = 0.26f;
    static constexpr float NumberImageScale = 0.3f;

    int playerId = 0;
    engine::ObjectRef<engine::Camera> cam;
    engine::ObjectRef<engine::RectTransform> canvasRect;
    int healHp = 0;
    float offsetY = 0.0f;
    std::vector<engine::ObjectRef<engine::GameObject>> numberImages;

    // The player calls it right after it made the effect.
    void Setup(int healedPlayerId, int healValue) {
        playerId = healedPlayerId;
        healHp = healValue;
    }
    // The decimal digits, most significant first; a value below 1 gives the single digit 0.
    static std::vector<int> CalcIndexArray(int healValue);
    // The x of the first of keta digits 0.26 apart centred on 0.
    static float GetFirstKetaOffset(int keta) {
        return static_cast<float>(keta) * -ImageWidth * 0.5f + 0.13f;
    }
    void GenerateNumberImages(const std::vector<int>& numberIndexes, float offset, int keta);
    // A digit lent from the pool under the effect at (xOffset, 0, 0); none without a pool set.
    engine::GameObject* CreateNumberImage(int numberIndex, float xOffset);
    // Gives the digits back to the pool while the in-game manager exists; forgets them.
    void ReleaseNumberImages();

  protected:
    void Start() override;
    void LateUpdate() override;

  private:
    // Gives the digits back and removes the effect.
    void End();

    ManagerHolder managerHolder_;
    engine::ObjectRef<IngameManagerBase> ingameManager_;
};
