// The attack objects that templates carry and no catalogue kind lends: the katana, the green onion
// bullet and the pot shrimp bullet, built from templates written here on quest 10002's first map;
// and the common bullet that the shots of the common skills fly on, standing in the pause.
#include <cmath>
#include <memory>

#include "SkillProcessFixture.h"
#include "engine/object/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/templates/ObjectTemplate.h"
#include "ingame/skills/framework/AttackSkillCommonBullet.h"
#include "ingame/skills/kinds/Katana/AttackSkillKatana.h"
#include "ingame/skills/kinds/Kettle/AttackSkillGreenOnionBullet.h"
#include "ingame/skills/kinds/Kettle/AttackSkillPotShrimpBullet.h"

namespace skillprocesstest {
namespace {

// Builds attack objects from JSON templates, sets them up by hand and steps them through flight,
// pause and end. Make parses a template, places the object and keeps a reference to it, and
// TearDown destroys those still alive. LongRow supplies parameters that outlast the bullet tests,
// so a bullet does not run out of life in the middle of a check. The objects have no pool of their
// own and may be destroyed when they end, so tests that run to the end hold an ObjectRef and ask
// it before touching the object.
class TemplateOnlyObjectsTest : public SkillProcessTest {
  protected:
    // A reference gives null once its object is gone, so objects that ended during a test are
    // skipped. The rest are destroyed before the base class's own teardown runs.
    void TearDown() override {
        for (engine::ObjectRef<engine::GameObject>& made : made_)
            if (engine::GameObject* object = made.Get()) engine::Destroy(object);
        SkillProcessTest::TearDown();
    }
    // A row of five seconds' life at the speed.
    const Skill::LevelParams& LongRow(int speedRate) {
        // Works on a copy of the sample row, which stays as it was for other tests. At 60 frames a
        // second the life below is 300 frames, more than any bullet test here steps.
        KorvoMasterData::MasterSkillEffect row = SampleRow(1001);
        row.life_time = 50000;
        row.speed_rate = speedRate;
        row.penetration_count = 0;
        return RowParams(row, SkillKind::Shotgun);
    }
    // Without a parent the object stands at the top of the scene; the position is set after it is
    // attached. The reference is stored before the component is looked up, so the object is
    // cleaned up even when the template lacks T and the result is null.
    template <class T>
    T* Make(const std::string& text, Vector3 position, engine::Transform* parent = nullptr) {
        const engine::ObjectTemplate shape = engine::ObjectTemplate::Parse("TemplateOnly", text);
        engine::GameObject* object = shape.Instantiate(registry_, parent);
        object->transform()->SetPosition(position);
        made_.emplace_back(object);
        return object->GetComponent<T>();
    }
    std::vector<engine::ObjectRef<engine::GameObject>> made_;
};

TEST_F(TemplateOnlyObjectsTest,
       AGreenOnionBulletStartsAt0DegreesTurnsHalfRoundIn30FramesAndStandsInThePause) {
    auto* bullet = Make<AttackSkillGreenOnionBullet>(
        R"({"root": {"name": "GreenOnion", "layer": 11, "components": [
            {"type": "Rigidbody2D", "fields": {"gravityScale": 0}},
            {"type": "CircleCollider2D", "fields": {"isTrigger": true, "radius": 0.2}},
            {"type": "AttackSkillGreenOnionBullet", "fields": {"rig": {"ref": "", "component": "Rigidbody2D"}}}]}})",
        Center());
    ASSERT_NE(bullet, nullptr);
    // Speed 0 keeps the bullet in place, so only its turning is under test.
    bullet->SetupAsShot(1, &LongRow(0), 10.0f, 1.0f, 0.0f);
    ASSERT_TRUE(StepUntil([&] { return bullet->gameObject()->activeSelf(); }, 3));
    // Brings the angle into -180 to 180. A half turn may come out with either sign, which is why
    // its absolute value is compared later.
    const auto z = [bullet] { return std::remainder(bullet->transform()->localEulerAngles().z, 360.0f); };
    EXPECT_NEAR(z(), 0.0f, 1e-3f) << "its first fixed step";
    // Half a turn in 30 steps is 6 degrees a step.
    Steps(30);
    EXPECT_NEAR(std::abs(z()), 180.0f, 1e-2f) << "30 frame units later";
    game->RequestPauseStatus(true);
    // The pause is requested, so two steps pass before the angle to compare with is taken.
    Steps(2);
    const float paused = z();
    Steps(20);
    EXPECT_FLOAT_EQ(z(), paused);
    game->RequestPauseStatus(false);
}

