#pragma once
// A folder of tiny linked images for the benchmarks' documents.
#include <string>

// The folder (under the system's temporary folder, named `name`) holding
// img0.png to img9.png, made on first use and removed when the program ends.
std::string BenchImageFolder(const std::string& name);
