#pragma once
// The developer scenes "ResultPanel" and "ResultPanelLose" (korvo --headless --dev-scene ResultPanel
// --frames 240 --screenshot FILE): the sample deck's first player on map 1 of quest 10003 with a
// scripted battle's counts (31 kills: FireSlime 20, WaterBird 11; 152 team experience, team level
// 6), then the win (lose) result panel of the developer-start record the quest flow builds from
// them, on the GameNotice canvas of the 1080 x 2160 reference. The log has the flow's "[Result]"
// line and "[ResultPanel] Ready after N frames" once the panel's initialisation has completed.
namespace engine {
class Scene;
}

void BuildResultPanel(engine::Scene& scene);
void BuildResultPanelLose(engine::Scene& scene);
