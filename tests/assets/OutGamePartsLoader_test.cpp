// The attribute-addressed loader bases: how a key becomes an address (exact key, the
// "{replace_key}" template, the refusals), the loads through the asset facade under Outgame and the
// copies they make.
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "AssetCrateFixture.h"
#include "assets/AssetCrateManager.h"
#include "assets/OutGamePartsLoader.h"
#include "assets/SingletionManagerLoaderBase.h"
#include "core/errors/StandardErrors.h"
#include "engine/templates/ObjectTemplate.h"

namespace {

// Lists exact keys only, with no "{replace_key}" entry to fall back on, so a key outside this list
// is refused.
class RewardIcon final : public OutGamePartsLoaderBase<RewardIcon> {
  public:
    // The array is static, so the span returned here stays valid after the call.
    static std::span<const OutGamePartsLoaderAttribute> LoaderAttributes() {
        static constexpr OutGamePartsLoaderAttribute attributes[] = {
            {"default", "RewardItemIcon"}, {"M", "RewardItemIconM"}, {"L", "RewardItemIconL"}};
        return attributes;
    }
};

// Has both kinds of entry. A key without an entry of its own is put into the template, so
// "promo_7" becomes "LimitedShop/promo_7". "default" keeps its own address even though the
// template is listed first.
class Promotion final : public OutGamePartsLoaderBase<Promotion> {
  public:
    static std::span<const OutGamePartsLoaderAttribute> LoaderAttributes() {
        static constexpr OutGamePartsLoaderAttribute attributes[] = {
            {"dynamic_key", "LimitedShop/{replace_key}"},
            {"default", "LimitedShop/limited_shop_promo_000001"}};
        return attributes;
    }
};

// Declares no attributes at all, to reach the refusal for a loader that has none.
class Unaddressed final : public OutGamePartsLoaderBase<Unaddressed> {};

// Shows that the other loader base resolves a key through the same kind of attribute list.
class NoticeManager final : public SingletionManagerLoaderBase<NoticeManager> {
  public:
    static std::span<const OutGamePartsLoaderAttribute> LoaderAttributes() {
        static constexpr OutGamePartsLoaderAttribute attributes[] = {{"default", "Notices/NoticeManager"}};
        return attributes;
    }
};

// Sets up what a copy needs beyond its template: a registered component type and the manager
// component in the scene.
class OutGamePartsLoaderTest : public assettest::AssetCrateTest {
  protected:
    void SetUp() override {
        AssetCrateTest::SetUp();
        // The name must equal the component type that Part() writes into the template text, since
        // that text is the only link between the two.
        registry_.Register<RewardIcon>("RewardIcon");
        engine::GameObject::Create("AssetCrateManager")->AddComponent<AssetCrateManager>();
    }
    // Expands the short address of an attribute to the full one in the catalogue:
    // "RewardItemIconM" is published as "Assets/ProjectAssets/OutGame/UI/RewardItemIconM.prefab".
    engine::AssetEntry Part(const std::string& address, const std::string& component) {
        // An empty component leaves the whole "components" member out. With "RewardIcon" the
        // finished text is {"root": {"name": "RewardItemIconM", "components": [{"type":
        // "RewardIcon"}]}}.
        const std::string components =
            component.empty() ? "" : R"(, "components": [{"type": ")" + component + R"("}])";
        return Entry("Assets/ProjectAssets/OutGame/UI/" + address + ".prefab",
                     engine::AssetType::ObjectTemplate,
                     R"({"root": {"name": ")" + engine::AssetName(address) + "\"" + components + "}}");
    }
};

