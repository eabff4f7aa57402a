/*
 * Brings a quest from its start parameters to a running battle. The parameters are stored and the
 * random generators seeded, then the core sequence loads assets, picks the areas, sizes the pools
 * and builds the HUD, players, enemies, map and audio before it activates the quest flow. The
 * order is fixed, because later steps read the members, pools and installed services that earlier
 * ones set up. Managers that become ready in their own time are polled once a frame. A step that
 * cannot go on throws, and the outermost start method turns this into one published failure, while
 * cancellation passes through to the caller.
 */
#include "ingame/quest/IngameManager.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <map>
#include <span>
#include <unordered_set>
#include <vector>

#include "core/errors/ExceptionHandler.h"
#include "core/errors/KorvoCriticalException.h"
#include "core/singletons/Installed.h"
#include "core/utility/EnumExtensions.h"
#include "engine/log/Debug.h"
#include "engine/loop/Time.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/task/Waits.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/ObjectTemplate.h"
#include "ingame/catalogue/EquipmentBuffObjects.h"
#include "ingame/core/CanvasManager.h"
#include "ingame/core/InGameLayerCollision.h"
#include "ingame/enemies/core/EnemyBulletManager.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/field/MapManager.h"
#include "ingame/hud/IngameRescueNoticeUI.h"
#include "ingame/hud/IngameUIObject.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/player/buffs/PlayerBuffParams.h"
#include "ingame/player/skills/SkillManager.h"
#include "ingame/skills/framework/AttackObjectTable.h"
#include "ingame/skills/framework/PlayerSkillProcesser.h"
#include "ingame/skills/framework/SkillProcessTable.h"
#include "ingame/skills/kinds/MitigationShield/PlayerSkillProcessMitigationShield.h"
#include "ingame/tap/framework/ItemSkillProcessTable.h"
#include "ingame/tap/framework/ItemSkillProcesser.h"
#include "ingame/tap/framework/TapItemManager.h"
#include "ingame/tap/framework/TapSkillManager.h"
#include "ingame/tap/framework/TapSkillTable.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/QuestAreaTables.h"
#include "masterdata/tables/SkillTables.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"

using Kind = IngameManagerBase::LoadedObjects;

namespace {

constexpr const char* kIngameManagerTag = "[IngameManager] ";
// The HUD and map steps wait this long for their managers.
constexpr float kManagerWaitSeconds = 10.0f;
constexpr const char* kVirtualStickPath = "UI/VirtualStick";
constexpr int kMaxPlayers = 4;

// Looked up at each use and null when no scene services are installed; callers then skip the
// loading overlay and its progress.
IIngameSceneServices* Services() {
    return Installed<IIngameSceneServices>::Get();
}

// Null when the canvas manager or that canvas is absent; callers then leave their object without a
// canvas parent.
engine::Transform* CanvasTransform(CanvasManagerDefs::Kind kind) {
    const CanvasManager* canvases = CanvasManager::Instance();
    engine::Canvas* canvas = canvases ? canvases->GetCanvas(kind) : nullptr;
    return canvas ? canvas->transform() : nullptr;
}

// The kinds with every form they evolve into, each once; None dropped.
std::vector<SkillDefs::Kind> WithEvolutions(std::vector<SkillDefs::Kind> kinds) {
    const MasterDataManager* master = MasterDataManager::Instance();
    std::vector<SkillDefs::Kind> out;
    std::unordered_set<SkillDefs::Kind> seen;
    // Works through a stack, so the result does not keep the input order. If A evolves into B and
    // has no assist form, A is taken, B and None are pushed, None is dropped and the result is A,
    // B. Without master data only the distinct input kinds come back.
    while (!kinds.empty()) {
        const SkillDefs::Kind kind = kinds.back();
        kinds.pop_back();
        // The insert both tests and marks the kind, which also ends the loop if evolutions lead
        // back to a kind already taken.
        if (kind == SkillDefs::Kind::None || !seen.insert(kind).second) continue;
        out.push_back(kind);
        if (const KorvoMasterData::MasterSkill* skill = master ? master->GetSkill(kind, true) : nullptr) {
            kinds.push_back(skill->EvolvedSkillKind());
            kinds.push_back(skill->AssistEvolvedSkillKind());
        }
    }
    return out;
}

// Every effect row of the kinds: the main row of each level and the sub-effects below it, each
// row once.
std::vector<const KorvoMasterData::MasterSkillEffect*> EffectRowsOf(const SkillManager& skills,
                                                                    std::span<const SkillDefs::Kind> kinds) {
    std::vector<const KorvoMasterData::MasterSkillEffect*> rows;
    std::unordered_set<int> seen;
    std::vector<const KorvoMasterData::MasterSkillEffect*> open;
    for (SkillDefs::Kind kind : kinds)
        for (int level = 1; level <= skills.GetSkillMaxLevel(kind); ++level)
            if (const KorvoMasterData::MasterSkillEffect* row = skills.GetSkillEffectData(kind, level))
                open.push_back(row);
    // The list grows while it is being walked, so it is indexed rather than iterated: a push_back
    // may move the storage and would invalidate iterators.
    for (std::size_t i = 0; i < open.size(); ++i) {
        const KorvoMasterData::MasterSkillEffect* row = open[i];
        // Rows are told apart by id, so a sub-effect shared by several levels is returned once and
        // a cycle of sub-effects cannot loop for ever.
        if (!seen.insert(row->id).second) continue;
        rows.push_back(row);
        for (const auto& [id, sub] : row->SubMastersById())
            if (sub) open.push_back(sub);
    }
    return rows;
}

}  // namespace

