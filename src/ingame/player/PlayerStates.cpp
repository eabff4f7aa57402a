// The player's states: Idle, Appear (warp-in over 30 frames), Control (the per-step process),
// AreaClear, WaitAreaFinish, Warp (warp-out over 30 frames) and StageClear.
#include "audio/AudioManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerPresentation.h"
#include "ingame/player/buffs/InGameBuffProcesser.h"

namespace {

using State = Player::StateMachineType::State;
using Event = Player::StateEventId;
constexpr float kWarpFrames = 30.0f;

void SetWeaponActive(Player& p, bool active) {
    if (engine::GameObject* weapon = p.weaponObject.Get()) weapon->SetActive(active);
}

void PlaySound(KorvoAudioDefinition::InGameCommonSound::Kind kind) {
    if (auto* audio = KorvoAudioDefinition::AudioManager::Instance()) audio->PlayInGameCommonSound(kind);
}

// The effect is optional: with no catalogue, or before the effect is loaded, the warp runs its
// full time without it.
void WarpEffect(Player& p) {
    if (IngameManagerBase* catalogue = IngameManagerBase::Instance();
        catalogue && catalogue->IsLoaded(IngameManagerDefs::LoadedObjects::EffecPlayerWarp))
        catalogue->InstantiateLoadedObject(IngameManagerDefs::LoadedObjects::EffecPlayerWarp,
                                           p.transform()->position(), engine::Quaternion::identity, nullptr);
}

// Idle and StageClear add no work of their own; they exist as targets for the transitions
// registered in SetupStateMachine.
class IdleState final : public State {};
class StageClearState final : public State {};

// Phase 1 is the running warp-in and 2 the finished one. The state sends no event when done, so
// the player stays here until SetStateEvent is called from elsewhere.
class AppearState final : public State {
  public:
    int phase = 0;
    float timer = 0.0f;

  protected:
    void Enter() override {
        Player& p = Context();
        p.statuses.Phase = static_cast<std::int32_t>(Player::Phase::Appear);
        p.statuses.ResetMitigationShieldParams();
        p.statuses.IsChanged = true;
        // Colliders stay off for the whole warp-in; ControlState turns them on again if the player
        // has HP.
        p.ActiveColliders(false);
        // A player at zero HP keeps the current animation instead of standing up in Idle.
        if (p.statuses.CurrentHp() > 0)
            p.ChangeAnimation(0, PlayerAnimationName::ActionType::Idle, p.animationWeaponType, true, false);
        PlaySound(KorvoAudioDefinition::InGameCommonSound::Kind::AreaStratWarp);
        WarpEffect(p);
        SetWeaponActive(p, false);
        // Update does not progress the colour in this state, so the cleared timer is applied by
        // one call here.
        p.damageColorTimer = 0.0f;
        p.PlayerColorProgress();
        phase = 1;
        timer = 0.0f;
    }
    void Update() override {
        if (phase != 1) return;
        Player& p = Context();
        timer += p.GetActionDT();
        // Reaching 30 is enough here, while WarpState needs more than 30. With steps of one frame,
        // the warp-in ends on the 30th update and the warp-out on the 31st.
        if (timer < kWarpFrames) return;
        // WarpState leaves the scale at zero and the weapon inactive, so both must be restored
        // here or the player would stay hidden in the next area.
        p.SetScale(p.originalScale);
        SetWeaponActive(p, true);
        phase = 2;
    }
};

class ControlState final : public State {
  protected:
    void Enter() override {
        Player& p = Context();
        p.statuses.Phase = static_cast<std::int32_t>(Player::Phase::Battle);
        p.statuses.IsChanged = true;
        // A player who enters at zero HP gets no colliders; ReviveSpecifiedValue activates them on
        // revival.
        p.ActiveColliders(p.statuses.CurrentHp() > 0);
    }
    // The partner AI is updated first, and the pause check covers PlayerProcess alone: the AI and
    // the rescue notice still run while the player is paused.
    void Update() override {
        Player& p = Context();
        if (p.IsLocalNPCControl())
            if (INPCPlayerProcesser* ai = p.NpcProcesser()) ai->UpdateActorAI();
        if (!p.IsPause()) p.PlayerProcess();
        p.NoticeProgress();
    }
};

class AreaClearState final : public State {
  protected:
    void Enter() override {
        Player& p = Context();
        p.statuses.Phase = static_cast<std::int32_t>(Player::Phase::ClearArea);
        p.statuses.IsChanged = true;
        p.CurrentlyPickupTapItemDropId = 0;
        if (p.inGameBuffProcesser) p.inGameBuffProcesser->ClearInGameDebuff();
        // A player down with a buff or infinite revive left stands for the warp; only the truly
        // dead lose their colliders.
        if (p.IsDead())
            p.ActiveColliders(false);
        else
            p.ChangeAnimation(0, PlayerAnimationName::ActionType::Idle, p.animationWeaponType, true, false);
    }
};

// Works in two steps: entering deactivates the local partner AI, and the first Update publishes
// the WaitAreaFinish phase. Moving to phase 2 then keeps later updates from raising IsChanged
// again.
class WaitAreaFinishState final : public State {
  public:
    int phase = 0;

