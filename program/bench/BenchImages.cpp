#include "BenchImages.h"

#include <cstdio>
#include <filesystem>
#include <vector>

namespace {
// The folders made, removed when the benchmark ends: a run leaves nothing
// in the temporary folder.
struct MadeFolders {
    std::vector<std::string> fPaths;
    ~MadeFolders() {
        std::error_code ec;
        for (const std::string& p : fPaths) std::filesystem::remove_all(p, ec);
    }
};
MadeFolders gMade;
}  // namespace

std::string BenchImageFolder(const std::string& name) {
    std::string f = (std::filesystem::temp_directory_path() / name).string();
    std::filesystem::create_directories(f);
    gMade.fPaths.push_back(f);
    // A tiny PNG for every link (the header is what the host reads).
    static const unsigned char png[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                        0, 0, 0, 40, 0, 0, 0, 30, 8, 2, 0, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 10; ++i) {
        FILE* out = std::fopen((f + "/img" + std::to_string(i) + ".png").c_str(), "wb");
        if (out) {
            std::fwrite(png, 1, sizeof png, out);
            std::fclose(out);
        }
    }
    return f;
}
