#pragma once
// The developer scene RewardWidgets, beside the back end (the start-up services are installed for
// it): logs in as the stored device's player, loads the home data and shows the player's items
// and equipment as reward icons in a 1 000-item grid (the random piece 1000 first, a reward
// preview whose tap lists its candidates), above it a pager of three pages advancing by itself
// (every 5 s, the first 2 s later) and a 1 000-line list; a tap on a select box opens the select
// flow, and a box used shows a toast and reloads the grid. Logs
//   "[RewardWidgets] Grid 1000 items: cells made N"
//   "[RewardWidgets] List 1000 lines: cells made L"
//   "[RewardWidgets] After the drag: reused R, made N"   (once a drag has rebound cells)
//   "[RewardWidgets] Select box B used: the grid shows K items"
namespace engine {
class ComponentRegistry;
class Scene;
}  // namespace engine

void RegisterRewardWidgets(engine::ComponentRegistry& registry);
void BuildRewardWidgets(engine::Scene& scene);
