// The difficulty badge over the sample rows (levels 1 "Normal" and 2 "Hard"): hidden for level 0,
// the level's name, the frame sprite of levels from 2 on; a level without a row changes nothing.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "OutGameFixture.h"
#include "engine/object/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "outgame/ui/widgets/QuestDifficultyTitleFrame.h"

namespace {

using namespace outgamecoretest;

class QuestDifficultyTitleFrameTest : public OutGameTest {};

}  // namespace

TEST_F(QuestDifficultyTitleFrameTest, TheLevelNamesTheTitleAndPicksTheFrameFromLevelTwoOn) {
    engine::GameObject* object = engine::GameObject::Create("DifficultyTitleFrame");
    auto* frame = object->AddComponent<QuestDifficultyTitleFrame>();
    frame->difficultyText = object->AddComponent<engine::Text>();
    frame->frameImage = engine::GameObject::Create("Frame")->AddComponent<engine::Image>();
    const auto own = std::make_shared<const engine::Sprite>();
    const std::vector<std::shared_ptr<const engine::Sprite>> sprites = {
        std::make_shared<const engine::Sprite>(), std::make_shared<const engine::Sprite>()};
    frame->frameSprites = sprites;
    const struct {
        int level;
        bool shown;
        std::string title;
        std::shared_ptr<const engine::Sprite> sprite;
    } cases[] = {
        {1, true, "Normal", own},
        {2, true, "Hard", sprites[1]},
        {0, false, "Hard", sprites[1]},
        // No row of level 3: the title and the frame stay as the level before left them.
        {3, true, "Hard", sprites[1]},
    };
    frame->frameImage->SetSprite(own);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        frame->Setup(c.level);
        EXPECT_EQ(object->activeSelf(), c.shown);
        EXPECT_EQ(frame->DifficultyLevel(), c.level);
        EXPECT_EQ(frame->difficultyText->text(), c.title);
        EXPECT_EQ(frame->frameImage->sprite(), c.sprite);
    }
}