// Null when there is no instance, and also when the instance is a different class derived from the
// base.
IngameManager* IngameManager::Instance() {
    return dynamic_cast<IngameManager*>(IngameManagerBase::Instance());
}

// Null collectors stand in until the real ones are built during the start, so code that reports to
// a collector earlier needs no null test.
IngameManager::IngameManager()
    : achievementCollector(std::make_unique<NullAchievementCollector>()),
      analysisCollector(std::make_unique<NullAnalysisCollector>()) {}

IngameManager::~IngameManager() = default;

void IngameManager::Awake() {
    IngameManagerBase::Awake();
    // When another manager already holds the instance, this one stops here and creates no second
    // flow, bar or performance loop.
    if (IngameManagerBase::Instance() != this) return;
    engine::GameObject* flow = engine::GameObject::Create("InGameFlow", transform());
    // Switched off before the flow component is added; it stays inactive until StartMapObjects
    // turns it on with everything loaded.
    flow->SetActive(false);
    questFlowObject = flow->AddComponent<InGameQuestFlow>();
    // The rest of the set-up happens here rather than at Start: the scene controller may start the
    // sequence first, and the bar must exist before its first target.
    progressBar_ = std::make_unique<ProgressBarInformation>();
    // The services are looked up on every report, so ones installed after Awake still receive the
    // progress.
    progressBar_->Setup(*this, [](float rate) {
        if (IIngameSceneServices* services = Services()) services->SetLoadingProgress(rate);
    });
    poisonCautionUI = nullptr;
    LoadImageQualitySettings();
    PerformanceCheckLoopAsync().Forget();
    mainCamera = engine::Camera::main();
    phase = Phase::Idle;
}

// Sets only the target of the bar. The log gets the rate with one decimal, so 0.3 for quest 12
// reads "Quest 12 start 0.3: the common assets".
void IngameManager::SetProgressTarget(float rate, const char* step) {
    if (progressBar_) progressBar_->TargetRate = rate;
    char target[8];
    std::snprintf(target, sizeof target, "%.1f", rate);
    engine::Debug::Log(kIngameManagerTag + std::string("Quest ") + std::to_string(startQuestId) + " start " +
                       target + ": " + step);
}

// Seeds this manager's generator and the engine's global one together. Any extra draw from either
// shifts all later draws from it, so the number and order of draws matter to runs that should
// match.
void IngameManager::SetIngameRandomSeed(std::uint32_t seed) {
    ingameRandomSeed = seed;
    myRandom = MyRandom(seed);
    // The device-local draws (cool times of the regular monsters and the like) follow the seed too.
    engine::Random::InitState(static_cast<int>(seed));
}

IngameUIObject* IngameManager::GetInGameUIObject() const {
    return ingameUIObject_.Get();
}

IngameRescueNoticeUI* IngameManager::RescueNoticeUI() const {
    return rescueNoticeUI.Get();
}

