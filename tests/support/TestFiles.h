#pragma once
// File helpers of the tests, and the tests' own fixture files (tests/fixtures/).
#include <string>
#include <vector>

namespace twtest {
using Bytes = std::vector<unsigned char>;

// A file of tests/fixtures/, by its path there ("catalogue/catalogue.json").
std::string FixturePath(const std::string& name);
// The small catalogue document of the tests (a JSON description with its images beside it).
std::string SmallCatalogue();
// A copy of a folder of the checkout ("examples/catalogue"), kept under its
// own name in a fresh temporary folder whose path is long and holds spaces
// and non-ASCII letters, as a user's may; the copy's path. A test on the
// copy shows what holds wherever the project is cloned.
std::string CopyToDeepFolder(const std::string& checkoutFolder);

// The whole file; empty when it cannot be read.
Bytes ReadBytes(const std::string& path);
std::string ReadText(const std::string& path);
// Writes the file whole (replacing it); false when it cannot be written.
bool WriteBytes(const std::string& path, const Bytes& bytes);
// Writes text to folder/name and gives the path.
std::string WriteFile(const std::string& folder, const std::string& name, const std::string& text);
}  // namespace twtest
