#pragma once
// The active moves on the tap items' fixture: the tap-skill manager (stable, the players' casting
// slot), the burst's character effect, the tap-skill cut-in and every template a tap skill
// reserves from content (its attack objects pooled as loading.table reserves them), a way to fill
// a stocker and to replace a player's deck buffs.
#include <set>
#include "SkillTestAudio.h"

#include "TapFixture.h"
#include "engine/object/ObjectFind.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "ingame/core/ChargeStocker.h"
#include "ingame/player/buffs/PlayerBuffParams.h"
#include "ingame/tap/framework/TapSkillManager.h"
#include "ingame/tap/framework/TapSkillProcessBase.h"
#include "ingame/tap/framework/TapSkillTable.h"

namespace movestest {

using taptest::Kind;
using taptest::SkillKind;
using taptest::Vector3;

class MovesTest : public taptest::TapTest {
  protected:
    void SetUp() override {
        TapTest::SetUp();
        if (HasFatalFailure()) return;
        RegisterContentTemplate(Kind::PlayerBurstCharacterEffect);
        RegisterContentTemplate(Kind::TapSkillCutInUI);
        for (const TapSkillTable::Entry& entry : TapSkillTable::Default().Entries()) {
            // Every template the class reserves is loaded (its plain effects too); its attack
            // objects are pooled.
            for (const LoadingTarget::Pair& reserved : entry.ReservedAttack())
                if (!ingame->LoadedObject(reserved.kind)) RegisterContentTemplate(reserved.kind);
            for (const AttackObjectTable::Entry& object : entry.objects)
                for (const AttackObjectTable::Form& form : object.forms) {
                    if (!ingame->LoadedObject(form.kind)) RegisterContentTemplate(form.kind);
                    if (!ingame->Pool()->IsRegisterAttackPool(form.kind))
                        ingame->Pool()->RegisterAttackPool(form.kind, entry.ReservedCount(form.kind));
                }
        }
        tapSkills = engine::GameObject::Create("TapSkillManager")->AddComponent<TapSkillManager>();
        Steps(2);
        ASSERT_TRUE(tapSkills->IsStable());
    }

    // Adds energy until the stocker holds a stock.
    static void FillStock(ChargeStocker& stocker) {
        for (int i = 0; i < 1000 && stocker.CurrentStock() < 1; ++i)
            stocker.AddEnergy(stocker.MaxEnergy());
        ASSERT_GE(stocker.CurrentStock(), 1);
    }

    // Replaces the player's deck buffs by its own list (none: the neutral values).
    void ReplaceBuffs(Player& player, const std::vector<BuffInfo>& own = {}) {
        player.buffParams = std::make_unique<PlayerBuffParams>();
        player.buffParams->Setup(player, false, own, {}, {}, *player.CharacterMaster, {},
                                 &players->PartyBuffParams());
    }

    // The running tap-skill processes (one object each, at the scene's root).
    static std::vector<TapSkillProcessBase*> TapSkillProcesses() {
        std::vector<TapSkillProcessBase*> found;
        for (engine::GameObject* root : engine::SceneManager::GetActiveScene()->GetRootGameObjects())
            if (auto* process = root->GetComponent<TapSkillProcessBase>();
                process && !root->IsDestroyPending() && !process->IsDestroyed())
                found.push_back(process);
        return found;
    }

    // The active components of the type under the scene's roots.
    template <class T>
    static std::vector<T*> Active() {
        std::vector<T*> found;
        for (engine::GameObject* root : engine::SceneManager::GetActiveScene()->GetRootGameObjects())
            for (T* component : root->GetComponentsInChildren<T>())
                if (!component->IsReleased()) found.push_back(component);
        return found;
    }

    // The attack objects in play now.
    static std::set<AttackSkillObject*> InPlay() {
        std::set<AttackSkillObject*> objects;
        for (AttackSkillObject* object : engine::FindObjectsByType<AttackSkillObject>())
            if (!object->IsReleased()) objects.insert(object);
        return objects;
    }

    TapSkillManager* tapSkills = nullptr;
};

}  // namespace movestest
