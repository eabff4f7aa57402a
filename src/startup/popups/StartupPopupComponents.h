#pragma once
// Registers the start-up popups for templates and clones, with the popup base's fields and their
// own: TermsOfServicePopup (agreeButton, disAgreeButton, descriptionText, titleText),
// UserDataDeleteConfirmPopup (lowerDescriptionText, lowerDescriptionTable and lowerDescriptionKey
// for lowerDescriptionLocalized, deleteButton), UserDataDeleteFinalConfirmPopup (deleteButton),
// OpeningMoviePopup (openingMoviePlayableDirector, rootCanvasGroup, skipButton).
namespace engine {
class ComponentRegistry;
}

void RegisterStartupPopupComponents(engine::ComponentRegistry& registry);
