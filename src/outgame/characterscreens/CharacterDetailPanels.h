#pragma once
// The two lower parts of the character detail screen that read the player's pieces: the release
// panel of a character not owned yet (the gem price, hidden when the character has none; the piece
// button, off while the pieces are short) and the piece counter (the next awakening's items, the
// pieces against the maximum once fully awakened, or the pieces a release needs).
#include <functional>

#include "backend/endpoints/CharacterGrowthEndpoints.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine
class ItemIconBase;
class KorvoButton;

class CharacterDetailReleasePanel : public engine::Behaviour {
  public:
    using ReleaseType = KorvoFunctionApp::API::CharacterReleaseType;

    // --- template ---
    engine::ObjectRef<KorvoButton> gemButton;
    engine::ObjectRef<engine::Text> gemText;
    engine::ObjectRef<KorvoButton> charaPieceButton;
    engine::ObjectRef<engine::GameObject> charaPieceShortageObject;
    engine::ObjectRef<engine::Text> charaPieceShortageNumeratorText;
    engine::ObjectRef<engine::Text> charaPieceShortageDenominatorText;
    engine::ObjectRef<engine::GameObject> charaPieceSurplusObject;
    engine::ObjectRef<engine::Text> charaPieceSurplusText;
    engine::ObjectRef<ItemIconBase> charaPieceIcon;
    engine::ObjectRef<KorvoButton> skillCheckButton;
    engine::ObjectRef<engine::Transform> skillCheckButtonParent;
    engine::ObjectRef<engine::Transform> skillCheckButtonCenteringTransform;

    // The buttons call onClickReleaseButton with Stone (gems) or Item (pieces); the skill-check
    // button, moved last under its centring parent, calls onClickSkillCheckButton.
    void Setup(int characterId, std::function<void(ReleaseType)> onClickReleaseButton,
               std::function<void()> onClickSkillCheckButton);
    KorvoButton* GetCharaPieceButton() const;
};

class CharacterDetailCharaPieceComponent : public engine::Behaviour {
  public:
    // --- template ---
    engine::ObjectRef<ItemIconBase> icon;
    engine::ObjectRef<engine::Text> countText;

    void Setup(int characterId);
};
