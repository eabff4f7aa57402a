/*
 * Provides the UI sound player used until another is installed: one process-wide object whose
 * calls do nothing.
 */
#include "core/sound/UiSound.h"

namespace {

class NullPlayer final : public UiSound::IPlayer {
  public:
    void Play(UiSound::BuiltInSound) override {}
    void PlayOneShotOutGameSound(int) override {}
};

}  // namespace

UiSound::IPlayer* engine::InstalledDefault<UiSound::IPlayer>::Get() {
    static NullPlayer null;
    return &null;
}
