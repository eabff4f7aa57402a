#pragma once
// The home library on the out-game frame's fixture: its components, screens and popups
// registered, a room gateway in the scene and the critical errors of the hub recorded.
#include <string>
#include <vector>

#include "OutGameFixture.h"
#include "core/errors/ExceptionHandler.h"
#include "core/errors/KorvoCriticalException.h"
#include "engine/object/GameObject.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"
#include "outgame/home/HomeScreens.h"

namespace outgamecoretest {

class HomeLibraryTest : public OutGameTest {
  protected:
    using Hub = ExceptionHandler<KorvoCriticalException>;

    void SetUp() override {
        OutGameTest::SetUp();
        if (HasFatalFailure()) return;
        RegisterHomeComponents(registry_);
        RegisterHomeScreens(table_);
        RegisterHomePopups(popups_);
        photon_ = engine::GameObject::Create("Room")->AddComponent<KorvoPhotonManager>();
        CriticalMessages().clear();
        Hub::RaiseEvent(Hub::HandleException(&RecordCritical));
    }
    void TearDown() override {
        Hub::RemoveEvent(Hub::HandleException(&RecordCritical));
        OutGameTest::TearDown();
    }
    static std::vector<std::string>& CriticalMessages() {
        static std::vector<std::string> messages;
        return messages;
    }

    KorvoPhotonManager* photon_ = nullptr;

  private:
    static void RecordCritical(const Hub::ExceptionPtr& ex) { CriticalMessages().push_back(ex->what()); }
};

}  // namespace outgamecoretest
