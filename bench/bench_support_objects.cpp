// 250 four-digit heal numbers: their 1 000 digit sprites lent from the digit pool and given back
// (EffectHeal's own path), against the same 1 000 sprites made from the digit template under the
// same numbers and destroyed (the destruction carried out), in the same run; reported as
// `x_faster` (the goal is at least 5).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "BenchTiming.h"
#include "engine/loop/Clock.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/object/DestroyQueue.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Installed.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/EngineComponents.h"
#include "engine/templates/ObjectTemplate.h"
#include "ingame/catalogue/DamageNumberSprites.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/catalogue/effects/EffectHeal.h"
#include "ingame/core/IInGamePlayerRegistry.h"

using namespace engine;

namespace {

using Kind = IngameManagerDefs::LoadedObjects;
using benchtiming::BenchClock;
using benchtiming::NanosecondsPerItem;

// With the four digits of kHealValue, one iteration handles 250 * 4 = 1 000 sprites on each side.
constexpr int kHeals = 250;
constexpr int kHealValue = 1234;
// Kept as an int because it serves both as the row of the sheet filled below and as the type
// argument of GetDamageNumberSprite; the two must agree for the made digits to find their sprites.
constexpr int kHealing = static_cast<int>(DamageNumberSprites::DamageNumberType::Healing);

class BenchIngameManager final : public IngameManagerBase {
  public:
    // Stores the pointer only, so the sheet component has to stay alive while digits are being
    // made.
    void SetDamageNumberSprites(DamageNumberSprites* sheet) { loadedDamageNumberSprites = sheet; }
};

// The components text is spliced unescaped between the brackets of a JSON array, so it must be
// zero or more comma-separated objects; an empty string gives a root with no components.
std::shared_ptr<const ObjectTemplate> TemplateOf(Kind kind, const std::string& components) {
    const std::string name(IngameManagerBase::IngameCommonResources()[kind].AssetName());
    return std::make_shared<const ObjectTemplate>(ObjectTemplate::Parse(
        name, R"({"root": {"name": ")" + name + R"(", "components": [)" + components + "]}}"));
}

// One healed player at the origin, in the PlayerManager slot.
class BenchPlayers final : public Behaviour, public IInGamePlayerRegistry, public IInGamePlayer {
  public:
    // Any id yields this same player, so the id 1 given to Setup needs no player list. The
    // const_cast is there because the const lookup returns a mutable interface.
    IInGamePlayer* GetPlayerById(int) const override { return const_cast<BenchPlayers*>(this); }
    void CachePlayerList() override {}
    bool IsCurrentPlayer() const override { return true; }
    bool IsUserControl() const override { return true; }
    bool IsDead() const override { return false; }
    Vector3 WorldPosition() const override { return Vector3::zero; }

  protected:
    // The slot is filled on Awake, ahead of the frame that starts the heal numbers.
    void Awake() override { ManagerHolder::FillSlot(ManagerId::PlayerManager, this); }
};

}  // namespace

