#pragma once
// A character's face icon: the face "character_icon_L_<id>" from the atlas OutGameCharacterIconsL
// (loaded without resizing the image; a missing sprite leaves the image as it was), a friend
// mark, a frame and a background, greyed out on request.
#include <cstdint>

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"

namespace engine {
class Image;
}
namespace KorvoFunctionApp {
struct CharacterData;
}
namespace KorvoMasterData {
class MasterCharacter;
}
enum class AssetCrateReleaseLabel : std::int32_t;

struct CharacterIconParam {
    CharacterIconParam(int characterId, bool isFriend) : CharacterId(characterId), IsFriend(isFriend) {}

    int CharacterId;
    bool IsFriend;
};

class CharacterIcon : public engine::Behaviour {
  public:
    static constexpr const char* kSpritePrefix = "character_icon_L_";

    engine::ObjectRef<engine::Image> characterIcon;
    engine::ObjectRef<engine::Image> friendIconImage;
    engine::ObjectRef<engine::Image> flame;
    engine::ObjectRef<engine::Image> backGround;

    // The tint first, then the face of the record's character (the master row's without a record)
    // under the out-game label; the friend mark hidden.
    void Setup(const KorvoMasterData::MasterCharacter& charaMasterData,
               const KorvoFunctionApp::CharacterData* charaData, bool isGrayOut);
    // The face of the parameter's character under the label, the friend mark shown for a friend;
    // the tint unchanged.
    void SetUp(const CharacterIconParam& param, AssetCrateReleaseLabel releaseLabel);
    // Frame, background and face at (0.5, 0.5, 0.5) when greyed out, else white.
    void SetColor(bool isGrayOut);
    // No face, and white.
    void ResetIcon();

  private:
    void LoadFace(int characterId, AssetCrateReleaseLabel releaseLabel);
};