TEST_F(TemplateOnlyObjectsTest, ACommonBulletStandsStillInThePauseAndFliesOnAtItsSpeedAfterIt) {
    auto* bullet = Make<AttackSkillCommonBullet>(
        R"({"root": {"name": "Shot", "layer": 11, "components": [
            {"type": "Rigidbody2D", "fields": {"gravityScale": 0}},
            {"type": "CircleCollider2D", "fields": {"isTrigger": true, "radius": 0.2}},
            {"type": "AttackSkillCommonBullet", "fields": {"rig": {"ref": "", "component": "Rigidbody2D"}}}]}})",
        Center());
    ASSERT_NE(bullet, nullptr);
    const Skill::LevelParams& params = LongRow(30000);
    // At 90 degrees the whole speed goes into y, which lets the checks compare velocity.y alone
    // with SpeedRate.
    bullet->SetupAsShot(1, &params, 10.0f, 1.0f, 90.0f);
    ASSERT_TRUE(StepUntil([&] { return bullet->rig->velocity().y > 0.0f; }, 3));
    game->RequestPauseStatus(true);
    Steps(2);
    // Taken once the pause has had two steps, so movement before it took hold does not count
    // against the bullet.
    const Vector3 paused = bullet->transform()->position();
    Steps(20);
    EXPECT_NEAR((bullet->transform()->position() - paused).magnitude(), 0.0f, 1e-5f) << "still in the pause";
    game->RequestPauseStatus(false);
    Steps(2);
    EXPECT_NEAR(bullet->rig->velocity().y, params.SpeedRate(), 1e-3f) << "straight up at its speed again";
    EXPECT_GT(bullet->transform()->position().y, paused.y);
}

TEST_F(TemplateOnlyObjectsTest, AKatanaStandsOnItsParentAndHitsOnlyFromItsNinthToItsEighteenthFrame) {
    engine::GameObject* holder = engine::GameObject::Create("KatanaHolder");
    // The holder is not built by Make, so it is added by hand for TearDown to destroy.
    made_.emplace_back(holder);
    holder->transform()->SetPosition(Center());
    auto* katana = Make<AttackSkillKatana>(
        R"({"root": {"name": "Katana", "layer": 11, "components": [
            {"type": "BoxCollider2D", "fields": {"isTrigger": true, "size": [2, 1]}},
            {"type": "AttackSkillKatana", "fields": {"boxCollider": {"ref": "", "component": "BoxCollider2D"}}}],
           "children": [{"name": "Slash", "layer": 11, "components": [{"type": "ParticleSystem", "fields": {
               "duration": 0.5, "loop": false, "startLifetime": 0.1, "rateOverTime": 10}}]}]}})",
        Center(), holder->transform());
    ASSERT_NE(katana, nullptr);
    // The parameters are borrowed from the stone's row; the angle of 30 and the facing are what
    // the posture checks below rest on.
    katana->Setup(1, 10.0f, 1.0f, &Params(SkillKind::Stone, 1), 30.0f, Player::HorizontalDirection::Right);
    ASSERT_TRUE(StepUntil([&] { return katana->gameObject()->activeSelf(); }, 3));
    // Facing right its posture angle is -30: (-1, 0) turned by it, raised by 2.3.
    EXPECT_FLOAT_EQ(katana->AdjAngle(), -30.0f);
    const Vector3 local = katana->transform()->localPosition();
    // Turning (-1, 0) by -30 degrees gives (-0.866, 0.5), and the raise makes it (-0.866, 2.8).
    // The factor converts degrees to radians.
    EXPECT_NEAR(local.x, -std::cos(-30.0f * 0.017453292f), 1e-4f);
    EXPECT_NEAR(local.y, -std::sin(-30.0f * 0.017453292f) + 2.3f, 1e-4f);
    // An enemy where the slash stands.
    AddEnemy(katana->transform()->position());
    int frame = 0;
    // The slash's frame at each hit.
    std::vector<int> hits;
    // Reads the katana's own timer at the moment of the hit, since the step count of the test
    // starts later than the slash.
    katana->onDamage = [&](AttackSkillObject& self, EnemyObject&) {
        hits.push_back(static_cast<int>(static_cast<AttackSkillKatana&>(self).Timer()));
    };
    auto* box = katana->gameObject()->GetComponent<engine::BoxCollider2D>();
    // Without a pool of its own the katana is destroyed when it disappears.
    const engine::ObjectRef<AttackSkillKatana> live(katana);
    std::vector<int> enabled;
    // The slash effect emits for 0.5 seconds without looping and its particles live 0.1, about 36
    // frames together, so 60 steps leave room for it to stop. The reference is asked first,
    // because a destroyed katana must not be read.
    for (frame = 1; frame <= 60 && live.Get() && !katana->IsReleased(); ++frame) {
        // The timer is noted before the step, cut to a whole frame, while the box is on. The first
        // and last entries therefore give both ends of the hit window.
        if (box->enabled()) enabled.push_back(static_cast<int>(katana->Timer()));
        Step();
    }
    ASSERT_FALSE(enabled.empty());
    EXPECT_EQ(enabled.front(), 9);
    EXPECT_EQ(enabled.back(), 18);
    // The box stays on over the enemy for several frames, yet the same slash must hit it only
    // once.
    ASSERT_EQ(hits.size(), 1u) << "one slash, one hit";
    EXPECT_GE(hits.front(), 9);
    EXPECT_LE(hits.front(), 18);
    EXPECT_TRUE(!live.Get() || katana->IsReleased()) << "gone once its effect stopped";
}