void BM_HealDigitsLentAndReturnedAgainstMadeAndDestroyed(benchmark::State& state) {
    ManualClock* clock = &PlayerLoop::ResetForTests();
    SceneManager::RegisterSceneBuilder("Bench", [](Scene&) {});
    SceneManager::LoadScene("Bench");
    ComponentRegistry registry;
    RegisterEngineComponents(registry);
    {
        // The registry is declared outside this block and the scope inside it, so the installation
        // ends before the registry is destroyed and before the closing reset.
        const Installed<const ComponentRegistry>::Scope registryInstall(registry);
        auto* manager = GameObject::Create("IngameManager")->AddComponent<BenchIngameManager>();
        manager->RegisterActualLoadedObject(
            TemplateOf(Kind::DamageNumberSprite, R"({"type": "SpriteRenderer"})"));
        for (Kind warmed : {Kind::EnemyAttackAreaCircle, Kind::AttackingSignRect,
                            Kind::EnemyDisappearEffect_GeneralPurpose})
            manager->RegisterActualLoadedObject(TemplateOf(warmed, ""));
        // Comes after the four templates are registered, so that they are known when the pools are
        // made.
        manager->CreatePoolSet(1);
        auto* sheet = GameObject::Create("DamageNumberSprites")->AddComponent<DamageNumberSprites>();
        // One sprite for each decimal digit, 0 to 9, so whichever digit value indexes the row
        // finds an entry.
        for (int digit = 0; digit < 10; ++digit)
            sheet->rows[kHealing].push_back(std::make_shared<Sprite>());
        manager->SetDamageNumberSprites(sheet);

        // The heal numbers, started (their Start lends the first digits, given back at once), then
        // disabled so that their late updates leave them be.
        GameObject::Create("PlayerManager")->AddComponent<BenchPlayers>();
        std::vector<EffectHeal*> heals;
        for (int i = 0; i < kHeals; ++i) {
            EffectHeal* heal = GameObject::Create("EffectHeal")->AddComponent<EffectHeal>();
            heal->Setup(1, kHealValue);
            heals.push_back(heal);
        }
        clock->Advance(1.0 / 60);
        PlayerLoop::RunFrame();
        for (EffectHeal* heal : heals) {
            heal->ReleaseNumberImages();
            heal->SetEnabled(false);
        }
        // Computed once outside the timed loop: both sides use the same digits and offset, and
        // neither pays for working them out.
        const std::vector<int> digits = EffectHeal::CalcIndexArray(kHealValue);
        const int keta = static_cast<int>(digits.size());
        const float first = EffectHeal::GetFirstKetaOffset(keta);

        // Each iteration holds both sides, so the library's own time covers their sum; these two
        // totals keep them apart.
        BenchClock::duration lendTime{}, makeTime{};
        for (auto _ : state) {
            BenchClock::time_point start = BenchClock::now();
            // All 1 000 sprites are out at once before the first goes back, and the second loop
            // returns them all, so each iteration begins with the same sprites available.
            for (EffectHeal* heal : heals)
                heal->GenerateNumberImages(digits, first, keta);
            for (EffectHeal* heal : heals)
                heal->ReleaseNumberImages();
            lendTime += BenchClock::now() - start;

            start = BenchClock::now();
            // The list is allocated within the timed part, but reserving 1 000 entries up front
            // keeps it to one allocation instead of repeated regrowth.
            std::vector<GameObject*> made;
            made.reserve(kHeals * keta);
            for (EffectHeal* heal : heals)
                for (int i = 0; i < keta; ++i) {
                    GameObject* digit = manager->InstantiateLoadedObject(
                        Kind::DamageNumberSprite, Vector3::zero, Quaternion::identity, heal->transform());
                    // Digits stand in a row from the first offset: the fourth, i = 3, lies at
                    // first + 3 * ImageWidth.
                    digit->transform()->SetLocalPosition(Vector3(first + i * EffectHeal::ImageWidth, 0, 0));
                    digit->transform()->SetLocalScale(Vector3(0.3f, 0.3f, 0));
                    auto* renderer = digit->GetComponent<SpriteRenderer>();
                    renderer->SetSprite(manager->GetDamageNumberSprite(digits[i], kHealing));
                    renderer->SetSortingOrder(2);
                    made.push_back(digit);
                }
            for (GameObject* digit : made)
                Destroy(digit);
            // Flushed before the clock is read, so the queued destruction counts towards this side
            // and does not spill into the next iteration's lending time.
            DestroyQueue::Flush();
            makeTime += BenchClock::now() - start;
        }
        // Converted to double first, so the product is not computed in int; 100 iterations give
        // 100 000 sprites.
        const double sprites = static_cast<double>(state.iterations()) * kHeals * keta;
        state.counters["ns_lend_return"] = NanosecondsPerItem(lendTime, sprites);
        state.counters["ns_make_destroy"] = NanosecondsPerItem(makeTime, sprites);
        // Making over lending, so above 1 means the pool wins: 400 ns against 50 ns reads as 8.
        state.counters["x_faster"] =
            NanosecondsPerItem(makeTime, sprites) / NanosecondsPerItem(lendTime, sprites);
    }
    PlayerLoop::ResetForTests();
}
// The library picks the iteration count; the counters are per sprite or a ratio, so they do not
// scale with it.
BENCHMARK(BM_HealDigitsLentAndReturnedAgainstMadeAndDestroyed);
