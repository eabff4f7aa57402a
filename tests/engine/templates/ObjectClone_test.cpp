/*
 * Copies object trees through a component registry and checks that the copies stand on their own.
 * The registry's field list decides what is carried over: a registered field is copied, a
 * reference into the copied tree is turned to the matching copy, a reference to anything else is
 * kept, and a member that is not registered keeps its initial value. The same registry also serves
 * templates read from JSON, whose list fields are checked here element by element. The Button tree
 * holds a case of each kind, so most tests begin by building it.
 */
#include "engine/templates/ObjectClone.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loop/LoopFixture.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/EngineComponents.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// Fields of every reference kind, and run-time state that is not a field.
class Holder : public Behaviour {
  public:
    int count = 0;
    GameObject* self = nullptr;
    ObjectRef<Text> label;
    ObjectRef<GameObject> outside;
    std::vector<ObjectRef<GameObject>> parts;
    std::vector<float> weights;
    int runtimeOnly = 0;
    // Takes the value `count` had when Awake ran, which shows whether the fields were already
    // filled in. The -1 tells an Awake that did not run from one that saw 0.
    int countAtAwake = -1;

  protected:
    void Awake() override { countAtAwake = count; }
};

// Is kept out of the registry on purpose, so that cloning a tree that contains it has to fail.
class Unregistered : public Behaviour {};

class ObjectCloneTest : public looptest::LoopTest {
  protected:
    void SetUp() override {
        LoopTest::SetUp();
        outside_ = GameObject::Create("Outside");
        RegisterEngineComponents(registry_);
        // `runtimeOnly` and `countAtAwake` are left out of the list, which is what makes them
        // run-time state to the cloner.
        registry_.Register<Holder>("Holder", ComponentFields<Holder>()
                                                 .Field("count", &Holder::count)
                                                 .Field("self", &Holder::self)
                                                 .Field("label", &Holder::label)
                                                 .Field("outside", &Holder::outside)
                                                 .Field("parts", &Holder::parts)
                                                 .Field("weights", &Holder::weights));
    }

    // Button (RectTransform, Image, CanvasGroup, Holder) / Label (Text), Icon (Image, inactive).
    GameObject* MakeButton() {
        GameObject* button = GameObject::Create("Button");
        auto* rect = button->AddComponent<RectTransform>();
        rect->SetSizeDelta(Vector2(120, 40));
        rect->SetAnchoredPosition(Vector2(5, 6));
        button->SetTag("Pressable");
        button->SetLayer(5);
        button->AddComponent<Image>()->SetColor(Color(1, 0, 0, 1));
        button->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
        GameObject* label = GameObject::Create("Label", button->transform());
        label->AddComponent<RectTransform>();
        label->AddComponent<Text>()->SetText("OK");
        GameObject* icon = GameObject::Create("Icon", button->transform());
        icon->AddComponent<RectTransform>();
        icon->AddComponent<Image>()->SetEnabled(false);
        // The icon is switched off twice, as an object here and by its Image above, because the
        // two flags are separate and both must survive the copy.
        icon->SetActive(false);
        // Added after the children exist, since its fields refer to them.
        auto* holder = button->AddComponent<Holder>();
        holder->count = 3;
        holder->self = button;
        holder->label = label->GetComponent<Text>();
        holder->outside = outside_;
        // Mixes a reference into the tree with one out of it, so the elements of one list have to
        // be treated one by one.
        holder->parts = {ObjectRef<GameObject>(label), ObjectRef<GameObject>(outside_)};
        holder->weights = {0.5f, 2.0f};
        holder->runtimeOnly = 9;
        return button;
    }

    ComponentRegistry registry_;
    GameObject* outside_ = nullptr;
};

TEST_F(ObjectCloneTest, ACopyHasTheTreeFlagsAndFieldsOfTheOriginal) {
    GameObject* button = MakeButton();
    GameObject* parent = GameObject::Create("Parent");
    GameObject* copy = ObjectClone::Instantiate(registry_, *button, parent->transform());

    ASSERT_NE(copy, button);
    EXPECT_EQ(copy->name(), "Button");
    EXPECT_EQ(copy->transform()->parent(), parent->transform());
    EXPECT_EQ(copy->tag(), "Pressable");
    EXPECT_EQ(copy->layer(), 5);
    EXPECT_TRUE(copy->activeInHierarchy());
    // The cast checks that the copy got the same kind of transform and not a plain one, before its
    // size and position are read.
    auto* rect = dynamic_cast<RectTransform*>(copy->transform());
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->sizeDelta(), Vector2(120, 40));
    EXPECT_EQ(rect->anchoredPosition(), Vector2(5, 6));
    EXPECT_EQ(copy->GetComponent<Image>()->color(), Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(copy->GetComponent<CanvasGroup>()->alpha(), 0.5f);

    Transform* label = copy->transform()->Find("Label");
    Transform* icon = copy->transform()->Find("Icon");
    ASSERT_NE(label, nullptr);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(label->gameObject()->GetComponent<Text>()->text(), "OK");
    EXPECT_FALSE(icon->gameObject()->activeSelf());
    EXPECT_FALSE(icon->gameObject()->GetComponent<Image>()->enabled());
    // The copy is a copy: changing it leaves the original alone.
    label->gameObject()->GetComponent<Text>()->SetText("Changed");
    // Text is changed on the copy and read on the original; a component shared between the two
    // would show the change here.
    EXPECT_EQ(button->transform()->Find("Label")->gameObject()->GetComponent<Text>()->text(), "OK");
}

