// The first area's opening on the real content: the party presentation with the sample
// characters' standing figures, then the quest name's captions, each awaited before the area
// plays; the second area opens with neither; a figure that fails to load is logged and the
// opening goes on.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "QuestFixture.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/InMemoryAssetProvider.h"
#include "engine/object/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "ingame/core/CanvasManager.h"
#include "ingame/core/GameManager.h"
#include "ingame/hud/InGameStartCharaDirection.h"
#include "ingame/hud/QuestStartCaptionsUI.h"
#include "ingame/quest/InGameQuestFlow.h"
#include "support/AssetEntries.h"

namespace questtest {
namespace {

using Id = InGameQuestFlow::StateEventId;

// What the notice canvas held, frame by frame, until the quest's end.
struct Seen {
    // Frames with the party presentation, with the captions, and the first Gaming frame of each area.
    std::vector<int> directionFrames;
    std::vector<int> captionFrames;
    std::vector<int> gamingFrames;
    int figures = 0;
    int figuresWithGraphic = 0;
    std::vector<std::string> names;
    std::string caption;
};

class QuestOpeningTest : public QuestTest {
  protected:
    Seen Play(int questId) {
        WriteSoloRoom(questId, 7);
        BuildIngameScene();
        Seen seen;
        Id last = Id::None;
        int frame = 0;
        const bool finished = StepUntil(
            [&] {
                ++frame;
                const CanvasManager* canvases = CanvasManager::Instance();
                const engine::Canvas* notice =
                    canvases ? canvases->GetCanvas(CanvasManager::Kind::GameNotice) : nullptr;
                for (int i = 0; notice && i < notice->transform()->childCount(); ++i) {
                    engine::GameObject* child = notice->transform()->GetChild(i)->gameObject();
                    if (auto* direction = child->GetComponent<InGameStartCharaDirection>()) {
                        if (seen.directionFrames.empty() || seen.directionFrames.back() != frame)
                            seen.directionFrames.push_back(frame);
                        Record(*direction, seen);
                    }
                    if (auto* captions = child->GetComponent<QuestStartCaptionsUI>()) {
                        seen.captionFrames.push_back(frame);
                        seen.caption = captions->questNameText->text();
                    }
                }
                const InGameQuestFlow* flow = Manager() ? Manager()->QuestFlow() : nullptr;
                const Id now = flow ? flow->CurrentState() : Id::None;
                if (now == Id::Gaming && last != Id::Gaming) seen.gamingFrames.push_back(frame);
                last = now;
                return flow && flow->IsFinished();
            },
            4000);
        EXPECT_TRUE(finished);
        return seen;
    }
    // The figures made under the slots' masks and the names on their plates.
    static void Record(InGameStartCharaDirection& direction, Seen& seen) {
        int figures = 0, withGraphic = 0;
        std::vector<std::string> names;
        for (std::size_t slot = 0; slot < direction.charaMasks.size(); ++slot) {
            engine::Transform* mask = direction.charaMasks[slot].Get();
            for (int i = 0; mask && i < mask->childCount(); ++i) {
                ++figures;
                if (mask->GetChild(i)->gameObject()->GetComponentInChildren<engine::SkeletonGraphic>(true))
                    ++withGraphic;
            }
            if (slot < direction.charaNamePlates.size() && direction.charaNamePlates[slot]->activeSelf())
                names.push_back(direction.charaNames[slot]->text());
        }
        if (figures >= seen.figures) {
            seen.figures = figures;
            seen.figuresWithGraphic = withGraphic;
            seen.names = names;
        }
    }
};

TEST_F(QuestOpeningTest, TheFirstAreaAwaitsThePartyThenTheCaptionsAndTheSecondAreaNeither) {
    const Seen seen = Play(90001);
    ASSERT_FALSE(seen.directionFrames.empty());
    ASSERT_FALSE(seen.captionFrames.empty());
    ASSERT_EQ(seen.gamingFrames.size(), 2u) << "two areas";
    // The party: the three sample characters in slots 0 to 2, each a standing figure.
    EXPECT_EQ(seen.figures, 3);
    EXPECT_EQ(seen.figuresWithGraphic, 3);
    EXPECT_EQ(seen.names.size(), 3u);
    // The presentation lasts its waits (1.6 s and 1.3 s and a few frames).
    const int directionFrames = seen.directionFrames.back() - seen.directionFrames.front() + 1;
    EXPECT_GE(directionFrames, 174);
    EXPECT_LT(directionFrames, 200);
    // The captions come after the party, for the whole seconds of their timeline (3000 ms).
    EXPECT_GT(seen.captionFrames.front(), seen.directionFrames.back());
    const int captionFrames = seen.captionFrames.back() - seen.captionFrames.front() + 1;
    EXPECT_NEAR(captionFrames, 180, 3);
    EXPECT_FALSE(seen.caption.empty());
    // The area plays only after both; the second area has neither.
    EXPECT_GT(seen.gamingFrames[0], seen.captionFrames.back());
    EXPECT_LT(seen.directionFrames.back(), seen.gamingFrames[1]);
    EXPECT_LT(seen.captionFrames.back(), seen.gamingFrames[1]);
    EXPECT_TRUE(Manager()->IsCharaDirection);
}

TEST_F(QuestOpeningTest, AFigureThatFailsToLoadIsLoggedAndTheOpeningGoesOn) {
    // A newer catalogue answers for the first character's figure with bytes that are no template.
    const std::string address = "Assets/ProjectAssets/OutGame/UI/Spines/StandSpine/spine_stand_1.prefab";
    const std::string broken = "{\"root\": ";
    auto memory = std::make_shared<engine::InMemoryAssetProvider>();
    memory->SetFile(address, broken);
    engine::AssetSystem::AddCatalogue(engine::AssetCatalogue({testsupport::AssetEntryOf(
                                          address, engine::AssetType::ObjectTemplate, broken)}),
                                      memory);
    testsupport::LogCapture log({"spine_stand_1"});
    const Seen seen = Play(90001);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "[InGameStartCharaDirection]"));
    EXPECT_EQ(seen.figures, 0) << "the play ended at the first figure";
    ASSERT_FALSE(seen.captionFrames.empty()) << "the opening went on to the captions";
    ASSERT_EQ(seen.gamingFrames.size(), 2u);
    EXPECT_GT(seen.gamingFrames[0], seen.captionFrames.back());
}

TEST_F(QuestOpeningTest, AnOpeningEndedDuringTheCaptionsNeverPlaysTheArea) {
    WriteSoloRoom(90001, 7);
    BuildIngameScene();
    const auto captionsShown = [] {
        return engine::FindFirstObjectByType<QuestStartCaptionsUI>() != nullptr;
    };
    ASSERT_TRUE(StepUntil(captionsShown, 1200));
    InGameQuestFlow* flow = Manager()->QuestFlow();
    ASSERT_NE(flow, nullptr);
    ASSERT_NE(flow->CurrentState(), Id::Gaming);
    std::vector<Id> events;
    const auto subscription = flow->CurrentStateEventId().Subscribe([&](Id id) { events.push_back(id); });
    DestroyIngameScene();
    Step();
    EXPECT_EQ(std::count(events.begin(), events.end(), Id::Gaming), 0) << "the ended opening went on";
    EXPECT_FALSE(captionsShown());
}

}  // namespace
}  // namespace questtest
