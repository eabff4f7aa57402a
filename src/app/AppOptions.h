#pragma once
// Command line of the korvo executable.
#include <optional>
#include <string>
#include <vector>

struct AppOptions {
    bool headless = false;
    // Frames to run before exiting; none runs until interrupted.
    std::optional<long long> frames;
    // Folder for persistent data; empty keeps the default.
    std::string dataDir;
    // PNG file the last frame is written to (needs frames).
    std::string screenshot;
    // PNG files written after given frames (frame 1 is the first), in the order given.
    struct FrameScreenshot {
        long long frame = 0;
        std::string file;
    };
    std::vector<FrameScreenshot> screenshotsAt;
    // What draws the frames: SDL (a window, or an off-screen surface when headless) or nothing
    // (the null device, headless only; no screenshots).
    enum class RenderDevice { Sdl, Null };
    RenderDevice renderDevice = RenderDevice::Sdl;
    // Font file for text; empty keeps the default.
    std::string font;
    // Developer scene to run instead of the application's own; empty runs the application.
    std::string devScene;
    // Input script fed frame by frame (see engine/ui/InputScript.h); empty: none.
    std::string input;
    // Developer option: log the login (account, then player) against the back end, then exit.
    bool devAccountLogin = false;
    // Developer option: the quest of the developer scenes QuestPreload and QuestMaps; without
    // --dev-scene, the quest of the developer start into the in-game scene.
    std::optional<int> devQuest;
    // Developer option: the debug start-screen preset of the developer battle (without
    // --dev-scene); empty: none.
    std::string devBattle;
    // Developer option: the skills of the developer scene SkillArena, "Kind:level,..." as given
    // (main checks the names and levels); empty: the arena's own.
    std::string devArenaSkills;
    // Developer option: the equipment id of SkillArena's weapon in place of its fire wand; none:
    // the arena's own.
    std::optional<int> devArenaWeapon;
    // Developer option: the buff skill ids given to SkillArena's character, "ID,..." as given (main
    // checks them); empty: none.
    std::string devArenaBuffs;
    // Developer option: the tap item (its kind number) the developer scene TapItems puts into slot
    // 1 instead of dropping a box; none: the box.
    std::optional<int> devTapItem;
    // Developer option: the tap skill (a kind name, main checks it) the developer scene
    // TapSkillArena gives its caster; empty: the character's own.
    std::string devTapSkill;
    // Developer option: --dev-boss-attacks all, every boss of BossArena runs each of its attack
    // kinds in turn instead of its lottery.
    bool devBossAttacksAll = false;
    // Developer option: the room's random seed of the developer start (default 0).
    std::optional<int> seed;
    // Developer option: enemies on in the developer start (default off).
    bool devEnemies = false;
    // Developer option: with --dev-battle in a room, log the per-second hashes of the shared state.
    bool stateHash = false;
    // Developer option: an exception is thrown in this frame (it reaches the engine log).
    std::optional<long long> devThrowAtFrame;
    // Developer option: in this frame the main loop stops for devBackgroundSeconds of wall time,
    // as a phone's game in the background.
    std::optional<long long> devBackgroundFrame;
    double devBackgroundSeconds = 0.0;
    // Developer option: the process ends at once in this frame, with no leave message.
    std::optional<long long> devVanishAt;
    // Developer option: the devices in the room (this one among them) that reach an input
    // script's 'joined' mark in a developer battle, 2 to 4.
    int devRoomMembers = 2;
    // Replaces the configured back-end base URL; empty keeps it.
    std::string backendUrl;
    // Developer option: popups to open by category name, in order.
    std::vector<std::string> devOpenPopups;
    // Developer option: run the bulk download with confirmation once the title is in, then exit.
    bool devBulkDownload = false;
    // Developer option: store this device id in the data folder (1 to 128 letters, digits, '-' or
    // '_'), print it and exit.
    std::string devDeviceId;
    // Developer option: print the device id stored in the data folder and exit.
    bool devPrintDeviceId = false;
    // Replaces the configured content-delivery base URL; empty keeps it.
    std::string contentUrl;
    // Replaces the configured room-service address; empty keeps it.
    std::string roomServiceUrl;
    bool help = false;
};

struct AppOptionsParse {
    AppOptions options;
    // One line describing the first bad argument; empty when the command line is valid.
    std::string error;
};

// Accepts "--name value" and "--name=value". Stops at the first bad argument.
AppOptionsParse ParseAppOptions(const std::vector<std::string>& arguments);

// The --help text.
std::string AppUsage();
