#pragma once
// The sounds the UI plays: those built into the app (playable before downloaded audio is loaded)
// and the out-game sound effects. The audio system installs the player
// (Installed<UiSound::IPlayer>); until then a null player plays nothing.
#include "core/singletons/Installed.h"

namespace UiSound {

enum class BuiltInSound : int {
    START = 1,
    TAP = 2,
    TAP_CANCEL = 3,
};

class IPlayer {
  public:
    virtual ~IPlayer() = default;
    virtual void Play(BuiltInSound sound) = 0;
    // An out-game sound effect kind, once; a kind that is not loaded plays nothing.
    virtual void PlayOneShotOutGameSound(int kind) = 0;
};

}  // namespace UiSound

// The null player until one is installed.
template <>
struct engine::InstalledDefault<UiSound::IPlayer> {
    static UiSound::IPlayer* Get();
};

namespace UiSound {

inline void Play(BuiltInSound sound) {
    Installed<IPlayer>::Get()->Play(sound);
}
inline void PlayOneShotOutGameSound(int kind) {
    Installed<IPlayer>::Get()->PlayOneShotOutGameSound(kind);
}

}  // namespace UiSound
