/*
 * Plays a scripted fight on the player map scene, in which a contact dummy wears down partner 2
 * and later player 1. The flow behaviour loads the data and players in a coroutine, creates the
 * dummy and then watches the partner's HP in every fixed step. Falls and revives seen there steer
 * the dummy through its targetPlayerId, the one link between the two. The HUD behaviour installs
 * itself as the rescue notice and revive canvas, so the game's own code can reach it through those
 * interfaces. Once the game is over, the flow logs the status and requests a pause.
 */
#include "devtools/PlayerDamage.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/singletons/Installed.h"
#include "devtools/PlayerMapScene.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/ShapeSprites.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/task/Waits.h"
#include "ingame/core/GameManager.h"
#include "ingame/player/ICounterAttackTarget.h"
#include "ingame/player/PlayerDamageHud.h"
#include "ingame/player/PlayerManager.h"

using namespace engine;

namespace {

constexpr const char* kPlayerDamageTag = "[PlayerDamage] ";
// The flow addresses the players by the literal ids 1 and 2, so this count can't change without
// the script.
constexpr int kPlayers = 2;
// Where player 1 steps after partner 2's first revive: out of its rescue radius, still in view.
const Vector3 kStepAway(0.0f, 3.5f, 0.0f);
// The dummy's rest after partner 2's first revive, before it touches it again.
constexpr int kDummyRestFrames = 300;
constexpr int kDummyAttack = 300;
constexpr int kDummyAttackId = 1;
constexpr std::uint8_t kContactFrames = 30;
using Kind = IngameManagerDefs::LoadedObjects;

class PlayerDamageIngameManager final : public IngameManagerBase {};

SpriteRenderer* MakeQuad(const char* name, engine::SpriteShape shape, Color color, int order) {
    GameObject* object = GameObject::Create(name);
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->SetSprite(engine::MakeShapeSprite(shape));
    renderer->SetColor(color);
    renderer->SetSortingOrder(order);
    return renderer;
}

// The enemy stand-in: a red square that sits on its target and hits it by contact, each player at
// most once in 30 frames (its own contact history), and takes the counter attacks.
class DevContactDummy final : public Behaviour, public IDamageExecutor, public ICounterAttackTarget {
  public:
    // Written by the flow while the scene runs; 0 is its value for the rest after a revive. When
    // the lookup finds no player, the dummy stays where it is and doesn't attack.
    int targetPlayerId = 0;

    std::pair<Side, int> GetIdAsDamageExecutor() const override { return {Side::Enemy, kDummyAttackId}; }
    // Counter attacks are only summed up in Damage, so the dummy outlasts any number of them.
    bool IsDead() override { return false; }
    void Damage(const Skill::LevelParams&, int damage, int, float, int, std::uint8_t, bool,
                std::optional<Vector3>, DamageDefs::Enemy) override {
        counterDamage_ += damage;
    }

  protected:
    void Awake() override {
        contactHistory_.Initialize();
        auto* renderer = gameObject()->AddComponent<SpriteRenderer>();
        renderer->SetSprite(engine::MakeShapeSprite(engine::SpriteShape::Square));
        renderer->SetColor(Color(0.9f, 0.2f, 0.2f, 0.8f));
        renderer->SetSortingOrder(15);
        transform()->SetLocalScale(Vector3(0.6f, 0.6f, 1.0f));
    }
    void FixedUpdate() override {
        // Runs before the early returns, so the contact wait also elapses while there is no
        // target. One fixed step counts as one frame.
        contactHistory_.HistoryProgress(1.0f);
        const PlayerManager* players = PlayerManager::Instance();
        Player* target = players ? players->GetPlayerById(targetPlayerId) : nullptr;
        if (!target) return;
        transform()->SetPosition(target->GetCenterPosition());
        if (!contactHistory_.IsPossibleDamage(targetPlayerId)) return;
        // Recorded before the outcome is known, so a hit that Damage turns down uses up the 30
        // frames too. Only a hit that returns true is answered with a counter attack.
        contactHistory_.AddHistory(targetPlayerId, kContactFrames);
        if (target->Damage(this, kDummyAttack, 1.0f, 1.0f, DamageDefs::Player::Direct,
                           ElementDefs::Type::None, kDummyAttackId, InGameBuffDefs::Kind{}, 0.0f,
                           transform()->position(), true))
            target->CounterAttack(*this);
    }

