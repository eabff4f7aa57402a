#include <gtest/gtest.h>

#include <ctime>
#include <regex>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "TempDirectory.h"
#include "core/configuration/ApplicationConfigContext.h"
#include "core/configuration/RecordingUrlOpener.h"
#include "core/save/LocalSaveManager.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/object/GameObject.h"
#include "engine/render/RenderServer.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "outgame/common/CommonPopupFixture.h"
#include "outgame/common/DesktopWebView.h"
#include "outgame/common/LegalInfoPopup.h"
#include "outgame/common/WebViewAddress.h"
#include "outgame/common/WebViewPopup.h"
#include "outgame/common/WebViewUtils.h"
#include "outgame/ui/toggles/KorvoToggleButton.h"

using namespace popuptest;

namespace {

TEST(WebViewAddressTest, OnlyHttpsAndInDeveloperBuildsHttpToTheLoopbackHostPass) {
    struct Case {
        const char* address;
        bool strict;  // without the loopback allowance
        bool loose;   // with it
    };
    const Case cases[] = {
        {"https://www.example.com/news", true, true},
        {"HTTPS://www.example.com:8443/a?b=c#d", true, true},
        {"http://127.0.0.1:8080/help", false, true},
        {"http://localhost/help", false, true},
        {"http://[::1]:9000/", false, true},
        {"http://www.example.com/", false, false},
        {"http://127.0.0.1.evil.example/", false, false},
        {"javascript:alert(1)", false, false},
        {"file:///etc/passwd", false, false},
        {"https://user:pass@www.example.com/", false, false},
        {"https:///path-only", false, false},
        {"https://www.example.com/a b", false, false},
        {"https://www.example.com/\n", false, false},
        {"", false, false},
        {"ftp://www.example.com/", false, false},
    };
    for (const Case& c : cases) {
        const WebViewAddress::Check strict = WebViewAddress::Inspect(c.address, false);
        EXPECT_EQ(strict.allowed, c.strict) << c.address;
        EXPECT_EQ(strict.reason.empty(), c.strict) << c.address;
        EXPECT_EQ(WebViewAddress::Inspect(c.address, true).allowed, c.loose) << c.address;
    }
    EXPECT_FALSE(WebViewAddress::Inspect("https://a.example/" + std::string(2100, 'x'), true).allowed);
}

TEST(WebViewAddressTest, TheStampIsJoinedByAnAmpersandAfterAQueryElseByAQuestionMark) {
    std::tm time{};
    time.tm_year = 2026 - 1900;
    time.tm_mon = 11;
    time.tm_mday = 28;
    time.tm_hour = 9;
    time.tm_min = 5;
    time.tm_sec = 7;
    EXPECT_EQ(WebViewAddress::WithTimeStamp("https://a.example/news", time),
              "https://a.example/news?20261228090507");
    EXPECT_EQ(WebViewAddress::WithTimeStamp("https://a.example/news?lang=ja", time),
              "https://a.example/news?lang=ja&20261228090507");
}

class WebViewPopupTest : public CommonPopupTest {
  protected:
    WebViewPopup* OpenPage(WebViewType type, std::optional<KorvoLocalSaveKey> key = std::nullopt) {
        auto* popup =
            Open<WebViewPopup>(Category::WebViewPopup, std::make_shared<WebViewPopupParam>(type, key));
        EXPECT_NE(popup, nullptr);
        Settle();
        return popup;
    }
};

TEST_F(WebViewPopupTest, ATypeWithoutAMasterRowFallsBackToItsTextKeyOrShowsABlankView) {
    WebViewPopup* info = OpenPage(WebViewType::Info);
    ASSERT_NE(info, nullptr);
    DesktopWebView* view = info->webViewObj.Get();
    EXPECT_TRUE(view->visible());
    EXPECT_TRUE(std::regex_match(view->url(), std::regex(R"(https://www\.example\.com/korvo/news\?\d{14})")))
        << view->url();
    EXPECT_EQ(TextAt(info, "Frame/WebView/Address"), view->url()) << "the desktop view shows the address";
    EXPECT_FALSE(info->toggleButton->gameObject()->activeSelf()) << "no save key: no toggle";

    RecordingUrlOpener opener;
    Installed<IUrlOpener>::Scope openerInstall{opener};
    PastTapInterval();
    ASSERT_NO_FATAL_FAILURE(TapButton(info, "Frame/WebView/OpenButton"));
    EXPECT_EQ(opener.opened, std::vector<std::string>{view->url()})
        << "opened in the system browser on request";
    manager_->DestroyAllPopup();
    Run(2);

    WebViewPopup* help = OpenPage(WebViewType::Help);
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->webViewObj->url().empty()) << "no text key exists for Help";
    EXPECT_FALSE(Child(help, "Frame/WebView/OpenButton")->activeSelf());
}

TEST_F(WebViewPopupTest, AnAddressThatIsNotHttpsShowsABlankViewAndLogs) {
    // String tables whose support page is a plain http address.
    testsupport::TempDirectory tables;
    ASSERT_NO_FATAL_FAILURE(testsupport::WriteRaw(
        tables / "OutGameLocalizeTable.json",
        R"({"entries": {"KEY_SUPPORT_URL": {"ja": "http://www.example.com/support"}}})"));
    engine::LocalizationSettings::SetRoot(tables.Path());
    testsupport::LogCapture log({"is not shown"});
    WebViewPopup* popup = OpenPage(WebViewType::Support);
    engine::LocalizationSettings::SetRoot("");
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->webViewObj->visible());
    EXPECT_TRUE(popup->webViewObj->url().empty());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "only https addresses are shown"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "http://www.example.com/support"));
}

