#pragma once
// Each area of the host declares its classes through a static ClassDeclarer;
// the host runs all of them when it starts.
#include <functional>
#include <vector>

namespace host {
class ClassDeclarer {
public:
    explicit ClassDeclarer(std::function<void()> declare);
    static void RunAll();

private:
    static std::vector<std::function<void()>>& All();
};

// Run on shutdown, in reverse order of registration (areas drop their state).
class ShutdownHook {
public:
    explicit ShutdownHook(std::function<void()> hook);
    static void RunAll();

private:
    static std::vector<std::function<void()>>& All();
};
}  // namespace host
