// The stand offsets of the party member cell: a character of the table moves the stand's parent
// to its row, any other leaves it where it was.
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "outgame/party/PartiEditStandSpineOffset.h"
#include "outgame/ui/UiFixture.h"

namespace {

class PartiEditStandSpineOffsetTest : public outgameuitest::UiTest {};

TEST_F(PartiEditStandSpineOffsetTest, ACharacterOfTheTableTakesItsRowAnyOtherKeepsThePlace) {
    auto* offset = engine::GameObject::Create("Stand")->AddComponent<PartiEditStandSpineOffset>();
    offset->transform()->SetLocalPosition(engine::Vector3(5, 6, 7));
    offset->SetCharaID(1);
    EXPECT_EQ(offset->transform()->localPosition(), engine::Vector3(5, 6, 7));
    const struct {
        int id;
        engine::Vector3 place;
    } cases[] = {
        {101019, {-3, -87, 0}}, {101001, {14, -52, 0}}, {101043, {3, -79, 0}}, {101040, {33, -59, 0}}};
    for (const auto& c : cases) {
        offset->SetCharaID(c.id);
        EXPECT_EQ(offset->transform()->localPosition(), c.place) << c.id;
    }
    offset->SetCharaID(101002);
    EXPECT_EQ(offset->transform()->localPosition(), engine::Vector3(33, -59, 0)) << "kept from 101040's row";
}

}  // namespace
