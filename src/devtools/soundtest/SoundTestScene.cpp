/*
 * Builds the whole sound test screen in code, with no layout asset. Small helpers place labelled
 * controls by their distance from the parent's top left; the panel builders use them and store
 * each control in the panel component that will drive it. BuildSoundTestScene creates the canvas,
 * the test tones, the mode row and both mode panels, then fills each view. It needs PlaceViews to
 * run before the panel builders, since that is what creates the view objects.
 * BuildSoundTestDevScene adds a camera, an event system and an audio manager in front of it, for
 * running the screen on its own.
 */
#include "devtools/soundtest/SoundTestScene.h"

#include <exception>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "devtools/DevAudio.h"
#include "devtools/soundtest/AudioClipListSelectGridView.h"
#include "devtools/soundtest/SoundTest.h"
#include "devtools/soundtest/SoundTestBgmView.h"
#include "devtools/soundtest/SoundTestJingleView.h"
#include "devtools/soundtest/SoundTestSoundView.h"
#include "devtools/soundtest/SoundTestVolumeViews.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ToggleGroup.h"

using namespace engine;

namespace KorvoAudioDefinition::SoundTest {

namespace {

using Channel = AudioManager::AudioMixerChannel;
using Caterogy = SoundTestDuckVolumeSliderView::Caterogy;

// All positions and sizes below are in units of this resolution, which the canvas scaler gets as
// its reference.
const Vector2 kReferenceResolution(1080.0f, 2160.0f);
// Rows are 120 apart and controls 90 high, which leaves a gap of 30 between rows. A view starts at
// 260 and is 1880 high, so it ends at 2140, inside the 2160 of the screen.
constexpr float kRow = 120.0f;
constexpr float kControlHeight = 90.0f;
constexpr float kViewTop = 260.0f;
const Color kBackground(0.16f, 0.18f, 0.23f, 1);
const Color kButtonColor(0.85f, 0.87f, 0.92f, 1);
const Color kFieldColor(0.96f, 0.96f, 0.93f, 1);
const Color kInkColor(0.12f, 0.12f, 0.18f, 1);
const Color kLabelInk(0.92f, 0.92f, 0.95f, 1);
const Color kFillColor(0.35f, 0.6f, 0.95f, 1);
const Color kCellColor(0.78f, 0.9f, 0.8f, 1);
// The test tones made by korvo-soundgen from content/sounds/BuiltInSounds.json.
constexpr const char* kMonoralBeepClip = "SoundTest/MonoralBeep";
constexpr const char* kStereoBeepClip = "SoundTest/StereoBeep";

// The cast is unchecked, so the object must already have been given a RectTransform, as the
// slider's fill has.
RectTransform* RectOf(GameObject* object) {
    return static_cast<RectTransform*>(object->transform());
}

// An object at (x, y) from its parent's top left, w x h.
GameObject* Place(const char* name, Transform* parent, float x, float y, float w, float h) {
    GameObject* object = GameObject::Create(name, parent);
    RectTransform* rect = object->AddComponent<RectTransform>();
    // With both anchors and the pivot in the top left corner, the size delta is the plain size and
    // the position is the offset from that corner. UI coordinates grow upwards, so y is negated:
    // Place at y 120 gives an anchored position of -120.
    rect->SetAnchorMin(Vector2(0.0f, 1.0f));
    rect->SetAnchorMax(Vector2(0.0f, 1.0f));
    rect->SetPivot(Vector2(0.0f, 1.0f));
    rect->SetSizeDelta(Vector2(w, h));
    rect->SetAnchoredPosition(Vector2(x, -y));
    return object;
}

// A label filling its parent.
Text* Label(GameObject* parent, const std::string& text, Color ink = kInkColor, const char* name = "Label") {
    GameObject* object = GameObject::Create(name, parent->transform());
    RectTransform* rect = object->AddComponent<RectTransform>();
    // Anchors at opposite corners with a size delta of zero make the label take its parent's size
    // and follow it.
    rect->SetAnchorMin(Vector2::zero);
    rect->SetAnchorMax(Vector2::one);
    rect->SetSizeDelta(Vector2::zero);
    Text* label = object->AddComponent<Text>();
    label->SetFontSize(34);
    label->SetColor(ink);
    label->SetAlignment(TextAnchor::MiddleCenter);
    // The label covers its whole parent, so it would otherwise take the clicks meant for the
    // button or dropdown under it.
    label->SetRaycastTarget(false);
    label->SetText(text);
    return label;
}

// Text that stands on the dark background instead of on a control, hence the light ink. The
// default empty text is for labels that a panel fills in later.
Text* TextAt(Transform* parent, float x, float y, float w, const std::string& text = "") {
    return Label(Place("Text", parent, x, y, w, kControlHeight), text, kLabelInk);
}

// The caption also becomes the object's name. A caller that wants to change the caption later
// passes label and gets the Text back; it is written only if it isn't null.
KorvoButton* ButtonAt(Transform* parent, const std::string& text, float x, float y, float w,
                      Text** label = nullptr) {
    GameObject* object = Place(text.c_str(), parent, x, y, w, kControlHeight);
    object->AddComponent<Image>()->SetColor(kButtonColor);
    auto* button = object->AddComponent<KorvoButton>();
    button->ignoreCheckInterval = true;
    Text* shown = Label(object, text);
    if (label) *label = shown;
    return button;
}

Dropdown* DropdownAt(Transform* parent, float x, float y, float w) {
    GameObject* object = Place("Dropdown", parent, x, y, w, kControlHeight);
    object->AddComponent<Image>()->SetColor(kFieldColor);
    auto* dropdown = object->AddComponent<Dropdown>();
    // The caption starts empty and belongs to the dropdown from here on, so it shows the chosen
    // option.
    dropdown->SetCaptionText(Label(object, ""));
    return dropdown;
}

Slider* SliderAt(Transform* parent, float x, float y, float w, float minValue, float maxValue) {
    // The bar is 90 - 30 = 60 high and moved down by 15, which centres it in the height of the
    // buttons beside it.
    GameObject* object = Place("Slider", parent, x, y + 15.0f, w, kControlHeight - 30.0f);
    object->AddComponent<Image>()->SetColor(kFieldColor);
    GameObject* fill = GameObject::Create("Fill", object->transform());
    // The fill gets no anchors or size here, because the slider takes it over through SetFillRect.
    fill->AddComponent<RectTransform>();
    Image* fillImage = fill->AddComponent<Image>();
    fillImage->SetColor(kFillColor);
    // Lets a press on the filled part reach the slider behind it.
    fillImage->SetRaycastTarget(false);
    auto* slider = object->AddComponent<Slider>();
    slider->SetRange(minValue, maxValue);
    slider->SetFillRect(RectOf(fill));
    return slider;
}

Toggle* ToggleAt(Transform* parent, const std::string& text, float x, float y, float w, ToggleGroup* group) {
    GameObject* object = Place(text.c_str(), parent, x, y, w, kControlHeight);
    object->AddComponent<Image>()->SetColor(kButtonColor);
    // The mark is a strip 12 high along the bottom edge: it starts at 90 - 12 = 78. As the
    // toggle's graphic it shows whether the toggle is on.
    GameObject* mark = Place("Checkmark", object->transform(), 0.0f, kControlHeight - 12.0f, w, 12.0f);
    Image* markImage = mark->AddComponent<Image>();
    markImage->SetColor(kFillColor);
    markImage->SetRaycastTarget(false);
    Label(object, text);
    auto* toggle = object->AddComponent<Toggle>();
    toggle->SetGraphic(markImage);
    // Without a group the toggle switches on its own, as the Mute toggles do; the two mode toggles
    // share a group.
    if (group) toggle->SetGroup(group);
    return toggle;
}

// A view: the area under the view buttons, hidden until shown.
GameObject* ViewObject(const char* name, Transform* modePanel) {
    // As wide as the screen, so the x positions in a view are the same as those on the mode panel.
    GameObject* view = Place(name, modePanel, 0.0f, kViewTop, kReferenceResolution.x, 1880.0f);
    view->SetActive(false);
    return view;
}

// A mode's view buttons in one row across the panel, each with its view under them.
void PlaceViews(SoundTest* screen, SoundTest::Mode mode, Transform* modePanel) {
    // Pointers to the entries are kept beyond the loop, so Views() has to return a list that
    // outlives this call.
    std::vector<const SoundTest::ViewEntry*> views;
    for (const SoundTest::ViewEntry& entry : SoundTest::Views())
        if (entry.mode == mode) views.push_back(&entry);
    // The buttons share 1050 units. Four views give a step of 262.5 and a width of 252.5, so the
    // last runs from 807.5 to 1060; six give a step of 175, and the last again ends at 1060.
    const float step = 1050.0f / static_cast<float>(views.size());
    for (std::size_t i = 0; i < views.size(); ++i) {
        // An entry names its button and object as pointers to members of SoundTest, so one loop
        // can fill different members of screen. The panel builders later read the view objects
        // from those members.
        screen->*views[i]->button = ButtonAt(modePanel, views[i]->label, 20.0f + step * i, 140, step - 10.0f);
        screen->*views[i]->object = ViewObject(views[i]->objectName, modePanel);
    }
}

// Creates the panel component for the category and fills in its controls, one line of the layout
// per multiple of kRow. A control that the panel gains has to be placed and assigned here as well.
template <class Category>
void BuildBgmPanel(GameObject* view) {
    Transform* at = view->transform();
    auto* panel = view->AddComponent<SoundTestBgmView<Category>>();
    panel->loadAllButon = ButtonAt(at, "Load All", 20, 0, 300);
    panel->unLoadAllButon = ButtonAt(at, "Unload All", 340, 0, 300);
    panel->bgmDropDown = DropdownAt(at, 20, kRow, 620);
    // The play button doubles as the stop button, so its label is fetched too and the panel can
    // change the wording.
    Text* playStop = nullptr;
    panel->playStopButon = ButtonAt(at, "Play", 20, 2 * kRow, 300, &playStop);
    panel->playStopButonText = playStop;
    panel->pauseButon = ButtonAt(at, "Pause", 340, 2 * kRow, 300);
    panel->unPauseButon = ButtonAt(at, "Resume", 660, 2 * kRow, 300);
    panel->playFadeInButon = ButtonAt(at, "Fade In", 20, 3 * kRow, 300);
    panel->stopFadeOutButon = ButtonAt(at, "Fade Out", 340, 3 * kRow, 300);
    // The range runs from half to double speed, and the default playPitch of 1.0 lies inside it.
    panel->playPitchSlider = SliderAt(at, 20, 4 * kRow, 620, 0.5f, 2.0f);
    panel->playPitchText = TextAt(at, 660, 4 * kRow, 150);
    panel->applyPlayPitchButton = ButtonAt(at, "Apply", 830, 4 * kRow, 230);
    // The last two lines start empty; SetPlayingTitleInfo and ClearPlayingTitleInfo write to these
    // four labels.
    panel->playingTitleText = TextAt(at, 20, 5 * kRow, 1040);
    panel->isLoopPlayText = TextAt(at, 20, 6 * kRow, 340);
    panel->maxSimultaneousText = TextAt(at, 360, 6 * kRow, 340);
    panel->baseVolumeText = TextAt(at, 700, 6 * kRow, 340);
}

// A shorter form of the music panel: without pause, fade and pitch lines, the title moves up to
// the fourth line and the details to the fifth.
template <class Category>
void BuildJinglePanel(GameObject* view) {
    Transform* at = view->transform();
    auto* panel = view->AddComponent<SoundTestJingleView<Category>>();
    panel->loadAllButon = ButtonAt(at, "Load All", 20, 0, 300);
    panel->unLoadAllButon = ButtonAt(at, "Unload All", 340, 0, 300);
    panel->jingleDropDown = DropdownAt(at, 20, kRow, 620);
    panel->playButon = ButtonAt(at, "Play", 20, 2 * kRow, 300);
    panel->playingTitleText = TextAt(at, 20, 3 * kRow, 1040);
    panel->isLoopPlayText = TextAt(at, 20, 4 * kRow, 340);
    panel->maxSimultaneousText = TextAt(at, 360, 4 * kRow, 340);
    panel->baseVolumeText = TextAt(at, 700, 4 * kRow, 340);
}

// The clip grid: four cells a line under a viewport that masks them; the cell template is a
// button with the file title.
AudioClipListSelectGridView* BuildClipGrid(Transform* parent) {
    // The grid starts under the button line and ends at 120 + 1200 = 1320.
    GameObject* object = Place("ClipGrid", parent, 20, kRow, 1040, 1200);
    object->AddComponent<Image>()->SetColor(kFieldColor);
    object->AddComponent<CanvasGroup>();
    auto* grid = object->AddComponent<AudioClipListSelectGridView>();
    // Scrolls vertically. Four cells of 245 with three gaps of 10 take 1010 of the 1040 width;
    // another cell per line wouldn't fit at this size.
    grid->horizontal = false;
    grid->cellsPerLine = 4;
    grid->cellSize = Vector2(245.0f, 110.0f);
    grid->spacing = Vector2(10.0f, 10.0f);
    grid->headMargin = 10.0f;
    grid->tailMargin = 10.0f;

    GameObject* viewport = GameObject::Create("Viewport", object->transform());
    RectTransform* viewRect = viewport->AddComponent<RectTransform>();
    // The viewport fills the grid, and its mask cuts off cells that are scrolled past the edge.
    viewRect->SetAnchorMin(Vector2::zero);
    viewRect->SetAnchorMax(Vector2::one);
    viewRect->SetSizeDelta(Vector2::zero);
    viewport->AddComponent<RectMask2D>();
    GameObject* content = GameObject::Create("Content", viewport->transform());
    RectTransform* contentRect = content->AddComponent<RectTransform>();
    // The content spans the viewport's width and hangs from its top edge, so a change in its
    // height extends it downwards and leaves the first line in place.
    contentRect->SetAnchorMin(Vector2(0.0f, 1.0f));
    contentRect->SetAnchorMax(Vector2(1.0f, 1.0f));
    contentRect->SetPivot(Vector2(0.5f, 1.0f));
    grid->viewport = viewRect;
    grid->content = contentRect;
    grid->viewPortObject = viewport;

    // The template has the same 245 x 110 as cellSize. It is a child of the grid and not of the
    // content, so it doesn't take a place among the cells.
    GameObject* cell = Place("Cell", object->transform(), 0, 0, 245, 110);
    cell->AddComponent<Image>()->SetColor(kCellColor);
    auto* button = cell->AddComponent<KorvoButton>();
    button->ignoreCheckInterval = true;
    auto* script = cell->AddComponent<VoiceListSelectCell>();
    script->cellButton = button;
    script->_fileTitleText = Label(cell, "");
    // Smaller than the usual 34, since a file title has to fit into a cell 245 wide.
    script->_fileTitleText->SetFontSize(24);
    // Kept inactive because it serves as the pattern for cells and isn't one to be shown.
    cell->SetActive(false);
    grid->cellPrefab = cell;
    return grid;
}

// The three buttons share the top line here, and the clip grid takes the place of a dropdown.
template <class Category>
void BuildSoundPanel(GameObject* view) {
    Transform* at = view->transform();
    auto* panel = view->AddComponent<SoundTestSoundView<Category>>();
    panel->loadAllButon = ButtonAt(at, "Load All", 20, 0, 300);
    panel->unLoadAllButon = ButtonAt(at, "Unload All", 340, 0, 300);
    panel->playButon = ButtonAt(at, "Play", 660, 0, 300);
    panel->soundListSelectGridView = BuildClipGrid(at);
    // The grid ends at 1320, so the title goes to 1340 and the details one row lower, to 1460.
    panel->titleText = TextAt(at, 20, 1340, 1040);
    panel->baseVolumeText = TextAt(at, 20, 1340 + kRow, 340);
    panel->maxSimultaneousText = TextAt(at, 360, 1340 + kRow, 340);
    panel->coolTimeText = TextAt(at, 700, 1340 + kRow, 340);
}

// One volume slider: its caption and the mixer channel it sets.
struct VolumeRow {
    const char* name;
    Channel channel;
};

// One ducking slider: its caption and the category it sets. Ducking lowers one sound while another
// plays.
struct DuckRow {
    const char* name;
    Caterogy category;
};

// Places a button that starts and stops one tone, with a dropdown beside it for the output
// channel.
void BuildTonePlayer(Transform* at, SoundTestTestSoundPlayerView::PlayTarget target, const char* name,
                     float y) {
    KorvoButton* button = ButtonAt(at, std::string("Play ") + name, 20, y, 300);
    // ButtonAt leaves its label under the name "Label", and this lookup relies on it. Renaming the
    // default in Label would make Find miss it.
    GameObject* play = button->gameObject()->transform()->Find("Label")->gameObject();
    // A second label lies exactly over the first, under a name of its own. The player gets both
    // objects, so it can show one and hide the other.
    Text* stop = Label(button->gameObject(), std::string("Stop ") + name, kInkColor, "StopLabel");
    Dropdown* output = DropdownAt(at, 340, y, 500);
    // The component sits on an empty object of size 0 x 0, since the controls are placed
    // separately and handed to it by reference.
    auto* player = Place("TonePlayer", at, 0, y, 0, 0)->AddComponent<SoundTestTestSoundPlayerView>();
    player->playTarget = target;
    player->playStopBeepButton = button;
    player->playSoundLabelText = play;
    player->stopSoundLabelText = stop->gameObject();
    player->outputChannelDropDown = output;
}

// Stacks the volume sliders, then the ducking sliders, then the two tone players, moving y down
// one row each time. Five volumes and two ducks put the tones at 7 x 120 = 840 and at 960, well
// inside the view.
void BuildVolumePanel(GameObject* view, const std::vector<VolumeRow>& volumes,
                      const std::vector<DuckRow>& ducks) {
    Transform* at = view->transform();
    float y = 0.0f;
    for (const VolumeRow& row : volumes) {
        TextAt(at, 20, y, 250, row.name);
        // The driving component has an object of its own without size; the slider, label and
        // toggle are its siblings on the view, not its children.
        auto* slider = Place(row.name, at, 0, y, 0, 0)->AddComponent<SoundTestVolumeSliderView>();
        slider->targetMixerChannel = row.channel;
        slider->volumeSlider = SliderAt(at, 280, y, 450, 0.0f, 1.0f);
        slider->currentVolumeText = TextAt(at, 740, y, 140);
        slider->muteToggle = ToggleAt(at, "Mute", 900, y, 160, nullptr);
        y += kRow;
    }
    for (const DuckRow& row : ducks) {
        TextAt(at, 20, y, 250, row.name);
        auto* slider = Place(row.name, at, 0, y, 0, 0)->AddComponent<SoundTestDuckVolumeSliderView>();
        slider->targetCategory = row.category;
        slider->volumeSlider = SliderAt(at, 280, y, 450, 0.0f, 1.0f);
        // There is no mute toggle on these rows, so the value label can be 320 wide instead of
        // 140.
        slider->currentVolumeText = TextAt(at, 740, y, 320);
        y += kRow;
    }
    BuildTonePlayer(at, SoundTestTestSoundPlayerView::PlayTarget::Monoral, "Mono", y);
    BuildTonePlayer(at, SoundTestTestSoundPlayerView::PlayTarget::Stereo, "Stereo", y + kRow);
}

// The two tones on sources of their own, both routed to the out-game sound effects at first.
void BuildTestTones(Transform* parent) {
    GameObject* object = GameObject::Create("SoundTestAudioClipManager", parent);
    auto* manager = object->AddComponent<SoundTestAudioClipManager>();
    // May be null; the tones then keep their default output.
    const AudioManager* audio = AudioManager::Instance();
    // Makes one child object with an audio source for a tone. It captures by reference, which is
    // fine because it is called only inside this function.
    const auto source = [&](const char* name, const char* clip) {
        auto* player = GameObject::Create(name, object->transform())->AddComponent<AudioSource>();
        try {
            // A tone that can't be loaded is logged and its source stays without a clip, so the
            // rest of the screen is still built.
            player->SetClip(AudioClip::Load(clip));
        } catch (const AudioClipError& error) {
            Debug::LogWarning(std::string("[SoundTest] No test tone: ") + error.what());
        }
        if (audio) player->SetOutputAudioMixerGroup(audio->GetAudioMixerGroup(Channel::OutGameSound));
        return player;
    };
    manager->monoralBeepPlayer = source("MonoralBeep", kMonoralBeepClip);
    manager->stereoBeepPlayer = source("StereoBeep", kStereoBeepClip);
}

// The kept audio tables of the developer scene, which its sound banks point into.
class SoundTestDevAudio : public Behaviour {
  public:
    // Held by a component so that the lists live as long as the object they are on, beyond the
    // function that reads them.
    KorvoMasterData::MasterDataLists lists;
};

}  // namespace

// Makes the cell component and its two references known to the registry by name. A reference added
// to VoiceListSelectCell that should be known there needs a line here too.
void RegisterSoundTestComponents(ComponentRegistry& registry) {
    registry.Register<VoiceListSelectCell>(
        "VoiceListSelectCell", ComponentFields<VoiceListSelectCell>()
                                   .Field("cellButton", &VoiceListSelectCell::cellButton)
                                   .Field("_fileTitleText", &VoiceListSelectCell::_fileTitleText));
}

// Builds the screen into a canvas of its own. The order matters in two places: the mode panels
// must exist before PlaceViews, and PlaceViews must run before the panel builders that read the
// view references.
void BuildSoundTestScene(Scene&) {
    // A root object without a parent. Its size is left at 0 because an overlay canvas is sized to
    // the screen.
    GameObject* top = Place("SoundTestCanvas", nullptr, 0, 0, 0, 0);
    Canvas* canvas = top->AddComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::ScreenSpaceOverlay);
    top->AddComponent<CanvasScaler>()->SetReferenceResolution(kReferenceResolution);
    top->AddComponent<GraphicRaycaster>();
    GameObject* background = GameObject::Create("Background", top->transform());
    // Stretched over the canvas. Everything else is placed under it, and so is drawn in front of
    // its colour.
    RectTransform* backgroundRect = background->AddComponent<RectTransform>();
    backgroundRect->SetAnchorMin(Vector2::zero);
    backgroundRect->SetAnchorMax(Vector2::one);
    backgroundRect->SetSizeDelta(Vector2::zero);
    background->AddComponent<Image>()->SetColor(kBackground);
    Transform* root = background->transform();

