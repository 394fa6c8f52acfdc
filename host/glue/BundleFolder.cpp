/*
 * Derives possible bundle folders from an image path by cutting the text at slashes, without
 * looking at the disk; the load glue tries the candidate first, then the folder two up.
 */
#include "BundleFolder.h"

#include <algorithm>
#include <cctype>

namespace {
std::string Parent(const std::string& p) {
    size_t s = p.find_last_of('/');
    if (s == std::string::npos) return std::string();
    // Keeps the root, so "/x" has the parent "/" and not an empty one.
    if (s == 0) return "/";
    return p.substr(0, s);
}
std::string LastComponent(const std::string& p) {
    size_t s = p.find_last_of('/');
    return s == std::string::npos ? p : p.substr(s + 1);
}
bool EqualNoCase(const std::string& a, const char* b) {
    std::string x = a, y = b;
    auto low = [](std::string& s) {
        // The unsigned parameter matters: tolower is undefined for negative char values.
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    };
    low(x);
    low(y);
    return x == y;
}
}  // namespace

std::string BundleFolderTwoUp(const std::string& imagePath) {
    std::string folder = Parent(imagePath);
    if (folder.empty() || folder == "/") return std::string();
    std::string one = Parent(folder);
    if (one.empty() || one == "/") return std::string();
    return Parent(one);
}

std::string BundleFolderCandidate(const std::string& imagePath) {
    std::string folder = Parent(imagePath);
    if (folder.empty()) return std::string();
    std::string last = LastComponent(folder);
    // "/p/X.app/Contents/MacOS/x" gives "/p/X.app".
    if (EqualNoCase(last, "MacOS") || EqualNoCase(last, "A")) return BundleFolderTwoUp(imagePath);
    return folder;
}
