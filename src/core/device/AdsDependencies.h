#pragma once
// What AdsManager needs of the player data and of the out-game music, provided once they exist
// (AdsManager::SetPlayerData, AdsManager::SetAudio).
#include "engine/task/Task.h"

class IAdsPlayerData {
  public:
    virtual ~IAdsPlayerData() = default;
    // The player's data grants skipping adverts.
    virtual bool IsSkipAds() const = 0;
};

// The out-game music around an advert: the kind playing is saved and stopped before the advert,
// the volumes are applied again and the kind plays again after it.
class IAdsAudio {
  public:
    virtual ~IAdsAudio() = default;
    // The out-game BGM kind being played.
    virtual int PlayingOutGameBgmKind() const = 0;
    virtual engine::Task<void> StopPlayingOutGameBgmAsync() = 0;
    // Applies the saved volume settings again.
    virtual void InitialzieAudio() = 0;
    // Plays `kind` (fire-and-forget).
    virtual void PlayOutGameBgm(int kind) = 0;
};
