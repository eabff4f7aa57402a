/*
 * Maps a button's sound setting to one call of the sound layer. The enum's numbers are not passed
 * on, so a new enumerator stays silent until it has its own case in the switch.
 */
#include "outgame/ui/buttons/ButtonSE.h"

#include "core/sound/UiSound.h"

namespace {
// OutGameSound.Kind of the GoQuest sound.
constexpr int kGoQuestSound = 10000;
}  // namespace

void PlayButtonSE(ButtonSE se) {
    switch (se) {
        case ButtonSE::Tap:
            UiSound::Play(UiSound::BuiltInSound::TAP);
            break;
        case ButtonSE::Cancel:
            UiSound::Play(UiSound::BuiltInSound::TAP_CANCEL);
            break;
        case ButtonSE::StartTitleScreen:
            UiSound::Play(UiSound::BuiltInSound::START);
            break;
        case ButtonSE::GoQuest:
            UiSound::PlayOneShotOutGameSound(kGoQuestSound);
            break;
        case ButtonSE::None:
            break;
    }
}
