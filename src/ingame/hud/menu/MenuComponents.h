#pragma once
// Registers the pause menu's popups for templates and clones: InGameToggleMenuPopup with its
// InGameToggleMenuAttackSkillForm rows, InGameRetireConfirmPopup, InGameSoundSettingPopup and
// InGameSoundSettingController, with their fields under their own names.
namespace engine {
class ComponentRegistry;
}

void RegisterMenuComponents(engine::ComponentRegistry& registry);
