#pragma once
// A small sprite animator: named states (frame sprites shown in turn over the state's length,
// looping or holding the last frame), triggers that move to a state, and layers each playing one
// state. Advances in Update by the scaled frame time; shows the current frame of layer 0 on the
// object's SpriteRenderer, if it has one.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/object/Behaviour.h"

namespace engine {

struct Sprite;

struct AnimatorStateInfo {
    std::string name;
    // Seconds of one pass of the state.
    float length = 0;
    // Passes played: 0 at the start, 1 at the end of the first pass (goes on growing while looping).
    float normalizedTime = 0;
    bool loop = false;
    bool IsName(const std::string& stateName) const { return name == stateName; }
};

class SpriteAnimator : public Behaviour {
  public:
    struct State {
        std::string name;
        std::vector<std::shared_ptr<const Sprite>> frames;
        float length = 1.0f;
        bool loop = true;
    };

    // The states in the order added and the triggers (name, state) in the order added: what a
    // template gives and a copy takes.
    struct Definition {
        std::vector<State> states;
        std::vector<std::pair<std::string, std::string>> triggers;
    };
    Definition GetDefinition() const;
    // Replaces every state and trigger; the layers start again at the default state.
    void SetDefinition(Definition definition);

    // Replaces a state of the same name. The first state added is each layer's default.
    void AddState(State state);
    // SetTrigger(trigger) moves every layer to `stateName`.
    void AddTrigger(std::string trigger, std::string stateName);
    bool HasState(const std::string& stateName) const;

    // Plays the state on the layer from the normalized time; an unknown state logs a warning and
    // changes nothing.
    void Play(const std::string& stateName, int layer = 0, float normalizedTime = 0.0f);
    void SetTrigger(const std::string& trigger);
    // The trigger whose name hashes to `hash` (StringToHash); an unknown hash logs a warning and
    // changes nothing.
    void SetTrigger(int hash);
    // The trigger names in the order added (a trigger added again keeps its place).
    const std::vector<std::string>& TriggerNames() const { return triggerNames_; }
    // A stable hash of a trigger or state name (32-bit FNV-1a), the same on every run.
    static int StringToHash(std::string_view name);
    // Time multiplier (1: normal speed).
    float speed = 1.0f;

    // The layer's current state; empty (length 0) when it plays none.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The frame the layer shows now; nullptr when none.
    std::shared_ptr<const Sprite> CurrentFrame(int layer = 0) const;

    // Advances every layer by `seconds` (Update calls it with the frame's scaled time).
    void Advance(float seconds);

  protected:
    void Update() override;

  private:
    struct Layer {
        std::string state;
        float time = 0;  // seconds into the state
    };
    const State* Find(const std::string& name) const;
    void Show();

    std::map<std::string, State> states_;
    std::string defaultState_;
    std::vector<std::string> stateOrder_;
    std::map<std::string, std::string> triggers_;
    std::vector<std::string> triggerNames_;
    std::map<int, Layer> layers_;
};

}  // namespace engine
