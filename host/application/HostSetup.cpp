/*
 * Gathers the functions that static ClassDeclarer and ShutdownHook objects register, for the host
 * to run at each start and shutdown; running a list does not empty it, so a restarted host runs
 * them again.
 */
#include "application/HostSetup.h"

#include "object/Factory.h"

// The host library's own list of implementation factories.
DEFINE_IMAGE_FACTORY_LIST

namespace host {
ClassDeclarer::ClassDeclarer(std::function<void()> declare) { All().push_back(std::move(declare)); }
void ClassDeclarer::RunAll() {
    for (auto& f : All()) f();
}
// A static inside the function is made on first use, so it exists however the static objects of
// different source files are ordered.
std::vector<std::function<void()>>& ClassDeclarer::All() {
    static std::vector<std::function<void()>> all;
    return all;
}

ShutdownHook::ShutdownHook(std::function<void()> hook) { All().push_back(std::move(hook)); }
void ShutdownHook::RunAll() {
    for (auto it = All().rbegin(); it != All().rend(); ++it) (*it)();
}
std::vector<std::function<void()>>& ShutdownHook::All() {
    static std::vector<std::function<void()>> all;
    return all;
}

const FactoryEntry* HostFactoryList() { return ImageFactoryListHead(); }
}  // namespace host
