/*
 * Lends the quest's game objects and takes them back. Templates enter loadedObjects by asset name
 * and are found there by kind; a loan tries the attack pools first and falls back to a new
 * instance. CreatePoolSet must run before LendOrInstantiate, which throws without pools, whereas
 * both release methods then destroy the object instead of pooling it.
 */
#include "core/errors/StandardErrors.h"
#include "core/utility/EnumExtensions.h"
#include "engine/log/Debug.h"
#include "engine/object/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/services/Installed.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/ObjectTemplate.h"
#include "ingame/catalogue/DamageNumberSprites.h"
#include "ingame/catalogue/IngameManagerBase.h"

IngameManagerBase::IngameManagerBase() = default;

IngameManagerBase::~IngameManagerBase() = default;

// On a repeated call the new set is built before the assignment destroys the old one, so both
// exist for a moment.
void IngameManagerBase::CreatePoolSet(int maxInGameMapExpObjects) {
    pool_ = std::make_unique<ObjectPools>(*this, maxInGameMapExpObjects);
}

engine::GameObject* IngameManagerBase::LendOrInstantiate(LoadedObjects kind, engine::Vector3 position,
                                                         engine::Quaternion quaternion,
                                                         engine::Transform* parent) {
    if (!pool_)
        throw InvalidOperationException("LendOrInstantiate of " + NameOf(kind) + " before InitializePools");
    // A null from the pools is no error: the loan then becomes a fresh instance, which needs a
    // loaded template.
    if (ObjectPools::IPoolableAttackSkill* attack = pool_->GetAttack(kind, position, quaternion, parent))
        return attack->MyGameObject();
    return InstantiateLoadedObject(kind, position, quaternion, parent);
}

engine::GameObject* IngameManagerBase::InstantiateLoadedObject(LoadedObjects kind, engine::Vector3 position,
                                                               engine::Quaternion quaternion,
                                                               engine::Transform* parent) {
    const auto found = loadedObjects.find(kind);
    if (found == loadedObjects.end())
        throw KeyNotFoundException("No template of " + NameOf(kind) + " is loaded");
    const engine::ComponentRegistry* registry = engine::Installed<const engine::ComponentRegistry>::Get();
    if (!registry) throw InvalidOperationException("No component registry is installed");
    engine::GameObject* made = found->second->Instantiate(*registry, parent);
    engine::Transform* transform = made->transform();
    transform->SetPosition(position);
    transform->SetRotation(quaternion);
    // The attack component has to learn its kind here; objects without one are returned as they
    // are.
    if (auto* attack = made->GetComponent<ObjectPools::IPoolableAttackSkill>()) attack->RegisterLoaded(kind);
    return made;
}

void IngameManagerBase::ReleasePoolObject(LoadedObjects loaded, engine::GameObject* obj) {
    if (!obj) return;
    if (pool_)
        pool_->ReleaseObject(loaded, obj);
    else
        engine::Destroy(obj);
}

void IngameManagerBase::ReleaseAttackSkillToPool(LoadedObjects loaded,
                                                 ObjectPools::IPoolableAttackSkill* attack) {
    if (pool_) {
        pool_->ReleaseAttack(loaded, attack);
    } else if (attack && !attack->IsReleased()) {
        // Released before Destroy, while its game object is still there. The IsReleased test above
        // keeps a repeated release from destroying the object again.
        attack->Release();
        engine::Destroy(attack->MyGameObject());
    }
}

void IngameManagerBase::RegisterActualLoadedObjects(std::span<const LoadedTemplate> targets) {
    for (const LoadedTemplate& target : targets)
        RegisterActualLoadedObject(target);
}

// A null template or a second one for the same kind throws, and emplace leaves the first
// registration in place. An asset name outside the catalogue is skipped silently, so a label group
// may hold other templates too.
void IngameManagerBase::RegisterActualLoadedObject(const LoadedTemplate& target) {
    if (!target) throw ArgumentNullException("target");
    const auto& byName = LoadedObjectsByAssetName();
    const auto named = byName.find(target->name());
    if (named == byName.end()) return;
    if (!loadedObjects.emplace(named->second, target).second)
        throw ArgumentException("The template of " + NameOf(named->second) + " is registered already",
                                "target");
}

IngameManagerBase::LoadedTemplate IngameManagerBase::LoadedObject(LoadedObjects kind) const {
    const auto found = loadedObjects.find(kind);
    return found == loadedObjects.end() ? nullptr : found->second;
}

void IngameManagerBase::ReportTemplateLacks(LoadedObjects kind, std::string_view tag, std::string_view field,
                                            std::string_view consequence) {
    const LoadedTemplate loaded = LoadedObject(kind);
    // Expired entries go first, so the list holds no more than the templates still alive. A
    // template is reported once, whatever the field: a second lack of the same template is not
    // logged. With no template loaded, the stored pointer counts as expired on the next call, so
    // that case is logged each time.
    std::erase_if(reportedTemplates_, [](const auto& gone) { return gone.expired(); });
    for (const auto& known : reportedTemplates_)
        if (known.lock() == loaded) return;
    reportedTemplates_.push_back(loaded);
    engine::Debug::LogError(std::string(tag) + "The template " + NameOf(kind) + " lacks " +
                            std::string(field) + "; " + std::string(consequence));
}

// Null means that the sprites are not loaded or that GetNumberSprite returned null.
std::shared_ptr<const engine::Sprite> IngameManagerBase::GetDamageNumberSprite(int number, int type) const {
    const DamageNumberSprites* sprites = loadedDamageNumberSprites.Get();
    return sprites
               ? sprites->GetNumberSprite(number, static_cast<DamageNumberSprites::DamageNumberType>(type))
               : nullptr;
}
