#pragma once
// Places a character's stand (its standing skeletal figure, the template "spine_stand_<id>")
// under its own transform and shows it, hiding the one shown before: each stand is made once and
// kept (hidden when another shows) until the generator goes. With applyOffset the stand stands at
// the character's offset of master_character_standing_spine_offsets (the template's own place
// without a row), else at the origin. The stand's tap players are set up: the voice player with
// the character and its random tap voices (the previous stand's voices released, its playing
// voice stopped), the animation player on its skeleton. A character without a stand template
// gives (none, none), shows nothing and logs one warning naming the character.
#include <utility>
#include <vector>

#include "audio/AudioKinds.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/Task.h"

class CharacterTapVoicePlayer;
class CharacterTapAnimationPlayer;

class CharacterSpineGenerator : public engine::Behaviour {
  public:
    using TapPlayers =
        std::pair<engine::ObjectRef<CharacterTapVoicePlayer>, engine::ObjectRef<CharacterTapAnimationPlayer>>;

    // The tap voices of the last stand set up with a voice player.
    std::vector<KorvoAudioDefinition::OutGameCharacterVoice::Kind> randomVoiceKindList;
    // The stands made, by character id, in the order they were made.
    std::vector<std::pair<int, engine::ObjectRef<engine::GameObject>>> spineDict;

    // The tap players of the stand shown; (none, none) when no stand template loads.
    // isEnablePlayCharacterTapVoice is not read (the callers that show a stand without tap voices
    // switch the players off themselves).
    engine::Task<TapPlayers> GenerateSpine(int characterId, bool isEnablePlayCharacterTapVoice,
                                           bool applyOffset);
    // Releases the clips of randomVoiceKindList.
    void UnloadVoice();

  protected:
    void OnDestroy() override;

  private:
    engine::GameObject* MadeStand(int characterId) const;
    void PlaceStand(engine::GameObject& stand, int characterId, bool applyOffset) const;
};
