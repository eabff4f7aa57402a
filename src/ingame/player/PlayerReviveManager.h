#pragma once
// Revive support: a player standing still within RescueRedius of fallen teammates supports their
// revives (ReviveSupportingInfo, one per player, published as its ReviveSupportFlag), and the
// revive display of each player (PlayerReviveUI): the defeat notice, the gauge, the rescue area,
// the speed-up notice with its looping sound. The displays draw through IPlayerReviveCanvas.
#include <map>
#include <string>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/task/Task.h"

class Player;

// The support detector of one player: bit (id - 1) is set while it supports that player's revive.
class ReviveSupportingInfo {
  public:
    explicit ReviveSupportingInfo(Player& player) : myPlayer(player) {}
    void Progress();
    int CheckSupportFlag() const;
    int CurrentSupportFlag = 0;

  private:
    Player& myPlayer;
    engine::Vector3 lastPosition;
};

class PlayerReviveUI {
  public:
    enum class Status : int { None = 0, Alive = 1, Invalid = 2, Dead = 3, Success = 4, Accept = 5 };

    explicit PlayerReviveUI(int deadlyPlayerId) : deadlyPlayerId(deadlyPlayerId) {}
    // The display and the area circle are shown.
    void StartRescue();
    // The per-frame update of the display (not while paused).
    void Progress(Player& player, bool paused, class PlayerReviveManager& manager);
    Status GetStatus() const { return status; }
    void SetStatus(Status value) { status = value; }
    bool IsSuccess() const { return status == Status::Success; }
    bool IsAccepted() const { return status == Status::Accept; }
    bool IsSpeedUpShown() const { return speedUpShown_; }
    bool IsShown() const { return shown_; }
    int DeadlyPlayerId() const { return deadlyPlayerId; }

  private:
    void Hide(PlayerReviveManager& manager);

    int deadlyPlayerId = 0;
    Status status = Status::None;
    bool shown_ = false;
    bool areaCircleShown_ = false;
    bool speedUpShown_ = false;

  public:
    // The player index of the looping support sound, -1 when none.
    int resuscitationInProgressSoundIndex = -1;
};

class PlayerReviveManager : public engine::Behaviour {
  public:
    static constexpr float RescueRedius = 2.5f;
    static constexpr int noticeTime = 180;

    using ReviveSupportingInfo = ::ReviveSupportingInfo;

    // The defeat notice "{0}がやられた！" with the player's name.
    static void NoticeText(const std::string& playerName);
    void ReviveUIProgress();
    const PlayerReviveUI* GetReviveUI(int playerId) const;
    // The looping support sound of a display: started (its index kept) and stopped with a fade.
    void StartSupportSound(int playerId);
    void StopSupportSound(int playerId);

  protected:
    void Start() override;
    void Update() override { ReviveUIProgress(); }

  private:
    engine::Task<void> PlaySupportSoundAsync(int playerId);
    std::map<int, PlayerReviveUI> reviveUIDictionary;
};