// Needs no fixture, because turning a key into an address touches no catalogue and loads nothing.
TEST(OutGamePartsLoaderAddresses, AKeyTakesItsOwnEntryElseTheTemplateEntryElseIsRefusedByName) {
    struct Case {
        std::string address;
        std::string expected;
    };
    // The exact key is tried before the template: asking for "dynamic_key" itself returns its
    // address with the placeholder still in it.
    const Case cases[] = {
        {RewardIcon::GetAddressFromAttribute("M"), "RewardItemIconM"},
        {RewardIcon::GetAddressFromAttribute("default"), "RewardItemIcon"},
        {Promotion::GetAddressFromAttribute("default"), "LimitedShop/limited_shop_promo_000001"},
        {Promotion::GetAddressFromAttribute("dynamic_key"), "LimitedShop/{replace_key}"},
        {Promotion::GetAddressFromAttribute("promo_7"), "LimitedShop/promo_7"},
        {NoticeManager::GetAddressFromAttribute("default"), "Notices/NoticeManager"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.address, c.expected);
    // Each refusal is wrapped in a function so that it throws inside the try block below and not
    // while this table is built. The key "m" is refused although "M" exists, so case matters.
    const std::pair<std::function<std::string()>, std::string> refusals[] = {
        {[] { return RewardIcon::GetAddressFromAttribute("m"); },
         "No matching key 'm' and no template attribute (with '{replace_key}') found on RewardIcon."},
        {[] { return Unaddressed::GetAddressFromAttribute("default"); },
         "Unaddressed must have at least one [OutGamePartsLoaderAttribute(...)] attribute."},
    };
    for (const auto& [resolve, message] : refusals) {
        try {
            resolve();
            ADD_FAILURE() << "no error for " << message;
        } catch (const InvalidOperationException& error) {
            // The whole text is compared, including the class name and the key. An exception of
            // another type is not caught here and fails the test.
            EXPECT_EQ(error.what(), message);
        }
    }
}

// The template of the key loads from the out-game folder under Outgame; a second load of the key
// gets the same template; a copy goes under its parent with its component, and a copy without it
// is destroyed again.
TEST_F(OutGamePartsLoaderTest, TheKeysTemplateLoadsOnceAndCopiesCarryTheirComponent) {
    // "L" is published without a component, so its template loads but cannot yield a RewardIcon.
    Publish({Part("RewardItemIconM", "RewardIcon"), Part("RewardItemIconL", "")});
    engine::Task<std::shared_ptr<engine::ObjectTemplate>> first = RewardIcon::AssetLoadAsync({}, "M");
    engine::Task<std::shared_ptr<engine::ObjectTemplate>> second = RewardIcon::AssetLoadAsync({}, "M");
    ASSERT_TRUE(RunUntilDone(first));
    ASSERT_TRUE(RunUntilDone(second));
    const std::shared_ptr<engine::ObjectTemplate> loaded = first.GetResult();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded, second.GetResult());
    EXPECT_EQ(loaded->name(), "RewardItemIconM");
    // A lower bound only: the test requires the template to be held, not a fixed number of handles
    // behind the facade.
    EXPECT_GE(engine::AssetSystem::ReferenceCount("Assets/ProjectAssets/OutGame/UI/RewardItemIconM.prefab"),
              1);

    engine::Transform* parent = engine::GameObject::Create("Parent")->transform();
    engine::Task<RewardIcon*> copy = RewardIcon::AssetInstantiateAsync(parent, {}, "M");
    ASSERT_TRUE(RunUntilDone(copy));
    RewardIcon* icon = copy.GetResult();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->transform()->parent(), parent);

    engine::Task<RewardIcon*> bare = RewardIcon::AssetInstantiateAsync(parent, {}, "L");
    ASSERT_TRUE(RunUntilDone(bare));
    // The error comes from the copy and not from the load, since the template for "L" is in the
    // catalogue.
    EXPECT_TRUE(FailedWith<std::runtime_error>(bare));
    // The rejected copy leaves its parent once the frame has run; the one child then left is the
    // copy of "M".
    Frame();
    EXPECT_EQ(parent->childCount(), 1) << "the copy without its component went again";

    engine::Task<RewardIcon*> unknown = RewardIcon::AssetInstantiateAsync(parent, {}, "XL");
    ASSERT_TRUE(RunUntilDone(unknown));
    // "XL" has no entry and RewardIcon has no template entry. The refusal arrives through the task
    // and is not thrown at the caller.
    EXPECT_TRUE(FailedWith<InvalidOperationException>(unknown));
}

}  // namespace
