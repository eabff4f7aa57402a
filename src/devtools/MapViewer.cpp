/*
 * Builds a scene that loads one map template, runs the game's walkability and route analysis on it
 * and paints the result as coloured sprites. BuildMapViewer only creates objects; the work begins
 * when MapView::Start launches ShowAsync. That task loads and places the map, lets analyzer_ read
 * it, and only then asks it about each cell and the route, because the queries need a finished
 * Setup. Mark turns each answer into a child sprite of the viewer, with cells at sorting order 0,
 * the route at 1 and the end points at 2.
 */
#include "devtools/MapViewer.h"

#include <memory>
#include <string>
#include <vector>

#include "assets/AssetCrateManager.h"
#include "engine/log/Debug.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/physics2d/TilemapCollider2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeSprites.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/tilemap/Tilemap.h"
#include "ingame/core/FirstProcessManager.h"
#include "ingame/core/GameManager.h"
#include "ingame/map/MapAnalyzer.h"

using namespace engine;

namespace {

constexpr const char* kMapAddress = "InGameMap/Map00001";
// Map objects stand at map id x 100 on the y axis; the first area's is map id 1.
constexpr Vector3 kMapPosition(0.0f, 100.0f, 0.0f);
// The start position and the first warp zone of map resource 1 in the sample rows.
constexpr Vector3 kRouteStart(12.5f, 4.5f, 0.0f);
// Both route points are relative to the map's root. ShowAsync adds kMapPosition, so this goal lies
// at (30, 120) in world space.
constexpr Vector3 kRouteGoal(30.0f, 20.0f, 0.0f);

constexpr Color kWall(0.55f, 0.58f, 0.66f, 1.0f);
constexpr Color kDitch(0.20f, 0.45f, 0.90f, 1.0f);
constexpr Color kBossGround(0.35f, 0.80f, 0.40f, 1.0f);
constexpr Color kPlayerGround(0.15f, 0.50f, 0.22f, 1.0f);
constexpr Color kUnreached(0.22f, 0.18f, 0.14f, 1.0f);
constexpr Color kRoute(1.0f, 0.85f, 0.1f, 1.0f);
constexpr Color kStart(1.0f, 0.45f, 0.1f, 1.0f);
constexpr Color kGoal(1.0f, 1.0f, 1.0f, 1.0f);

class MapView final : public Behaviour {
  public:
    MapView(const ComponentRegistry& registry, Camera* camera) : registry_(registry), camera_(camera) {}

  protected:
    // Start does not wait for the task. The load inside it takes this object's cancellation token,
    // so destroying the viewer cancels a load that is still running.
    void Start() override { ShowAsync().Forget(); }

  private:
    Task<void> ShowAsync();
    // The colour of a cell: its tile with a collider in "wall" or another tile map, or its ground.
    Color CellColor(GameObject& map, Vector3Int cell) const;
    void Mark(const char* name, Vector3 at, float size, const std::shared_ptr<const Sprite>& sprite,
              Color color, int order);

