/*
 * Turns the command line into an options record, or into one error text for the user. The parser
 * walks the arguments once, splits each into a name and an optional value after '=', and hands the
 * value text to small strict readers that refuse anything left over. A bad argument ends the walk
 * at once, while rules that tie two options together wait until the whole line is read, so the
 * order of the options does not matter to them. Nothing here prints or exits; the caller gets the
 * filled record and the error text and acts on them. The help text is a separate literal that must
 * be kept in step with the parser by hand.
 */
#include "AppOptions.h"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <string_view>

#include "engine/text/Utf8.h"

namespace {

// Holds the id to a plain ASCII-style form of 1 to 128 characters. The cast to unsigned char is
// needed because isalnum is undefined for a negative char, which bytes from 0x80 up are where char
// is signed.
bool IsDeviceId(std::string_view text) {
    if (text.empty() || text.size() > 128) return false;
    for (char c : text)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') return false;
    return true;
}

// Reads a whole decimal number of 0 or more; ids, kinds, counts and the seed go through it as well
// as frames. Callers add their own upper and lower limits and may use out only after a true
// result, since "12x" leaves 12 in out and still returns false.
bool ParseFrameCount(std::string_view text, long long& out) {
    // from_chars would take a leading '-' by itself, so the sign is refused first. That is why
    // callers have no test for negative numbers.
    if (text.empty() || text.front() == '+' || text.front() == '-') return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // Both halves matter: ec catches text without digits and numbers too large for long long, and
    // ptr == end catches a tail, as in "60fps", where reading stops at 'f'.
    return ec == std::errc() && ptr == end;
}

// Digits with at most one decimal point, none signed or exponent.
bool ParseSeconds(std::string_view text, double& out) {
    // The character filter keeps out forms that from_chars would accept for a double, such as
    // "inf", "nan", "1e3" and "-1". So a caller needs to test only the upper limit.
    if (text.empty() || text.find_first_not_of("0123456789.") != std::string_view::npos) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // A second point passes the filter but fails here: "1.2.3" is read as 1.2 and ptr stops before
    // ".3". A lone "." has no digits and fails through ec.
    return ec == std::errc() && ptr == end;
}

}  // namespace

