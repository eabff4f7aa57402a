// How an attack object looks on this device: alpha per owner, particle balancing under a low
// frame rate, the sorting offset of its skill, hidden sub skills of other players, the fades.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/task/Waits.h"
#include "ingame/core/GameManager.h"
#include "ingame/core/ParticleAlpha.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/player/skills/SkillManager.h"
#include "ingame/skills/framework/AttackSkillObject.h"
#include "masterdata/tables/SkillTables.h"

namespace {

// Sets the colours, emission rates, sorting orders and renderer switches of an attack object's
// particles and sprites. RecordPresentationDefaults must run first, while the template's values
// are untouched, because the alpha, balancing and visibility methods work from its tables. Those
// tables run parallel to alphaParticles and alphaSprites and are read by index, so the lists must
// not change afterwards. The two fades are coroutines that step once per unpaused frame and stop
// with their token.
bool IsSingleColor(const engine::MinMaxGradient& gradient) {
    return gradient.mode == engine::ParticleSystemGradientMode::Color;
}

// The engine's approximate float equality.
bool Approximately(float a, float b) {
    // The tolerance grows with the larger value, about 1e-4 for 100. The fixed floor keeps it
    // above zero, so two zeros still compare equal under the strict test below.
    const float tolerance =
        std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::epsilon() * 8.0f);
    return std::fabs(b - a) < tolerance;
}

// A looping system of duration 1 that keeps about one particle alive: never reduced.
bool IsSingleParticleLoop(const engine::ParticleSystem& particle) {
    const engine::ParticleSystem::MainModule& main = particle.main;
    if (!main.loop || main.duration != 1.0f) return false;
    // A lifetime of 0.5 with a rate of 2 per second matches: each particle is replaced about when
    // it dies, and a lower rate would leave visible gaps.
    return Approximately(particle.emission.rateOverTime, 1.0f / main.startLifetime) ||
           main.startLifetime > 1.0f;
}

// Whether the id is this device's current player, or no player has it.
bool IsOwnOrUnknown(int attackPlayerId) {
    const PlayerManager* players = PlayerManager::Instance();
    // Without a player manager no one can be told apart, so the attack counts as own and stays
    // fully visible.
    if (!players) return true;
    const Player* current = players->CurrentPlayer();
    if (current && current->PlayerId == attackPlayerId) return true;
    return players->GetPlayerById(attackPlayerId) == nullptr;
}

const KorvoMasterData::MasterSkill* SkillRow(SkillDefs::Kind kind) {
    const SkillManager* skills = SkillManager::Instance();
    // Null when the manager is absent or has no data for the kind, so callers must test the row
    // before using it.
    return skills && skills->IsExistSkillData(kind) ? &skills->GetSkillData(kind) : nullptr;
}

// Active below the root: the object and its parents up to the root (whatever the root's own
// state: a lent object is set up while still inactive).
bool IsActiveBelow(const engine::GameObject& root, const engine::GameObject& object) {
    for (const engine::Transform* part = object.transform(); part && part != root.transform();
         part = part->parent())
        if (!part->gameObject()->activeSelf()) return false;
    return true;
}

}  // namespace

float AttackSkillObject::CalcAlphaOnDistanceFromPlayer(int attackPlayerId, SkillDefs::Kind skillKind) {
    if (IsOwnOrUnknown(attackPlayerId)) return 1.0f;
    const KorvoMasterData::MasterSkill* row = SkillRow(skillKind);
    // Tested before the equipment case, so a row that answers yes to both is hidden rather than
    // drawn at 0.3.
    if (row && row->IsResonanceCartridge()) return 0.0f;
    if (row && row->IsEquipment()) return 0.3f;
    return 0.0f;
}

float AttackSkillObject::CalcAlphaTapSkillFromPlayer(int attackPlayerId) {
    return IsOwnOrUnknown(attackPlayerId) ? 1.0f : 0.3f;
}

bool AttackSkillObject::ShouldDisableSubSkillRenderers(int attackPlayerId, SkillDefs::Kind skillKind) {
    // The result is used as an enabled state, despite the name: true keeps the renderers on. A
    // kind without a row also gives true, so missing data never hides anything.
    if (IsOwnOrUnknown(attackPlayerId)) return true;
    const KorvoMasterData::MasterSkill* row = SkillRow(skillKind);
    return !(row && row->IsSub());
}