// The flag is raised before the exception is published, so a handler that looks at the manager
// already finds the start marked as failed.
void IngameManager::FailStart(const std::string& reason) {
    startFailed_ = true;
    const std::string message = "Quest " + std::to_string(startQuestId) + " not started: " + reason;
    engine::Debug::LogError(kIngameManagerTag + message);
    ExceptionHandler<KorvoCriticalException>::Publish(QuestStartFailedException(message));
}

// The decks and shared settings are taken by value, because a coroutine keeps its parameters
// across suspensions while a reference could outlive the caller's object.
engine::Task<void> IngameManager::InitializeIngameAsync(
    int actorId, std::vector<InitialPlayerParamNetworkObject> decks,
    std::shared_ptr<const std::map<int, InGameBridgeManager::PlayerDamageRankingSkillSetting>>
        playerdamageRankingSkillDictionary,
    int questId, int areaId, int waveId, std::uint32_t randomSeed, bool enableEnemy, int maxCom,
    GameManager::AutoPlayingCondition autoPlayingCondition,
    std::shared_ptr<const GameManager::IngameDebugSetting> debugSetting) {
    phase = Phase::Idle;
    startQuestId = questId;
    try {
        if (IIngameSceneServices* services = Services()) co_await services->CloseLoadingAsync(true);
        SetProgressTarget(0.1f, "the loading overlay");
        if (IIngameSceneServices* services = Services()) co_await services->OpenLoadingAsync();
        SetProgressTarget(0.2f, "the start parameters");
        startAreaId = areaId;
        startWaveId = waveId;
        // The parameter hides the member, hence the explicit this. After the move only the member
        // holds the slots, and all later steps read them from there.
        this->decks = std::move(decks);
        DeviceActorId = actorId;
        this->enableEnemy = enableEnemy;
        this->maxCom = maxCom;
        AutoPlayingCondition = autoPlayingCondition;
        // The players read it as they are made, and their control switches save through it.
        autoPlayingInstallation_.Install(*this);
        DebugSetting = std::move(debugSetting);
        PlayerDamageRankingSkillDictionary = std::move(playerdamageRankingSkillDictionary);
        isDamageRankingQuest = false;
        SetIngameRandomSeed(randomSeed);
        co_await InitializeIngameCoreAsync(questId);
    } catch (const engine::OperationCanceledException&) {
        // Must stand before the general handler: a cancelled start is handed on to whoever awaits
        // it and is not reported as a failure.
        throw;
    } catch (const std::exception& error) {
        // The error is reported here and not thrown again, so once FailStart returns the task
        // completes normally and an awaiting caller sees no exception.
        FailStart(error.what());
        co_return;
    }
}

void IngameManager::SavePreviousControl(IAutoPlayingCondition::ControlType controlType) {
    // The cast goes by number, so the two ControlType enumerations must keep equal values for
    // equal meanings.
    GameManager::AutoPlayingCondition::SavePreviousControl(
        static_cast<GameManager::AutoPlayingCondition::ControlType>(controlType));
}

// Compares the skill, item and attack object tables with the component registry, the loaded
// templates, the party's decks and the master rows. Checks that need the registry or master data
// are left out when these are absent, and those on the skill rows when the SkillManager is absent
// or not yet stable.
void IngameManager::CheckAttackObjects(const PoolDemand& demand) const {
    const AttackObjectTable& table = AttackObjectTable::Default();
    if (const auto* registry = engine::Installed<const engine::ComponentRegistry>::Get())
        table.CheckAtStart(*registry);
    // Gathers the kinds of all six parts of the demand. A kind found in two parts appears twice,
    // and the capacities play no role here.
    std::vector<LoadedObjects> kinds;
    for (const CapacityTable* part : {&demand.tapSkills, &demand.mainSkills, &demand.subSkills,
                                      &demand.resonanceSkills, &demand.tapItems, &demand.equipmentBuffs})
        for (const auto& [kind, capacity] : *part)
            kinds.push_back(kind);
    table.CheckPreload(*this, kinds);
    if (const SkillManager* skills = SkillManager::Instance(); skills && skills->IsStable())
        table.CheckMasterRows(*skills);
    const SkillProcessTable& processes = SkillProcessTable::Default();
    processes.CheckAtStart();
    if (const MasterDataManager* master = MasterDataManager::Instance())
        processes.CheckQuestKinds(*master, decks);
    if (const SkillManager* skills = SkillManager::Instance(); skills && skills->IsStable())
        processes.CheckMasterRows(*skills);
    const ItemSkillProcessTable& items = ItemSkillProcessTable::Default();
    items.CheckAtStart();
    if (const auto* registry = engine::Installed<const engine::ComponentRegistry>::Get())
        items.AttackObjects().CheckAtStart(*registry);
    // The item skills have an attack object table of their own, which is checked against the same
    // loaded kinds as the default table.
    items.AttackObjects().CheckPreload(*this, kinds);
    if (const SkillManager* skills = SkillManager::Instance(); skills && skills->IsStable())
        items.CheckMasterRows(*skills);
    CheckTapSkills(kinds);
}

