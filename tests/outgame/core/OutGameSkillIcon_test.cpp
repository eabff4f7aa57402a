// The skill icon on its real template, rented from the out-game pool that OutGamePoolManager
// makes beside the reward icons M: the empty looks, the level and element of a kind, the selection
// marks with their tint, the damage-ranking slot texts, the sprite that follows the kind once the
// atlas has arrived, and a tap that reaches the action only while one is set.
#include <gtest/gtest.h>

#include <string>

#include "OutGameFixture.h"
#include "engine/anim/SpriteAnimator.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ingame/player/skills/UiSkillManager.h"
#include "outgame/common/CommonPopupComponents.h"
#include "outgame/core/pools/OutGamePoolManager.h"
#include "outgame/core/widgets/OutGameSkillIcon.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/widgets/AttributeIcon.h"
#include "outgame/ui/widgets/ItemIcon.h"

namespace {

using namespace outgamecoretest;
using Kind = SkillDefs::Kind;

// Drives one skill icon through its public calls and compares what becomes visible. SetUp creates
// the pool manager, builds a canvas and rents the icon onto it; each test then calls Setup with a
// kind, adds selection, texts or a callback, and reads the result. Most visibility checks go
// through Shown, which turns the active parts into one string, so an extra part fails a test just
// as a lacking one does. Setup comes first in these sequences because it clears the selection and
// the top text.
class OutGameSkillIconTest : public OutGameTest {
  protected:
    void SetUp() override {
        OutGameTest::SetUp();
        if (HasFatalFailure()) return;
        // Registered before the pools are made, since the templates' components are created by
        // their registered type names.
        RegisterOutGameCommonComponents(registry_);
        engine::Task<void> create = OutGamePoolManager::CreateInstance({});
        ASSERT_TRUE(FramesUntil([&] { return create.IsCompleted(); }));
        create.GetResult();
        pools_ = OutGamePoolManager::Instance();
        ASSERT_NE(pools_, nullptr);
        canvas_ = engine::GameObject::Create("Canvas");
        canvas_->AddComponent<engine::RectTransform>();
        canvas_->AddComponent<engine::Canvas>();
        // The raycaster lets a tap at a screen position find the icon's button; the tap test
        // depends on it.
        canvas_->AddComponent<engine::GraphicRaycaster>();
        ASSERT_NE(pools_->OutGameSkillIconPool.Get(), nullptr);
        icon_ = pools_->OutGameSkillIconPool->Rent(canvas_->transform());
        ASSERT_NE(icon_, nullptr);
        // The atlas has still not arrived after this one frame, which the sprite test relies on.
        Frame();
    }
    void TearDown() override {
        // The manager is reached through static calls, so it is not tied to one test's fixture.
        // Destroying it here keeps its state from reaching the next test.
        UiSkillManager::Destroy();
        OutGameTest::TearDown();
    }
    // Slot 2 of the sample event at 125.5 %.
    std::string MasterPatch() const override {
        // The rates are in hundredths of a percent, one per slot counted from 0: 12550 becomes
        // 125.5% for slot 1 and 15000 becomes 150% for slot 2. The uneven value proves that a
        // fraction is printed, while whole percentages go without one.
        return "UPDATE master_event_damage_rankings SET attack_skill_attack_rate = '10000:12550:15000:20000' "
               "WHERE id = 1;";
    }

    // The names of the parts shown, in the template's order.
    std::string Shown() const {
        std::string shown;
        // A null part counts as not shown, so a caller can pass null to leave a part out.
        auto add = [&shown](const char* name, const engine::Component* part) {
            if (part && part->gameObject()->activeSelf())
                shown += std::string(shown.empty() ? "" : " ") + name;
        };
        add("bg", icon_->bg.Get());
        add("icon", icon_->icon.Get());
        add("none", icon_->none.Get());
        add("plus", icon_->plus.Get());
        // The level counts as shown only when it has text, because an active object with an empty
        // string displays nothing.
        add("level", icon_->lvText->text().empty() ? nullptr : icon_->lvText.Get());
        add("attribute", icon_->attributeIcon.Get());
        add("check", icon_->check.Get());
        add("number", icon_->checkNumber.Get());
        add("top", icon_->topText.Get());
        add("bottom", icon_->btmText.Get());
        return shown;
    }

