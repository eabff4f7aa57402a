#pragma once
// A sound player that writes down what it is asked to play ("TAP", "TAP_CANCEL", "START",
// "out-game 10000"), installed for its lifetime.
#include <string>
#include <vector>

#include "core/sound/UiSound.h"

namespace testsupport {

class RecordingSoundPlayer : public UiSound::IPlayer {
  public:
    void Play(UiSound::BuiltInSound sound) override {
        switch (sound) {
            case UiSound::BuiltInSound::START:
                played.push_back("START");
                break;
            case UiSound::BuiltInSound::TAP:
                played.push_back("TAP");
                break;
            case UiSound::BuiltInSound::TAP_CANCEL:
                played.push_back("TAP_CANCEL");
                break;
        }
    }
    void PlayOneShotOutGameSound(int kind) override { played.push_back("out-game " + std::to_string(kind)); }

    std::vector<std::string> played;

  private:
    Installed<UiSound::IPlayer>::Scope install_{*this};
};

}  // namespace testsupport
