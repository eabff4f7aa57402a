#pragma once
// The developer scene "QuestEndPanels" (korvo --headless --dev-scene QuestEndPanels --frames N
// --screenshot FILE): the clear panel over its dark back on the built-in content until its timeline
// counts as finished, then the continue popup over the result fader for a player holding two
// revival items and 60 gems. The log has "[QuestEndPanels] Clear finished" and
// "[QuestEndPanels] Continue offered".
namespace engine {
class Scene;
}

void BuildQuestEndPanels(engine::Scene& scene);
