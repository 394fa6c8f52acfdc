/*
 * Runs a program as a child process and watches it until it ends or stalls. The path and argument
 * array are made ready first; the child then sets up its process group, limits and streams and
 * becomes the program, while the parent polls without blocking, so that it can ask for progress
 * and keep time between looks.
 */
#include "OutsideProgram.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {
// The program's full path from PATH ("" when it is not there), found before
// the fork: the child only calls what is safe between fork and exec.
std::string FindOnPath(const std::string& name) {
    // A name with a slash is a path already and is not searched for.
    if (name.find('/') != std::string::npos) return ::access(name.c_str(), X_OK) == 0 ? name : std::string();
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    // The <= lets an empty last entry count: "/bin:" gives "/bin", then "", which stands for the
    // current folder.
    while (start <= dirs.size()) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        std::string dir = dirs.substr(start, end - start);
        std::string full = (dir.empty() ? std::string(".") : dir) + "/" + name;
        if (::access(full.c_str(), X_OK) == 0) return full;
        start = end + 1;
    }
    return std::string();
}

void Limit(int resource, uint64_t value) {
    struct rlimit r {};
    // Lowering the hard limit too keeps an unprivileged program from raising it again.
    r.rlim_cur = r.rlim_max = static_cast<rlim_t>(value);
    ::setrlimit(resource, &r);
}
}  // namespace

OutsideEnd RunOutside(const std::vector<std::string>& args, const OutsideLimits& limits,
                      const std::function<uint64_t()>& progress, const std::string& folder) {
    if (args.empty()) return OutsideEnd::kNotStarted;
    std::string program = FindOnPath(args[0]);
    if (program.empty()) return OutsideEnd::kNotStarted;
    // The pointers borrow the strings in `args`. The array is built before the fork because
    // allocating in the child could hang on a lock another thread held.
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    pid_t parent = ::getpid();
    pid_t pid = ::fork();
    if (pid < 0) return OutsideEnd::kNotStarted;
    if (pid == 0) {
        ::setpgid(0, 0);
        // It dies with the host program, even when that is killed.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // A parent that died before the prctl call would send no signal; the changed parent id
        // shows it.
        if (::getppid() != parent) ::_exit(127);
        if (!folder.empty() && ::chdir(folder.c_str()) != 0) ::_exit(127);
        Limit(RLIMIT_FSIZE, limits.fileBytes);
        Limit(RLIMIT_AS, limits.memoryBytes);
        Limit(RLIMIT_CORE, 0);
        int null = ::open("/dev/null", O_RDWR);
        if (null >= 0) {
            ::dup2(null, 0);
            ::dup2(null, 1);
            ::dup2(null, 2);
        }
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }

    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    uint64_t seen = progress ? progress() : 0;
    // Doubles from 0.5 ms to 16 ms, so short runs are noticed quickly and long ones cost few
    // wakeups.
    auto pause = std::chrono::microseconds(500);
    for (;;) {
        int status = 0;
        pid_t r = ::waitpid(pid, &status, WNOHANG);
        if (r == pid) {
            // 127 is what the child exits with when setup or exec fails; a program that itself
            // ends with 127 is reported the same way.
            if (WIFEXITED(status) && WEXITSTATUS(status) == 127) return OutsideEnd::kNotStarted;
            return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? OutsideEnd::kDone : OutsideEnd::kFailed;
        }
        if (r < 0 && errno != EINTR) return OutsideEnd::kFailed;
        auto now = Clock::now();
        if (progress) {
            uint64_t p = progress();
            if (p != seen) seen = p, last = now;
        }
        // The negative id reaches the whole group, including helpers the program started; the
        // plain one covers a child that has not made its group yet.
        if (std::chrono::duration<double>(now - last).count() > limits.stallSeconds) {
            ::kill(-pid, SIGKILL);
            ::kill(pid, SIGKILL);
            // Waits for the killed child so that no zombie is left.
            while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
            return OutsideEnd::kStalled;
        }
        std::this_thread::sleep_for(pause);
        if (pause < std::chrono::milliseconds(10)) pause *= 2;
    }
}
