/*
 * Finds which fallen teammates a player is supporting and drives each player's revive display and
 * its looping sound. A detector compares positions between calls and builds a bit flag of the dead
 * players in range. On each update the manager looks for players who have just gone down, posts
 * the defeat notice, opens the display if others can revive them, and then lets the display
 * progress. The display turns the start and end of support into sound requests to the manager. The
 * sound starts asynchronously, so its index is stored in the display later, and both sides must
 * cope with support ending first.
 */
#include "ingame/player/PlayerReviveManager.h"

#include "audio/AudioManager.h"
#include "core/singletons/Installed.h"
#include "engine/task/Waits.h"
#include "ingame/core/InGameTextLookup.h"
#include "ingame/player/PlayerDamageHud.h"
#include "ingame/player/PlayerManager.h"

namespace {

using KorvoAudioDefinition::AudioManager;
using KorvoAudioDefinition::InGameCommonSound;
// Compared with a squared distance, so the player may move about 0.03 units between two checks and
// still count as standing still.
constexpr float kStillSquaredDistance = 0.001f;
constexpr float kSupportSoundFadeOut = 0.5f;

float SquaredDistance(engine::Vector3 a, engine::Vector3 b) {
    const engine::Vector3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

}  // namespace

// --- Support detection.

void ReviveSupportingInfo::Progress() {
    const engine::Vector3 position = myPlayer.transform()->position();
    const bool still = SquaredDistance(position, lastPosition) <= kStillSquaredDistance;
    // Both conditions are needed at the time of the check: moving, or losing user control, drops
    // the support of all teammates at once. The position is stored either way, so the next
    // comparison covers just one call.
    CurrentSupportFlag = myPlayer.CanUserControl() && still ? CheckSupportFlag() : 0;
    lastPosition = position;
}

// Collects one bit per dead player strictly inside the radius: with players 1 and 3 down nearby,
// the result is 1 | 4 = 5. Player ids must start at 1, as the shift is by id - 1. Squared
// distances are compared, 6.25 for a radius of 2.5, which saves the square root.
int ReviveSupportingInfo::CheckSupportFlag() const {
    const PlayerManager* manager = PlayerManager::Instance();
    if (!manager) return 0;
    int flag = 0;
    const engine::Vector3 position = myPlayer.transform()->position();
    constexpr float radius = PlayerReviveManager::RescueRedius;
    for (const auto& [id, ref] : manager->Players()) {
        const Player* other = ref.Get();
        if (!other || other == &myPlayer || !other->IsDead()) continue;
        if (SquaredDistance(position, other->transform()->position()) < radius * radius)
            flag |= 1 << (other->PlayerId - 1);
    }
    return flag;
}

// --- The displays.

void PlayerReviveUI::StartRescue() {
    status = Status::Dead;
    shown_ = true;
    areaCircleShown_ = true;
}

// Called on every unpaused progress of a living player, so the canvas is told only if something
// was shown. Clearing speedUpShown_ also matters to a sound still being started:
// PlaySupportSoundAsync reads it and stops that sound.
void PlayerReviveUI::Hide(PlayerReviveManager& manager) {
    if (shown_ || areaCircleShown_ || speedUpShown_)
        if (IPlayerReviveCanvas* canvas = Installed<IPlayerReviveCanvas>::Get())
            canvas->HideReviveDisplay(deadlyPlayerId);
    shown_ = areaCircleShown_ = speedUpShown_ = false;
    manager.StopSupportSound(deadlyPlayerId);
}

void PlayerReviveUI::Progress(Player& player, bool paused, PlayerReviveManager& manager) {
    if (paused) return;
    if (!player.IsDead()) {
        status = Status::Alive;
        Hide(manager);
        return;
    }
    if (status == Status::Success || status == Status::Accept) return;
    const PlayerManager* players = PlayerManager::Instance();
    const bool support = players && players->IsExistRiviveSupportPlayer(deadlyPlayerId);
    // Acts only when support begins or ends, with speedUpShown_ as the memory, so the loop is not
    // started again on each frame.
    if (support && !speedUpShown_) {
        speedUpShown_ = true;
        manager.StartSupportSound(deadlyPlayerId);
    } else if (!support && speedUpShown_) {
        speedUpShown_ = false;
        manager.StopSupportSound(deadlyPlayerId);
    }
    // A player marked Dead without StartRescue gets this far: the support sound still follows, but
    // nothing is drawn.
    if (!shown_) return;
    IPlayerReviveCanvas* canvas = Installed<IPlayerReviveCanvas>::Get();
    if (!canvas) return;
    const float needed = static_cast<float>(player.GetFrameNeededPlayerRive());
    IPlayerReviveCanvas::Display display;
    // The remaining seconds are turned back into frames: 8 seconds left of 600 frames gives 1 -
    // 480 / 600 = 0.2.
    display.gaugeFill = 1.0f - static_cast<float>(player.GetReviveRemainSecond() * 60) / needed;
    display.speedUp = speedUpShown_;
    display.areaCircle = areaCircleShown_;
    display.worldPosition = player.GetCenterPosition() + engine::Vector3(0.0f, 1.0f, 0.0f);
    canvas->ShowReviveDisplay(deadlyPlayerId, display);
}

// Creates one display for each player known at this point, with the id as both key and constructor
// argument. Ids without a display are ignored by the sound methods and give null in GetReviveUI.
void PlayerReviveManager::Start() {
    const PlayerManager* manager = PlayerManager::Instance();
    if (!manager) return;
    for (const auto& [id, ref] : manager->Players())
        reviveUIDictionary.try_emplace(id, id);
}

const PlayerReviveUI* PlayerReviveManager::GetReviveUI(int playerId) const {
    const auto it = reviveUIDictionary.find(playerId);
    return it == reviveUIDictionary.end() ? nullptr : &it->second;
}

void PlayerReviveManager::NoticeText(const std::string& playerName) {
    IRescueNoticeUI* notice = Installed<IRescueNoticeUI>::Get();
    if (!notice) return;
    notice->NoticeText(InGameTextLookup::Localize("KEY_PLAYER_DOWN", {engine::LocalizeArgument(playerName)}),
                       noticeTime);
}

void PlayerReviveManager::ReviveUIProgress() {
    const PlayerManager* manager = PlayerManager::Instance();
    if (!manager || !manager->CurrentPlayer()) return;
    for (auto& [id, display] : reviveUIDictionary) {
        Player* player = manager->GetPlayerById(id);
        if (!player) continue;
        // Display::Progress also returns a living player to Alive, but not while paused. This
        // check does it during a pause too, for players whom others cannot revive.
        if (display.GetStatus() != PlayerReviveUI::Status::Alive && !player->CanReviveByOtherPlayer() &&
            !player->IsDead())
            display.SetStatus(PlayerReviveUI::Status::Alive);
        // The step from Alive to Dead posts the notice once per defeat. A display begins as None,
        // so its player must first be seen alive before a defeat is announced.
        if (display.GetStatus() == PlayerReviveUI::Status::Alive && player->IsDead()) {
            NoticeText(player->PlayerName);
            if (player->CanReviveByOtherPlayer())
                display.StartRescue();
            else
                display.SetStatus(PlayerReviveUI::Status::Dead);
        }
        display.Progress(*player, player->IsPause(), *this);
    }
}

void PlayerReviveManager::StartSupportSound(int playerId) {
    PlaySupportSoundAsync(playerId).Forget();
}

// The display is looked up after the wait, since support may have ended meanwhile. In that case
// StopSupportSound found an index of -1 and did nothing, so the new sound is faded out here
// instead of being stored.
engine::Task<void> PlayerReviveManager::PlaySupportSoundAsync(int playerId) {
    AudioManager* audio = AudioManager::Instance();
    if (!audio) co_return;
    const int index =
        co_await audio->PlayInGameCommonSoundAsync(InGameCommonSound::Kind::Player_ResuscitationInProgress);
    const auto it = reviveUIDictionary.find(playerId);
    if (it == reviveUIDictionary.end()) co_return;
    if (it->second.IsSpeedUpShown())
        it->second.resuscitationInProgressSoundIndex = index;
    else if (index >= 0)
        audio
            ->StopInGameCommonSoundAsync(InGameCommonSound::Kind::Player_ResuscitationInProgress,
                                         static_cast<std::uint16_t>(index), kSupportSoundFadeOut)
            .Forget();
}

// The negative check comes before the cast to an unsigned index, and resetting to -1 afterwards
// makes repeated calls from Hide do nothing.
void PlayerReviveManager::StopSupportSound(int playerId) {
    const auto it = reviveUIDictionary.find(playerId);
    if (it == reviveUIDictionary.end() || it->second.resuscitationInProgressSoundIndex < 0) return;
    if (AudioManager* audio = AudioManager::Instance())
        audio
            ->StopInGameCommonSoundAsync(
                InGameCommonSound::Kind::Player_ResuscitationInProgress,
                static_cast<std::uint16_t>(it->second.resuscitationInProgressSoundIndex),
                kSupportSoundFadeOut)
            .Forget();
    it->second.resuscitationInProgressSoundIndex = -1;
}
