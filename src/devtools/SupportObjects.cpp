#include "devtools/SupportObjects.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/AssetCrateManager.h"
#include "devtools/DevIngameTemplates.h"
#include "devtools/DevSprites.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/log/Debug.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeSprites.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/catalogue/effects/CharacterShadow.h"
#include "ingame/catalogue/effects/EffectCoin.h"
#include "ingame/catalogue/effects/EffectHeal.h"
#include "ingame/catalogue/pools/LoadedObjectPools.h"
#include "ingame/core/CanvasManager.h"
#include "ingame/core/FirstProcessManager.h"
#include "ingame/core/GameManager.h"
#include "ingame/core/IInGamePlayerRegistry.h"

using namespace engine;

namespace {

using Kind = IngameManagerDefs::LoadedObjects;

constexpr int kPlayerId = 1;
constexpr int kHealValue = 1234;
constexpr int kSecondHealFrame = 150;
constexpr int kCoinPeriod = 60;
// Remainder at which a coin appears: with a period of 60 the coins come at frames 40, 100, 160 and
// so on, clear of the heal at 150 and the burst at 180.
constexpr int kCoinPhase = 40;
constexpr int kBurstFrame = 180;
constexpr Vector3 kCharacterPosition(0.0f, -0.5f, 0.0f);

// The kinds the scene makes, and those the pool set warms when it is made.
constexpr Kind kSupportObjectKinds[] = {Kind::DamageNumberSprite,
                                        Kind::EffectHeal,
                                        Kind::CharacterShadow,
                                        Kind::PlayerBurstCharacterEffect,
                                        Kind::EnemyAttackAreaCircle,
                                        Kind::AttackingSignRect,
                                        Kind::EnemyDisappearEffect_GeneralPurpose};

class SupportIngameManager final : public IngameManagerBase {
  public:
    void SetDamageNumberSprites(DamageNumberSprites* sheet) { loadedDamageNumberSprites = sheet; }
};

// The stand-in character.
class StandInPlayer final : public Behaviour, public IInGamePlayer {
  public:
    bool IsCurrentPlayer() const override { return true; }
    bool IsUserControl() const override { return true; }
    bool IsDead() const override { return false; }
    Vector3 WorldPosition() const override { return transform()->position(); }
};

// The player registry of the scene: its one stand-in character.
class StandInPlayers final : public Behaviour, public IInGamePlayerRegistry {
  public:
    ObjectRef<StandInPlayer> player;
    // Any id other than kPlayerId gives null, and so does kPlayerId itself until Build has
    // assigned `player`.
    IInGamePlayer* GetPlayerById(int id) const override { return id == kPlayerId ? player.Get() : nullptr; }
    void CachePlayerList() override {}

  protected:
    // Takes the slot of the player manager, so code that asks the holder for that id gets this
    // registry and no real PlayerManager is needed in the scene.
    void Awake() override { ManagerHolder::FillSlot(ManagerId::PlayerManager, this); }
};

class SupportObjectsShow final : public Behaviour {
  protected:
    void Start() override { LoadAsync().Forget(); }
    void Update() override;

  private:
    Task<void> LoadAsync();
    void Build();
    void StartHeal();
    void HopCoin();