  private:
    PlayerDamageHistory contactHistory_;
    int counterDamage_ = 0;
};

// The HUD's stand-ins: the rescue notice goes to the log, each revive display is a gauge over the
// fallen player (yellow while supported) with its rescue circle.
class DevReviveHud final : public Behaviour, public IRescueNoticeUI, public IPlayerReviveCanvas {
  public:
    // The text doubles as the state: a notice counts as shown until StopNotice clears it, and an
    // empty one counts as none.
    bool HasText() const override { return !text_.empty(); }
    void NoticeText(const std::string& text, int) override {
        text_ = text;
        Debug::Log(std::string(kPlayerDamageTag) + "Notice: " + text);
    }
    void StopNotice() override { text_.clear(); }

    void ShowReviveDisplay(int playerId, const Display& display) override {
        Pieces& pieces = displays_[playerId];
        // The three pieces are made together on a player's first display, so back stands for all
        // of them. Hiding only deactivates them, and later displays reuse them.
        if (!pieces.back) {
            pieces.circle =
                MakeQuad("RescueAreaCircle", engine::SpriteShape::Disc, Color(0.3f, 0.8f, 1.0f, 0.25f), 9);
            pieces.back =
                MakeQuad("ReviveGaugeBack", engine::SpriteShape::Square, Color(0.1f, 0.1f, 0.1f, 0.9f), 20);
            pieces.fill =
                MakeQuad("ReviveGaugeFill", engine::SpriteShape::Square, Color(0.2f, 0.9f, 0.3f, 1.0f), 21);
        }
        const float fill = std::max(0.0f, std::min(1.0f, display.gaugeFill));
        pieces.back->transform()->SetPosition(display.worldPosition);
        pieces.back->transform()->SetLocalScale(Vector3(kGaugeWidth, 0.22f, 1.0f));
        // Shifts the fill left by half the missing width, so that it grows from the left edge of
        // the back. At 0.25 it is 0.3 wide and centred at -0.45, which puts its left edge at -0.6,
        // the same as that of the 1.2 wide back.
        pieces.fill->transform()->SetPosition(display.worldPosition +
                                              Vector3((fill - 1.0f) * kGaugeWidth * 0.5f, 0.0f, 0.0f));
        pieces.fill->transform()->SetLocalScale(Vector3(kGaugeWidth * fill, 0.16f, 1.0f));
        pieces.fill->SetColor(display.speedUp ? Color(1.0f, 0.85f, 0.2f, 1.0f)
                                              : Color(0.2f, 0.9f, 0.3f, 1.0f));
        pieces.circle->gameObject()->SetActive(display.areaCircle);
        pieces.circle->transform()->SetPosition(display.worldPosition - Vector3(0.0f, 1.0f, 0.0f));
        pieces.circle->transform()->SetLocalScale(Vector3(5.0f, 5.0f, 1.0f));
        for (SpriteRenderer* piece : {pieces.back, pieces.fill})
            piece->gameObject()->SetActive(true);
    }
    void HideReviveDisplay(int playerId) override {
        // Uses find and not operator[], since hiding a player who was never shown must not leave
        // an entry with null pieces.
        const auto it = displays_.find(playerId);
        if (it == displays_.end()) return;
        for (SpriteRenderer* piece : {it->second.back, it->second.fill, it->second.circle})
            piece->gameObject()->SetActive(false);
    }

  protected:
    void Awake() override {
        noticeInstallation_.Install(*this);
        canvasInstallation_.Install(*this);
    }

  private:
    static constexpr float kGaugeWidth = 1.2f;
    struct Pieces {
        SpriteRenderer* back = nullptr;
        SpriteRenderer* fill = nullptr;
        SpriteRenderer* circle = nullptr;
    };
    std::string text_;
    std::map<int, Pieces> displays_;
    Installed<IRescueNoticeUI>::Installation noticeInstallation_;
    Installed<IPlayerReviveCanvas>::Installation canvasInstallation_;
};

// Runs the scene, moves the dummy from partner 2 (after its second fall) to player 1, stands in for
// the quest flow's game-over observer and logs what happens.
class PlayerDamageFlow final : public Behaviour {
  protected:
    void Start() override { RunAsync().Forget(); }
    void FixedUpdate() override;

  private:
    Task<void> RunAsync();
    void WatchPartner(const Player& partner);
    void StepAway();

