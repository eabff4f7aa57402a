/*
 * Walks the sample deck's players from loading to player control and reports where player 1 ended
 * up. PlayerWalkFlow runs two strands: RunAsync, begun in Start, loads the data and templates,
 * starts the deck on the map and sends the Appear and Control events, while LateUpdate keeps
 * rewriting endLine_ from the live scene. OnDestroy then logs the last line kept. The report is
 * gathered ahead of time because the other objects may already be gone when the flow is destroyed.
 */
#include "devtools/PlayerWalk.h"

#include "devtools/PlayerMapScene.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "assets/AssetCrateManager.h"
#include "core/configuration/ProjectDefinition.h"
#include "devtools/DevVirtualStick.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/core/CameraAfterUpdate.h"
#include "ingame/core/CanvasManager.h"
#include "ingame/core/FirstProcessManager.h"
#include "ingame/core/GameManager.h"
#include "ingame/field/MapManager.h"
#include "ingame/field/MapObject.h"
#include "ingame/map/MapAnalyzer.h"
#include "ingame/player/PlayerCamera.h"
#include "ingame/player/PlayerManager.h"
#include "masterdata/MasterDataManager.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"
#include "multiplayer/slot/SampleDeck.h"

using namespace engine;

namespace {

constexpr const char* kPlayerWalkTag = "[PlayerWalk] ";
using Kind = IngameManagerDefs::LoadedObjects;

// Adds nothing to its base; it gives the scene a component type that LoadPiecesAsync can look up
// on the flow's own object.
class PlayerWalkIngameManager final : public IngameManagerBase {};

const char* StateName(Player::StateEventId id) {
    switch (id) {
        case Player::StateEventId::Idle:
            return "Idle";
        case Player::StateEventId::Appear:
            return "Appear";
        case Player::StateEventId::Control:
            return "Control";
        default:
            return "Other";
    }
}

// Drops z and rounds to two decimals, so (1.5, -2.25, 0) gives "(1.50, -2.25)". An overlong number
// is cut at the buffer's end by snprintf.
std::string Point(Vector3 p) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.2f, %.2f)", p.x, p.y);
    return text;
}

class PlayerWalkFlow final : public Behaviour {
  protected:
    // Nothing awaits this task, so RunAsync has to report its own errors.
    void Start() override { RunAsync().Forget(); }
    // Takes the end line of this frame (the scene's objects go in no set order at its end).
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    Task<void> RunAsync();
    Task<void> LoadPiecesAsync();
    void SendAll(Player::StateEventId eventId);

    // Empty until the first frame in which player 1 is in control; OnDestroy reads that emptiness
    // as a failed run.
    std::string endLine_;
};

Task<void> PlayerWalkFlow::LoadPiecesAsync() {
    constexpr Kind kinds[] = {Kind::EffectPoisonFog, Kind::CharacterShadow, Kind::WeaponHandFollower,
                              Kind::EffecPlayerWarp};
    co_await LoadPlayerPiecesAsync(*gameObject()->GetComponent<PlayerWalkIngameManager>(), kinds);
}

void PlayerWalkFlow::SendAll(Player::StateEventId eventId) {
    PlayerManager* players = PlayerManager::Instance();
    const Player* first = players->GetPlayerById(1);
    // Read before the event is sent, as the state may change with it. The log pairs this old state
    // with the event requested, not with a state read back afterwards.
    const Player::StateEventId before = first ? first->GetCurrentStateEventId() : Player::StateEventId::None;
    // Goes to the players even when player 1 is absent; just the log line depends on it.
    players->SetPlayerSate(false, eventId);
    if (first)
        Debug::Log(std::string(kPlayerWalkTag) + "Player 1: " + StateName(before) + " -> " +
                   StateName(eventId));
}

Task<void> PlayerWalkFlow::RunAsync() {
    const CancellationToken token = GetCancellationTokenOnDestroy();
    try {
        LoadSampleMasterData();
        co_await LoadPiecesAsync();
        const bool started = co_await StartSampleDeckOnMapAsync(PlayerManager::MaxPlayers, token);
        // A map that failed to load ends the flow here without control, so the scene closes with
        // the error line from OnDestroy.
        if (!started) co_return;
        SendAll(Player::StateEventId::Appear);
        co_await DelayFrame(kPlayerAppearFrames, PlayerLoopTiming::FixedUpdate, token);
        SendAll(Player::StateEventId::Control);
    } catch (const OperationCanceledException&) {
        // Passed on ahead of the general handler, so that ending the scene in the middle of a wait
        // is not logged as an error.
        throw;
    } catch (const std::exception& error) {
        Debug::LogError(std::string(kPlayerWalkTag) + error.what());
    }
}

void PlayerWalkFlow::LateUpdate() {
    const PlayerManager* players = PlayerManager::Instance();
    const Player* player = players ? players->GetPlayerById(1) : nullptr;
    const IPlayerMapView* maps = Installed<IPlayerMapView>::Get();
    const MapAnalyzer* analyzer = maps && player ? maps->GetMapAnalyzer(player->CurrentMapId) : nullptr;
    const Camera* camera = Camera::main();
    // A frame that lacks one of these leaves the earlier line in place, so endLine_ describes the
    // last frame in which all were present and player 1 had control.
    if (!player || !analyzer || !camera || !player->IsControlState()) return;
    // The test takes the player's centre, while the line prints the transform's position; the two
    // points can differ.
    const bool inside =
        analyzer->IsWalkablePosition(player->GetCenterPosition(), MapAnalyzer::WallKind::WallAndDitch);
    endLine_ = std::string(kPlayerWalkTag) + "End: player 1 at " + Point(player->transform()->position()) +
               " after " + std::to_string(static_cast<int>(player->WalkedFrame())) +
               " walked frames, camera " + Point(camera->transform()->position()) +
               (inside ? ", inside" : ", outside") + " the walkable map";
}

void PlayerWalkFlow::OnDestroy() {
    if (endLine_.empty())
        Debug::LogError(std::string(kPlayerWalkTag) + "End: player 1 never took control on map 1");
    else
        Debug::Log(endLine_);
}

}  // namespace

void BuildPlayerWalk(Scene&) {
    GameObject* stick = nullptr;
    GameObject* flow = BuildPlayerMapScene(stick);
    // The stick exists because makeStick defaults to true; passing false above would leave this
    // pointer null.
    stick->AddComponent<DevVirtualStick>();
    // Needed on the same object as the flow, since LoadPiecesAsync dereferences the GetComponent
    // result without a test.
    flow->AddComponent<PlayerWalkIngameManager>();
    flow->AddComponent<PlayerWalkFlow>();
}