// Takes the kinds already gathered by CheckAttackObjects, so the tap skills are checked against
// the same demand as the other tables.
void IngameManager::CheckTapSkills(std::span<const LoadedObjects> loadedKinds) const {
    const TapSkillTable& tapSkills = TapSkillTable::Default();
    if (const auto* registry = engine::Installed<const engine::ComponentRegistry>::Get())
        tapSkills.CheckAtStart(*registry);
    tapSkills.AttackObjects().CheckPreload(*this, loadedKinds);
    if (const MasterDataManager* master = MasterDataManager::Instance())
        tapSkills.CheckQuestKinds(*master, decks);
    if (const SkillManager* skills = SkillManager::Instance(); skills && skills->IsStable())
        tapSkills.CheckMasterRows(*skills);
}

// Unlike the table checks, a missing SkillManager refuses the start here. Empty deck slots are
// passed over.
void IngameManager::CheckBuffFloorRows() const {
    const SkillManager* skills = SkillManager::Instance();
    if (!skills) throw QuestStartRefusal("the scene has no SkillManager for the buff floors' rows");
    for (const InitialPlayerParamNetworkObject& slot : decks)
        if (!slot.IsEmpty()) PlayerBuffParams::CheckFloorRows(EquipmentBuffsOfSlot(slot), *skills);
}

// Does the real work of the start and reports trouble by throwing; InitializeIngameAsync catches
// it. A step may be moved only if nothing after it reads what it sets up.
engine::Task<void> IngameManager::InitializeIngameCoreAsync(int questId) {
    const MasterDataManager* master = MasterDataManager::Instance();
    if (!master || !master->IsStable()) throw QuestStartRefusal("master data is not loaded");
    // Tested before anything is loaded, so an unknown quest is refused without waiting for the
    // assets.
    if (master->GetMasterQuestAreaResources(questId).empty())
        throw QuestStartRefusal("quest " + std::to_string(questId) + " has no area rows");
    achievementCollector = std::make_unique<AchievementSystem>();
    achievementCollector->Initialize();
    // The enemies report their defeats through the installed collector.
    achievementInstallation_.Install(*achievementCollector);
    InGameLayerCollision::Apply();

    SetProgressTarget(0.3f, "the common assets");
    co_await PreInitializeAsync();

    SetProgressTarget(0.4f, "the seed, areas, pools and HUD");
    // The skill manager reads its master data once the common assets are in.
    skillResourcesInstallation_.Install(*this);
    MapManager* maps = MapManager::Instance();
    if (!maps) throw QuestStartRefusal("the scene has no MapManager");
    co_await WaitForManagersAsync(
        "map data",
        [maps] {
            // The phases are compared by order, so any phase from Empty on counts as ready. The
            // full readiness of the manager is awaited later, in the HUD step.
            return maps->GetStatus() >= MapManager::Phase::Empty ? std::vector<std::string>{}
                                                                 : std::vector<std::string>{"MapManager"};
        },
        GetCancellationTokenOnDestroy());
    // Seeded a second time because the awaited loading may have drawn numbers. The map seed below
    // is thus the first draw after seeding and depends only on the quest's seed.
    SetIngameRandomSeed(ingameRandomSeed);
    maps->SetRandomSeed(myRandom.GetNext());
    // The map manager has its seed before the list is set up, and the list must be set up before
    // it is read back. The copy kept here then feeds the pool sizes, the enemies and the audio.
    maps->SetupQuestAreaResourceList(startQuestId);
    areaList_ = maps->GetSelectedQuestAreaResourceList();
    // The demand is checked before any pool is built from the same areas, so a problem shows up
    // ahead of the pool work.
    CheckAttackObjects(CalcPoolDemand(areaList_));
    InitializePools(areaList_, maps->MaxInGameMapExpObjects());
    co_await InitializeUIsAsync();
    // The skill manager is stable once the HUD's step is over.
    CheckBuffFloorRows();

    SetProgressTarget(0.5f, "the players");
    // This factory and the installations below come before the players are made, so that they are
    // in place for anything the players start during their set-up.
    ItemSkillProcesser::InstallAsHostFactory();
    shieldGeneratorInstallation_.Install(PlayerSkillProcessMitigationShield::ShieldGenerator());
    skillReplayInstallation_.Install(PlayerSkillProcessBase::AttackReplay());
    // The players' battle-start buffs may place their floors as they are set up.
    buffFloorsInstallation_.Install(buffFloors_);
    co_await InitalizePlayersAsync();
    SetProgressTarget(0.6f, "the enemies");
    co_await InitializeEnemiesAsync();
    SetProgressTarget(0.7f, "the map");
    // Passes an empty token; the method links in the manager's own destroy token, so the wait
    // still ends with the manager.
    co_await InitializeMapAsync({});
    LogQuestLoaded(*maps);
    SetProgressTarget(0.8f, "the audio");
    const PlayerManager* players = PlayerManager::Instance();
    co_await InitialzeAudioAsync(areaList_, players ? players->CurrentPlayerId : 1);
    SetProgressTarget(0.9f, "the quest flow");
    // The flow and the enemies start while the loading overlay is still up; the overlay closes a
    // few lines below, and only then does the phase turn to running.
    StartMapObjects();
    // Only multiplayer quests ask for a stamp manager, and the result stays null when no factory
    // was set.
    if (const PlayerManager* party = PlayerManager::Instance(); party && party->IsMultiQuest())
        autoStampTaskManager_ = IAutoStampTaskManager::Create();
    SetProgressTarget(1.0f, "done");
    ReadImageQualityThresholds();
    if (IIngameSceneServices* services = Services()) co_await services->CloseLoadingAsync(false);
    phase = Phase::RunningIngame;
    runningFrame_ = engine::Time::frameCount();
    engine::Debug::Log(kIngameManagerTag + std::string("Quest ") + std::to_string(startQuestId) +
                       " running at frame " + std::to_string(runningFrame_) + " (seed " +
                       std::to_string(ingameRandomSeed) + ", " + std::to_string(areaList_.size()) +
                       " areas, enemies " + (enableEnemy ? "on" : "off") + ")");
}

