#pragma once
// The labelling job's progress on the terminal: one line, rewritten in
// place, that counts the steps of the current phase; shown only when
// standard error is a terminal (or when asked for).
#include <chrono>
#include <cstdio>
#include <string>

class JobProgress {
public:
    // "auto": when standard error is a terminal; "always"; "never".
    explicit JobProgress(const std::string& when);
    ~JobProgress() { Done(); }

    // A phase of `total` steps ("spreads", "images").
    void Begin(const std::string& phase, int32_t total);
    void Step(int32_t done);
    void Done();
    bool Shown() const { return fShown; }
    double Seconds() const;

private:
    bool fShown = false;
    bool fOpen = false;
    bool fPending = false;  // a count not shown yet
    int32_t fDone = 0;
    std::string fPhase;
    int32_t fTotal = 0;
    std::chrono::steady_clock::time_point fStart = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point fLast;
};