    DevContactDummy* dummy_ = nullptr;
    int frame_ = 0;
    bool started_ = false;
    bool partnerDown_ = false;
    bool supportedBefore_ = false;
    int partnerFalls_ = 0;
    // frame_ is at least 1 when it is compared with this, so -1 means that no return is scheduled.
    int dummyBackFrame_ = -1;
    bool gameStatusLogged_ = false;
};

Task<void> PlayerDamageFlow::RunAsync() {
    const CancellationToken token = GetCancellationTokenOnDestroy();
    try {
        LoadSampleMasterData();
        constexpr Kind kinds[] = {Kind::EffectPoisonFog,       Kind::CharacterShadow,
                                  Kind::WeaponHandFollower,    Kind::EffecPlayerWarp,
                                  Kind::PlayerDamageCollision, Kind::EffectPlayerInvincible};
        co_await LoadPlayerPiecesAsync(*gameObject()->GetComponent<PlayerDamageIngameManager>(), kinds);
        const bool started = co_await StartSampleDeckOnMapAsync(kPlayers, token);
        // started_ stays false here, so FixedUpdate goes on counting frames but never touches the
        // dummy, which doesn't exist.
        if (!started) co_return;
        co_await BringPlayersInAsync(token);
        dummy_ = GameObject::Create("ContactDummy")->AddComponent<DevContactDummy>();
        dummy_->targetPlayerId = 2;
        // Set last, because FixedUpdate and its helpers use dummy_ without a null check once this
        // is true.
        started_ = true;
    } catch (const OperationCanceledException&) {
        // Cancellation comes with the destruction of this object and is passed on, so it isn't
        // logged as an error like other exceptions.
        throw;
    } catch (const std::exception& error) {
        Debug::LogError(std::string(kPlayerDamageTag) + error.what());
    }
}

// Compares the HP with partnerDown_ to act once per change: the first step at zero HP logs the
// fall, further ones do nothing, and the first step above zero logs the revive.
void PlayerDamageFlow::WatchPartner(const Player& partner) {
    const std::string frame = " at frame " + std::to_string(frame_);
    if (!partnerDown_ && partner.IsZeroHp()) {
        partnerDown_ = true;
        ++partnerFalls_;
        Debug::Log(std::string(kPlayerDamageTag) + "Player 2 down" + frame);
        if (partnerFalls_ == 2) dummy_->targetPlayerId = 1;
    } else if (partnerDown_ && !partner.IsZeroHp()) {
        partnerDown_ = false;
        Debug::Log(std::string(kPlayerDamageTag) + "Player 2 revived (AutomaticRevive, " +
                   (supportedBefore_ ? "supported" : "unsupported") + ")" + frame);
        StepAway();
    }
    // Stored after the checks above, so a revive is logged with the support state of the step
    // before it, when the partner was still down.
    supportedBefore_ = PlayerManager::Instance()->IsExistRiviveSupportPlayer(partner.PlayerId);
}

void PlayerDamageFlow::StepAway() {
    Player* user = PlayerManager::Instance()->GetPlayerById(1);
    // Returning here leaves the dummy's target and its schedule as they were.
    if (!user || !user->rigidbody2d) return;
    const Vector3 to = user->transform()->position() + kStepAway;
    // Body and transform are both set, so that they agree on the new place within this step.
    user->rigidbody2d->SetPosition(Vector2(to.x, to.y));
    user->transform()->SetPosition(to);
    dummy_->targetPlayerId = 0;
    // A revive at frame 1000 brings the dummy back to partner 2 at frame 1300.
    dummyBackFrame_ = frame_ + kDummyRestFrames;
}

void PlayerDamageFlow::FixedUpdate() {
    // Counted before the started_ check, so logged frame numbers include the loading time.
    ++frame_;
    PlayerManager* players = PlayerManager::Instance();
    if (!started_ || !players) return;
    if (const Player* partner = players->GetPlayerById(2)) WatchPartner(*partner);
    if (frame_ == dummyBackFrame_) dummy_->targetPlayerId = 2;
    players->UpdateGameStatus();
    // The flag limits the log line and the pause request to the first step that finds the game
    // over.
    if (players->IsGameOver() && !gameStatusLogged_) {
        gameStatusLogged_ = true;
        const char* name =
            players->GameOverStatus == PlayerManager::GameOverState::PlayerDead ? "PlayerDead" : "Other";
        Debug::Log(std::string(kPlayerDamageTag) + "Game status " + name + " at frame " +
                   std::to_string(frame_));
        // The game over holds the battle still, as the quest's game-over state would show it.
        if (GameManager* game = GameManager::Instance()) game->RequestPauseStatus(true);
    }
}

}  // namespace

void BuildPlayerDamage(Scene&) {
    GameObject* stick = nullptr;
    GameObject* flow = BuildPlayerMapScene(stick);
    // The flow fetches this component from its own object when it loads the player pieces, so both
    // have to sit on the same one.
    flow->AddComponent<PlayerDamageIngameManager>();
    flow->AddComponent<DevReviveHud>();
    flow->AddComponent<PlayerDamageFlow>();
}
