/*
 * Runs one tap item through its life on a sample map and then checks that its pooled attack
 * objects came back. A coroutine loads templates, waits for the skill data, fills the pools,
 * brings the player in, and either drops an item box or puts a chosen item straight into slot 1.
 * FixedUpdate takes over once the coroutine has finished: it signals an area clear at a set frame,
 * waits a few fixed steps, compares the pools with their reserved counts and returns the quest
 * state to play. The chosen item lives in a function-local static that SetTapItemsItem must set
 * before the scene reads it.
 */
#include "devtools/TapItems.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/utility/EnumExtensions.h"

#include "devtools/EnemyFieldScene.h"
#include "devtools/PlayerMapScene.h"
#include "engine/log/Debug.h"
#include "engine/loop/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/render/ShapeSprites.h"
#include "engine/services/Installed.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/catalogue/pools/AttackSkillPools.h"
#include "ingame/catalogue/pools/ObjectPools.h"
#include "ingame/core/CanvasManager.h"
#include "ingame/core/GameManager.h"
#include "ingame/field/DropItemObjecctManager.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/player/skills/SkillManager.h"
#include "ingame/tap/framework/ItemSkillProcessTable.h"
#include "ingame/tap/framework/ItemSkillProcesser.h"
#include "ingame/tap/framework/TapItemManager.h"
#include "ingame/tap/items/Box/TapItemMapObject.h"
#include "ingame/tap/ui/TapItemIcons.h"

using namespace engine;

namespace {

constexpr const char* kTapItemsTag = "[TapItems] ";
// The HUD's reference resolution.
const Vector2 kTapItemsReferenceResolution(1080.0f, 2200.0f);
constexpr const char* kButtonsTemplate = "UI/TapItemButtons";
using Kind = IngameManagerDefs::LoadedObjects;
// The area clears at this frame; the pools are counted kItemClearSteps later.
constexpr long long kItemClearFrame = 560;
// Fixed steps, not rendered frames: after the clear clearStep_ runs 0, 1, 2, 3, and the count is
// taken on reaching 3.
constexpr int kItemClearSteps = 3;

// The item of --dev-tap-item; none: the box.
std::optional<SkillDefs::Kind>& GivenTapItem() {
    // Local to the function, so it is constructed on first use and does not depend on the order in
    // which static objects are initialised.
    static std::optional<SkillDefs::Kind> kind;
    return kind;
}

class TapItemsIngameManager final : public IngameManagerBase {};

class TapItemsFlow final : public Behaviour {
  protected:
    void Start() override { RunAsync().Forget(); }
    void FixedUpdate() override;

  private:
    Task<void> RunAsync();
    void BuildHud();
    void DropBox(const Player& player);
    void GiveSlotOne(Player& player, SkillDefs::Kind kind, bool roulette);
    void CheckPools();

    DevSkillResources resources_;
    // Declared after resources_ and therefore destroyed before it, so the installation does not
    // outlive the object it was given.
    Installed<ISkillCommonResources>::Installation resourcesInstallation_;
    // Set at the very end of RunAsync. A refused start or an exception leaves it false, and
    // FixedUpdate then never signals the clear or counts the pools.
    bool started_ = false;
    // -1 until the clear is signalled, then the fixed steps since; at kItemClearSteps the work is
    // done and FixedUpdate returns at its first line.
    int clearStep_ = -1;
};

// The objects of every item, as the item classes reserve them; pooled: the attack objects.
std::vector<LoadingTarget::Pair> ItemObjects(bool pooledOnly) {
    std::vector<LoadingTarget::Pair> objects;
    const ItemSkillProcessTable& table = ItemSkillProcessTable::Default();
    // With pooledOnly false the list holds everything the entries reserve, which is what has to be
    // loaded. With true it keeps just the kinds the attack-object table knows, which is what gets
    // a pool and is counted later.
    for (const ItemSkillProcessTable::Entry& entry : table.Entries())
        for (const LoadingTarget::Pair& pair : entry.reservedAttack)
            if (!pooledOnly || table.AttackObjects().Find(pair.kind)) objects.push_back(pair);
    return objects;
}

void TapItemsFlow::BuildHud() {
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    GameObject* top = GameObject::Create("TapItemHud");
    top->AddComponent<RectTransform>();
    Canvas* canvas = top->AddComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::ScreenSpaceOverlay);
    top->AddComponent<CanvasScaler>()->SetReferenceResolution(kTapItemsReferenceResolution);
    top->AddComponent<GraphicRaycaster>();
    // Registered under GameNotice so that other code can find the HUD canvas by that kind; without
    // a canvas manager the HUD is still built.
    if (CanvasManager* canvases = CanvasManager::Instance())
        canvases->RegisterCanvas(CanvasManager::Kind::GameNotice, canvas);
    // Dereferenced in the next statement, so a component registry has to be installed before the
    // scene starts.
    const auto* registry = Installed<const ComponentRegistry>::Get();
    ObjectTemplate::Load(kButtonsTemplate).Instantiate(*registry, top->transform());
    // Every icon gets the same disc, so the slots have a picture to show without real icon art.
    auto* icons = GameObject::Create("TapItemIcons")->AddComponent<TapItemIcons>();
    for (auto& sprite : icons->sprites)
        sprite = engine::MakeShapeSprite(engine::SpriteShape::Disc);
}

