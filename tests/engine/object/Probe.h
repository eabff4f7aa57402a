#pragma once
// A behaviour that writes each lifecycle call it gets as "label.Hook" into a journal, then runs
// an optional action for that hook; the loop fixture with the journal of a test's probes.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/loop/LoopFixture.h"
#include "engine/object/Behaviour.h"

namespace objecttest {

using Entries = std::vector<std::string>;

struct Journal {
    std::vector<std::string> entries;
    void Add(std::string entry) { entries.push_back(std::move(entry)); }
    // Entries whose hook is `hook` (the part after the dot), labels only.
    std::vector<std::string> Labels(const std::string& hook) const {
        std::vector<std::string> labels;
        for (const std::string& e : entries) {
            const std::size_t dot = e.find('.');
            if (e.substr(dot + 1) == hook) labels.push_back(e.substr(0, dot));
        }
        return labels;
    }
    void Clear() { entries.clear(); }
};

class Probe : public engine::Behaviour {
  public:
    Probe(Journal* journal, std::string label) : journal_(journal), label_(std::move(label)) {}

    // Runs after the hook of that name ("Awake", "Update", ...) is recorded.
    std::map<std::string, std::function<void()>> actions;

    const std::string& label() const { return label_; }

  protected:
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void FixedUpdate() override { Record("FixedUpdate"); }
    void Update() override { Record("Update"); }
    void LateUpdate() override { Record("LateUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Record(paused ? "Pause" : "Resume"); }

  private:
    void Record(const std::string& hook) {
        journal_->Add(label_ + "." + hook);
        auto it = actions.find(hook);
        if (it == actions.end() || !it->second) return;
        const std::function<void()> action = it->second;  // the action may replace itself
        action();
    }
    Journal* journal_;
    std::string label_;
};

// The loop fixture of the tests whose probes write into one journal.
class JournalTest : public looptest::LoopTest {
  protected:
    Journal journal;
};

}  // namespace objecttest