// Builds one line such as "Quest 12 loaded: map 3 4, enemy kinds none". It runs after the map
// step, when the map ids and the enemy list are filled.
void IngameManager::LogQuestLoaded(const MapManager& maps) const {
    std::string line =
        kIngameManagerTag + std::string("Quest ") + std::to_string(startQuestId) + " loaded: map";
    for (const int id : maps.GetMapIds())
        line += " " + std::to_string(id);
    line += ", enemy kinds";
    const EnemyManager* enemies = EnemyManager::Instance();
    if (!enemies || enemies->LoadEnemyList().empty())
        line += " none";
    else
        for (const EnemyDefs::Kind kind : enemies->LoadEnemyList())
            line += " " + NameOf(kind);
    engine::Debug::Log(line);
}

// Calls missing once per frame until it returns an empty list. A throw from missing ends the wait
// at once, which the map step uses for load errors. The step text is kept as a bare pointer across
// suspensions, so callers should pass a literal.
engine::Task<void> IngameManager::WaitForManagersAsync(const char* step,
                                                       std::function<std::vector<std::string>()> missing,
                                                       engine::CancellationToken token,
                                                       bool logVerbatimErrors) {
    std::vector<std::string> logged;
    // Measured in real time, so a changed time scale or a paused game clock does not stretch the
    // limit.
    const double deadline = engine::Time::realtimeSinceStartupAsDouble() + kManagerWaitSeconds;
    while (true) {
        const std::vector<std::string> names = missing();
        if (names.empty()) co_return;
        // Each name is logged once per wait, even if it drops out of the list and comes back, so a
        // long wait does not fill the log with a line per frame.
        for (const std::string& name : names)
            if (std::find(logged.begin(), logged.end(), name) == logged.end()) {
                if (logVerbatimErrors)
                    engine::Debug::LogError(name);
                else
                    engine::Debug::LogWarning(kIngameManagerTag + std::string("The ") + step +
                                              " step waits for " + name);
                logged.push_back(name);
            }
        // Tested after the query, so a manager that turns ready during one long frame is still
        // accepted past the limit. The refusal names only what is missing at this moment, for
        // example "MapManager, EnemyManager".
        if (engine::Time::realtimeSinceStartupAsDouble() > deadline) {
            std::string list;
            for (const std::string& name : names)
                list += (list.empty() ? "" : ", ") + name;
            // The "10 s" is written out in the text and has to be changed together with
            // kManagerWaitSeconds.
            throw QuestStartRefusal(std::string("the ") + step + " step waited 10 s for " + list);
        }
        co_await engine::NextFrame(token);
    }
}

