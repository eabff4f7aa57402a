// korvo-soundgen: writes the placeholder sounds of content/sounds/*.json as 16-bit WAV files, mono
// unless a sound asks for "channels": 2. A recipe lists sounds; each sound is a sum of notes, each
// note a few harmonics of a pitch that may glide, under a short attack and a falling envelope that
// ends with the note, so a looping sound whose notes end inside it loops without a click. A note
// of a stereo sound sounds in both channels unless its "channel" names one (0 left, 1 right).
//   korvo-soundgen <recipe.json> <output folder> <stamp file>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <numbers>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Note {
    double at = 0;       // start, seconds
    double seconds = 0;  // length
    double hz = 440;
    double slideToHz = 0;  // 0: no glide
    double gain = 0.3;
    double attack = 0.005;
    std::vector<double> harmonics{1.0};
    int channel = -1;  // -1: every channel
};

Note ReadNote(const nlohmann::json& j) {
    Note note;
    note.at = j.value("at", 0.0);
    note.seconds = j.at("seconds").get<double>();
    note.hz = j.at("hz").get<double>();
    note.slideToHz = j.value("slideToHz", 0.0);
    note.gain = j.value("gain", 0.3);
    note.attack = j.value("attack", 0.005);
    if (j.contains("harmonics")) note.harmonics = j.at("harmonics").get<std::vector<double>>();
    note.channel = j.value("channel", -1);
    return note;
}

// Adds the note to the interleaved mix of `channels` channels.
void AddNote(std::vector<double>& mix, int rate, int channels, const Note& note) {
    const auto frames = mix.size() / static_cast<std::size_t>(channels);
    const auto first = static_cast<std::size_t>(std::lround(note.at * rate));
    const auto count = static_cast<std::size_t>(std::lround(note.seconds * rate));
    double phase = 0;
    for (std::size_t i = 0; i < count && first + i < frames; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double progress = t / note.seconds;
        const double hz = note.slideToHz > 0 ? note.hz + (note.slideToHz - note.hz) * progress : note.hz;
        phase += 2 * std::numbers::pi * hz / rate;
        const double envelope = t < note.attack
                                    ? t / note.attack
                                    : std::pow(1.0 - (t - note.attack) / (note.seconds - note.attack), 2.0);
        double value = 0;
        for (std::size_t h = 0; h < note.harmonics.size(); ++h)
            value += note.harmonics[h] * std::sin(phase * static_cast<double>(h + 1));
        for (int c = 0; c < channels; ++c)
            if (note.channel < 0 || note.channel == c)
                mix[(first + i) * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] +=
                    note.gain * envelope * value;
    }
}

void Put16(std::ofstream& out, std::uint16_t v) {
    out.put(static_cast<char>(v & 0xff));
    out.put(static_cast<char>(v >> 8));
}
void Put32(std::ofstream& out, std::uint32_t v) {
    Put16(out, static_cast<std::uint16_t>(v & 0xffff));
    Put16(out, static_cast<std::uint16_t>(v >> 16));
}

bool WriteWav(const std::filesystem::path& path, int rate, int channels, const std::vector<double>& mix) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const auto dataBytes = static_cast<std::uint32_t>(mix.size() * 2);
    out.write("RIFF", 4);
    Put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, static_cast<std::uint16_t>(channels));
    Put32(out, static_cast<std::uint32_t>(rate));
    Put32(out, static_cast<std::uint32_t>(rate * 2 * channels));
    Put16(out, static_cast<std::uint16_t>(2 * channels));
    Put16(out, 16);
    out.write("data", 4);
    Put32(out, dataBytes);
    for (double value : mix)
        Put16(out, static_cast<std::uint16_t>(
                       static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0, 1.0) * 32767))));
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: korvo-soundgen <recipe.json> <output folder> <stamp file>\n";
        return 2;
    }
    try {
        std::ifstream in(argv[1]);
        const nlohmann::json recipe = nlohmann::json::parse(in);
        const int rate = recipe.at("sampleRate").get<int>();
        std::set<std::string> names;
        for (const nlohmann::json& sound : recipe.at("sounds")) {
            const std::string name = sound.at("name").get<std::string>();
            // A second recipe of one name would overwrite the first's clip.
            if (!names.insert(name).second) throw std::runtime_error(name + ": named twice");
            const int channels = sound.value("channels", 1);
            if (channels != 1 && channels != 2) throw std::runtime_error(name + ": channels must be 1 or 2");
            std::vector<double> mix(
                static_cast<std::size_t>(std::lround(sound.at("seconds").get<double>() * rate)) *
                    static_cast<std::size_t>(channels),
                0.0);
            for (const nlohmann::json& note : sound.at("notes"))
                AddNote(mix, rate, channels, ReadNote(note));
            if (!WriteWav(std::filesystem::path(argv[2]) / (name + ".wav"), rate, channels, mix)) {
                std::cerr << "korvo-soundgen: cannot write " << name << "\n";
                return 1;
            }
        }
        std::ofstream(argv[3]) << "generated\n";
    } catch (const std::exception& e) {
        std::cerr << "korvo-soundgen: " << argv[1] << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}