    // Not owned: a component of the same game object, set by LoadAsync. Update touches it only
    // once frame_ has left -1, by which time it is set.
    SupportIngameManager* manager_ = nullptr;
    ObjectRef<StandInPlayer> player_;
    ObjectRef<Canvas> canvas_;
    // Stops resolving when the first heal object is gone, which is how Update learns that the heal
    // has ended.
    ObjectRef<EffectHeal> firstHeal_;
    // Idle digit objects in the pool just before the first heal. The log prints the difference
    // from this number: 10 before and 14 afterwards would read "4 digits returned".
    int idleDigitsBefore_ = 0;
    bool firstHealLogged_ = false;
    int frame_ = -1;  // -1 until the templates are in
    std::shared_ptr<const Sprite> square_ = engine::MakeShapeSprite(engine::SpriteShape::Square);
    std::shared_ptr<const Sprite> disc_ = engine::MakeShapeSprite(engine::SpriteShape::Disc);
};

Task<void> SupportObjectsShow::LoadAsync() {
    try {
        manager_ = gameObject()->GetComponent<SupportIngameManager>();
        co_await LoadCommonTemplatesAsync(*manager_, kSupportObjectKinds);
        // Needs the templates loaded above and must precede Build, which asks the pool for its
        // idle digits and instantiates from the catalogue.
        manager_->CreatePoolSet(1);
        Build();
        // Set last, so that Update starts counting only when everything exists. If loading or
        // Build throws, the counter stays at -1 and the show never runs.
        frame_ = 0;
    } catch (const OperationCanceledException&) {
        throw;
    } catch (const std::exception& error) {
        Debug::LogError(std::string("[SupportObjects] ") + error.what());
    }
}

void SupportObjectsShow::Build() {
    auto* sheet = GameObject::Create("DamageNumberSprites")->AddComponent<DamageNumberSprites>();
    auto& healing = sheet->rows[static_cast<int>(DamageNumberSprites::DamageNumberType::Healing)];
    // Pushed in ascending order, so that in a row that starts empty the index of a sprite is the
    // digit it shows.
    for (int digit = 0; digit < 10; ++digit)
        healing.push_back(MakeDevDigitSprite(digit));
    // Handed over before the first heal is made, since the manager is where the digit sprites are
    // kept.
    manager_->SetDamageNumberSprites(sheet);

    GameObject* character = GameObject::Create("StandInCharacter");
    character->transform()->SetPosition(kCharacterPosition);
    auto* body = character->AddComponent<SpriteRenderer>();
    body->SetSprite(square_);
    body->SetColor(Color(0.30f, 0.55f, 0.95f, 1.0f));
    player_ = character->AddComponent<StandInPlayer>();
    // The registry is filled here, ahead of StartHeal, because the heal is set up with a player id
    // and not with the character itself.
    GameObject::Create("PlayerManager")->AddComponent<StandInPlayers>()->player = player_.Get();

    auto* shadow = manager_->InstantiateLoadedObject<CharacterShadow>(
        Kind::CharacterShadow, Vector3::zero, Quaternion::identity, character->transform());
    // Thrown inside the coroutine, so LoadAsync logs it and the rest of Build is skipped.
    if (!shadow) throw std::runtime_error("the shadow template has no CharacterShadow");
    shadow->Setup(Vector3(0.0f, -0.6f, 0.0f));
    shadow->SetShadowScale(Vector3(1.1f, 0.35f, 1.0f));
    if (auto* renderer = shadow->GetComponent<SpriteRenderer>()) renderer->SetSprite(disc_);

    GameObject* canvasObject = GameObject::Create("GameControll");
    canvasObject->AddComponent<RectTransform>();
    Canvas* canvas = canvasObject->AddComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    // The main camera exists by now: BuildSupportObjects creates and tags it before it adds the
    // component whose Start leads here.
    canvas->SetWorldCamera(Camera::main());
    canvas_ = canvas;
    CanvasManager* canvases = GameObject::Create("CanvasManager")->AddComponent<CanvasManager>();
    canvases->RegisterCanvas(CanvasManager::Kind::GameControll, canvas);
    // Must be read before StartHeal; digits taken for the heal would otherwise already be missing
    // from the baseline.
    idleDigitsBefore_ = manager_->Pool()->loadedObjectPools().CountInactive(Kind::DamageNumberSprite);
    StartHeal();
}

// Called once from Build and once from Update at kSecondHealFrame. The heal is parented to the
// canvas, so canvas_ must be set first.
void SupportObjectsShow::StartHeal() {
    auto* heal = manager_->InstantiateLoadedObject<EffectHeal>(Kind::EffectHeal, Vector3::zero,
                                                               Quaternion::identity, canvas_->transform());
    if (!heal) throw std::runtime_error("the heal template has no EffectHeal");
    heal->Setup(kPlayerId, kHealValue);
    // Only the first heal is followed. At the second call either the reference still resolves or
    // the end has been logged, because Update makes that check earlier in the same frame; the
    // second heal therefore never replaces the first.
    if (!firstHeal_ && !firstHealLogged_) firstHeal_ = heal;
}

void SupportObjectsShow::HopCoin() {
    GameObject* coin = GameObject::Create("Coin");
    coin->transform()->SetPosition(kCharacterPosition + Vector3(0.9f, -0.4f, 0.0f));
    coin->transform()->SetLocalScale(Vector3(0.3f, 0.3f, 1.0f));
    auto* renderer = coin->AddComponent<SpriteRenderer>();
    renderer->SetSprite(disc_);
    renderer->SetColor(Color(1.0f, 0.82f, 0.15f, 1.0f));
    renderer->SetSortingOrder(1);
    // Read as time, value, incoming and outgoing slope, the keys lie on the parabola 4t(1 - t):
    // height 0 at time 0, 1 at 0.5 and 0 at 1, with slopes 4, 0 and -4. The rise and the fall
    // mirror each other.
    coin->AddComponent<EffectCoin>()->jumpCurve =
        AnimationCurve({{0.0f, 0.0f, 0.0f, 4.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, -4.0f, 0.0f}});
}

void SupportObjectsShow::Update() {
    if (frame_ < 0) return;
    ++frame_;
    try {
        // Build sets the reference before frame_ reaches 0, so an empty one here means that the
        // heal has ended, not that it is still to come. The flag keeps the line to one per run.
        if (!firstHealLogged_ && !firstHeal_) {
            firstHealLogged_ = true;
            const int idle = manager_->Pool()->loadedObjectPools().CountInactive(Kind::DamageNumberSprite);
            Debug::Log("[SupportObjects] heal " + std::to_string(kHealValue) + ": " +
                       std::to_string(idle - idleDigitsBefore_) + " digits returned");
        }
        if (frame_ == kSecondHealFrame) StartHeal();
        if (frame_ % kCoinPeriod == kCoinPhase) HopCoin();
        if (frame_ == kBurstFrame)
            manager_->InstantiateLoadedObject(Kind::PlayerBurstCharacterEffect,
                                              player_->transform()->position(), Quaternion::identity,
                                              nullptr);
    } catch (const std::exception& error) {
        Debug::LogError(std::string("[SupportObjects] ") + error.what());
        // Switches the show off after a failure, so the same error is not logged again on every
        // later frame.
        frame_ = -1;
    }
}

}  // namespace

void BuildSupportObjects(Scene&) {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag(Camera::kMainCameraTag);
    cameraObject->transform()->SetPosition(Vector3(0.0f, 0.5f, -10.0f));
    Camera* camera = cameraObject->AddComponent<Camera>();
    camera->SetOrthographicSize(3.0f);
    camera->SetBackgroundColor(Color(0.16f, 0.20f, 0.16f, 1.0f));
    GameObject::Create("AssetCrateManager")->AddComponent<AssetCrateManager>();
    GameObject* game = GameObject::Create("GameManager");
    game->AddComponent<GameManager>();
    game->AddComponent<FirstProcessManager>();
    GameObject* show = GameObject::Create("IngameManager");
    // Added before the show on the same object, where LoadAsync looks it up and dereferences it.
    show->AddComponent<SupportIngameManager>();
    show->AddComponent<SupportObjectsShow>();
}