    BuildTestTones(root);
    auto* screen = GameObject::Create("SoundTest", root)->AddComponent<SoundTest>();

    GameObject* modes = Place("ModeSelect", root, 0, 0, 1080, kRow);
    auto* group = modes->AddComponent<ToggleGroup>();
    // Set without a notification, since nothing has to change: the out-game panel starts active
    // and the in-game panel is switched off below.
    ToggleAt(modes->transform(), "Out Game", 20, 20, 300, group)->SetIsOnWithoutNotify(true);
    ToggleAt(modes->transform(), "In Game", 340, 20, 300, group);
    // SubmitButton is added to the same object as the button and gets the toggle group, so
    // choosing a toggle alone doesn't change the mode; the press does.
    auto* submit =
        ButtonAt(modes->transform(), "Change Mode", 660, 20, 400)->gameObject()->AddComponent<SubmitButton>();
    submit->toggleGroup = group;
    screen->modeSelectButton = submit;

    // Both panels cover the whole screen and overlap the mode row. They have no image of their
    // own, and their first buttons start at 140, below the mode controls that end at 110.
    GameObject* outGame = Place("OutGameModePanel", root, 0, 0, 1080, 2160);
    GameObject* inGame = Place("InGameModePanel", root, 0, 0, 1080, 2160);
    inGame->SetActive(false);
    screen->outGameModePanel = outGame;
    screen->inGameModePanel = inGame;

