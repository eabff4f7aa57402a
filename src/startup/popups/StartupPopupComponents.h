#pragma once
// Registers the start-up popups in the popup table, for templates and clones, with the popup base's
// fields, their own and their sample records: TermsOfServicePopup (agreeButton, disAgreeButton,
// descriptionText, titleText), UserDataDeleteConfirmPopup (lowerDescriptionText,
// lowerDescriptionTable and lowerDescriptionKey for lowerDescriptionLocalized, deleteButton),
// UserDataDeleteFinalConfirmPopup (deleteButton), OpeningMoviePopup (openingMoviePlayableDirector,
// rootCanvasGroup, skipButton), TitleMenuPopup (its four buttons).
class PopupTable;

void RegisterStartupPopups(PopupTable& popups);
