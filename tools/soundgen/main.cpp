// korvo-soundgen: writes the placeholder sounds of content/sounds/*.json as 16-bit mono WAV files.
// A recipe lists sounds; each sound is a sum of notes, each note a few harmonics of a pitch that
// may glide, under a short attack and a falling envelope that ends with the note, so a looping
// sound whose notes end inside it loops without a click.
//   korvo-soundgen <recipe.json> <output folder> <stamp file>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <numbers>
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
    return note;
}

void AddNote(std::vector<double>& mix, int rate, const Note& note) {
    const auto first = static_cast<std::size_t>(std::lround(note.at * rate));
    const auto count = static_cast<std::size_t>(std::lround(note.seconds * rate));
    double phase = 0;
    for (std::size_t i = 0; i < count && first + i < mix.size(); ++i) {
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
        mix[first + i] += note.gain * envelope * value;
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

bool WriteWav(const std::filesystem::path& path, int rate, const std::vector<double>& mix) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const auto dataBytes = static_cast<std::uint32_t>(mix.size() * 2);
    out.write("RIFF", 4);
    Put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, static_cast<std::uint32_t>(rate));
    Put32(out, static_cast<std::uint32_t>(rate * 2));
    Put16(out, 2);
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
        for (const nlohmann::json& sound : recipe.at("sounds")) {
            const std::string name = sound.at("name").get<std::string>();
            std::vector<double> mix(
                static_cast<std::size_t>(std::lround(sound.at("seconds").get<double>() * rate)), 0.0);
            for (const nlohmann::json& note : sound.at("notes"))
                AddNote(mix, rate, ReadNote(note));
            if (!WriteWav(std::filesystem::path(argv[2]) / (name + ".wav"), rate, mix)) {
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
