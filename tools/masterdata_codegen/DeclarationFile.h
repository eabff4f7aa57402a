#pragma once
// What the build's code generators share: reading a declaration file line by line with errors
// that name the file and line, and writing a generated file only when its content changes (so
// that unchanged declarations rebuild nothing).
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace codegen {

[[noreturn]] inline void Fail(const std::string& path, int line, const std::string& message) {
    std::cerr << path << ":" << line << ": " << message << "\n";
    std::exit(1);
}

inline bool IsIdentifier(const std::string& s) {
    if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0]))) return false;
    for (char c : s)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

// Calls read(number, line) for each line of a declaration file but blank lines and '#' comments;
// answers the number of its last line.
template <class Read>
int ReadDeclarationLines(const std::string& path, const std::string& what, Read read) {
    std::ifstream in(path);
    if (!in) Fail(path, 0, "cannot open the " + what);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty() || line[0] == '#') continue;
        read(number, line);
    }
    return number;
}

// The words of a line, split at white space.
inline std::vector<std::string> Words(const std::string& line) {
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string s; words >> s;)
        w.push_back(s);
    return w;
}

inline void WriteIfChanged(const std::filesystem::path& path, const std::string& content) {
    std::ifstream existing(path, std::ios::binary);
    if (existing) {
        std::stringstream old;
        old << existing.rdbuf();
        if (old.str() == content) return;
    }
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    if (!out) {
        std::cerr << "cannot write " << path << "\n";
        std::exit(1);
    }
}

}  // namespace codegen