    // Held by reference and read after the load has finished, so the registry must still exist
    // then.
    const ComponentRegistry& registry_;
    ObjectRef<Camera> camera_;
    MapAnalyzer analyzer_;
    std::shared_ptr<const Sprite> square_ = engine::MakeShapeSprite(engine::SpriteShape::Square);
    std::shared_ptr<const Sprite> disc_ = engine::MakeShapeSprite(engine::SpriteShape::Disc);
};

Task<void> MapView::ShowAsync() {
    AssetCrateManager* assets = AssetCrateManager::Instance();
    if (!assets) {
        Debug::LogError("[App] MapViewer: no AssetCrateManager in the loaded scenes; no map is shown.");
        co_return;
    }
    std::shared_ptr<ObjectTemplate> mapTemplate;
    try {
        mapTemplate = co_await assets->LoadAssetAsync<ObjectTemplate>(
            kMapAddress, AssetCrateReleaseLabel::Ingame, GetCancellationTokenOnDestroy());
    } catch (const OperationCanceledException&) {
        // Cancellation passes through before the general handler, so closing the scene during a
        // load is not logged as a map that cannot be loaded.
        throw;
    } catch (const std::exception& error) {
        Debug::LogError(std::string("[App] MapViewer: \"") + kMapAddress +
                        "\" cannot be loaded: " + error.what());
        co_return;
    }
    GameObject* map = nullptr;
    try {
        map = mapTemplate->Instantiate(registry_);
        // The map is moved before the analysis, and the queries below add the same kMapPosition.
        // Changing one without the other would shift the queried points off the map.
        map->transform()->SetPosition(kMapPosition);
        analyzer_.Setup(*map);
    } catch (const std::exception& error) {
        Debug::LogError(std::string("[App] MapViewer: ") + error.what());
        co_return;
    }

    const BoundsInt cells = analyzer_.GetMapCellBounds();
    int playerCells = 0, bossCells = 0;
    for (int y = cells.yMin(); y < cells.yMax(); ++y)
        for (int x = cells.xMin(); x < cells.xMax(); ++x) {
            // Half a cell is added to hit the middle of the cell: cell (12, 4) is tested and drawn
            // at (12.5, 104.5). The upper bounds of both loops are exclusive.
            const Vector3 centre = kMapPosition + Vector3(x + 0.5f, y + 0.5f, 0.0f);
            // The two counts are independent, so a cell open to both players and bosses adds one
            // to each.
            playerCells += analyzer_.IsWalkablePosition(centre, MapAnalyzer::WallKind::WallAndDitch) ? 1 : 0;
            bossCells +=
                analyzer_.IsWalkablePosition(centre, MapAnalyzer::WallKind::ThickWallAndDitch) ? 1 : 0;
            Mark("Cell", centre, 1.0f, square_, CellColor(*map, {x, y, 0}), 0);
        }

    std::vector<Vector3> route;
    const MapAnalyzer::AStarStopReason reason =
        analyzer_.CalcPlayerAStarRoute(kMapPosition + kRouteStart, kMapPosition + kRouteGoal, route);
    // The points returned so far are drawn whatever the stop reason is; only the log line below
    // tells a complete route from a failed one. The half-cell offset moves each mark from the
    // cell's corner to its middle.
    for (const Vector3& corner : route)
        Mark("Route", corner + Vector3(0.5f, 0.5f, 0.0f), 0.5f, square_, kRoute, 1);
    Mark("Start", kMapPosition + kRouteStart, 0.9f, disc_, kStart, 2);
    Mark("Goal", kMapPosition + kRouteGoal, 0.9f, disc_, kGoal, 2);

    // The whole width of the map, half a cell spare on each side, around its middle.
    if (Camera* camera = camera_.Get()) {
        const float width = static_cast<float>(cells.xMax() - cells.xMin()) + 1.0f;
        const float aspect = static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
        // The orthographic size is half the visible height. A map 40 cells wide gives a width of
        // 41, and at 16:9 a size of 41 / 1.778 / 2, about 11.5.
        camera->SetOrthographicSize(width / aspect / 2.0f);
        camera->transform()->SetPosition(kMapPosition + Vector3((cells.xMin() + cells.xMax()) / 2.0f,
                                                                (cells.yMin() + cells.yMax()) / 2.0f,
                                                                -10.0f));
    }
    // The route's coordinates are plain text in this message, so they must be edited together with
    // kRouteStart and kRouteGoal.
    Debug::Log("[App] MapViewer: \"" + std::string(kMapAddress) + "\" has " + std::to_string(playerCells) +
               " cells players walk on and " + std::to_string(bossCells) +
               " bosses walk on; the route from (12.5, 4.5) to (30, 20) " +
               (reason == MapAnalyzer::AStarStopReason::None
                    ? "has " + std::to_string(route.size()) + " cells"
                    : "ends with stop reason " + std::to_string(static_cast<int>(reason))));
}

// Colliding tiles win over the ground colours. Only direct children of the map are searched, and
// the first one with a colliding tile in the cell decides, so child order matters where a wall and
// another tile map overlap.
Color MapView::CellColor(GameObject& map, Vector3Int cell) const {
    Transform* parent = map.transform();
    for (int i = 0; i < parent->childCount(); ++i) {
        GameObject* child = parent->GetChild(i)->gameObject();
        const auto* tilemap = child->GetComponent<Tilemap>();
        const auto* collider = child->GetComponent<TilemapCollider2D>();
        if (!tilemap || !collider || !collider->enabled()) continue;
        if (tilemap->GetColliderType(cell) != Tile::ColliderType::None)
            return child->name() == "wall" ? kWall : kDitch;
    }
    const Vector3 centre = kMapPosition + Vector3(cell.x + 0.5f, cell.y + 0.5f, 0.0f);
    // The stricter boss check comes first. A cell that passes both checks would otherwise return
    // the player colour and boss ground would not show.
    if (analyzer_.IsWalkablePosition(centre, MapAnalyzer::WallKind::ThickWallAndDitch)) return kBossGround;
    if (analyzer_.IsWalkablePosition(centre, MapAnalyzer::WallKind::WallAndDitch)) return kPlayerGround;
    return kUnreached;
}

void MapView::Mark(const char* name, Vector3 at, float size, const std::shared_ptr<const Sprite>& sprite,
                   Color color, int order) {
    GameObject* mark = GameObject::Create(name, transform());
    mark->transform()->SetPosition(at);
    mark->transform()->SetLocalScale(Vector3(size, size, 1.0f));
    auto* look = mark->AddComponent<SpriteRenderer>();
    look->SetSprite(sprite);
    look->SetColor(color);
    look->SetSortingOrder(order);
}

}  // namespace

void BuildMapViewer(Scene&, const ComponentRegistry& registry) {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag(Camera::kMainCameraTag);
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetBackgroundColor(Color::black);
    // ShowAsync fetches this manager through Instance() and gives up with an error when there is
    // none, so it has to exist before the viewer starts.
    GameObject::Create("AssetCrateManager")->AddComponent<AssetCrateManager>();
    // The map's root is an in-game actor (its MapObject): the in-game scene controller comes first.
    GameObject* game = GameObject::Create("GameManager");
    game->AddComponent<GameManager>();
    game->AddComponent<FirstProcessManager>();
    GameObject::Create("MapViewer")->AddComponent<MapView>(registry, camera);
}