// Returns one literal joined from adjacent lines, so each line needs its own \n. The limits and
// defaults quoted in it are plain text: a change to a check in ParseAppOptions does not reach
// them.
std::string AppUsage() {
    return "Usage: korvo [options]\n"
           "  --headless        run without a window\n"
           "  --frames N        run N frames (paced at the target frame rate; a headless developer\n"
           "                    scene without sound or back end only while outside work runs), then exit\n"
           "  --data-dir DIR    keep persistent data in DIR\n"
           "  --screenshot FILE write the last frame as PNG to FILE (needs --frames)\n"
           "  --screenshot-at F:FILE  write frame F (1 or more, not past --frames) as PNG to FILE;\n"
           "                    may be given more than once\n"
           "  --render-device sdl|null\n"
           "                    draw with SDL (a window, or an off-screen surface when headless;\n"
           "                    the default) or not at all (null: needs --headless, no screenshots)\n"
           "  --font FILE       draw text with the font FILE\n"
           "  --dev-scene NAME  run the developer scene NAME (PhysicsSandbox, Welcome, MapViewer,\n"
           "                    SoundBanks, CatalogueSweep, SupportObjects, QuestPreload, QuestMaps,\n"
           "                    PlayerWalk, EnemyGallery, EnemyHits, EnemyReactions, PlayerDamage,\n"
           "                    SpawnerField, SkillArena, SpearArena, LevelUpArena, BattleHud,\n"
           "                    TapItems, TapSkillArena, QuestEndPanels, ResultPanel, ResultPanelLose,\n"
           "                    BossArena, BuffFloors, FieldObjects, RewardWidgets, SoundTest)\n"
           "  --dev-quest ID    the quest of QuestPreload and QuestMaps (default 10002), of\n"
           "                    BossArena (default 90010), of FieldObjects (default 90020) and\n"
           "                    of EnemyGallery (its own monsters without one);\n"
           "                    without --dev-scene, start that quest\n"
           "                    in the in-game scene; the run ends\n"
           "                    with 0 when the quest ends, 3 when --frames run out first\n"
           "  --dev-battle FILE without --dev-scene, the battle of the debug start-screen preset\n"
           "                    FILE: its start screen (Solo pressed unless --input plays it) to\n"
           "                    the result; 0 once the result panel is in, 2 for a refused preset, 3\n"
           "                    when --frames run out first\n"
           "  --dev-arena-skills KIND:LEVEL,...\n"
           "                    with --dev-scene SkillArena, these skills (kind names of\n"
           "                    content/masterdata/kinds.enums, at most four) beside the weapon's\n"
           "                    FireWand instead of Rock (resonance kinds join the resonance\n"
           "                    list); an unknown kind exits with 2\n"
           "  --dev-arena-weapon ID\n"
           "                    with --dev-scene SkillArena, equipment ID is the weapon instead of\n"
           "                    the fire wand, its skill owned at the level --dev-arena-skills gives\n"
           "  --dev-arena-buffs ID,...\n"
           "                    with --dev-scene SkillArena, these buff skills are the character's\n"
           "                    own; an id that is not a whole number exits with 2\n"
           "  --dev-tap-item K  with --dev-scene TapItems, slot 1 gets tap item K (a kind number of\n"
           "                    content/masterdata/kinds.enums) with its roulette instead of the\n"
           "                    box's lottery; a kind that is no tap item exits with 2\n"
           "  --dev-tap-skill KIND\n"
           "                    with --dev-scene TapSkillArena, the caster holds tap skill KIND (a\n"
           "                    kind name of content/masterdata/kinds.enums) instead of its own; a\n"
           "                    kind that is no tap skill exits with 2\n"
           "  --dev-boss-attacks all\n"
           "                    with --dev-scene BossArena, every boss runs each of its\n"
           "                    actions in turn (one line each) instead of its lottery\n"
           "  --seed N          the room's random seed of that start, and the first state of a\n"
           "                    headless run's engine random numbers (default 0)\n"
           "  --dev-enemies on|off\n"
           "                    enemies in that start (default off)\n"
           "  --state-hash      with --dev-battle in a co-op room, log a hash of the shared state\n"
           "                    at each whole second of the battle and at its end\n"
           "  --input FILE      feed the timed touches and keys of the script FILE (see README)\n"
           "  --backend-url URL use URL as the back-end base URL\n"
           "  --dev-open-popup NAME\n"
           "                    open the popup NAME (may repeat: the last is on top)\n"
           "  --dev-bulk-download\n"
           "                    download the content of the bulk download (asks first), then exit\n"
           "  --content-url URL use URL as the content-delivery base URL\n"
           "  --room-service-url URL\n"
           "                    use URL (http://host:port) as the real-time room service of co-op\n"
           "  --dev-account-login\n"
           "                    log the login (account, then player) against the back end, then exit;\n"
           "                    with --dev-battle only the account login, for the room service\n"
           "  --dev-throw-at-frame N\n"
           "                    throw an exception in frame N (the critical-error popup shows)\n"
           "  --dev-background F:S\n"
           "                    in frame F stop the main loop for S seconds (0 to 600) as in the\n"
           "                    background; the network threads run on\n"
           "  --dev-vanish-at F end the process in frame F at once, with no leave message\n"
           "  --dev-room-members N\n"
           "                    an input script's 'joined' mark waits for N devices in the room\n"
           "                    (2 to 4, default 2)\n"
           "  --dev-device-id ID\n"
           "                    store ID as the device id of the data folder, print it and exit\n"
           "  --dev-print-device-id\n"
           "                    print the device id stored in the data folder and exit\n"
           "  --help            show this text and exit\n";
}

