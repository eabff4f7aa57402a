#pragma once
// The stamp definitions of the battle's chat stamps: a data asset ("InGameStamp") loaded once per
// battle by the in-game manager, holding the sprite of each stamp. In the file each entry gives a
// stamp id (1..12), a sprite atlas among the asset's dependencies and a sprite in it:
//   "sprites": [[1, "<atlas address>", "Elsk_Greeting"], ...]
#include <map>
#include <memory>
#include <utility>

#include "audio/AudioKinds.h"

#include "engine/assets/DataAsset.h"
#include "engine/render/Sprite.h"
#include "engine/task/Task.h"
#include "masterdata/definitions/InGameStampDefs.h"

class InGameStamp : public engine::DataAsset {
  public:
    using Id = InGameStampDefs::Id;
    static constexpr const char* kTypeName = "InGameStamp";
    // Two plays of one voice closer than this (seconds) are one.
    static constexpr float SameVoiceKindAndTimingSec = 0.2f;

    std::map<Id, std::shared_ptr<const engine::Sprite>> sprites;
    const std::map<Id, std::shared_ptr<const engine::Sprite>>& Sprites() const { return sprites; }
    // The sprite of a stamp in the table; std::out_of_range naming the id otherwise.
    const std::shared_ptr<const engine::Sprite>& GetIcon(Id stampId) const;

    // The character's voice of the stamp at game time `now` (seconds): nothing without one, or
    // when it is the voice last played and at most SameVoiceKindAndTimingSec away; otherwise the
    // last stamp voice stops (no fade) and this one starts, not awaited.
    engine::Task<void> PlayVoiceAsync(int characterId, Id stampId, float now);
    // The last stamp voice played and its game time; (None, 0) at start.
    std::pair<KorvoAudioDefinition::InGameCharacterVoice::Kind, float> latestPlayedVoice{
        KorvoAudioDefinition::InGameCharacterVoice::Kind::None, 0.0f};
};
