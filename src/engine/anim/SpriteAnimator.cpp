/*
 * Plays named sprite states on numbered layers. Definitions fill the state and trigger maps, with
 * name lists beside them that keep the order of adding. Play and SetTrigger replace a layer's
 * state and time, Advance moves the times on, and all three end in Show, which hands layer 0's
 * frame to the renderer. Layers hold state names rather than pointers, so each query looks the
 * state up again and a replaced state takes effect at once.
 */
#include "engine/anim/SpriteAnimator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/log/Debug.h"
#include "engine/loop/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

SpriteAnimator::Definition SpriteAnimator::GetDefinition() const {
    Definition definition;
    // Each name in the order lists is also a key of its map, so at() finds it.
    for (const std::string& name : stateOrder_)
        definition.states.push_back(states_.at(name));
    for (const std::string& trigger : triggerNames_)
        definition.triggers.emplace_back(trigger, triggers_.at(trigger));
    return definition;
}

void SpriteAnimator::SetDefinition(Definition definition) {
    states_.clear();
    stateOrder_.clear();
    defaultState_.clear();
    triggers_.clear();
    triggerNames_.clear();
    // Without layers, queries on layer 0 fall back to the default state, which the first AddState
    // below sets again.
    layers_.clear();
    for (State& state : definition.states)
        AddState(std::move(state));
    for (auto& [trigger, state] : definition.triggers)
        AddTrigger(std::move(trigger), std::move(state));
}

void SpriteAnimator::AddState(State state) {
    if (defaultState_.empty()) defaultState_ = state.name;
    // Must run before the map insert, or a new name would look already known and miss its place in
    // the order.
    if (!states_.contains(state.name)) stateOrder_.push_back(state.name);
    std::string name = state.name;
    states_[name] = std::move(state);
}

void SpriteAnimator::AddTrigger(std::string trigger, std::string stateName) {
    // The name list takes its copy before `trigger` is moved into the map key.
    if (!triggers_.contains(trigger)) triggerNames_.push_back(trigger);
    triggers_[std::move(trigger)] = std::move(stateName);
}

int SpriteAnimator::StringToHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    // The cast keeps bytes above 0x7F the same whether char is signed or not; the unsigned product
    // wraps modulo 2^32.
    for (const char c : name)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return static_cast<int>(hash);
}

void SpriteAnimator::SetTrigger(int hash) {
    // Should two names share a hash, the trigger added first wins.
    for (const std::string& trigger : triggerNames_)
        if (StringToHash(trigger) == hash) {
            SetTrigger(trigger);
            return;
        }
    Debug::LogWarning("[SpriteAnimator] " + name() + " has no trigger of hash " + std::to_string(hash));
}

bool SpriteAnimator::HasState(const std::string& stateName) const {
    return Find(stateName) != nullptr;
}

const SpriteAnimator::State* SpriteAnimator::Find(const std::string& name) const {
    auto found = states_.find(name);
    return found == states_.end() ? nullptr : &found->second;
}

void SpriteAnimator::Play(const std::string& stateName, int layer, float normalizedTime) {
    const State* state = Find(stateName);
    if (!state) {
        Debug::LogWarning("[SpriteAnimator] " + name() + " has no state '" + stateName + "'");
        return;
    }
    // Playing the current state again restarts it. A normalized time of 0.5 in a state of 2
    // seconds starts at 1 second.
    layers_[layer] = Layer{stateName, normalizedTime * state->length};
    Show();
}

void SpriteAnimator::SetTrigger(const std::string& trigger) {
    auto found = triggers_.find(trigger);
    if (found == triggers_.end()) {
        Debug::LogWarning("[SpriteAnimator] " + name() + " has no trigger '" + trigger + "'");
        return;
    }
    // Gives the loop a layer to move when nothing has been played or advanced yet.
    if (layers_.empty()) layers_[0] = Layer{};
    for (auto& [index, layer] : layers_)
        layer = Layer{found->second, 0};
    Show();
}

namespace {

// The state name the layer plays and its seconds into it (the default state for a layer 0 that has
// not started); null for another layer that has not. No name is copied: the frame update asks it.
template <class Layers>
const std::string* PlayingState(const Layers& layers, const std::string& defaultState, int layer,
                                float& time) {
    time = 0;
    if (auto found = layers.find(layer); found != layers.end()) {
        time = found->second.time;
        return &found->second.state;
    }
    return layer == 0 ? &defaultState : nullptr;
}

}  // namespace

AnimatorStateInfo SpriteAnimator::GetCurrentAnimatorStateInfo(int layer) const {
    float time = 0;
    const std::string* current = PlayingState(layers_, defaultState_, layer, time);
    const State* state = current ? Find(*current) : nullptr;
    if (!state) return {};
    AnimatorStateInfo info;
    info.name = state->name;
    info.length = state->length;
    info.loop = state->loop;
    // A state without length counts as finished, which also avoids dividing by zero.
    info.normalizedTime = state->length > 0 ? time / state->length : 1.0f;
    return info;
}

std::shared_ptr<const Sprite> SpriteAnimator::CurrentFrame(int layer) const {
    float time = 0;
    const std::string* current = PlayingState(layers_, defaultState_, layer, time);
    const State* state = current ? Find(*current) : nullptr;
    if (!state || state->frames.empty()) return nullptr;
    float progress = state->length > 0 ? time / state->length : 1.0f;
    // Looping keeps the fraction, so 2.25 passes become 0.25, which is frame 1 of 4. Otherwise
    // progress stops at 1.
    progress = state->loop ? progress - std::floor(progress) : std::min(progress, 1.0f);
    const auto count = static_cast<int>(state->frames.size());
    // Progress 1 with 4 frames gives index 4, clamped to 3 to hold the last frame; a negative time
    // in a state that does not loop gives frame 0.
    const int index = std::clamp(static_cast<int>(progress * static_cast<float>(count)), 0, count - 1);
    return state->frames[static_cast<std::size_t>(index)];
}

void SpriteAnimator::Advance(float seconds) {
    if (layers_.empty() && !defaultState_.empty()) layers_[0] = Layer{defaultState_, 0};
    for (auto& [index, layer] : layers_) {
        const State* state = Find(layer.state);
        // A trigger's target is not checked when added, so a layer can name an unknown state; its
        // time then stands still.
        if (!state) continue;
        layer.time += seconds * speed;
        // Only looping states run past their length, which lets normalizedTime count their passes.
        if (!state->loop) layer.time = std::min(layer.time, state->length);
    }
    Show();
}

void SpriteAnimator::Update() {
    Advance(Time::deltaTime());
}

void SpriteAnimator::Show() {
    // Without a current frame the renderer keeps the sprite it had.
    if (auto* renderer = GetComponent<SpriteRenderer>())
        if (auto frame = CurrentFrame(0)) renderer->SetSprite(frame);
}

}  // namespace engine
