/*
 * Builds object trees from JSON templates and checks what comes out: the hierarchy, component
 * fields, references between objects, the order of field reading and Awake, and the errors for bad
 * input. The fixture fills a component registry, adds a test component to it, and each template is
 * then parsed or loaded and instantiated against that registry. Loading by name goes through a
 * root folder held as static state, which object and scene templates share, so a test that sets it
 * must set it back once its loads are done. Refusals are judged by fragments of the TemplateError
 * text, so rewording a message means changing the cases here.
 */
#include "engine/templates/ObjectTemplate.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/loop/LoopFixture.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/EngineComponents.h"
#include "engine/templates/SceneTemplate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/Fifo.h"
#include "support/TempDirectory.h"

using namespace engine;

namespace {

// A component of the test's own, to see the order of field reading and Awake, and references.
class Probe : public Behaviour {
  public:
    int speed = 0;
    // Filled from a "ref" alone, which yields the object at that path.
    GameObject* target = nullptr;
    // Filled from a "ref" with a "component" key, which yields that component of the object at the
    // path.
    Text* label = nullptr;
    // Starts at -1 so that a failure explains itself: -1 means Awake never ran, 0 means it ran
    // before the fields were read, and 7 is the template's value.
    int speedAtAwake = -1;
    std::map<std::string, std::string> tags;

  protected:
    void Awake() override { speedAtAwake = speed; }
};

// Reference paths start below the root, so the title is "Body/Title" and not "Popup/Body/Title".
// The root's Probe refers to an object that appears only later in the text, so a reference cannot
// be resolved at the point where it is read.
constexpr const char* kTemplate = R"({"root": {
  "name": "Popup", "layer": 5,
  "components": [
    {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
    {"type": "Canvas", "fields": {"sortingOrder": 3}},
    {"type": "Probe", "fields": {"speed": 7, "target": {"ref": "Body/Title"},
                                 "label": {"ref": "Body/Title", "component": "Text"},
                                 "tags": {"x": "1", "y": ""}}}
  ],
  "children": [
    {"name": "Body", "tag": "Panel",
     "components": [{"type": "RectTransform", "fields": {"sizeDelta": [400, 300], "anchoredPosition": [10, -20]}},
                    {"type": "CanvasGroup", "fields": {"alpha": 0.5, "interactable": false}},
                    {"type": "Image", "fields": {"color": [0, 0, 0, 0.8]}}],
     "children": [
       {"name": "Title", "components": [{"type": "RectTransform"},
                                        {"type": "Text", "fields": {"text": "こんにちは", "fontSize": 40, "alignment": 4}}]},
       {"name": "Hidden", "active": false}
     ]}
  ]}})";

class ObjectTemplateTest : public looptest::LoopTest {
  protected:
    // The base SetUp comes first because the tests instantiate into the scene it provides.
    void SetUp() override {
        LoopTest::SetUp();
        RegisterEngineComponents(registry_);
        // Each key is tied to a member, whose type decides how the JSON value is read. The string
        // map goes through a Reader callback instead, which fetches the value by its key.
        registry_.Register<Probe>(
            "Probe", ComponentFields<Probe>()
                         .Field("speed", &Probe::speed)
                         .Field("target", &Probe::target)
                         .Field("label", &Probe::label)
                         .Reader([](Probe& p, const FieldReader& f) { p.tags = f.StringMap("tags"); }));
    }
    // GoogleTest makes a new fixture for each test, so each starts with an empty registry. A
    // shared one would fail in SetUp, since registering "Probe" twice throws.
    ComponentRegistry registry_;
    testsupport::TempDirectory dir_;
};

