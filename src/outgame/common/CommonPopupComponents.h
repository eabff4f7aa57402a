#pragma once
// Registers the common popups for templates: CriticalErrorPopup, ApplicationInitializeFailedPopup,
// BulkDownloadPopup and the others of this folder, with the popup base's fields.
namespace engine {
class ComponentRegistry;
}

void RegisterOutGameCommonComponents(engine::ComponentRegistry& registry);
