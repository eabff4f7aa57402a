#pragma once
// The party edit screen, its cells and its popups for the application's tables.
namespace engine {
class ComponentRegistry;
}
class OutGameScreenTable;
class PopupTable;

void RegisterPartyComponents(engine::ComponentRegistry& registry);
void RegisterPartyScreens(OutGameScreenTable& screens);
void RegisterPartyPopups(PopupTable& popups);