    // Creates the view objects and stores them in screen. Without it the Get() calls below would
    // have no view to hand to the builders.
    PlaceViews(screen, SoundTest::Mode::OutGame, outGame->transform());
    PlaceViews(screen, SoundTest::Mode::InGame, inGame->transform());
    // The out-game mix: channels for music, jingles, sound and voice, with ducking of the music by
    // voices and by jingles.
    BuildVolumePanel(screen->outGameVolumeView.Get(),
                     {{"Master", Channel::Master},
                      {"BGM", Channel::BGM},
                      {"Jingle", Channel::Jingle},
                      {"Sound", Channel::OutGameSound},
                      {"Voice", Channel::CharacterVoice}},
                     {{"Voice ducks BGM", Caterogy::VoicePlayDuckingBgm},
                      {"Jingle ducks BGM", Caterogy::JinglePlayDuckingBgm}});
    // The category argument fixes both the kinds that a panel lists and the manager functions that
    // it calls, so it must match the view it is built into.
    BuildBgmPanel<OutGameBgmCategory>(screen->outGameBgmView.Get());
    BuildJinglePanel<OutGameJingleCategory>(screen->outGameJingleView.Get());
    BuildSoundPanel<OutGameSoundCategory>(screen->outGameSoundView.Get());

    // Master and BGM appear in both modes and name the same mixer channels; the three effect
    // channels belong to the in-game mix.
    BuildVolumePanel(screen->inGameVolumeView.Get(),
                     {{"Master", Channel::Master},
                      {"BGM", Channel::BGM},
                      {"Common SE", Channel::InGameCommonSE},
                      {"Player SE", Channel::InGamePlayerSE},
                      {"Enemy SE", Channel::InGameEnemySE}},
                     {{"Voice ducks player", Caterogy::VoicePlayDuckingPlayerSE},
                      {"Voice ducks enemy", Caterogy::VoicePlayDuckingEnemySE}});
    BuildBgmPanel<InGameBgmCategory>(screen->inGameBgmView.Get());
    BuildJinglePanel<InGameJingleCategory>(screen->inGameJingleView.Get());
    BuildSoundPanel<InGameCommonSoundCategory>(screen->inGameCommonSoundView.Get());
    BuildSoundPanel<InGamePlayerSoundCategory>(screen->inGamePlayerSoundView.Get());
    BuildSoundPanel<InGameEnemySoundCategory>(screen->inGameEnemySoundView.Get());
}

