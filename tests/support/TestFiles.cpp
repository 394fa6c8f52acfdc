/*
 * Builds the paths of the tests' files from folders compiled in as macros, and reads, writes or
 * copies files whole; the copies go under MakeTempFolder, which sees to their removal.
 */
#include "TestFiles.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "HostFixture.h"

namespace twtest {

std::string FixturePath(const std::string& name) { return std::string(TW_FIXTURES_DIR) + "/" + name; }

std::string SmallCatalogue() { return FixturePath("catalogue/catalogue.json"); }

std::string CopyToDeepFolder(const std::string& checkoutFolder) {
    namespace fs = std::filesystem;
    const fs::path from = fs::path(TW_SOURCE_DIR) / checkoutFolder;
    const std::string temp = MakeTempFolder("deep");
    if (temp.empty()) return std::string();
    const fs::path to = fs::path(temp) / "a folder with spaces" / "Kataloge für 2027" /
                        std::string(60, 'x') / from.filename();
    std::error_code ec;
    // Only the parents are made here: the recursive copy makes the last folder itself, so
    // "examples/catalogue" still ends in "catalogue".
    fs::create_directories(to.parent_path(), ec);
    if (!ec) fs::copy(from, to, fs::copy_options::recursive, ec);
    return ec ? std::string() : to.string();
}

Bytes ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that did not open is at its end from the start, so it reads as empty.
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string ReadText(const std::string& path) {
    Bytes b = ReadBytes(path);
    return std::string(b.begin(), b.end());
}

bool WriteBytes(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

std::string WriteFile(const std::string& folder, const std::string& name, const std::string& text) {
    std::string path = folder + "/" + name;
    // The unnamed stream is destroyed at the end of this statement, so the file is closed before
    // the caller gets its path.
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

}  // namespace twtest
