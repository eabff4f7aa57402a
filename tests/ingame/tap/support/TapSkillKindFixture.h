#pragma once
// One tap skill given to Elsk (player 1) by a patched character row, on the moves' fixture: its
// cast (a press; the process starts 60 frames later), its sign held on a pressed button (slid by
// the mouse), and the content's circle and rectangle markers, so that the signs' shapes can be
// looked at.
#include <string>
#include <vector>

#include "MovesFixture.h"
#include "engine/object/ObjectFind.h"
#include "engine/ui/Input.h"
#include "ingame/catalogue/signs/AttackSignMarkers.h"
#include "ingame/core/MathMisc.h"
#include "ingame/core/ui/SlideableButtonObject.h"
#include "ingame/tap/framework/TapSkillSignObject.h"

namespace movestest {

class TapSkillKindTest : public MovesTest {
  protected:
    virtual SkillKind TapSkillKind() const = 0;
    // More rows the test changes (SQL).
    virtual std::string RowPatch() const { return ""; }
    std::string Patch() const override {
        return "UPDATE master_characters SET tap_skill_id = " +
               std::to_string(static_cast<int>(TapSkillKind())) + " WHERE id = 1;" + RowPatch();
    }
    void RegisterPlainKind(Kind kind) override {
        if (kind == Kind::EnemyAttackAreaCircle || kind == Kind::AttackingSignRect)
            RegisterContentTemplate(kind);
        else
            MovesTest::RegisterPlainKind(kind);
    }

    void TearDown() override {
        engine::Input::ResetForTests();
        MovesTest::TearDown();
    }

    Player& Caster() const { return *PlayerOf(1); }

    // A press aimed at the angle; true once the process has started and stepped once.
    bool Cast(float angle = 0.0f) {
        FillStock(*Caster().GetTapSkillChargeStocker());
        if (Caster().GetTapSkillChargeStocker()->CurrentStock() < 1) return false;
        Caster().OnTapSkillButton(false);
        Caster().SetTapSkillAngle(angle);
        if (!StepUntil([&] { return !Caster().IsTapSkillStarting(); }, 70)) return false;
        Step();
        return true;
    }

    // The kind's sign on a pressed button, made with the aim (the press is no slide).
    SlideableButtonObject* HoldSign(float aim) {
        const TapSkillTable::Entry* entry = TapSkillTable::Default().Find(TapSkillKind());
        if (!entry || entry->sign == Kind::None) return nullptr;
        if (!ingame->LoadedObject(entry->sign)) RegisterContentTemplate(entry->sign);
        auto* button = engine::GameObject::Create("TapSkillButton")->AddComponent<SlideableButtonObject>();
        engine::Input::SetMousePosition(engine::Vector2::zero);
        button->OnPointerDown();
        tapSkills->ShowSign(Caster(), *button, aim, *Caster().masterTapSkill);
        Step();
        return button;
    }

    // Drags the held button's mouse press the distance (pixels) along the angle, then one frame.
    void Slide(SlideableButtonObject& button, float distance, float angle) {
        const Vector3 drag = MathMisc::AngleToDirection(angle) * distance;
        engine::Input::SetMousePosition(engine::Vector2(drag.x, drag.y));
        button.Progress();
        Step();
    }

    // A direction from the caster with at least the room before a wall.
    float OpenAngle(float room) const {
        float angle = 0.0f;
        while (angle < 360.0f && TapSkillSignObject::CalcDistanceToWall(Center(), angle) < room)
            angle += 45.0f;
        EXPECT_LT(angle, 360.0f) << "no direction with " << room << " units of room";
        return angle;
    }

    // The circle markers shown now.
    static std::vector<EnemyAttackAreaCircle*> ShownCircles() {
        std::vector<EnemyAttackAreaCircle*> circles;
        for (EnemyAttackAreaCircle* circle : engine::FindObjectsByType<EnemyAttackAreaCircle>())
            if (circle->gameObject()->activeInHierarchy()) circles.push_back(circle);
        return circles;
    }

    // The frames until the object is back in its pool (-1: not within the limit).
    template <class T>
    int FramesUntilGone(T& object, int limit) {
        const engine::ObjectRef<T> lent(&object);
        for (int frame = 1; frame <= limit; ++frame) {
            Step();
            if (!lent.Get() || lent.Get()->IsReleased()) return frame;
        }
        return -1;
    }

    // The objects of a pool of one that are lent now.
    int LentOfOne(Kind kind) const { return 1 - Idle(kind); }
};

}  // namespace movestest