void AttackSkillObject::RecordPresentationDefaults() {
    defaultParticleContentTable.clear();
    for (const auto& ref : alphaParticles) {
        DefaultParticle entry;
        if (engine::ParticleSystem* particle = ref.Get()) {
            entry.renderer.color = particle->main.startColor.color;
            entry.renderer.rendererEnabled = particle->rendererEnabled;
            if (particle->trails.enabled && IsSingleColor(particle->trails.colorOverLifetime)) {
                entry.renderer.trailColor = particle->trails.colorOverLifetime.color;
                entry.hasTrailColor = true;
            }
            if (particle->colorOverLifetime.enabled) {
                // A colour over lifetime is not covered by the start colour alone, so such a
                // particle gets a ParticleAlpha, added here if the template has none, through
                // which the alpha rate is passed.
                ParticleAlpha* alpha = particle->gameObject()->GetComponent<ParticleAlpha>();
                if (!alpha) alpha = particle->gameObject()->AddComponent<ParticleAlpha>();
                alpha->System = particle;
                entry.alpha = alpha;
            }
        }
        // Pushed even when the reference is empty, so that entry i keeps describing
        // alphaParticles[i].
        defaultParticleContentTable.push_back(entry);
    }
    defaultSpriteContentTable.clear();
    for (const auto& ref : alphaSprites) {
        ObjectPools::DefaultRenderer entry;
        if (const engine::SpriteRenderer* sprite = ref.Get()) {
            entry.color = sprite->color();
            entry.rendererEnabled = sprite->enabled();
        }
        defaultSpriteContentTable.push_back(entry);
    }
}

const AttackSkillObject::DefaultParticle* AttackSkillObject::DefaultOf(
    const engine::ParticleSystem& particle) const {
    // Relies on the table being as long as alphaParticles. A particle outside the list gives null,
    // which callers must handle.
    for (std::size_t i = 0; i < alphaParticles.size(); ++i)
        if (alphaParticles[i].Get() == &particle) return &defaultParticleContentTable[i];
    return nullptr;
}

void AttackSkillObject::SetAlphaForParticle(engine::ParticleSystem& particle, float alpha) {
    if (!IsSingleColor(particle.main.startColor)) return;
    const DefaultParticle* recorded = DefaultOf(particle);
    if (recorded && recorded->alpha) recorded->alpha->SetAlphaRate(alpha);
    engine::Color color = particle.main.startColor.color;
    // Starts from the recorded alpha so that repeated calls do not compound: a recorded 0.8 at
    // rate 0.5 gives 0.4 each time. A particle that is not listed has only its current alpha, so
    // there a second call gives 0.2.
    color.a = (recorded ? recorded->renderer.color.a : color.a) * alpha;
    particle.main.startColor = engine::MinMaxGradient(color);
}

void AttackSkillObject::SetAlphaForSpriteRenderer(engine::SpriteRenderer& sprite, float alpha, bool affect) {
    float defaultAlpha = sprite.color().a;
    for (std::size_t i = 0; i < alphaSprites.size(); ++i)
        if (alphaSprites[i].Get() == &sprite) defaultAlpha = defaultSpriteContentTable[i].color.a;
    engine::Color color = sprite.color();
    // With affect the alpha is a rate on the recorded one, without it the final value: for a
    // recorded 0.8 and alpha 0.5 the result is 0.4 or 0.5.
    color.a = affect ? defaultAlpha * alpha : alpha;
    sprite.SetColor(color);
}

void AttackSkillObject::SetAlphaRederers() {
    for (const auto& ref : alphaParticles)
        if (engine::ParticleSystem* particle = ref.Get()) SetAlphaForParticle(*particle, baseAlpha);
    for (const auto& ref : alphaSprites)
        if (engine::SpriteRenderer* sprite = ref.Get()) SetBaseAlphaForSpriteRenderer(*sprite, true);
}

void AttackSkillObject::ResetAlphaParticles(float alpha) {
    for (const auto& ref : alphaParticles) {
        engine::ParticleSystem* particle = ref.Get();
        if (!particle) continue;
        SetAlphaForParticle(*particle, alpha);
        // SetAlphaForParticle returns early for a start colour that is not a single colour, so the
        // component is set here as well to let those particles fade too.
        if (auto* own = particle->gameObject()->GetComponent<ParticleAlpha>()) own->SetAlphaRate(alpha);
    }
}

void AttackSkillObject::SetAlphaForTrailParticle(engine::ParticleSystem& particle, float alpha) {
    const DefaultParticle* recorded = DefaultOf(particle);
    // Trails that were off or used a gradient when recorded have no single colour to rebuild from
    // and are left as they are.
    if (!recorded || !recorded->hasTrailColor) return;
    engine::Color color = recorded->renderer.trailColor;
    color.a = recorded->renderer.color.a * alpha;
    particle.trails.colorOverLifetime = engine::MinMaxGradient(color);
}

engine::Task<void> AttackSkillObject::AnimeParticlesAlphaAsync(const engine::AnimationCurve& alphaCurve,
                                                               float durationSec,
                                                               engine::CancellationToken cancel) {
    const float frames = durationSec * static_cast<float>(engine::Time::targetFrameRate());
    float elapsed = 0.0f;
    for (;;) {
        co_await engine::Yield(engine::PlayerLoopTiming::Update, cancel);
        if (IsPause()) continue;
        elapsed += GetActionDT();
        const float t = frames > 0.0f ? elapsed / frames : 1.0f;
        // The clamp holds the curve at its end value when a long frame overshoots, and baseAlpha
        // keeps another player's faint object faint during the fade.
        ResetAlphaParticles(alphaCurve.Evaluate(std::clamp(t, 0.0f, 1.0f)) * baseAlpha);
        if (t > 1.0f) co_return;
    }
}