  protected:
    void Enter() override {
        Player& p = Context();
        if (p.IsLocalNPCControl())
            if (INPCPlayerProcesser* ai = p.NpcProcesser())
                ai->DeactivateActorAI(INPCPlayerProcesser::ActivateTarget::Normal);
        phase = 1;
    }
    void Update() override {
        if (phase != 1) return;
        Player& p = Context();
        p.statuses.Phase = static_cast<std::int32_t>(Player::Phase::WaitAreaFinish);
        p.statuses.IsChanged = true;
        phase = 2;
    }
};

// The warp-out mirrors AppearState: the effect and sound play on entry, and the player disappears
// once the time is up. Unlike AppearState it moves on by itself, by sending StageClear.
class WarpState final : public State {
  public:
    int phase = 0;
    float timer = 0.0f;

  protected:
    void Enter() override {
        Player& p = Context();
        phase = 0;
        timer = 0.0f;
        if (p.statuses.CurrentHp() > 0)
            p.ChangeAnimation(0, PlayerAnimationName::ActionType::Idle, p.animationWeaponType, true, false);
        PlaySound(KorvoAudioDefinition::InGameCommonSound::Kind::AreaFinishWarp);
        WarpEffect(p);
        phase = 1;
    }
    void Update() override {
        Player& p = Context();
        if (phase == 1) {
            timer += p.GetActionDT();
            if (timer > kWarpFrames) {
                // A zero scale hides the player while the object stays active; originalScale
                // brings the size back in AppearState.
                p.transform()->SetLocalScale(engine::Vector3::zero);
                SetWeaponActive(p, false);
                p.SetStateEvent(Event::StageClear);
                // With phase 2 the timer block is skipped, so StageClear is sent once even if this
                // state is updated again.
                phase = 2;
            }
        }
        // Outside the phase check, so the player's colour goes on progressing both during the warp
        // and after it.
        p.PlayerColorProgress();
    }
};

}  // namespace

// Each event is registered as a transition from any state, so the order Appear, Control,
// AreaClear, Warp is up to the callers and is not enforced here. A new StateEventId needs its own
// line here, or an early return in SetStateEvent like the events without a state.
void Player::SetupStateMachine() {
    stateMachine_ = std::make_unique<StateMachineType>(*this);
    stateMachine_->AddAnyTransition<IdleState>(StateEventId::Idle);
    stateMachine_->AddAnyTransition<AppearState>(StateEventId::Appear);
    stateMachine_->AddAnyTransition<ControlState>(StateEventId::Control);
    stateMachine_->AddAnyTransition<AreaClearState>(StateEventId::AreaClear);
    stateMachine_->AddAnyTransition<WaitAreaFinishState>(StateEventId::WaitAreaFinish);
    stateMachine_->AddAnyTransition<WarpState>(StateEventId::Warp);
    stateMachine_->AddAnyTransition<StageClearState>(StateEventId::StageClear);
    // The start state is set directly and not through SetStateEvent, so the matching event id has
    // to be written by hand.
    currentStateEventId = StateEventId::Idle;
    stateMachine_->SetStartState<IdleState>();
    stateMachine_->Update();
}

// Events without a state return early and leave currentStateEventId on the last real state. Before
// SetupStateMachine has run, an event is only recorded, and the set-up then overwrites it with
// Idle.
void Player::SetStateEvent(StateEventId eventId) {
    if (eventId == StateEventId::None || eventId == StateEventId::WaitWave) return;  // no state
    currentStateEventId = eventId;
    if (stateMachine_) stateMachine_->SendEvent(eventId);
}