// Expects the arguments without the program's own name, because a word that is neither a known
// option nor the value of one is refused. A repeated option overwrites its earlier value, except
// for --screenshot-at and --dev-open-popup, which collect. After an error the options hold
// whatever was read before it, so look at error first.
AppOptionsParse ParseAppOptions(const std::vector<std::string>& arguments) {
    AppOptionsParse result;
    AppOptions& options = result.options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // These views point into the arguments list. Text that is kept is copied into a
        // std::string, so the result stays valid after the list is gone.
        std::string_view argument = arguments[i];
        std::string_view name = argument;
        std::optional<std::string_view> inlineValue;
        if (const std::size_t eq = argument.find('=');
            argument.starts_with("--") && eq != std::string_view::npos) {
            name = argument.substr(0, eq);
            inlineValue = argument.substr(eq + 1);
        }
        // Gives the text after '=' if there was one, otherwise the next argument, and moves i past
        // it so that the loop does not read it as an option. Call it at most once per argument, as
        // a second call would take a further one. It returns false only when the line has ended;
        // an empty value, as in "--font=", returns true, so callers test for that themselves.
        auto takeValue = [&](std::string_view& value) {
            if (inlineValue) {
                value = *inlineValue;
                return true;
            }
            if (i + 1 >= arguments.size()) return false;
            value = arguments[++i];
            return true;
        };
        // For switches without a value: "--headless=1" is refused rather than read as on. It
        // writes the error itself, so the caller just returns. The name can go into the message as
        // it stands because the caller has already matched it to a known option.
        auto flagOnly = [&]() {
            if (!inlineValue) return true;
            result.error = "korvo: option '" + std::string(name) + "' takes no value (see --help)";
            return false;
        };

        if (name == "--headless") {
            if (!flagOnly()) return result;
            options.headless = true;
        } else if (name == "--help") {
            if (!flagOnly()) return result;
            // Reading goes on after --help, so a bad argument later in the line still gives an
            // error.
            options.help = true;
        } else if (name == "--dev-account-login") {
            if (!flagOnly()) return result;
            options.devAccountLogin = true;
        } else if (name == "--dev-print-device-id") {
            if (!flagOnly()) return result;
            options.devPrintDeviceId = true;
        } else if (name == "--state-hash") {
            if (!flagOnly()) return result;
            options.stateHash = true;
        } else if (name == "--dev-device-id") {
            std::string_view value;
            // IsDeviceId refuses empty text, so "--dev-device-id=" needs no test of its own.
            if (!takeValue(value) || !IsDeviceId(value)) {
                result.error =
                    "korvo: option '--dev-device-id' needs an id of 1 to 128 letters, digits, '-' or '_'";
                return result;
            }
            options.devDeviceId = std::string(value);
        } else if (name == "--dev-bulk-download") {
            if (!flagOnly()) return result;
            options.devBulkDownload = true;
        } else if (name == "--backend-url" || name == "--content-url" || name == "--room-service-url") {
            std::string_view value;
            // Three options share this branch, and the conditional below picks the string that is
            // assigned. A new URL option needs both a name in the condition above and an arm
            // there, or its value would land in roomServiceUrl. The form of the URL is not
            // checked, only that there is one.
            if (!takeValue(value) || value.empty()) {
                result.error = "korvo: option '" + std::string(name) + "' needs a URL";
                return result;
            }
            (name == "--backend-url"   ? options.backendUrl
             : name == "--content-url" ? options.contentUrl
                                       : options.roomServiceUrl) = std::string(value);
        } else if (name == "--frames") {
            std::string_view value;
            // A missing value and an unreadable one get separate messages here; the second quotes
            // the text through Printable, since it can hold any bytes the user typed.
            if (!takeValue(value)) {
                result.error = "korvo: option '--frames' needs a value: a number of frames, 0 or more";
                return result;
            }
            long long frames = 0;
            if (!ParseFrameCount(value, frames)) {
                result.error = "korvo: bad value '" + engine::text::Printable(value) +
                               "' for '--frames': expected a number of frames, 0 or more";
                return result;
            }
            // 0 is a valid count and differs from not giving the option: the checks after the loop
            // ask whether frames is set, not whether it is above 0.
            options.frames = frames;
        } else if (name == "--dev-quest") {
            std::string_view value;
            long long quest = 0;
            // The order of the tests matters: quest is compared only after it was read. The upper
            // limit is the largest 32-bit int, so the cast below cannot change the number;
            // 2147483648 still fits long long and is refused here instead of wrapping.
            if (!takeValue(value) || !ParseFrameCount(value, quest) || quest < 1 || quest > 2147483647) {
                result.error = "korvo: option '--dev-quest' needs a quest id, 1 or more";
                return result;
            }
            options.devQuest = static_cast<int>(quest);
        } else if (name == "--dev-battle") {
            std::string_view value;
            if (!takeValue(value) || value.empty()) {
                result.error = "korvo: option '--dev-battle' needs a preset file";
                return result;
            }
            options.devBattle = std::string(value);
        } else if (name == "--dev-arena-skills") {
            std::string_view value;
            // The list is kept as raw text; kinds and levels are not split or looked up here, so a
            // wrong entry passes this point.
            if (!takeValue(value) || value.empty()) {
                result.error =
                    "korvo: option '--dev-arena-skills' needs Kind:level entries separated by commas";
                return result;
            }
            options.devArenaSkills = std::string(value);
        } else if (name == "--dev-arena-weapon") {
            std::string_view value;
            long long id = 0;
            // Starting at 1 keeps a given id distinct from 0, and the upper limit keeps the cast
            // to int exact.
            if (!takeValue(value) || !ParseFrameCount(value, id) || id < 1 || id > 2147483647) {
                result.error = "korvo: option '--dev-arena-weapon' needs an equipment id, 1 or more";
                return result;
            }
            options.devArenaWeapon = static_cast<int>(id);
        } else if (name == "--dev-arena-buffs") {
            std::string_view value;
            // As with the skills, the ids stay one string and are not read as numbers here.
            if (!takeValue(value) || value.empty()) {
                result.error = "korvo: option '--dev-arena-buffs' needs buff skill ids separated by commas";
                return result;
            }
            options.devArenaBuffs = std::string(value);
        } else if (name == "--dev-tap-item") {
            std::string_view value;
            long long kind = 0;
            if (!takeValue(value) || !ParseFrameCount(value, kind) || kind < 1 || kind > 2147483647) {
                result.error = "korvo: option '--dev-tap-item' needs a tap-item kind number, 1 or more";
                return result;
            }
            options.devTapItem = static_cast<int>(kind);
        } else if (name == "--dev-tap-skill") {
            std::string_view value;
            if (!takeValue(value) || value.empty()) {
                result.error = "korvo: option '--dev-tap-skill' needs a tap-skill kind name";
                return result;
            }
            options.devTapSkill = std::string(value);
        } else if (name == "--dev-boss-attacks") {
            std::string_view value;
            if (!takeValue(value) || value != "all") {
                result.error = "korvo: option '--dev-boss-attacks' takes 'all'";
                return result;
            }
            options.devBossAttacksAll = true;
        } else if (name == "--seed") {
            std::string_view value;
            long long seed = 0;
            // The seed is a full unsigned 32-bit number, so its limit is twice that of the ids.
            // There is no lower test because ParseFrameCount gives nothing below 0.
            if (!takeValue(value) || !ParseFrameCount(value, seed) || seed > 4294967295LL) {
                result.error = "korvo: option '--seed' needs a number from 0 to 4294967295";
                return result;
            }
            // Keeps the 32 bits in a signed field: 4294967295 is stored as -1 and 2147483648 as
            // -2147483648. Casting the field back to std::uint32_t gives the typed number again.
            options.seed = static_cast<int>(static_cast<std::uint32_t>(seed));
        } else if (name == "--dev-enemies") {
            std::string_view value;
            if (!takeValue(value) || (value != "on" && value != "off")) {
                result.error = "korvo: option '--dev-enemies' needs 'on' or 'off'";
                return result;
            }
            // Only the two words get this far, so anything but "on" here is "off".
            options.devEnemies = value == "on";
        } else if (name == "--dev-throw-at-frame") {
            std::string_view value;
            long long frame = 0;
            // The frame stays a long long, so unlike the ids it needs no upper limit for a cast.
            if (!takeValue(value) || !ParseFrameCount(value, frame) || frame < 1) {
                result.error = "korvo: option '--dev-throw-at-frame' needs a frame number, 1 or more";
                return result;
            }
            options.devThrowAtFrame = frame;
        } else if (name == "--dev-background") {
            std::string_view value;
            long long frame = 0;
            double seconds = 0.0;
            // A missing value and a value without a colon both become npos and share one message.
            // "120:2.5" has its colon at index 3, which gives frame 120 and 2.5 seconds; "120:"
            // and ":2.5" fail in the readers, which refuse empty text.
            const std::size_t colon = takeValue(value) ? value.find(':') : std::string_view::npos;
            if (colon == std::string_view::npos || !ParseFrameCount(value.substr(0, colon), frame) ||
                frame < 1 || !ParseSeconds(value.substr(colon + 1), seconds) || seconds > 600.0) {
                result.error =
                    "korvo: option '--dev-background' needs FRAME:SECONDS, a frame from 1 and 0 to "
                    "600 seconds";
                return result;
            }
            options.devBackgroundFrame = frame;
            options.devBackgroundSeconds = seconds;
        } else if (name == "--dev-vanish-at") {
            std::string_view value;
            long long frame = 0;
            if (!takeValue(value) || !ParseFrameCount(value, frame) || frame < 1) {
                result.error = "korvo: option '--dev-vanish-at' needs a frame number, 1 or more";
                return result;
            }
            options.devVanishAt = frame;
        } else if (name == "--dev-room-members") {
            std::string_view value;
            long long members = 0;
            if (!takeValue(value) || !ParseFrameCount(value, members) || members < 2 || members > 4) {
                result.error = "korvo: option '--dev-room-members' needs a count of 2 to 4";
                return result;
            }
            options.devRoomMembers = static_cast<int>(members);
        } else if (name == "--data-dir") {
            std::string_view value;
            if (!takeValue(value) || value.empty()) {
                result.error = "korvo: option '--data-dir' needs a folder";
                return result;
            }
            options.dataDir = std::string(value);
        } else if (name == "--screenshot" || name == "--font" || name == "--input") {
            std::string_view value;
            if (!takeValue(value) || value.empty()) {
                result.error = "korvo: option '" + std::string(name) + "' needs a file";
                return result;
            }
            // The last arm is the fallback for --screenshot, so another file option added to this
            // branch needs its own arm or it would overwrite the screenshot path.
            std::string& file = name == "--font"    ? options.font
                                : name == "--input" ? options.input
                                                    : options.screenshot;
            file = std::string(value);
        } else if (name == "--screenshot-at") {
            std::string_view value;
            // The first colon ends the frame number and the rest is the file, so a path may hold
            // colons itself: "30:C:/out.png" is frame 30 and "C:/out.png". A value that ends at
            // the colon is refused, as it names no file.
            const std::size_t colon = takeValue(value) ? value.find(':') : std::string_view::npos;
            long long frame = 0;
            if (colon == std::string_view::npos || !ParseFrameCount(value.substr(0, colon), frame) ||
                frame < 1 || colon + 1 == value.size()) {
                result.error = "korvo: option '--screenshot-at' needs FRAME:FILE with a frame of 1 or more";
                return result;
            }
            // Each use adds an entry, in the order given. Whether the frame lies within --frames
            // is tested after the loop, because --frames may come later in the line.
            options.screenshotsAt.push_back({frame, std::string(value.substr(colon + 1))});
        } else if (name == "--render-device") {
            std::string_view value;
            if (!takeValue(value) || (value != "sdl" && value != "null")) {
                result.error = "korvo: option '--render-device' needs 'sdl' or 'null'";
                return result;
            }
            options.renderDevice =
                value == "null" ? AppOptions::RenderDevice::Null : AppOptions::RenderDevice::Sdl;
        } else if (name == "--dev-scene") {
            std::string_view value;
            // Any name is accepted here; the checks below only compare it with the scenes that
            // certain options need.
            if (!takeValue(value) || value.empty()) {
                result.error = "korvo: option '--dev-scene' needs a scene name";
                return result;
            }
            options.devScene = std::string(value);
        } else if (name == "--dev-open-popup") {
            std::string_view value;
            if (!takeValue(value) || value.empty()) {
                result.error = "korvo: option '--dev-open-popup' needs a popup name";
                return result;
            }
            // Appends, so the order of the command line is kept; the help text promises that the
            // last popup is on top.
            options.devOpenPopups.emplace_back(value);
        } else {
            // Stray words without dashes end here too. The argument is quoted through Printable
            // because nothing is known about its bytes.
            result.error = "korvo: unknown option '" + engine::text::Printable(argument) + "' (see --help)";
            return result;
        }
    }
    // The rules between options start here, once all values are known, so "--screenshot a.png
    // --frames 10" and the reverse order are judged alike. This first rule need not ask whether an
    // error is already set, since errors inside the loop have returned. The later ones do ask, so
    // the first broken rule is the one reported.
    if (!options.screenshot.empty() && !options.frames && !options.help)
        result.error = "korvo: option '--screenshot' needs '--frames N' (the frame to capture)";
    // Without --frames there is no last frame and no limit applies. The last frame itself is
    // allowed: with --frames 60, frame 60 passes and 61 is refused. The loop runs on after a bad
    // entry, but the test for an empty error keeps the first message.
    for (const AppOptions::FrameScreenshot& shot : options.screenshotsAt)
        if (options.frames && shot.frame > *options.frames && result.error.empty())
            result.error = "korvo: '--screenshot-at' frame " + std::to_string(shot.frame) +
                           " is past '--frames " + std::to_string(*options.frames) + "'";
    // An empty devBattle can stand for "not given" because its branch above refuses empty text.
    // The string options tested below rely on the same rule.
    if (options.stateHash && options.devBattle.empty() && result.error.empty() && !options.help)
        result.error = "korvo: option '--state-hash' needs '--dev-battle FILE'";
    if (!options.devArenaSkills.empty() && options.devScene != "SkillArena" && result.error.empty() &&
        !options.help)
        result.error = "korvo: option '--dev-arena-skills' needs '--dev-scene SkillArena'";
    // The id tests as true once the option was given, because its branch accepts nothing below 1.
    // The same holds for the tap-item kind.
    if (options.devArenaWeapon && options.devScene != "SkillArena" && result.error.empty() && !options.help)
        result.error = "korvo: option '--dev-arena-weapon' needs '--dev-scene SkillArena'";
    if (!options.devArenaBuffs.empty() && options.devScene != "SkillArena" && result.error.empty() &&
        !options.help)
        result.error = "korvo: option '--dev-arena-buffs' needs '--dev-scene SkillArena'";
    if (options.devTapItem && options.devScene != "TapItems" && result.error.empty() && !options.help)
        result.error = "korvo: option '--dev-tap-item' needs '--dev-scene TapItems'";
    if (!options.devTapSkill.empty() && options.devScene != "TapSkillArena" && result.error.empty() &&
        !options.help)
        result.error = "korvo: option '--dev-tap-skill' needs '--dev-scene TapSkillArena'";
    if (options.devBossAttacksAll && options.devScene != "BossArena" && result.error.empty() && !options.help)
        result.error = "korvo: option '--dev-boss-attacks' needs '--dev-scene BossArena'";
    // The null device has two conditions, and the missing --headless is reported first. For
    // screenshots the message names --screenshot if that was given; otherwise the entries of
    // --screenshot-at must be the cause.
    if (options.renderDevice == AppOptions::RenderDevice::Null && result.error.empty() && !options.help) {
        if (!options.headless)
            result.error = "korvo: '--render-device null' needs '--headless' (it opens no window)";
        else if (!options.screenshot.empty() || !options.screenshotsAt.empty())
            result.error = std::string("korvo: '") +
                           (options.screenshot.empty() ? "--screenshot-at" : "--screenshot") +
                           "' needs '--render-device sdl': the null device draws nothing";
    }
    // An empty error means that the whole line was accepted; names, files and lists kept as text
    // may still be refused by whoever uses them.
    return result;
}
