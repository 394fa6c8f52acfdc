#pragma once
// What every fuzz harness shares: the host started once per process with the
// plug-in loaded from its bundle, as the host program starts it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/HostTypes.h"

namespace twfuzz {
// Starts the host (idempotent); aborts when it cannot, since every input
// would then be meaningless.
void StartHost();
// Makes the checkout the working folder, for a harness that names the
// sample's images relative to it: its links, labels and pictures, and so a
// fixed run's work, are then the same wherever the project is cloned.
// Aborts when it cannot.
void WorkInCheckout(const char* checkout);
// The sample's folder as such a harness names it.
constexpr const char* kSampleFolder = "examples/catalogue";
// The input as bytes and as text.
std::vector<uchar> Bytes(const uint8_t* data, size_t size);
std::string Text(const uint8_t* data, size_t size);
}  // namespace twfuzz

// The entry points libFuzzer calls; the standalone runner calls them too.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
