// The header's countdown sound on the null audio device: one RemainTimeCountDown per displayed
// second of the last ten, none at 11 and none for a second shown again.
#include <gtest/gtest.h>

#include <optional>

#include "LogCapture.h"
#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ingame/core/support/InGameAudioFixture.h"
#include "ingame/hud/InGameHeader.h"

namespace {

using CommonSound = KorvoAudioDefinition::InGameCommonSound::Kind;

class HeaderCountdownTest : public ingametest::InGameAudioTest {
  protected:
    void SetUp() override {
        InGameAudioTest::SetUp();
        RegisterSound(CommonSound::RemainTimeCountDown);
        engine::GameObject* object = engine::GameObject::Create("Header");
        object->AddComponent<engine::RectTransform>();
        header = object->AddComponent<InGameHeaderUI>();
        engine::GameObject* container = engine::GameObject::Create("TimeLimit", object->transform());
        container->AddComponent<engine::RectTransform>();
        header->waveTimeLimitObject = container;
        engine::GameObject* label = engine::GameObject::Create("Text", container->transform());
        label->AddComponent<engine::RectTransform>();
        header->waveTimeLimitText = label->AddComponent<engine::Text>();
    }
    InGameHeaderUI* header = nullptr;
};

TEST_F(HeaderCountdownTest, EachDisplayedSecondOfTheLastTenPlaysTheCountdownOnce) {
    // The header's other pieces are not on this object.
    testsupport::LogCapture log({"has no field"});
    Step();
    ASSERT_EQ(PlayingSources(), 0);
    for (int second : {12, 11})
        header->ApplyTimeLimit(true, second);
    EXPECT_EQ(PlayingSources(), 0) << "11 is not in the warning";
    for (int second : {10, 10, 10, 9, 9})
        header->ApplyTimeLimit(true, second);
    Step();
    EXPECT_EQ(PlayingSources(), 2);
    header->ApplyTimeLimit(true, 8);
    Step();
    EXPECT_EQ(PlayingSources(), 3);
}

}  // namespace
