/*
 * Fills a character icon either from the character's records or from a small parameter. Both ways
 * load the face through one helper and set the friend mark, but only the records' way sets the
 * tint. ResetIcon clears the face and the tint and leaves the friend mark as it is.
 */
#include "outgame/ui/widgets/CharacterIcon.h"

#include <string>

#include "assets/AssetCrateManager.h"
#include "backend/records/CharacterRecords.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "masterdata/tables/CharacterTables.h"

void CharacterIcon::Setup(const KorvoMasterData::MasterCharacter& charaMasterData,
                          const KorvoFunctionApp::CharacterData* charaData, bool isGrayOut) {
    SetColor(isGrayOut);
    LoadFace(charaData ? charaData->characterId : charaMasterData.id, AssetCrateReleaseLabel::Outgame);
    if (engine::Image* mark = friendIconImage.Get()) mark->gameObject()->SetActive(false);
}

void CharacterIcon::SetUp(const CharacterIconParam& param, AssetCrateReleaseLabel releaseLabel) {
    LoadFace(param.CharacterId, releaseLabel);
    if (engine::Image* mark = friendIconImage.Get()) mark->gameObject()->SetActive(param.IsFriend);
}

void CharacterIcon::LoadFace(int characterId, AssetCrateReleaseLabel releaseLabel) {
    engine::Image* face = characterIcon.Get();
    AssetCrateManager* assets = AssetCrateManager::Instance();
    // Without a face image or an asset manager nothing is requested.
    if (!face || !assets) return;
    // The id is appended without padding: 12 asks for "character_icon_L_12".
    assets->LoadImage(face, kSpritePrefix + std::to_string(characterId),
                      FetchablesKeys::AtlasType::OutGameCharacterIconsL, false, releaseLabel);
}

void CharacterIcon::SetColor(bool isGrayOut) {
    const engine::Color tint = isGrayOut ? engine::Color(0.5f, 0.5f, 0.5f, 1.0f) : engine::Color::white;
    // The friend mark is not in this list, so it keeps its colour when the icon is greyed out.
    for (const engine::ObjectRef<engine::Image>* part : {&flame, &backGround, &characterIcon})
        if (engine::Image* image = part->Get()) image->SetColor(tint);
}

void CharacterIcon::ResetIcon() {
    if (engine::Image* face = characterIcon.Get()) face->SetSprite(nullptr);
    SetColor(false);
}
