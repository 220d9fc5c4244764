// Without the fuzzer's own runtime, a harness runs once over each file that its arguments name, or that lies in a
// folder they name. Arguments that begin with '-' are the fuzzer's, and are passed over.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "FuzzGame.h"

namespace {

namespace fs = std::filesystem;

void RunFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
    int files = 0;
    for (int i = 1; i < argc; ++i) {
        const fs::path argument = argv[i];
        if (argv[i][0] == '-') continue;
        if (!fs::is_directory(argument)) {
            RunFile(argument);
            ++files;
            continue;
        }
        for (const auto& entry : fs::directory_iterator(argument)) {
            if (!entry.is_regular_file()) continue;
            RunFile(entry.path());
            ++files;
        }
    }
    std::cout << files << " inputs ran\n";
    return files > 0 ? 0 : 1;
}
