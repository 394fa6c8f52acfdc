#pragma once
// Runs one drawing through an EPS writer into memory and returns the file's text.
#include <functional>
#include <string>

class IEPSFileWriter;

namespace twtest {
std::string WriteEPS(IEPSFileWriter* writer, const std::function<void(IEPSFileWriter*)>& draw);
}
