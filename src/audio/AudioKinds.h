#pragma once
// The holders of the ten sound and voice kind enumerations, one per category of AudioManager
// (`OutGameBGM::Kind` ...). A kind's value is the id of its master row; 0 is None. Master data
// may hold ids without an enumerator: they are kinds like any other.
#include <unordered_set>

#include "masterdata/definitions/InGameBGMDefs.h"
#include "masterdata/definitions/InGameCharacterVoiceDefs.h"
#include "masterdata/definitions/InGameCommonSoundDefs.h"
#include "masterdata/definitions/InGameEnemySoundDefs.h"
#include "masterdata/definitions/InGameJingleDefs.h"
#include "masterdata/definitions/InGamePlayerSoundDefs.h"
#include "masterdata/definitions/OutGameBGMDefs.h"
#include "masterdata/definitions/OutGameCharacterVoiceDefs.h"
#include "masterdata/definitions/OutGameJingleDefs.h"
#include "masterdata/definitions/OutGameSoundDefs.h"

namespace KorvoAudioDefinition {

struct OutGameBGM {
    using Kind = OutGameBGMDefs::Kind;
};
struct OutGameJingle {
    using Kind = OutGameJingleDefs::Kind;
};
struct OutGameSound {
    using Kind = OutGameSoundDefs::Kind;
};
struct OutGameCharacterVoice {
    using Kind = OutGameCharacterVoiceDefs::Kind;
};
struct InGameBGM {
    using Kind = InGameBGMDefs::Kind;
};
struct InGameJingle {
    using Kind = InGameJingleDefs::Kind;
};
struct InGameCommonSound {
    using Kind = InGameCommonSoundDefs::Kind;
};
struct InGamePlayerSound {
    using Kind = InGamePlayerSoundDefs::Kind;
};
struct InGameEnemySound {
    using Kind = InGameEnemySoundDefs::Kind;
};

class InGameCharacterVoice {
  public:
    using Kind = InGameCharacterVoiceDefs::Kind;

    // The voices that may play for a character the local player does not control: each
    // character's tap-skill, low-HP and death voices and its twelve stamp voices (240 kinds).
    static const std::unordered_set<Kind>& uncontrolPlayerUsableCharacterVoices();
    static bool CanUseVoiceAsUncontrolPlayer(Kind kind);
};

}  // namespace KorvoAudioDefinition