engine::Task<void> AttackSkillObject::ReduceScaleAsync(float durationSec, engine::CancellationToken cancel) {
    const engine::Vector3 recorded = transform()->localScale();
    const float frames = durationSec * static_cast<float>(engine::Time::targetFrameRate());
    float elapsed = 0.0f;
    for (;;) {
        co_await engine::Yield(engine::PlayerLoopTiming::Update, cancel);
        if (IsPause()) continue;
        elapsed += GetActionDT();
        const float t = frames > 0.0f ? elapsed / frames : 1.0f;
        // Scales the size recorded at the start, not the current one, which makes the shrink
        // linear: from 2, t = 0.25 gives 1.5 and t = 0.5 gives 1. A duration of zero or less
        // reaches scale 0 on the first unpaused frame.
        transform()->SetLocalScale(recorded * std::max(0.0f, 1.0f - t));
        if (t >= 1.0f) co_return;
    }
}

void AttackSkillObject::InitParticleBalancing() {
    for (std::size_t i = 0; i < alphaParticles.size(); ++i) {
        const engine::ParticleSystem* particle = alphaParticles[i].Get();
        if (!particle) continue;
        // The entry must already exist, so RecordPresentationDefaults has to run before this. The
        // rates read here become the full rates that ParticleBalancing restores.
        DefaultParticle& entry = defaultParticleContentTable[i];
        entry.rateOverTime = particle->emission.rateOverTime;
        entry.rateOverDistance = particle->emission.rateOverDistance;
        // With the default reduction of 0.3 a rate of 10 becomes 3. Where no reduced rate is
        // stored, the full one stays in force under a low frame rate too.
        if (entry.rateOverTime > 0.0f && !IsSingleParticleLoop(*particle))
            entry.reducedRateOverTime = entry.rateOverTime * psRateOverTimeReductionRate;
        if (entry.rateOverDistance > 0.0f)
            entry.reducedRateOverDistance = entry.rateOverDistance * psRateOverDistanceReductionRate;
    }
}

void AttackSkillObject::ParticleBalancing() {
    const ManagerHolder* holder = GetManagerHolder();
    const GameManager* game = holder ? holder->GameManager() : nullptr;
    const bool lowFps = game && game->battleContext.isLowFps;
    for (std::size_t i = 0; i < alphaParticles.size(); ++i) {
        engine::ParticleSystem* particle = alphaParticles[i].Get();
        if (!particle) continue;
        const DefaultParticle& entry = defaultParticleContentTable[i];
        // The full rates go back first, since the object is pooled and an earlier use under a low
        // frame rate may have left reduced ones.
        particle->emission.rateOverTime = entry.rateOverTime;
        particle->emission.rateOverDistance = entry.rateOverDistance;
        if (!lowFps) continue;
        if (entry.reducedRateOverTime) particle->emission.rateOverTime = *entry.reducedRateOverTime;
        if (entry.reducedRateOverDistance)
            particle->emission.rateOverDistance = *entry.reducedRateOverDistance;
    }
}

void AttackSkillObject::ModifiSortingOrder() {
    // The offset is added to the current orders, so it may be applied only once per instance:
    // order 3 with offset 10 becomes 13, and a second pass would make it 23.
    if (isModifiedSortingOrder) return;
    const SkillManager* skills = SkillManager::Instance();
    const int offset = skills ? skills->GetSkillSortingOrderOffset(SkillKind()) : -1;
    // The flag stays unset here, so a later call tries again. An offset of 0 passes and counts as
    // applied.
    if (offset < 0) return;
    for (engine::ParticleSystem* particle :
         gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true))
        if (particle->rendererEnabled) particle->sortingOrder += offset;
    for (engine::SpriteRenderer* sprite : gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true))
        if (IsActiveBelow(*gameObject(), *sprite->gameObject()))
            sprite->SetSortingOrder(sprite->sortingOrder() + offset);
    for (engine::SkeletonAnimation* skeleton :
         gameObject()->GetComponentsInChildren<engine::SkeletonAnimation>(true)) {
        if (!IsActiveBelow(*gameObject(), *skeleton->gameObject())) continue;
        if (auto* mesh = skeleton->gameObject()->GetComponent<engine::MeshRenderer>())
            mesh->SetSortingOrder(mesh->sortingOrder() + offset);
        // Stops at the first skeleton active below the root, whether or not it had a mesh
        // renderer; further skeletons keep their order.
        break;
    }
    isModifiedSortingOrder = true;
}

void AttackSkillObject::UpdateRenderersVisibility() {
    // The recorded state decides which renderers are touched, so one that the template had
    // switched off is never turned on, while one hidden in an earlier use can be shown again for
    // the next owner.
    for (std::size_t i = 0; i < alphaParticles.size(); ++i)
        if (engine::ParticleSystem* particle = alphaParticles[i].Get();
            particle && defaultParticleContentTable[i].renderer.rendererEnabled)
            particle->rendererEnabled = DisableSubSkillRenderers;
    for (std::size_t i = 0; i < alphaSprites.size(); ++i)
        if (engine::SpriteRenderer* sprite = alphaSprites[i].Get();
            sprite && defaultSpriteContentTable[i].rendererEnabled)
            sprite->SetEnabled(DisableSubSkillRenderers);
}
