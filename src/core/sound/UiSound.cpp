#include "core/sound/UiSound.h"

namespace UiSound {

namespace {

class NullPlayer final : public IPlayer {
  public:
    void Play(BuiltInSound) override {}
    void PlayOneShotOutGameSound(int) override {}
};

IPlayer*& Installed() {
    static IPlayer* player = nullptr;
    return player;
}

}  // namespace

IPlayer& Player() {
    static NullPlayer null;
    return Installed() ? *Installed() : null;
}

void SetPlayer(IPlayer* player) {
    Installed() = player;
}

}  // namespace UiSound