// Waits for the battle managers, then makes the HUD objects and the analysis collector. It leaves
// the SkillManager stable, which the buff floor check right after it relies on.
engine::Task<void> IngameManager::InitializeUIsAsync() {
    co_await WaitForManagersAsync(
        "HUD",
        [] {
            // The list is rebuilt on every poll, so all six managers must be stable in the same
            // frame for the wait to end.
            std::vector<std::string> names;
            const TapItemManager* items = TapItemManager::Instance();
            const TapSkillManager* skills = TapSkillManager::Instance();
            const SkillManager* attackSkills = SkillManager::Instance();
            const MapManager* maps = MapManager::Instance();
            const EnemyManager* enemies = EnemyManager::Instance();
            const EnemyBulletManager* bullets = EnemyBulletManager::Instance();
            if (!items || !items->IsStable()) names.push_back("TapItemManager");
            if (!skills || !skills->IsStable()) names.push_back("TapSkillManager");
            if (!attackSkills || !attackSkills->IsStable()) names.push_back("SkillManager");
            if (!maps || !maps->IsStable()) names.push_back("MapManager");
            if (!enemies || !enemies->IsStable()) names.push_back("EnemyManager");
            if (!bullets || !bullets->IsStable()) names.push_back("EnemyBulletManager");
            return names;
        },
        GetCancellationTokenOnDestroy());
    const engine::Quaternion identity = engine::Quaternion::identity;
    loadedDamageNumberSprites =
        LendOrInstantiate<DamageNumberSprites>(Kind::DamageNumberSprites, {}, identity, transform());
    // The skill icons of the header, the selector and the roulettes, for the battle's life.
    skillIcons_ = LendOrInstantiate(Kind::SkillIcons, {}, identity, transform());
    engine::Transform* notice = CanvasTransform(CanvasManagerDefs::Kind::GameNotice);
    // Made without a parent and then hung under the notice canvas if there is one; the rescue
    // notice below is handled the same way.
    engine::GameObject* caution = LendOrInstantiate(Kind::PoisonCautionUI, {}, identity, nullptr);
    if (notice) caution->transform()->SetParent(notice, false);
    poisonCautionUI = caution;
    const engine::ComponentRegistry* registry = Installed<const engine::ComponentRegistry>::Get();
    // The stick is built directly from its template, and instantiating it needs the registry, so a
    // missing one refuses the start.
    if (!registry) throw QuestStartRefusal("no component registry is installed for the virtual stick");
    engine::GameObject* stick = engine::ObjectTemplate::Load(kVirtualStickPath).Instantiate(*registry);
    stick->SetName("VirtualStick");
    if (engine::Transform* control = CanvasTransform(CanvasManagerDefs::Kind::GameControll))
        stick->transform()->SetParent(control, false);
    virtualStick_ = stick;
    engine::GameObject* rescue = LendOrInstantiate(Kind::RescueNoticeUI, {}, identity, nullptr);
    if (notice) rescue->transform()->SetParent(notice, false);
    rescueNoticeUI = rescue->GetComponent<IngameRescueNoticeUI>();
    // Used without a null test because the wait above ended with a stable MapManager and nothing
    // suspends in between. Keep it that way if an await is added here.
    const MapManager* maps = MapManager::Instance();
    // Asks for the current map on every call instead of storing it, since the map changes from
    // area to area; 0 stands for no map manager.
    auto analysis = std::make_unique<AnalysisSystem>([] {
        const MapManager* current = MapManager::Instance();
        return current ? current->GetCurrentMapID() : 0;
    });
    analysis->Setup(maps->GetQuestAreaCount(startQuestId), GetCancellationTokenOnDestroy());
    // The null collector from the constructor is destroyed here, so the installation has to follow
    // this line to refer to the new object.
    analysisCollector = std::move(analysis);
    // The players count their deaths through the installed collector.
    analysisInstallation_.Install(*analysisCollector);
}