TEST_F(ObjectCloneTest, ReferencesIntoTheTreePointAtTheCopiesAndOthersStay) {
    GameObject* button = MakeButton();
    GameObject* copy = ObjectClone::Instantiate(registry_, *button, nullptr);
    auto* holder = copy->GetComponent<Holder>();
    ASSERT_NE(holder, nullptr);
    GameObject* copiedLabel = copy->transform()->Find("Label")->gameObject();

    EXPECT_EQ(holder->count, 3);
    EXPECT_EQ(holder->countAtAwake, 3);  // fields are copied before Awake
    EXPECT_EQ(holder->self, copy);
    // A component reference is turned to the component of the same type on the copied Label, not
    // just to the copied object.
    EXPECT_EQ(holder->label.Get(), copiedLabel->GetComponent<Text>());
    EXPECT_EQ(holder->outside.Get(), outside_);
    ASSERT_EQ(holder->parts.size(), 2u);
    EXPECT_EQ(holder->parts[0].Get(), copiedLabel);
    EXPECT_EQ(holder->parts[1].Get(), outside_);
    EXPECT_EQ(holder->weights, (std::vector<float>{0.5f, 2.0f}));
    // The original holds 9, so 0 shows that the copy started from the member's own initial value.
    EXPECT_EQ(holder->runtimeOnly, 0);  // not a field
}

TEST_F(ObjectCloneTest, ACopyMadeInsideItsOriginalCopiesTheTreeAsItWasBefore) {
    GameObject* button = MakeButton();
    GameObject* copy = ObjectClone::Instantiate(registry_, *button, button->transform());
    EXPECT_EQ(copy->transform()->parent(), button->transform());
    // The original now has Label, Icon and the copy, which makes 3, while the copy has just the
    // first two. Had the new object been attached before the children were walked, the copy would
    // have contained itself.
    EXPECT_EQ(button->transform()->childCount(), 3);
    EXPECT_EQ(copy->transform()->childCount(), 2);
    EXPECT_EQ(copy->GetComponent<Holder>()->self, copy);
}

TEST_F(ObjectCloneTest, AnUnregisteredComponentTypeIsRefusedAndNothingIsLeft) {
    GameObject* button = MakeButton();
    // The component sits on a child, so the failure comes up below the root, where a half-built
    // copy could be left behind.
    button->transform()->Find("Label")->gameObject()->AddComponent<Unregistered>();
    GameObject* parent = GameObject::Create("Parent");
    try {
        ObjectClone::Instantiate(registry_, *button, parent->transform());
        ADD_FAILURE() << "no error";
    } catch (const TemplateError& e) {
        const std::string message = e.what();
        // The message has to name both the object and the component type, so that the culprit can
        // be found in a large tree.
        EXPECT_NE(message.find("Label"), std::string::npos) << message;
        EXPECT_NE(message.find("Unregistered"), std::string::npos) << message;
    }
    // The children are counted after a frame, so a removal that is completed by the loop counts as
    // well.
    Frame();
    EXPECT_EQ(parent->transform()->childCount(), 0);
}

TEST_F(ObjectCloneTest, ListFieldsReadFromTemplatesWithTheirElementsChecked) {
    constexpr const char* kTemplate = R"({"root": {"name": "Root",
      "components": [{"type": "Holder", "fields": {"parts": [{"ref": "A"}, null, {"ref": ""}], "weights": [1, 2.5]}}],
      "children": [{"name": "A"}]}})";
    GameObject* root = ObjectTemplate::Parse("Lists", kTemplate).Instantiate(registry_);
    auto* holder = root->GetComponent<Holder>();
    // A null element keeps its place as an empty reference, so the list has 3 entries and the
    // later ones do not move up. An empty name refers to the root itself.
    ASSERT_EQ(holder->parts.size(), 3u);
    EXPECT_EQ(holder->parts[0].Get(), root->transform()->Find("A")->gameObject());
    EXPECT_EQ(holder->parts[1].Get(), nullptr);
    EXPECT_EQ(holder->parts[2].Get(), root);
    EXPECT_EQ(holder->weights, (std::vector<float>{1.0f, 2.5f}));

    // Positions in the messages count from 0: in [1, "x"] the bad element is value 1, and the
    // single unknown reference is value 0.
    const struct {
        const char* fields;
        const char* fragment;
    } bad[] = {
        {R"({"weights": 3})", "field 'weights' is not a list"},
        {R"({"weights": [1, "x"]})", "field 'weights' value 1 is not a number"},
        {R"({"parts": [{"ref": "Nope"}]})", "value 0 refers to 'Nope'"},
    };
    for (const auto& c : bad) {
        // The closing part ends the component, the component list, the root and the document, in
        // that order, so `fields` has to be a complete JSON object.
        const std::string json =
            std::string(R"({"root": {"name": "Root", "components": [{"type": "Holder", "fields": )") +
            c.fields + "}]}}";
        try {
            ObjectTemplate::Parse("Bad", json).Instantiate(registry_);
            ADD_FAILURE() << "no error for " << c.fields;
        } catch (const TemplateError& e) {
            EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
        }
    }
}

TEST_F(ObjectCloneTest, ATypeIsRegisteredOnce) {
    // The name is new but the type is not, and the type is what counts: FindByType() can give back
    // one entry per type. The refused attempt leaves the entry under "Holder" in place.
    EXPECT_THROW(registry_.Register<Holder>("HolderAgain"), TemplateError);
    EXPECT_EQ(registry_.FindByType(typeid(Holder)), registry_.Find("Holder"));
    EXPECT_EQ(registry_.FindByType(typeid(Unregistered)), nullptr);
}

}  // namespace