// Sets up what the screen needs when it runs alone, then builds it. The audio manager has to be
// there before BuildSoundTestScene, which asks AudioManager::Instance() for the mixer group of the
// test tones.
void BuildSoundTestDevScene(Scene& scene, const ComponentRegistry& registry) {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag(Camera::kMainCameraTag);
    camera->AddComponent<Camera>()->SetBackgroundColor(kBackground);
    // UI input goes through an event system, so without it no button on the canvas would react.
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    GameObject* managers = GameObject::Create("SoundTestAudio");
    AudioManager* audio = AddDevAudio(managers, registry);
    // On the same object as the audio set-up, so the lists aren't tied to this function's scope.
    auto* kept = managers->AddComponent<SoundTestDevAudio>();
    try {
        // The lists are stored first and Initialize gets the stored ones. A local variable would
        // be gone at the end of the block, while the sound banks still point into it.
        kept->lists = ReadSampleAudioLists();
        audio->Initialize(kept->lists);
    } catch (const std::exception& error) {
        // If reading fails, Initialize is skipped. In either case the error is logged and the
        // screen is built all the same, so the layout can still be opened.
        Debug::LogError(std::string("[SoundTest] The sound banks cannot be built: ") + error.what());
    }
    BuildSoundTestScene(scene);
}

}  // namespace KorvoAudioDefinition::SoundTest
