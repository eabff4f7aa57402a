/*
 * Decides which in-game character voices may be played for a character that the local player does
 * not control. The permitted kinds are written out in one constant set, and the query is a plain
 * membership test on it, so the set is the only place to edit when the rule changes. Nothing here
 * loads or plays a sound; the answer depends on the kind alone and not on any state of the battle.
 */
#include "audio/AudioKinds.h"

namespace KorvoAudioDefinition {

// The set is built on the first call and shared by later ones; the language makes that first
// initialisation thread-safe. Sixteen characters with three battle voices give 48 entries, and
// sixteen with twelve stamps give 192, which makes the 240 kinds. A further character therefore
// needs fifteen new entries. The kinds are listed by name rather than computed from a range of
// ids, so no numbering of the enumeration is assumed. The order of the entries has no effect, and
// an entry written twice would be merged silently, leaving the set smaller than the list.
const std::unordered_set<InGameCharacterVoice::Kind>&
InGameCharacterVoice::uncontrolPlayerUsableCharacterVoices() {
    using K = Kind;
    // Tap skill, low HP and death of the sixteen characters, then their stamp voices.
    static const std::unordered_set<Kind> voices = {
        K::TapSkill_Elsk,  K::TapSkill_Gavro,  K::TapSkill_Fennic, K::TapSkill_Lunde,  K::TapSkill_Jorum,
        K::TapSkill_Ivret, K::TapSkill_Halder, K::TapSkill_Mavik,  K::TapSkill_Norrel, K::TapSkill_Kessa,
        K::TapSkill_Tavri, K::TapSkill_Pelko,  K::TapSkill_Quorv,  K::TapSkill_Sibba,  K::TapSkill_Tolmar,
        K::TapSkill_Velun, K::LowHp_Elsk,      K::LowHp_Gavro,     K::LowHp_Fennic,    K::LowHp_Lunde,
        K::LowHp_Jorum,    K::LowHp_Ivret,     K::LowHp_Halder,    K::LowHp_Mavik,     K::LowHp_Norrel,
        K::LowHp_Kessa,    K::LowHp_Tavri,     K::LowHp_Pelko,     K::LowHp_Quorv,     K::LowHp_Sibba,
        K::LowHp_Tolmar,   K::LowHp_Velun,     K::Dead_Elsk,       K::Dead_Gavro,      K::Dead_Fennic,
        K::Dead_Lunde,     K::Dead_Jorum,      K::Dead_Ivret,      K::Dead_Halder,     K::Dead_Mavik,
        K::Dead_Norrel,    K::Dead_Kessa,      K::Dead_Tavri,      K::Dead_Pelko,      K::Dead_Quorv,
        K::Dead_Sibba,     K::Dead_Tolmar,     K::Dead_Velun,      K::Stamp1_Elsk,     K::Stamp2_Elsk,
        K::Stamp3_Elsk,    K::Stamp4_Elsk,     K::Stamp5_Elsk,     K::Stamp6_Elsk,     K::Stamp7_Elsk,
        K::Stamp8_Elsk,    K::Stamp9_Elsk,     K::Stamp10_Elsk,    K::Stamp11_Elsk,    K::Stamp12_Elsk,
        K::Stamp1_Gavro,   K::Stamp2_Gavro,    K::Stamp3_Gavro,    K::Stamp4_Gavro,    K::Stamp5_Gavro,
        K::Stamp6_Gavro,   K::Stamp7_Gavro,    K::Stamp8_Gavro,    K::Stamp9_Gavro,    K::Stamp10_Gavro,
        K::Stamp11_Gavro,  K::Stamp12_Gavro,   K::Stamp1_Fennic,   K::Stamp2_Fennic,   K::Stamp3_Fennic,
        K::Stamp4_Fennic,  K::Stamp5_Fennic,   K::Stamp6_Fennic,   K::Stamp7_Fennic,   K::Stamp8_Fennic,
        K::Stamp9_Fennic,  K::Stamp10_Fennic,  K::Stamp11_Fennic,  K::Stamp12_Fennic,  K::Stamp1_Halder,
        K::Stamp2_Halder,  K::Stamp3_Halder,   K::Stamp4_Halder,   K::Stamp5_Halder,   K::Stamp6_Halder,
        K::Stamp7_Halder,  K::Stamp8_Halder,   K::Stamp9_Halder,   K::Stamp10_Halder,  K::Stamp11_Halder,
        K::Stamp12_Halder, K::Stamp1_Ivret,    K::Stamp2_Ivret,    K::Stamp3_Ivret,    K::Stamp4_Ivret,
        K::Stamp5_Ivret,   K::Stamp6_Ivret,    K::Stamp7_Ivret,    K::Stamp8_Ivret,    K::Stamp9_Ivret,
        K::Stamp10_Ivret,  K::Stamp11_Ivret,   K::Stamp12_Ivret,   K::Stamp1_Jorum,    K::Stamp2_Jorum,
        K::Stamp3_Jorum,   K::Stamp4_Jorum,    K::Stamp5_Jorum,    K::Stamp6_Jorum,    K::Stamp7_Jorum,
        K::Stamp8_Jorum,   K::Stamp9_Jorum,    K::Stamp10_Jorum,   K::Stamp11_Jorum,   K::Stamp12_Jorum,
        K::Stamp1_Lunde,   K::Stamp2_Lunde,    K::Stamp3_Lunde,    K::Stamp4_Lunde,    K::Stamp5_Lunde,
        K::Stamp6_Lunde,   K::Stamp7_Lunde,    K::Stamp8_Lunde,    K::Stamp9_Lunde,    K::Stamp10_Lunde,
        K::Stamp11_Lunde,  K::Stamp12_Lunde,   K::Stamp1_Mavik,    K::Stamp2_Mavik,    K::Stamp3_Mavik,
        K::Stamp4_Mavik,   K::Stamp5_Mavik,    K::Stamp6_Mavik,    K::Stamp7_Mavik,    K::Stamp8_Mavik,
        K::Stamp9_Mavik,   K::Stamp10_Mavik,   K::Stamp11_Mavik,   K::Stamp12_Mavik,   K::Stamp1_Norrel,
        K::Stamp2_Norrel,  K::Stamp3_Norrel,   K::Stamp4_Norrel,   K::Stamp5_Norrel,   K::Stamp6_Norrel,
        K::Stamp7_Norrel,  K::Stamp8_Norrel,   K::Stamp9_Norrel,   K::Stamp10_Norrel,  K::Stamp11_Norrel,
        K::Stamp12_Norrel, K::Stamp1_Kessa,    K::Stamp2_Kessa,    K::Stamp3_Kessa,    K::Stamp4_Kessa,
        K::Stamp5_Kessa,   K::Stamp6_Kessa,    K::Stamp7_Kessa,    K::Stamp8_Kessa,    K::Stamp9_Kessa,
        K::Stamp10_Kessa,  K::Stamp11_Kessa,   K::Stamp12_Kessa,   K::Stamp1_Tavri,    K::Stamp2_Tavri,
        K::Stamp3_Tavri,   K::Stamp4_Tavri,    K::Stamp5_Tavri,    K::Stamp6_Tavri,    K::Stamp7_Tavri,
        K::Stamp8_Tavri,   K::Stamp9_Tavri,    K::Stamp10_Tavri,   K::Stamp11_Tavri,   K::Stamp12_Tavri,
        K::Stamp1_Pelko,   K::Stamp2_Pelko,    K::Stamp3_Pelko,    K::Stamp4_Pelko,    K::Stamp5_Pelko,
        K::Stamp6_Pelko,   K::Stamp7_Pelko,    K::Stamp8_Pelko,    K::Stamp9_Pelko,    K::Stamp10_Pelko,
        K::Stamp11_Pelko,  K::Stamp12_Pelko,   K::Stamp1_Quorv,    K::Stamp2_Quorv,    K::Stamp3_Quorv,
        K::Stamp4_Quorv,   K::Stamp5_Quorv,    K::Stamp6_Quorv,    K::Stamp7_Quorv,    K::Stamp8_Quorv,
        K::Stamp9_Quorv,   K::Stamp10_Quorv,   K::Stamp11_Quorv,   K::Stamp12_Quorv,   K::Stamp1_Sibba,
        K::Stamp2_Sibba,   K::Stamp3_Sibba,    K::Stamp4_Sibba,    K::Stamp5_Sibba,    K::Stamp6_Sibba,
        K::Stamp7_Sibba,   K::Stamp8_Sibba,    K::Stamp9_Sibba,    K::Stamp10_Sibba,   K::Stamp11_Sibba,
        K::Stamp12_Sibba,  K::Stamp1_Tolmar,   K::Stamp2_Tolmar,   K::Stamp3_Tolmar,   K::Stamp4_Tolmar,
        K::Stamp5_Tolmar,  K::Stamp6_Tolmar,   K::Stamp7_Tolmar,   K::Stamp8_Tolmar,   K::Stamp9_Tolmar,
        K::Stamp10_Tolmar, K::Stamp11_Tolmar,  K::Stamp12_Tolmar,  K::Stamp1_Velun,    K::Stamp2_Velun,
        K::Stamp3_Velun,   K::Stamp4_Velun,    K::Stamp5_Velun,    K::Stamp6_Velun,    K::Stamp7_Velun,
        K::Stamp8_Velun,   K::Stamp9_Velun,    K::Stamp10_Velun,   K::Stamp11_Velun,   K::Stamp12_Velun,
    };
    // The reference stays valid until the statics are destroyed at program exit, so callers may
    // hold it without copying the set.
    return voices;
}

// A kind that is not listed is refused, and that includes None and any master id without an
// enumerator. TapSkill_Elsk, for example, gives true. A newly added voice therefore stays refused
// for other players' characters until it is entered in the set. The lookup takes constant time on
// average, and the first call also pays for building the set.
bool InGameCharacterVoice::CanUseVoiceAsUncontrolPlayer(Kind kind) {
    return uncontrolPlayerUsableCharacterVoices().contains(kind);
}

}  // namespace KorvoAudioDefinition