engine::Task<void> IngameManager::InitalizePlayersAsync() {
    PlayerManager* players = PlayerManager::Instance();
    if (!players) throw QuestStartRefusal("the scene has no PlayerManager");
    // Awaited first, so that the objects the decks need are prepared when the players are created
    // from the same decks.
    co_await players->PrepareObjectsAsync(decks);
    players->InstancePlayers(decks, DeviceActorId, kMaxPlayers);
    const engine::Quaternion identity = engine::Quaternion::identity;
    engine::GameObject* hud = LendOrInstantiate(Kind::ImgameUI, {}, identity, nullptr);
    if (engine::Transform* control = CanvasTransform(CanvasManagerDefs::Kind::GameControll))
        hud->transform()->SetParent(control, false);
    ingameUIObject_ = hud->GetComponent<IngameUIObject>();
    // Sets up the quest's map objects once the players and the HUD exist; InitializeMapAsync later
    // waits until they are instantiated.
    if (MapManager* maps = MapManager::Instance()) maps->SetMapObjectByQuestId(enableEnemy);
}

// The quest's enemy kinds loaded and read (the boss rows checked against their templates), the
// bosses' cut-in pictures, one warmed pool per kind, sized for the most of that kind the quest can
// hold at once, the pools of what the enemies lend and the bosses' pooled bullets.
engine::Task<void> IngameManager::InitializeEnemiesAsync() {
    inhaleStateManager.Initialize();
    // The enemies free themselves in it at their death and release.
    inhaleInstallation_.Install(inhaleStateManager);
    EnemyManager* enemies = EnemyManager::Instance();
    const MapManager* maps = MapManager::Instance();
    if (!enemies || !maps) throw QuestStartRefusal("the enemies step needs the enemy and map managers");
    co_await enemies->LoadEnemyObjectsAsync(areaList_, *maps);
    co_await enemies->LoadCutInImageAsync(areaList_, *maps);
    // Reads the loaded enemy objects, so it must follow the loading; the damage type check and the
    // pools below come after it.
    enemies->CollectEnemyObjectInfomations();
    // The party's skills and the quest's tap items must hit with damage types the enemies know.
    if (const SkillManager* skills = SkillManager::Instance()) {
        // Covers the evolved forms as well as the kinds the party brings, since a skill may change
        // form during the quest. Without a SkillManager the check is skipped.
        std::vector<SkillDefs::Kind> kinds = BattleSkillKinds();
        for (SkillDefs::Kind kind : QuestTapItemKinds(areaList_))
            kinds.push_back(kind);
        try {
            enemies->CheckSkillDamageTypes(EffectRowsOf(*skills, WithEvolutions(kinds)));
        } catch (const std::runtime_error& error) {
            // Turned into a refusal with the same text; exceptions that are not runtime errors
            // pass through unchanged.
            throw QuestStartRefusal(error.what());
        }
    }
    for (const auto& [kind, capacity] : enemies->GetEnemyPoolCapacities(areaList_, *maps))
        Pool()->RegisterEnemyTemplate(enemies->GetLoadedEnemyObject(kind), kind, capacity);
    // What the monsters' behaviours and the bosses' attacks lend (their shots), warm before the battle.
    std::vector<EnemyZakoLentKind> lentKinds = enemies->GetZakoLentKinds(areaList_, *maps);
    for (const EnemyZakoLentKind& lent : enemies->GetBossLentKinds(areaList_, *maps))
        lentKinds.push_back(lent);
    for (const EnemyZakoLentKind& lent : lentKinds) {
        // The first registration of a kind decides its size. If the monsters ask for 4 of a kind
        // and a boss for 10, the monsters' entry comes first in the list and the pool is
        // registered with 4.
        if (Pool()->IsRegisterAttackPool(lent.kind)) continue;
        // A missing template is only a warning here, because the enemies can still make these
        // objects one by one during the battle.
        if (IsLoaded(lent.kind))
            Pool()->RegisterAttackPool(lent.kind, lent.defaultCount);
        else
            engine::Debug::LogWarning(kIngameManagerTag + std::string("No template of ") + NameOf(lent.kind) +
                                      " is loaded; the enemies make each one they lend");
    }
    enemies->InitializeEnemyBulletPool(areaList_, *maps);
}