// As a killed monster of spawner 4 beside the player leaves it.
void TapItemsFlow::DropBox(const Player& player) {
    auto* ingame = gameObject()->GetComponent<TapItemsIngameManager>();
    // Placed 3 units to the right of the player's centre and 2.5 above it.
    auto* box = ingame->InstantiateLoadedObject<TapItemMapObject>(
        Kind::TapItemMapObject, player.GetCenterPosition() + Vector3(3.0f, 2.5f, 0.0f), Quaternion::identity,
        nullptr);
    // Logged rather than thrown: RunAsync carries on and sets started_, so the area clear and the
    // pool count still take place without a box.
    if (!box) {
        Debug::LogError(std::string(kTapItemsTag) + "no tap-item box template");
        return;
    }
    box->SetupByEnemy(player.CurrentMapId, 4, 1, 0);
    Debug::Log(std::string(kTapItemsTag) + "A box dropped beside player " + std::to_string(player.PlayerId));
}

Task<void> TapItemsFlow::RunAsync() {
    const CancellationToken token = GetCancellationTokenOnDestroy();
    try {
        // Done before any loading, so the shared skill resources are in place for whatever the
        // later steps create.
        resourcesInstallation_.Install(resources_);
        LoadSampleMasterData();
        BuildHud();
        auto* catalogue = gameObject()->GetComponent<TapItemsIngameManager>();
        // The pool set's signs and damage numbers beside the player's and the items' pieces.
        std::vector<Kind> pieces = {Kind::EffectPoisonFog,
                                    Kind::CharacterShadow,
                                    Kind::WeaponHandFollower,
                                    Kind::EffecPlayerWarp,
                                    Kind::TapItemMapObject,
                                    Kind::TapItemLongPushPopUp,
                                    Kind::EnemyAttackAreaCircle,
                                    Kind::AttackingSignRect,
                                    Kind::DamageNumbers,
                                    Kind::DamageNumberSprite,
                                    Kind::DamageCriticalMarkSprite,
                                    Kind::EnemyDisappearEffect_GeneralPurpose};
        // The full list, not only the pooled kinds: objects that get no attack pool still need
        // their templates.
        for (const LoadingTarget::Pair& pair : ItemObjects(false))
            pieces.push_back(pair.kind);
        co_await LoadPlayerPiecesAsync(*catalogue, pieces);
        SkillManager* skills = SkillManager::Instance();
        // The row check below reads the skill manager, so it must be stable first. The token ends
        // the wait if the scene is destroyed meanwhile.
        co_await WaitUntil([skills] { return skills->IsStable(); }, PlayerLoopTiming::Update, token);
        ItemSkillProcessTable::Default().CheckAtStart();
        ItemSkillProcessTable::Default().CheckMasterRows(*skills);
        // Must come after the templates are loaded and before the loop below, which registers its
        // pools with the set made here.
        catalogue->CreatePoolSet(8);
        // CheckPools walks the same list with the same counts, so a change to what is registered
        // here has to be reflected there.
        for (const LoadingTarget::Pair& pair : ItemObjects(true))
            catalogue->Pool()->RegisterAttackPool(pair.kind, pair.count);
        const bool started = co_await StartSampleDeckOnMapAsync(1, token);
        if (!started) co_return;
        DrawPlayerStandIns();
        PlayerManager* players = PlayerManager::Instance();
        co_await BringPlayersInAsync(token);
        Player* player = players->CurrentPlayer();
        // Attached before the player receives an item, so that the host of the item skills is
        // present by the time slot 1 can be pressed.
        ItemSkillProcesser::AddTo(*player);
        // A chosen item skips the box and goes directly into slot 1; without one the box supplies
        // the item.
        if (const std::optional<SkillDefs::Kind> given = GivenTapItem()) {
            GiveSlotOne(*player, *given, true);
        } else {
            DropBox(*player);
        }
        started_ = true;
    } catch (const OperationCanceledException&) {
        throw;
    } catch (const std::exception& error) {
        Debug::LogError(std::string(kTapItemsTag) + error.what());
    }
}

