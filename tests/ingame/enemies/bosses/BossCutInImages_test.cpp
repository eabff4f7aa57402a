// The bosses' cut-in pictures: the enemy manager loads, for quest 90010, the picture its boss row
// names (InGameEnemy/CutInImage/CutIn_BossFireGunner) on its child "CutInImageLoader", and makes
// no loader for a quest without such a boss; the loader keeps one picture per kind and fails,
// naming kind and address, on a picture that does not load.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "EnemyFixture.h"
#include "engine/object/Transform.h"
#include "engine/render/Texture.h"
#include "ingame/enemies/core/BossEnemyCutInImageLoader.h"

namespace bosstest {
namespace {

using Kind = EnemyDefs::Kind;

class BossCutInImages : public enemytest::EnemyTest {
  protected:
    // The cut-in pictures of the quest's bosses loaded; the failure's text, none when it loads.
    std::optional<std::string> LoadCutIns(int questId) {
        maps = Manager(Sample());
        if (!StartQuest(maps, questId)) return "quest " + std::to_string(questId) + " did not start";
        return FailureOf(enemies->LoadCutInImageAsync(maps->GetSelectedQuestAreaResourceList(), *maps));
    }

    engine::Transform* LoaderChild() const { return enemies->transform()->Find("CutInImageLoader"); }

    std::optional<std::string> Load(BossEnemyCutInImageLoader& loader,
                                    std::unordered_map<Kind, std::string> paths, std::vector<Kind> requests) {
        return FailureOf(
            loader.LoadResourcesAsync(std::move(paths), std::move(requests), "InGameEnemy/", ""));
    }
};

TEST_F(BossCutInImages, Quest90010sBossGetsItsPicture) {
    EXPECT_EQ(enemies->GetMapBossCutInSprite(Kind::BossFireGunner), nullptr) << "before the load";
    EXPECT_EQ(LoadCutIns(90010), std::nullopt);
    EXPECT_FALSE(enemies->IsLoadingCutInImage());
    ASSERT_NE(LoaderChild(), nullptr);
    const std::shared_ptr<const engine::Sprite> picture =
        enemies->GetMapBossCutInSprite(Kind::BossFireGunner);
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(picture->texture, nullptr);
    EXPECT_EQ(picture->texture->width(), 256);
    EXPECT_EQ(picture->texture->height(), 128);
    EXPECT_EQ(enemies->GetMapBossCutInSprite(Kind::FireSlime), nullptr) << "no boss";
}

TEST_F(BossCutInImages, AQuestWithoutACutInBossMakesNoLoader) {
    EXPECT_EQ(LoadCutIns(10003), std::nullopt);
    EXPECT_EQ(LoaderChild(), nullptr);
    EXPECT_FALSE(enemies->IsLoadingCutInImage());
    EXPECT_EQ(enemies->GetMapBossCutInSprite(Kind::BossFireGunner), nullptr);
}

TEST_F(BossCutInImages, AKindRequestedTwiceLoadsOnceAndAMissingPictureFailsNamingIt) {
    auto* loader = engine::GameObject::Create("CutInImageLoader")->AddComponent<BossEnemyCutInImageLoader>();
    EXPECT_TRUE(loader->IsLoading()) << "made loading";
    const std::unordered_map<Kind, std::string> paths = {
        {Kind::BossFireGunner, "CutInImage/CutIn_BossFireGunner"},
        {Kind::BossFireRedCap, "CutInImage/CutIn_NoSuchPicture"}};
    EXPECT_EQ(Load(*loader, paths, {Kind::BossFireGunner, Kind::BossFireGunner}), std::nullopt);
    EXPECT_FALSE(loader->IsLoading());
    EXPECT_TRUE(loader->ContainsKey(Kind::BossFireGunner));
    EXPECT_FALSE(loader->ContainsKey(Kind::BossFireRedCap));
    EXPECT_THROW(loader->GetSpriteObject(Kind::BossFireRedCap), std::out_of_range);

    const std::optional<std::string> failed = Load(*loader, paths, {Kind::BossFireRedCap});
    ASSERT_TRUE(failed.has_value()) << "loaded";
    EXPECT_NE(
        failed->find("the cut-in picture of BossFireRedCap at InGameEnemy/CutInImage/CutIn_NoSuchPicture"),
        std::string::npos)
        << *failed;
    EXPECT_TRUE(loader->IsLoading()) << "the list did not end";
}

}  // namespace
}  // namespace bosstest