TEST_F(ObjectTemplateTest, ARoundTripBuildsTheTreeWithItsFieldsAndReferences) {
    // A fatal assertion inside a helper leaves only the helper; the macro ends this test too,
    // instead of loading a file that was not written.
    ASSERT_NO_FATAL_FAILURE(testsupport::WriteRaw(dir_ / "Popup.json", kTemplate));
    ObjectTemplate::SetRoot(dir_.Path());
    ObjectTemplate popup = ObjectTemplate::Load("Popup");
    // Set back before the first ASSERT, which would return early on failure and leave the static
    // root pointing at this test's directory. Instantiate works from the loaded template and no
    // longer needs the root.
    ObjectTemplate::SetRoot("");
    GameObject* root = popup.Instantiate(registry_);

    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "Popup");
    EXPECT_EQ(root->layer(), 5);
    EXPECT_EQ(root->scene(), scene_);
    EXPECT_TRUE(root->activeInHierarchy());
    ASSERT_NE(root->GetComponent<Canvas>(), nullptr);
    EXPECT_EQ(root->GetComponent<Canvas>()->sortingOrder(), 3);

    Transform* body = root->transform()->Find("Body");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->gameObject()->tag(), "Panel");
    // An object with a RectTransform has it as its transform, so the cast succeeds on what Find
    // returns.
    auto* bodyRect = dynamic_cast<RectTransform*>(body);
    ASSERT_NE(bodyRect, nullptr);
    EXPECT_EQ(bodyRect->sizeDelta(), Vector2(400, 300));
    EXPECT_EQ(bodyRect->anchoredPosition(), Vector2(10, -20));
    EXPECT_FLOAT_EQ(body->gameObject()->GetComponent<CanvasGroup>()->alpha(), 0.5f);
    EXPECT_FALSE(body->gameObject()->GetComponent<CanvasGroup>()->interactable());
    EXPECT_FLOAT_EQ(body->gameObject()->GetComponent<Image>()->color().a, 0.8f);

    Transform* title = root->transform()->Find("Body/Title");
    ASSERT_NE(title, nullptr);
    Text* text = title->gameObject()->GetComponent<Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "こんにちは");
    EXPECT_EQ(text->fontSize(), 40);
    EXPECT_EQ(text->alignment(), TextAnchor::MiddleCenter);

    // Find must reach inactive objects too, otherwise this lookup would give null.
    Transform* hidden = root->transform()->Find("Body/Hidden");
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->gameObject()->activeSelf());

    Probe* probe = root->GetComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->target, title->gameObject());
    EXPECT_EQ(probe->label, text);
    EXPECT_EQ(probe->speedAtAwake, 7);  // fields are read before Awake
    // The key "y" must survive with its empty value, not be dropped as if it were absent.
    EXPECT_EQ(probe->tags, (std::map<std::string, std::string>{{"x", "1"}, {"y", ""}}));
}

TEST_F(ObjectTemplateTest, InstantiatesUnderAParent) {
    GameObject* holder = GameObject::Create("Holder");
    GameObject* root = ObjectTemplate::Parse("Popup", kTemplate).Instantiate(registry_, holder->transform());
    EXPECT_EQ(root->transform()->parent(), holder->transform());
    // Seen from the holder, the path includes the template's root name, unlike the "ref" paths
    // inside the template.
    EXPECT_EQ(holder->transform()->Find("Popup/Body/Title")->gameObject()->name(), "Title");
}

// A template whose objects nest `depth` levels: Level1/Level2/...
std::string NestedTemplate(int depth) {
    // The second loop closes what the first opened. A depth of 2 gives {"root": {"name": "Level1",
    // "children": [{"name": "Level2", "children": []}]}}.
    std::string text = R"({"root": )";
    for (int level = 1; level <= depth; ++level)
        text += R"({"name": "Level)" + std::to_string(level) + R"(", "children": [)";
    for (int level = 1; level <= depth; ++level)
        text += "]}";
    return text + "}";
}

// Opening a FIFO for reading normally blocks until a writer opens the other end, so the loader has
// to recognise the file type without such a wait. A regression would show as a hang rather than a
// wrong value.
TEST_F(ObjectTemplateTest, RefusesATemplateFileThatIsAFifoWithoutWaitingForAWriter) {
    const testsupport::Fifo fifo(dir_ / "Pipe.json");
    EXPECT_TRUE(fifo.ReturnsWithoutAWriter([&] {
        // The expected error is caught inside the callback, so a refusal counts as an ordinary
        // return.
        try {
            ObjectTemplate::LoadFile(fifo.Path());
            ADD_FAILURE() << "no error";
        } catch (const TemplateError& e) {
            EXPECT_NE(std::string(e.what()).find("not a regular file"), std::string::npos) << e.what();
        }
    }));
}

