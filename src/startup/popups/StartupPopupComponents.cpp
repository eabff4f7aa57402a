/*
 * Builds the popup table's entries for the start-up popups. Each entry joins a popup class, its
 * category, a name, a list of named fields and a factory for its parameter record. The field list
 * starts with the base popup's fields and then adds those of the class. Nothing is opened or
 * created here; the factories are only handed over.
 */
#include "startup/popups/StartupPopupComponents.h"

#include <memory>

#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/popups/PopupComponents.h"
#include "outgame/ui/popups/PopupTable.h"
#include "startup/popups/OpeningMoviePopup.h"
#include "startup/popups/TermsOfServicePopup.h"
#include "startup/popups/TitleMenuPopup.h"
#include "startup/popups/UserDataDeleteConfirmPopup.h"
#include "startup/popups/UserDataDeleteFinalConfirmPopup.h"

using engine::ComponentFields;
using Category = PopupDefinition::PopupCategory;

void RegisterStartupPopups(PopupTable& popups) {
    // Class, category, name and factory are given separately, so a change to one has to be carried
    // over to the others by hand. The quoted field names are plain strings too: renaming a member
    // in C++ does not change them, and text that uses the old name keeps matching only while the
    // string stays as it is.
    popups.Register<TermsOfServicePopup>(Category::TermsOfServicePopup, "TermsOfServicePopup",
                                         ComponentFields<TermsOfServicePopup>()
                                             .Include(PopupControllerBaseFields())
                                             .Field("agreeButton", &TermsOfServicePopup::agreeButton)
                                             .Field("disAgreeButton", &TermsOfServicePopup::disAgreeButton)
                                             .Field("descriptionText", &TermsOfServicePopup::descriptionText)
                                             .Field("titleText", &TermsOfServicePopup::titleText),
                                         [] { return std::make_shared<TermsOfServicePopupParam>(); });
    // The lower description is one member with two parts, a table and a key. It is exposed as two
    // string properties, since a member pointer to the whole would not give the parts names of
    // their own. Each getter returns a copy, because a lambda without a declared return type never
    // returns a reference.
    popups.Register<UserDataDeleteConfirmPopup>(
        Category::UserDataDeleteConfirmPopup, "UserDataDeleteConfirmPopup",
        ComponentFields<UserDataDeleteConfirmPopup>()
            .Include(PopupControllerBaseFields())
            .Field("lowerDescriptionText", &UserDataDeleteConfirmPopup::lowerDescriptionText)
            .Property(
                "lowerDescriptionTable",
                [](const UserDataDeleteConfirmPopup& p) { return p.lowerDescriptionLocalized.table; },
                [](UserDataDeleteConfirmPopup& p, std::string table) {
                    // Writes the table and leaves the key alone, as the key's setter does the
                    // reverse, so the two can be applied in either order.
                    p.lowerDescriptionLocalized.table = table;
                })
            .Property(
                "lowerDescriptionKey",
                [](const UserDataDeleteConfirmPopup& p) { return p.lowerDescriptionLocalized.key; },
                [](UserDataDeleteConfirmPopup& p, std::string key) { p.lowerDescriptionLocalized.key = key; })
            .Field("deleteButton", &UserDataDeleteConfirmPopup::deleteButton),
        [] { return std::make_shared<UserDataDeleteConfirmPopupParam>(); });
    // Its own list holds only the button; whatever else it shows comes in through the base fields.
    popups.Register<UserDataDeleteFinalConfirmPopup>(
        Category::UserDataDeleteFinalConfirmPopup, "UserDataDeleteFinalConfirmPopup",
        ComponentFields<UserDataDeleteFinalConfirmPopup>()
            .Include(PopupControllerBaseFields())
            .Field("deleteButton", &UserDataDeleteFinalConfirmPopup::deleteButton),
        [] { return std::make_shared<UserDataDeleteFinalConfirmPopupParam>(); });
    // The movie popup takes the plain base record, as its Setup reads nothing from the parameter
    // and just passes it to the base. The frame that it scales in its in and out steps is
    // inherited, so it is not among the three fields named here.
    popups.Register<OpeningMoviePopup>(
        Category::OpeningMoviePopup, "OpeningMoviePopup",
        ComponentFields<OpeningMoviePopup>()
            .Include(PopupControllerBaseFields())
            .Field("openingMoviePlayableDirector", &OpeningMoviePopup::openingMoviePlayableDirector)
            .Field("rootCanvasGroup", &OpeningMoviePopup::rootCanvasGroup)
            .Field("skipButton", &OpeningMoviePopup::skipButton),
        [] { return std::make_shared<OutGamePopupParamBase>(); });
    // These field names begin with a capital, unlike those of the other entries, because they
    // follow the members' spelling. Keep the case when editing them.
    popups.Register<TitleMenuPopup>(Category::TitleMenuPopup, "TitleMenuPopup",
                                    ComponentFields<TitleMenuPopup>()
                                        .Include(PopupControllerBaseFields())
                                        .Field("InformationButton", &TitleMenuPopup::InformationButton)
                                        .Field("SupportButton", &TitleMenuPopup::SupportButton)
                                        .Field("DataTransferButton", &TitleMenuPopup::DataTransferButton)
                                        .Field("ClearCacheButton", &TitleMenuPopup::ClearCacheButton),
                                    [] { return std::make_shared<TitleMenuPopupParam>(); });
}
