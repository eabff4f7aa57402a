#pragma once
// The common popups for templates: CriticalErrorPopup, ApplicationInitializeFailedPopup,
// BulkDownloadPopup and the others of this folder, with the popup base's fields and their sample
// records (RegisterOutGameCommonPopups); the other components of this folder, the desktop web view
// and the payment-law button (RegisterOutGameCommonComponents).
namespace engine {
class ComponentRegistry;
}
class PopupTable;

void RegisterOutGameCommonComponents(engine::ComponentRegistry& registry);
void RegisterOutGameCommonPopups(PopupTable& popups);