engine::Task<void> IngameManager::InitializeMapAsync(engine::CancellationToken cancellationToken) {
    // Either token ends the waits below. The source is a local of the coroutine, so it lives until
    // both waits are over.
    engine::CancellationTokenSource linked = engine::CancellationTokenSource::CreateLinkedTokenSource(
        {cancellationToken, GetCancellationTokenOnDestroy()});
    co_await WaitForManagersAsync(
        "map",
        [] {
            const PlayerManager* players = PlayerManager::Instance();
            // These texts are logged as they are, as errors, because of the true passed at the end
            // of the call; they carry their own prefix for that reason.
            if (!players) return std::vector<std::string>{"[InitMap] PlayerManager.Instance == null"};
            const Player* current = players->CurrentPlayer();
            if (!current || !current->IsStable)
                return std::vector<std::string>{"[InitMap] CurrentPlayer is null or destroyed"};
            const MapManager* maps = MapManager::Instance();
            if (!maps) return std::vector<std::string>{"[InitMap] MapManager.Instance == null"};
            // Waiting cannot cure a load error, so it refuses the start at once instead of being
            // listed as missing until the time limit.
            if (maps->GetLoadError()) throw QuestStartRefusal(*maps->GetLoadError());
            return std::vector<std::string>{};
        },
        linked.Token(), true);
    // The map objects are built in the map manager; the wait for them logs nothing.
    co_await engine::WaitUntil(
        [] {
            const MapManager* maps = MapManager::Instance();
            // Also true when the manager is gone or a load has failed, since otherwise the wait
            // would never end in those cases; the tests after it turn both into refusals. This
            // wait has no time limit of its own.
            return !maps || maps->IsInstantiatedMapObject() || maps->GetLoadError();
        },
        engine::PlayerLoopTiming::Update, linked.Token());
    // Fetched again because the manager may have been destroyed while the coroutine was suspended.
    const MapManager* maps = MapManager::Instance();
    if (!maps) throw QuestStartRefusal("the map manager went away");
    if (maps->GetLoadError()) throw QuestStartRefusal(*maps->GetLoadError());
}

// Hands control from the loading to the battle: the flow gets the start area, wave and music, and
// then the enemies and their bullets are started. Any manager that is absent is left out without
// an error.
void IngameManager::StartMapObjects() {
    const float waveStartTime = 0.0f;
    if (InGameQuestFlow* flow = questFlowObject.Get()) {
        // Activated before Setup, so the component is already live when it receives its
        // parameters.
        flow->gameObject()->SetActive(true);
        flow->Setup(startQuestId, startAreaId, startWaveId, waveStartTime, loadedNormalMapBgmList,
                    loadedBossMapBgm);
    }
    const PlayerManager* players = PlayerManager::Instance();
    // Only network play watches the time spent in the background. The observer runs beside the
    // battle until this manager is destroyed.
    if (players && players->IsNetworkPlay())
        ObserveApplicationPauseTimeAsync(GetCancellationTokenOnDestroy()).Forget();
    if (KorvoPhotonManager* photon = KorvoPhotonManager::Instance())
        photon->UpdateLocalMatchingInfoObject(KorvoPhotonManager::MatchingStatus::InGamePlaying, false);
    if (EnemyManager* enemies = EnemyManager::Instance()) enemies->StartIngame();
    if (EnemyBulletManager* bullets = EnemyBulletManager::Instance()) bullets->StartIngame();
}

namespace {
// Built on first use, so it exists whenever SetFactory or Create is first called, whatever the
// initialisation order of the files.
IAutoStampTaskManager::Factory& AutoStampFactory() {
    static IAutoStampTaskManager::Factory factory;
    return factory;
}
}  // namespace

// Replaces any factory set before. It must be set before the start reaches its last steps, because
// Create is called once there and not again.
void IAutoStampTaskManager::SetFactory(Factory factory) {
    AutoStampFactory() = std::move(factory);
}

// An empty factory gives null, which means the quest runs without a stamp manager.
std::unique_ptr<IAutoStampTaskManager> IAutoStampTaskManager::Create() {
    return AutoStampFactory() ? AutoStampFactory()() : nullptr;
}
