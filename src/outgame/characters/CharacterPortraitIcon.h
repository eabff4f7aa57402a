#pragma once
// The portrait cell of the character grids: portrait "characterList_icon_<id>" (atlas
// OutGameCharacterIconsPortrait), name, class and element icons, level, awakening count, NFT
// badge, piece counter and badge, a selection mark, and the owner's tap and long-tap callbacks
// (each given the character id). Every Setup rewrites the whole cell, so a recycled cell can go
// from an owned character to one not owned and back.
//
// Owned (a player record): the labels and images of the grey lists in their own colours, level
// and NFT rank shown, the counter showing the pieces of the next awakening (owned / needed;
// maxAwakenedText at the last awakening), the badge when that awakening can be paid.
// Not owned: the labels in the grey-scale of their own colours and the images tinted with
// grayOutMaterial, no level and no NFT badge, the counter showing the character's pieces
// (owned / needed to release it), the badge when they suffice.
//
// UI images here carry no materials: the grey "material" is a tint multiplying each image's own
// colour. The colours are recorded the first time the cell is set up.
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
namespace KorvoFunctionApp {
struct CharacterData;
}
namespace KorvoMasterData {
class MasterCharacter;
}
class AttributeIcon;
class KorvoButton;
class NftIcon;
class WeaponTypeIcon;

class CharacterPortraitIcon : public engine::Behaviour {
  public:
    static constexpr const char* kSpritePrefix = "characterList_icon_";

    engine::ObjectRef<engine::Image> flame;
    engine::ObjectRef<engine::Image> backGround;
    engine::ObjectRef<engine::Image> characterIcon;
    engine::ObjectRef<AttributeIcon> attributeIcon;
    engine::ObjectRef<WeaponTypeIcon> weaponTypeIcon;
    engine::ObjectRef<engine::GameObject> kakeraFrameObj;
    engine::ObjectRef<engine::Text> kakeraText;
    engine::ObjectRef<engine::Text> maxAwakenedText;
    engine::ObjectRef<engine::Text> chararaLevelTitleText;
    engine::ObjectRef<engine::Text> characterLevelText;
    engine::ObjectRef<engine::Text> characterNameText;
    engine::ObjectRef<engine::GameObject> checkMark;
    engine::ObjectRef<KorvoButton> iconButton;
    engine::ObjectRef<NftIcon> nftIcon;
    engine::ObjectRef<engine::Text> awakenCountText;
    engine::ObjectRef<engine::GameObject> badgeImage;
    engine::Color grayOutMaterial{0.5f, 0.5f, 0.5f, 1.0f};
    std::vector<engine::ObjectRef<engine::Image>> grayOutImages;
    std::vector<engine::ObjectRef<engine::Text>> grayOutTexts;

    int CharacterId() const { return characterId; }

    // characterData is the player's record of the character, or null when it is not owned.
    void Setup(const KorvoMasterData::MasterCharacter& master,
               const KorvoFunctionApp::CharacterData* characterData, std::function<void(int)> onClick,
               std::function<void(int)> onLongTap);
    void SetCheckMark(bool isShown);
    // The look of the profile's character choice: no piece frame, counter, level or NFT badge.
    void DisplayForPlayerCharacterSelectionPopup();
    // The stored callbacks with the character id, when set.
    void OnClickIcon();
    void OnLongTapIcon();

  private:
    void RecordOriginalColors();
    void ApplyOwnedLook(bool owned);
    void SetPieces(const KorvoMasterData::MasterCharacter& master,
                   const KorvoFunctionApp::CharacterData* characterData);

    // The own colours of the grey lists' labels and images.
    std::unordered_map<const engine::Text*, engine::Color> grayOutTextOriginalColors;
    std::unordered_map<const engine::Image*, engine::Color> grayOutImageOriginalColors;
    int characterId = 0;
    std::function<void(int)> onClickAction;
    std::function<void(int)> onLongTapAction;
};
