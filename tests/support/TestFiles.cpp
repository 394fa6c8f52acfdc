/*
 * Builds fixture paths from the compiled-in TW_FIXTURES_DIR and reads or writes whole files in
 * binary mode, so bytes and line ends pass unchanged.
 */
#include "TestFiles.h"

#include <fstream>
#include <iterator>

namespace twtest {

std::string FixturePath(const std::string& name) { return std::string(TW_FIXTURES_DIR) + "/" + name; }

std::string SmallCatalogue() { return FixturePath("catalogue/catalogue.json"); }

Bytes ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// An unreadable file and an empty one give the same empty string.
std::string ReadText(const std::string& path) {
    Bytes b = ReadBytes(path);
    return std::string(b.begin(), b.end());
}

bool WriteBytes(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// The folder must exist, since ofstream creates none; a file of that name is replaced.
std::string WriteFile(const std::string& folder, const std::string& name, const std::string& text) {
    std::string path = folder + "/" + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

}  // namespace twtest