TEST_F(TemplateOnlyObjectsTest, APotShrimpBulletBouncesAtItsSpeedStandsInThePauseAndEndsOnAWallTile) {
    // Unlike the other bullets here, its collider is no trigger: it has to meet the wall as a
    // solid body to bounce off it.
    const std::string text = R"({"root": {"name": "PotShrimp", "layer": 11, "components": [
            {"type": "Rigidbody2D", "fields": {"gravityScale": 0}},
            {"type": "CircleCollider2D", "fields": {"radius": 0.2}},
            {"type": "AttackSkillPotShrimpBullet", "fields": {"rig": {"ref": "", "component": "Rigidbody2D"}}}]}})";
    auto* bullet = Make<AttackSkillPotShrimpBullet>(text, Center());
    ASSERT_NE(bullet, nullptr);
    // An elastic surface, as its template's would be.
    bullet->gameObject()->GetComponent<engine::CircleCollider2D>()->SetSharedMaterial(
        engine::PhysicsMaterial2D{0.0f, 1.0f});
    MakeWall(Center() + Vector3(2.0f, 0.0f, 0.0f));
    const Skill::LevelParams& params = LongRow(30000);
    bullet->Setup(1, &params, 10.0f, 1.0f, 0.0f, false, nullptr);
    ASSERT_TRUE(StepUntil([&] { return bullet->rig->velocity().x > 0.0f; }, 3));
    // The bullet starts to the right, so a negative x velocity means that it has met the wall 2
    // units away and turned back.
    ASSERT_TRUE(StepUntil([&] { return bullet->rig->velocity().x < 0.0f; }, 200)) << "back off the wall";
    Step();
    EXPECT_NEAR(bullet->rig->velocity().magnitude(), params.SpeedRate(), 1e-3f);
    game->RequestPauseStatus(true);
    Steps(3);
    EXPECT_NEAR(bullet->rig->velocity().magnitude(), 0.0f, 1e-5f);
    game->RequestPauseStatus(false);
    Steps(3);
    // The velocity was zero in the pause, so both the direction after the bounce and the speed
    // have to be restored from what the bullet kept.
    EXPECT_LT(bullet->rig->velocity().x, 0.0f);
    EXPECT_NEAR(bullet->rig->velocity().magnitude(), params.SpeedRate(), 1e-3f);
    ASSERT_FALSE(bullet->IsReleased());
    // Off the map: no walkable tile. Without a pool of its own it is destroyed then.
    const engine::ObjectRef<AttackSkillPotShrimpBullet> live(bullet);
    // Body and transform are moved together, so they agree on the place whichever of them is read
    // in the next step.
    bullet->rig->SetPosition(engine::Vector2(-500.0f, -500.0f));
    bullet->transform()->SetPosition(Vector3(-500.0f, -500.0f, 0.0f));
    Steps(2);
    // A destroyed bullet passes on the first test alone; IsReleased is asked only while the object
    // still exists.
    EXPECT_TRUE(!live.Get() || bullet->IsReleased());
}

}  // namespace
}  // namespace skillprocesstest
