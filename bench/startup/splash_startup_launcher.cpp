// Times the program's start to the splash window on the screen: starts
// splash_startup (fork and exec) again and again and measures, on the
// monotonic clock, from just before the fork to the child's "shown" line,
// which the child prints once its splash window has been exposed and
// painted. Also reports the child's resident memory at that moment.
//
//   splash_startup_launcher [runs] [-- child arguments]
//
// The platform is the environment's (QT_QPA_PLATFORM; run under xvfb-run for
// a real X11 server). Goals: at most 60 ms to the splash, at most 40 MB
// resident. With the child argument --converter (the window's 24) or
// --converter-all (all 51 currencies) the converter window is timed
// instead: goals within 1.2 times and 1.5 times the time of --bare (a plain
// Qt window), and at most 45 MB with all 51.

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct StartupRun {
    double ms = 0;
    long rssKiB = -1;
    bool ok = false;
};

StartupRun startOnce(const std::vector<char*>& argv) {
    StartupRun run;
    std::array<int, 2> out;
    if (pipe(out.data()) != 0) return run;
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0) return run;
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(out[1]);
    std::string line;
    char c = 0;
    while (read(out[0], &c, 1) == 1 && c != '\n') line.push_back(c);
    const auto shown = std::chrono::steady_clock::now();
    close(out[0]);
    // The child's own exit is not measured, nor waited for: ended here.
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);

    long rss = -1;
    if (std::sscanf(line.c_str(), "shown rss_kb=%ld", &rss) == 1) {
        run.ok = true;
        run.rssKiB = rss;
        run.ms = std::chrono::duration<double, std::milli>(shown - start).count();
    }
    return run;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    int runs = 20;
    int arg = 1;
    if (arg < argc && std::strcmp(argv[arg], "--") != 0) runs = std::max(1, std::atoi(argv[arg++]));
    std::vector<char*> child{const_cast<char*>(SPLASH_STARTUP_PROGRAM)};
    if (arg < argc && std::strcmp(argv[arg], "--") == 0) {
        for (++arg; arg < argc; ++arg) child.push_back(argv[arg]);
    }
    child.push_back(nullptr);

    startOnce(child);  // warm the file cache; not counted
    std::vector<double> ms;
    std::vector<double> rss;
    for (int i = 0; i < runs; ++i) {
        const StartupRun run = startOnce(child);
        if (!run.ok) {
            std::fprintf(stderr, "run %d: the child did not report its splash\n", i + 1);
            return 1;
        }
        ms.push_back(run.ms);
        rss.push_back(static_cast<double>(run.rssKiB) / 1024.0);
    }
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    std::printf("platform %s, %d runs%s\n", platform ? platform : "(default)", runs,
                child.size() > 2 ? ", child arguments given" : "");
    std::printf("start to window shown: median %.1f ms, min %.1f ms, max %.1f ms (goal <= 60 ms)\n",
                median(ms), *std::min_element(ms.begin(), ms.end()),
                *std::max_element(ms.begin(), ms.end()));
    std::printf("resident memory at the splash: median %.1f MB, max %.1f MB (goal <= 40 MB)\n",
                median(rss), *std::max_element(rss.begin(), rss.end()));
    return 0;
}
