// korvo-encipher: enciphers standard input with the local text cipher (the form of the built-in
// "ProjectConfig" resource) and writes the Base64 text to standard output; -d deciphers.
#include <iostream>
#include <iterator>
#include <string>

#include "core/save/AuthUtil.h"
#include "core/save/LocalCipherSettings.h"

int main(int argc, char** argv) {
    const bool decipher = argc == 2 && std::string(argv[1]) == "-d";
    if (argc > 2 || (argc == 2 && !decipher)) {
        std::cerr << "usage: korvo-encipher [-d] < input > output\n";
        return 2;
    }
    std::string input((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
    try {
        const auto settings = Orvex::LocalCipherSettings::Current();
        std::cout << (decipher ? Orvex::AuthUtil::Decrypt(input, settings)
                               : Orvex::AuthUtil::Encrypt(input, settings));
    } catch (const std::exception& e) {
        std::cerr << "korvo-encipher: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