    OutGamePoolManager* pools_ = nullptr;
    engine::GameObject* canvas_ = nullptr;
    OutGameSkillIcon* icon_ = nullptr;
};

TEST_F(OutGameSkillIconTest, BothIconPoolsAreMadeByTheManagerFromTheirTemplates) {
    ASSERT_NE(pools_->RewardIconMPool.Get(), nullptr);
    EXPECT_EQ(pools_->RewardIconMPool->gameObject()->name(), "RewardItemIconPool");
    EXPECT_EQ(pools_->OutGameSkillIconPool->gameObject()->name(), "OutGameSkillIconPool");
    EXPECT_EQ(pools_->RewardIconMPool->DestroyTime(), 60.0f);
    EXPECT_EQ(pools_->OutGameSkillIconPool->DestroyTime(), 60.0f);
    RewardItemIcon* reward = pools_->RewardIconMPool->Rent(canvas_->transform());
    ASSERT_NE(reward, nullptr);
    EXPECT_NE(reward->itemIcon.Get(), nullptr) << "the M template";
    EXPECT_EQ(icon_->gameObject()->name().rfind("OutGameSkillIcon", 0), 0u) << icon_->gameObject()->name();
}

TEST_F(OutGameSkillIconTest, EachKindShowsItsPartsLevelAndElement) {
    struct Case {
        Kind kind;
        bool available;
        bool useMaxLevel;
        const char* shown;
        const char* level;
    };
    // A level appears for Thunder only with useMaxLevel, while the support skill shows 1 without
    // it and 5 with it. ThunderStorm shows no level even at maximum. An unavailable kind swaps the
    // background and icon for the "none" part, yet Thunder keeps its element there.
    const Case cases[] = {
        {Kind::None, true, false, "bg plus", ""},
        {Kind::None, false, true, "none", ""},
        {Kind::Thunder, true, false, "bg icon attribute", ""},
        {Kind::Thunder, true, true, "bg icon level attribute", "5"},
        {Kind::ThunderStorm, true, true, "bg icon attribute", ""},
        {Kind::SupportSkillMaxHPUp, true, false, "bg icon level", "1"},
        {Kind::SupportSkillMaxHPUp, true, true, "bg icon level", "5"},
        {Kind::Thunder, false, false, "none attribute", ""},
        {Kind::ExShadowHandAxeSpear, true, true, "bg icon", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << NameOf(c.kind) << (c.available ? " available" : " unavailable")
                                        << (c.useMaxLevel ? " max" : ""));
        // The top text and the selection are dirtied on purpose before every Setup. No expected
        // string contains "top", "check" or "number", so a Setup that left any of them would fail.
        icon_->SetTopText("stale");
        icon_->SetSelecting(true, true, 2);
        icon_->Setup(c.kind, c.available, c.useMaxLevel);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(icon_->lvText->text(), c.level);
        EXPECT_EQ(icon_->CurrentSkill(), c.kind);
        EXPECT_FALSE(icon_->isSelecting);
    }
    icon_->Setup(Kind::Thunder, true, false);
    EXPECT_TRUE(icon_->attributeIcon->attributeIconTree->activeSelf()) << "Thunder is of wood";
    EXPECT_FALSE(icon_->attributeIcon->attributeIconFire->activeSelf());
}

TEST_F(OutGameSkillIconTest, TheOrderNumberTakesTheCheckMarksPlaceAndSelectingTintsTheButton) {
    icon_->Setup(Kind::Thunder, true, false);
    struct Case {
        bool selecting;
        bool checkMark;
        std::optional<int> number;
        const char* shown;
    };
    // The number replaces the check mark only when both the selection and the mark are asked for.
    // With either flag false, a number of 3 stays hidden too.
    const Case cases[] = {
        {true, true, std::nullopt, "bg icon attribute check"},
        {true, true, 3, "bg icon attribute number"},
        {true, false, 3, "bg icon attribute"},
        {false, true, 3, "bg icon attribute"},
    };
    // The expected tints are read from the button itself, so the test holds whatever colours the
    // template gives it.
    const engine::Color invalid = icon_->button->buttonInvalidColor;
    const engine::Color up = icon_->button->onUpColor;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.selecting << c.checkMark << c.number.value_or(0));
        icon_->SetSelecting(c.selecting, c.checkMark, c.number);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(icon_->isSelecting, c.selecting);
        // The cases run on one icon without another Setup, so the last one also proves that
        // deselecting brings the normal colour back.
        EXPECT_EQ(icon_->icon->color(), c.selecting ? invalid : up)
            << "the icon is one of the button's parts";
    }
    // The last case left the icon deselected, so it is selected again before the number's text is
    // read.
    icon_->SetSelecting(true, true, 3);
    EXPECT_EQ(icon_->checkNumber->text(), "3");
}