// At kItemClearFrame the area clears and every item object goes back; the pools are counted once.
void TapItemsFlow::FixedUpdate() {
    // Covers both ends of the run: nothing happens before the coroutine has finished, nor after
    // the pools have been counted.
    if (!started_ || clearStep_ >= kItemClearSteps) return;
    GameManager* game = GameManager::Instance();
    if (clearStep_ < 0) {
        // The first fixed step at or past this frame signals the clear. If setup takes longer than
        // that, the clear follows on the first step after started_ is set.
        if (Time::frameCount() < kItemClearFrame) return;
        if (game) game->battleContext.currentStateEventId = QuestStateEventId::AreaClear;
        clearStep_ = 0;
        return;
    }
    // Returns at 1 and 2 and goes on at 3, which gives the item objects time to react to the clear
    // and return to their pools.
    if (++clearStep_ < kItemClearSteps) return;
    CheckPools();
    // Leaves the cleared state again, before the item is given a second time, so that the item can
    // be used in normal play.
    if (game) game->battleContext.currentStateEventId = QuestStateEventId::Gaming;
    // The given item once more, settled at once: the script's second press puts its object into the
    // last frame's picture.
    Player* player = PlayerManager::Instance() ? PlayerManager::Instance()->CurrentPlayer() : nullptr;
    // Applies only to a run with a chosen item; after a box run slot 1 gets nothing more.
    if (const std::optional<SkillDefs::Kind> given = GivenTapItem(); given && player)
        GiveSlotOne(*player, *given, false);
}

void TapItemsFlow::GiveSlotOne(Player& player, SkillDefs::Kind kind, bool roulette) {
    // One piece of the kind; roulette false settles the slot at once instead of spinning first.
    player.playerTapItems.AddTapItem(kind, 1, roulette);
    Debug::Log(std::string(kTapItemsTag) + "Slot 1 given " + NameOf(kind) + " " +
               std::to_string(static_cast<int>(kind)));
}

void TapItemsFlow::CheckPools() {
    ObjectPools* pool = gameObject()->GetComponent<TapItemsIngameManager>()->Pool();
    // Adds up, over the pooled kinds, the reserved count minus the idle objects. A kind with 5
    // reserved and 3 idle adds 2, and a total of 0 is logged as balanced.
    int lent = 0;
    for (const LoadingTarget::Pair& pair : ItemObjects(true))
        lent += pair.count - pool->attackSkillPools().CountInactive(pair.kind);
    if (lent == 0)
        Debug::Log(std::string(kTapItemsTag) + "Pools balanced");
    else
        Debug::LogError(std::string(kTapItemsTag) + "Pools unbalanced: " + std::to_string(lent) +
                        " objects lent");
}

}  // namespace

std::string SetTapItemsItem(int kind) {
    // The cast accepts any integer; the table lookup that follows decides whether the number names
    // a tap item.
    const auto tapItem = static_cast<SkillDefs::Kind>(kind);
    if (!ItemSkillProcessTable::Default().Find(tapItem)) {
        std::string known;
        // Lists the kinds of all entries by number, separated by commas: kinds 7 and 9 would give
        // "known: 7, 9".
        for (const ItemSkillProcessTable::Entry& entry : ItemSkillProcessTable::Default().Entries())
            for (const SkillDefs::Kind served : entry.kinds)
                known += (known.empty() ? "" : ", ") + std::to_string(static_cast<int>(served));
        return std::to_string(kind) + " is no tap item (known: " + known + ")";
    }
    // Reached only for a known kind, so a rejected number leaves the earlier choice as it was. The
    // empty string returned below means success.
    GivenTapItem() = tapItem;
    return {};
}

void BuildTapItems(Scene&) {
    GameObject* stick = nullptr;
    GameObject* flow = BuildPlayerMapScene(stick);
    GameObject::Create("SkillManager")->AddComponent<SkillManager>();
    GameObject::Create("DropItemObjecctManager")->AddComponent<DropItemObjecctManager>();
    GameObject::Create("TapManager")->AddComponent<TapItemManager>();
    // Shares the object with the flow, which fetches it by GetComponent in several methods without
    // testing for null.
    flow->AddComponent<TapItemsIngameManager>();
    flow->AddComponent<TapItemsFlow>();
}
