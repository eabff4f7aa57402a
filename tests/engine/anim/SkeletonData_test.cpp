/*
 * Checks how skeleton data is read from JSON text and from named files. Parse turns the text into
 * bones, animations and atlases, and Find calls then look up bones and animations by name. Text
 * that breaks a rule is refused with a SkeletonDataError that carries the name passed to Parse and
 * the reason. Load takes a bare name, and a name that leads outside its root or to no file ends in
 * the same error type.
 */
#include "engine/anim/SkeletonData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

TEST(SkeletonData, ReadsBonesWithTheirParentsAnimationsAndAtlasMaterials) {
    const auto data = SkeletonData::Parse(R"({
        "bones": [{"name": "root"}, {"name": "body", "parent": "root", "x": 0.5, "y": 1},
                  {"name": "head", "parent": "body", "y": 0.25}],
        "animations": {"idle": {"duration": 1.5, "events": [{"time": 0.5, "name": "step"}]},
                       "still": {}},
        "atlases": [{"name": "Hero", "materials": ["A", "B"]}, {"name": "Empty"}]})",
                                          "Hero");
    ASSERT_EQ(data->bones.size(), 3u);
    // A parent is stored as an index into the bone list, with -1 for none. A parent has to come
    // before its child, so one pass in list order meets parents first.
    EXPECT_EQ(data->bones[0].parent, -1);
    EXPECT_EQ(data->bones[2].parent, 1);
    EXPECT_FLOAT_EQ(data->bones[1].x, 0.5f);
    // FindBone gives a pointer into the bone list itself, not a copy, and null for an unknown
    // name.
    EXPECT_EQ(data->FindBone("head"), &data->bones[2]);
    EXPECT_EQ(data->FindBone("tail"), nullptr);
    ASSERT_NE(data->FindAnimation("idle"), nullptr);
    EXPECT_FLOAT_EQ(data->FindAnimation("idle")->duration, 1.5f);
    ASSERT_EQ(data->FindAnimation("idle")->events.size(), 1u);
    EXPECT_EQ(data->FindAnimation("idle")->events[0].name, "step");
    // A duration left out reads as 0, so an empty animation object is still a valid animation.
    EXPECT_FLOAT_EQ(data->FindAnimation("still")->duration, 0.0f);
    ASSERT_EQ(data->atlases.size(), 2u);
    ASSERT_EQ(data->atlases[0].materials.size(), 2u);
    EXPECT_EQ(data->atlases[0].materials[1]->name, "B");
    EXPECT_TRUE(data->atlases[1].materials.empty());
    // The three sections are optional: an empty object makes a skeleton without bones.
    EXPECT_TRUE(SkeletonData::Parse("{}", "Empty")->bones.empty());
}

TEST(SkeletonData, RefusesTextsNotOfTheFormSayingWhy) {
    struct Case {
        const char* text;
        const char* says;
    };
    // Each text breaks one rule. Parent "b" does exist in its case, but only after its child,
    // which is refused just like a bone that is its own parent. The value 1e300 is a valid JSON
    // number but too large for a float, so it counts as not finite. An event at 2 s lies past the
    // end of an animation of 1 s, and one at -0.1 s lies before its start.
    const std::vector<Case> cases = {
        {"{", "is not JSON"},
        {"[]", "is not an object"},
        {R"({"bones": {}})", "\"bones\" is not a list"},
        {R"({"bones": [3]})", "bone 0 is not an object"},
        {R"({"bones": [{"x": 1}]})", "bone 0 has no name"},
        {R"({"bones": [{"name": 4}]})", "\"name\" is not a text"},
        {R"({"bones": [{"name": "a"}, {"name": "a"}]})", "bone \"a\" is named twice"},
        {R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})",
         "parent \"b\" is not a bone before it"},
        {R"({"bones": [{"name": "a", "parent": "a"}]})", "parent \"a\" is not a bone before it"},
        {R"({"bones": [{"name": "a", "x": "1"}]})", "\"x\" is not a number"},
        {R"({"bones": [{"name": "a", "y": 1e300}]})", "\"y\" is not a finite number"},
        {R"({"animations": []})", "\"animations\" is not an object"},
        {R"({"animations": {"a": 1}})", "animation \"a\" is not an object"},
        {R"({"animations": {"a": {"duration": -1}}})", "animation \"a\" has a negative duration"},
        {R"({"animations": {"a": {"duration": 1, "events": [{"time": 2}]}}})",
         "event 0 is outside the animation"},
        {R"({"animations": {"a": {"duration": 1, "events": [{"time": -0.1}]}}})", "is outside the animation"},
        {R"({"animations": {"a": {"events": {}}}})", "\"events\" is not a list"},
        {R"({"atlases": [{"materials": [1]}]})", "atlas 0 has a material that is not a name"},
        {R"({"atlases": ["A"]})", "atlas 0 is not an object"},
    };
    for (const Case& c : cases) {
        try {
            SkeletonData::Parse(c.text, "Hero");
            ADD_FAILURE() << c.text << " was read";
        } catch (const SkeletonDataError& error) {
            const std::string message = error.what();
            // The name given to Parse has to be in the message too, so that a log line tells which
            // skeleton failed.
            EXPECT_NE(message.find("skeleton \"Hero\""), std::string::npos) << message;
            EXPECT_NE(message.find(c.says), std::string::npos) << c.text << ": " << message;
        }
    }
}

TEST(SkeletonData, RefusesMoreBonesThanTheLimit) {
    std::string text = R"({"bones": [)";
    // The loop runs up to and including the limit and so makes one bone too many. The names b0, b1
    // and so on differ and the commas keep the JSON valid, which leaves the count as the one rule
    // broken.
    for (int i = 0; i <= SkeletonData::kMaximumBones; ++i)
        text += (i ? "," : "") + std::string(R"({"name": "b)") + std::to_string(i) + "\"}";
    text += "]}";
    EXPECT_THROW(SkeletonData::Parse(text, "Many"), SkeletonDataError);
}

TEST(SkeletonData, LoadsNamedFilesOfItsRootAndRefusesNamesThatLeaveIt) {
    const auto data = SkeletonData::Load("StandIn");
    EXPECT_NE(data->FindBone("head"), nullptr);
    EXPECT_NE(data->FindAnimation("attack"), nullptr);
    // A parent step, an absolute path and an empty name are refused with the same error type as a
    // name that has no file.
    for (const char* name : {"../skeletons/StandIn", "/etc/passwd", "", "Missing"})
        EXPECT_THROW(SkeletonData::Load(name), SkeletonDataError) << name;
}

}  // namespace
