#pragma once
// The sounds the UI plays: those built into the app (playable before downloaded audio is loaded)
// and the out-game sound effects. The audio system installs the player; until then a null
// player plays nothing.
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

// The installed player, or the null player.
IPlayer& Player();
// nullptr returns to the null player. The player must outlive its installation.
void SetPlayer(IPlayer* player);

inline void Play(BuiltInSound sound) {
    Player().Play(sound);
}
inline void PlayOneShotOutGameSound(int kind) {
    Player().PlayOneShotOutGameSound(kind);
}

}  // namespace UiSound