TEST_F(OutGameSkillIconTest, DamageRankingSlotsGiveTheirUnlockSecondAndAttackRate) {
    struct Case {
        int slot;
        const char* top;
        const char* bottom;  // empty: left hidden
    };
    // Slot 0 has a rate of 10000, which is 100%, and shows no rate text. Slots 0 and 1 share the
    // same unlock text, so only the bottom line tells them apart.
    const Case cases[] = {
        {0, "初期解放", ""},
        {1, "初期解放", "125.5%"},
        {2, "60秒後", "150%"},
        {3, "120秒後", "200%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        icon_->Setup(Kind::Thunder, true, false);
        icon_->SetActiveSkillTextByDamageEvent(1, c.slot);
        EXPECT_EQ(icon_->topText->text(), c.top);
        EXPECT_TRUE(icon_->topText->gameObject()->activeSelf());
        EXPECT_EQ(icon_->btmText->gameObject()->activeSelf(), c.bottom[0] != '\0');
        if (c.bottom[0] != '\0') EXPECT_EQ(icon_->btmText->text(), c.bottom);
    }
    icon_->Setup(Kind::Thunder, true, false);
    // The loop ended with slot 3 showing both texts; the string expected here has no "bottom", so
    // the old rate must be gone.
    icon_->SetActiveSkillActivateTimeDamageEvent(1, 3);
    EXPECT_EQ(Shown(), "bg icon attribute top") << "the unlock text alone";
    icon_->SetActiveSkillTextByDamageEvent(99, 0);
    // The event has four rates, so its slots run from 0 to 3 and 4 is the first one past the end.
    icon_->SetActiveSkillTextByDamageEvent(1, 4);
    EXPECT_EQ(icon_->topText->text(), "120秒後") << "an unknown event or slot leaves the texts";
}

TEST_F(OutGameSkillIconTest, TheSpriteFollowsTheKindHeldWhenTheAtlasArrives) {
    EXPECT_EQ(icon_->GetIconSkillTexture(Kind::Thunder), nullptr) << "the atlas is not loaded yet";
    icon_->Setup(Kind::Thunder, true, false);
    // Both calls come before the atlas is loaded. When it arrives, the icon must use the kind it
    // holds then, Rock, and not the kind that was set first.
    icon_->Setup(Kind::Rock, true, false);
    ASSERT_TRUE(FramesUntil([&] { return icon_->icon->sprite() != nullptr; }));
    const std::shared_ptr<const engine::Sprite> rock = icon_->GetIconSkillTexture(Kind::Rock);
    ASSERT_NE(rock, nullptr);
    EXPECT_EQ(icon_->icon->sprite(), rock);
    // Without this, one sprite returned for every kind would satisfy the comparison above.
    EXPECT_NE(icon_->GetIconSkillTexture(Kind::Thunder), rock);
    // The icon still carries Rock's sprite here, so a kind without one must clear it and not
    // merely skip the assignment.
    icon_->Setup(Kind::Scratch, true, false);
    EXPECT_EQ(icon_->icon->sprite(), nullptr) << "a kind without a sprite";
    icon_->Setup(Kind::None, true, false);
    EXPECT_EQ(icon_->icon->sprite(), nullptr);
}

TEST_F(OutGameSkillIconTest, ATapReachesTheActionAndTheButtonIsOnOnlyWhileOneIsSet) {
    FadePanel::Instance()->FadeIn();
    // The fade is brought to rest first, so the tap below is not sent while the panel is still
    // changing.
    ASSERT_TRUE(FramesUntil([] { return FadePanel::Instance()->IsStable(); }));
    icon_->Setup(Kind::Thunder, true, false);
    EXPECT_FALSE(icon_->button->enabled());
    int taps = 0;
    icon_->SetButtonCallback([&taps] { ++taps; });
    EXPECT_TRUE(icon_->button->enabled());
    // The callback belongs to the icon and not to the kind shown, so a caller may set it once and
    // call Setup again.
    icon_->Setup(Kind::Rock, true, false);
    EXPECT_TRUE(icon_->button->enabled()) << "Setup keeps the action";
    Tap(CentreOf(icon_->gameObject()));
    EXPECT_EQ(taps, 1);
    icon_->SetButtonCallback(nullptr);
    EXPECT_FALSE(icon_->button->enabled());
}

TEST_F(OutGameSkillIconTest, AlertRestartsTheAlertStateOnEveryCall) {
    engine::SpriteAnimator* animator = icon_->animator.Get();
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("idle"));
    icon_->Alert();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("alert"));
    // Moves the clip off its start. Otherwise the time of 0 expected after the second Alert would
    // hold even if that call did nothing.
    Frame(0.2);
    EXPECT_GT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    icon_->Alert();
    // Read with no frame in between, so the rewound time is exactly 0 and needs no tolerance.
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
}

}  // namespace