TEST_F(WebViewPopupTest, TheToggleStoresTheDoNotShowFlagOnlyWhenOnAtTheClose) {
    LocalSaveManager* save = LocalSaveManager::Instance();
    for (bool on : {false, true}) {
        SCOPED_TRACE(on);
        WebViewPopup* popup =
            OpenPage(WebViewType::ClosureInformation, KorvoLocalSaveKey::ClosureServiceNotice);
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(popup->toggleButton->gameObject()->activeSelf());
        if (on) popup->toggleButton->SetIsOn(true);
        popup->Close();
        EXPECT_FALSE(popup->webViewObj->visible()) << "hidden before the fade";
        Settle();
        EXPECT_EQ(save->HasKey(KorvoLocalSaveKey::ClosureServiceNotice), on);
    }
    EXPECT_TRUE(save->GetBool(KorvoLocalSaveKey::ClosureServiceNotice, false));
}

TEST_F(WebViewPopupTest, ThePopupDestroyedBeforeItsInAnimationEndedLoadsNothing) {
    auto* popup =
        Open<WebViewPopup>(Category::WebViewPopup, std::make_shared<WebViewPopupParam>(WebViewType::Info));
    ASSERT_NE(popup, nullptr);
    engine::ObjectRef<DesktopWebView> view(popup->webViewObj.Get());
    manager_->DestroyAllPopup();
    Settle();
    EXPECT_EQ(view.Get(), nullptr);
    EXPECT_EQ(manager_->GetPopupCount(), 0);
}

TEST_F(WebViewPopupTest, TheLegalNoticesOpenTheirPagesAboveTheLegalPopup) {
    PopupControllerBase* legal = Open(Category::LegalInfoPopup, std::make_shared<LegalInfoPopupParam>());
    ASSERT_NE(legal, nullptr);
    Settle();
    PastTapInterval();
    ASSERT_NO_FATAL_FAILURE(TapButton(legal, "Frame/MoneyLawButton"));
    Settle();
    ASSERT_EQ(manager_->GetPopupCount(), 2);
    EXPECT_EQ(manager_->GetFrontPopup()->Category, Category::WebViewPopup);
    EXPECT_FALSE(legal->IsClose()) << "the legal popup stays below";
}

TEST_F(WebViewPopupTest, APaymentLawButtonOpensTheLegalInformation) {
    const engine::ObjectTemplate shop =
        engine::ObjectTemplate::Parse("Shop", R"({"root": {"name": "LawButton",
        "components": [{"type": "RectTransform", "fields": {"sizeDelta": [300, 100]}}, {"type": "Image"},
                       {"type": "KorvoButton"}, {"type": "PaymentLawButton"}]}})");
    engine::GameObject* button = shop.Instantiate(registry_, canvas_->transform());
    Run(2);
    PastTapInterval();
    ASSERT_NO_FATAL_FAILURE(Tap(button));
    Run(5);
    ASSERT_EQ(manager_->GetPopupCount(), 1);
    EXPECT_EQ(manager_->GetFrontPopup()->Category, Category::LegalInfoPopup);
}

}  // namespace

namespace {

// A rectangle at (100, 50) pixels from the bottom left of the fixture's 1080 x 2200 screen, 300.6
// wide and 200 tall, on an overlay canvas.
engine::RectTransform* OverlayRect() {
    engine::GameObject* canvas = engine::GameObject::Create("MarginCanvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* area = engine::GameObject::Create("Area");
    auto* rect = area->AddComponent<engine::RectTransform>();
    area->transform()->SetParent(canvas->transform(), false);
    rect->SetAnchorMin(engine::Vector2(0.0f, 0.0f));
    rect->SetAnchorMax(engine::Vector2(0.0f, 0.0f));
    rect->SetPivot(engine::Vector2(0.0f, 0.0f));
    rect->SetAnchoredPosition(engine::Vector2(100.0f, 50.0f));
    rect->SetSizeDelta(engine::Vector2(300.6f, 200.0f));
    return rect;
}

TEST_F(WebViewPopupTest, MarginsAreScaledBackByTheImageQualityAndTheRightEdgeIsCutFirst) {
    ASSERT_EQ(engine::RenderServer::outputSize(), engine::Vector2Int(1080, 2200));
    engine::RectTransform* rect = OverlayRect();
    Settle();  // the canvas takes the screen's size
    const struct {
        ProjectDefinition::ImageQualityType quality;
        WebViewUtils::Margins margins;
    } cases[] = {
        // right: 1080 - trunc(400.6) = 680, scaled.
        {ProjectDefinition::ImageQualityType::High, {100, 1950, 680, 50}},
        {ProjectDefinition::ImageQualityType::Low, {200, 3900, 1360, 100}},
    };
    for (const auto& c : cases) {
        LocalSaveManager::Instance()->SetInt(KorvoLocalSaveKey::ImageQuality, static_cast<int>(c.quality));
        const WebViewUtils::Margins margins = WebViewUtils::ToMargins(rect);
        EXPECT_EQ(margins, c.margins)
            << margins.Left() << " " << margins.Top() << " " << margins.Right() << " " << margins.Bottom();
    }
    EXPECT_EQ(WebViewUtils::ToMargins(nullptr), WebViewUtils::Margins());
}

}  // namespace
