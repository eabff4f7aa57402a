#pragma once
// The character detail screen (CharacterDetail): the detail of one character with, below it, the
// level-up panel of an owned character or the release panel of one not owned yet. A release asks
// the back end (gems or pieces), plays the release scene and shows the character as owned. Leaving goes back
// to the list that opened the screen (its character tab), to the party edit screen that did, or to a fresh
// character list.
#include <memory>

#include "backend/endpoints/CharacterGrowthEndpoints.h"
#include "outgame/characterscreens/CharacterDetailControllerBase.h"

class CharacterDetailReleasePanel;
class CharacterListControllerParam;
class PartyEditControllerParam;

class CharacterDetailController : public CharacterDetailControllerBase {
  public:
    using ReleaseType = KorvoFunctionApp::API::CharacterReleaseType;

    // --- template ---
    engine::ObjectRef<CharacterDetailReleasePanel> releasePanel;
    engine::ObjectRef<engine::GameObject> levelUpPanelObject;

    // With a CharacterDetailParam: its records kept for leaving, then the base set-up; any other
    // record does nothing.
    engine::Task<void> Setup(OutGameMenuParam param) override;
    engine::Task<void> Refresh(int characterId) override;
    using CharacterDetailControllerBase::Refresh;
    void GoBack() override;
    // Started without awaiting; a refused release changes nothing here.
    engine::Task<void> ReleaseCharacter(ReleaseType releaseType);
    // Loads the scene "CharacterRelease" beside the out-game scene under the touch guard and starts
    // its presentation; completes once it has started.
    engine::Task<void> OpenCharacterReleaseSceneAsync(int characterId);

  private:
    std::shared_ptr<CharacterListControllerParam> characterListControllerParam;
    std::shared_ptr<PartyEditControllerParam> partyEditControllerParam;
    bool isShowTab = true;
};