// The limit is inclusive: kMaxDepth levels still build, and one more is refused. Parse alone must
// throw, before any object is created. The expected message spells out 100, so a change of
// kMaxDepth has to be made there as well.
TEST_F(ObjectTemplateTest, NestingIsLimitedWithAClearError) {
    GameObject* deepest =
        ObjectTemplate::Parse("Deep", NestedTemplate(ObjectTemplate::kMaxDepth)).Instantiate(registry_);
    ASSERT_NE(deepest, nullptr);
    // The search starts at Level1, the root itself, so the path begins with Level2.
    EXPECT_NE(deepest->transform()->Find("Level2/Level3"), nullptr);
    // One level too many tests the boundary; 6000 checks that far deeper input ends in the same
    // error instead of exhausting the stack.
    for (int depth : {ObjectTemplate::kMaxDepth + 1, 6000}) {
        SCOPED_TRACE(depth);
        try {
            ObjectTemplate::Parse("Deep", NestedTemplate(depth));
            ADD_FAILURE() << "no error";
        } catch (const TemplateError& e) {
            EXPECT_NE(std::string(e.what()).find("Template 'Deep'"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("nest deeper than 100 levels"), std::string::npos)
                << e.what();
        }
    }
}

TEST_F(ObjectTemplateTest, RefusesBadTemplatesNamingWhatIsWrong) {
    struct Case {
        const char* json;
        // A part of the message that must appear, chosen to identify the fault.
        const char* fragment;
    };
    // The large integers catch silent narrowing: 4294967301 is 2^32 + 5, which cut to 32 bits
    // would be 5, a valid layer and a valid speed. Likewise 1e39 is a fine double but exceeds the
    // largest float, about 3.4e38. In the path 'A/?' the question mark stands for the child that
    // has no usable name.
    const Case cases[] = {
        {R"({"root": {"name": "A", "components": [{"type": "Nope"}]}})", "unknown component type 'Nope'"},
        {R"({"root": {"name": "A", "components": [{"type": "Probe", "fields": {"sped": 1}}]}})",
         "unknown field 'sped'"},
        {R"({"root": {"name": "A", "components": [{"type": "Probe", "fields": {"speed": "fast"}}]}})",
         "'speed' is not an integer"},
        {R"({"root": {"name": "A", "components": [{"type": "Probe", "fields": {"target": {"ref": "X/Y"}}}]}})",
         "refers to 'X/Y'"},
        {R"({"root": {"name": "A", "components": [{"type": "Probe",
              "fields": {"label": {"ref": "", "component": "Text"}}}]}})",
         "has no Text"},
        {R"({"root": {"name": "A", "components": [{"type": "Probe", "fields": {"tags": ["a"]}}]}})",
         "'tags' is not an object of strings"},
        {R"({"root": {"name": "A", "components": [{"type": "Probe", "fields": {"tags": {"a": 2}}}]}})",
         "'tags' is not an object of strings"},
        {R"({"root": {"components": []}})", "needs a \"name\""},
        {R"({"root": {"name": "A", "children": [{"name": 5}]}})", "object 'A/?': needs a \"name\""},
        {R"({"root": {"name": "A", "layer": 32}})", "\"layer\" is not an integer from 0 to 31"},
        {R"({"root": {"name": "A", "layer": 4294967301}})", "\"layer\" is not an integer from 0 to 31"},
        {R"({"root": {"name": "A", "components": [{"type": "Probe", "fields": {"speed": 4294967301}}]}})",
         "'speed' is out of the range of an integer"},
        {R"({"root": {"name": "A", "components": [{"type": "CanvasGroup", "fields": {"alpha": 1e39}}]}})",
         "'alpha' holds a number out of the range of a float"},
        {R"({"root": {"name": "A", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [1, -1e39]}}]}})",
         "'sizeDelta' holds a number out of the range of a float"},
        {R"({"nothing": 1})", "needs a \"root\""},
        {R"(not json)", "not valid JSON"},
    };
    for (const Case& c : cases) {
        try {
            // Both steps sit in the try because faults surface at different times. Parse is given
            // no registry, so an unknown component type or field can only be found by Instantiate.
            ObjectTemplate::Parse("Bad", c.json).Instantiate(registry_);
            // Reached only if nothing was thrown. It is not fatal, so the remaining cases still
            // run.
            ADD_FAILURE() << "no error for " << c.json;
        } catch (const TemplateError& e) {
            EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
            // Whatever the fault, the message must also carry the template's name.
            EXPECT_NE(std::string(e.what()).find("Bad"), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(ObjectTemplate::Load("../secret"), TemplateError);
    // SetUp has already registered this name, and a second registration must throw rather than
    // replace the first.
    EXPECT_THROW(registry_.Register<Probe>("Probe"), TemplateError);
}

}  // namespace

TEST_F(ObjectTemplateTest, ABuiltInSceneTemplateLoadsByNameFromTheScenesFolderAndBadNamesAreRefused) {
    // Scene templates use the same root as object templates but live in its "scenes" folder, so
    // "Title" means scenes/Title.json.
    std::filesystem::create_directories(dir_ / "scenes");
    ASSERT_NO_FATAL_FAILURE(testsupport::WriteRaw(
        dir_ / "scenes/Title.json", R"({"roots": [{"name": "TitleCamera"}, {"name": "TitleScreen"}]})"));
    // Well-formed JSON of the wrong shape: "roots" has to be a list.
    ASSERT_NO_FATAL_FAILURE(testsupport::WriteRaw(dir_ / "scenes/Broken.json", R"({"roots": 3})"));
    ObjectTemplate::SetRoot(dir_.Path());
    const SceneTemplate title = SceneTemplate::Load("Title");
    EXPECT_EQ(title.name(), "Title");
    EXPECT_EQ(title.rootCount(), 2u);
    EXPECT_THROW(SceneTemplate::Load("Broken"), TemplateError);
    EXPECT_THROW(SceneTemplate::Load("Nowhere"), TemplateError);
    // Taken from the scenes folder, this path leads to the valid file written above, so the error
    // must come from the form of the name and not from a missing file.
    EXPECT_THROW(SceneTemplate::Load("../scenes/Title"), TemplateError);
    // The checks since SetRoot are EXPECTs, which do not return early, so a failed one still lets
    // the root be set back.
    ObjectTemplate::SetRoot("");
}
