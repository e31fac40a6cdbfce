// Starts a program on the X display named by DISPLAY and watches it from outside, as a player's
// screen would: when its first top-level window is mapped, when its first wanted frame reaches
// the screen, its memory 5 s after the start and the CPU it spends while it should be idle.
//
//   startup_probe [--expect PICTURE X Y CLIENT_HEIGHT] [--settle MS] [--hold MS] -- PROGRAM ARGS...
//
// Without --expect the wanted frame is the first in which the window is painted all over (no
// sampled pixel still black, the colour of the unpainted window on an Xvfb started with -br).
// With it, the frame is the first in which PICTURE shows, pixel for pixel, at (X, Y) of the
// client area, the bottom CLIENT_HEIGHT rows of the window (the menu bar sits above them).
//
// Frames are found through the DAMAGE extension: the server reports every drawing into the
// window, the probe then reads the window's pixels once and tests them. Nothing polls, so the
// program under test is not slowed by the watching; the time stamp is the moment the report was
// read, so a frame is dated no earlier than it was drawn and late by at most one event delivery.
//
// Prints one tab-separated line: map_ms frame_ms rss_kb pss_kb idle_cpu_pct hold_cpu_pct windows
//   idle_cpu_pct  CPU time over 5 s to 10 s after the start, in % of one core
//   hold_cpu_pct  CPU time over --hold ms (default 2000) from --settle ms (default 500) after the
//                 wanted frame, in % of one core: for the game, inside the title screen's
//                 blocking wait, once the rest of its start, loaded behind the title, is done
//   windows       top-level windows mapped (a message box makes it 2)
// A figure that could not be taken prints as NA.

#include <QImage>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xfixes.h>

#include <dlfcn.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// libXdamage's headers are not installed everywhere, but its library is (Qt's X11 plugin
// pulls it in); these are the three calls the probe needs, with the library's own ABI.
using Damage = XID;
constexpr int damageReportNonEmpty = 3;
constexpr int damageNotify = 0;
struct DamageNotifyEvent {
    int type;
    unsigned long serial;
    Bool send_event;
    Display* display;
    Drawable drawable;
    Damage damage;
    int level;
    Bool more;
    Time timestamp;
    XRectangle area;
    XRectangle geometry;
};

struct DamageApi {
    Bool (*queryExtension)(Display*, int*, int*) = nullptr;
    Damage (*create)(Display*, Drawable, int) = nullptr;
    void (*subtract)(Display*, Damage, XserverRegion, XserverRegion) = nullptr;

    bool load()
    {
        void* lib = dlopen("libXdamage.so.1", RTLD_NOW);
        if (!lib)
            return false;
        queryExtension = reinterpret_cast<decltype(queryExtension)>(dlsym(lib, "XDamageQueryExtension"));
        create = reinterpret_cast<decltype(create)>(dlsym(lib, "XDamageCreate"));
        subtract = reinterpret_cast<decltype(subtract)>(dlsym(lib, "XDamageSubtract"));
        return queryExtension && create && subtract;
    }
};

struct Expected {
    QImage picture;
    int x = 0;
    int y = 0;
    int clientHeight = 0;
};

struct Options {
    std::optional<Expected> expected;
    int settleMs = 500;
    int holdMs = 2000;
    std::vector<char*> command;
};

// Windows vanish while the probe looks at them (the program ends, a box closes); that is fine.
int ignoreXError(Display*, XErrorEvent*)
{
    return 0;
}

[[noreturn]] void fail(const std::string& message)
{
    std::fprintf(stderr, "startup_probe: %s\n", message.c_str());
    std::exit(2);
}

Options readOptions(int argc, char* argv[])
{
    Options options;
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        const std::string arg = argv[i];
        if (arg == "--expect" && i + 4 < argc) {
            Expected e;
            if (!e.picture.load(QString::fromLocal8Bit(argv[i + 1])))
                fail(std::string("cannot read ") + argv[i + 1]);
            // Compared pixel for pixel, whatever scale its name gives: the place is in the
            // screen's pixels, and a window on a scaled desktop shows its finer set as it is.
            e.picture = e.picture.convertToFormat(QImage::Format_RGB32);
            e.x = std::atoi(argv[i + 2]);
            e.y = std::atoi(argv[i + 3]);
            e.clientHeight = std::atoi(argv[i + 4]);
            options.expected = e;
            i += 4;
        } else if (arg == "--settle" && i + 1 < argc) {
            options.settleMs = std::atoi(argv[++i]);
        } else if (arg == "--hold" && i + 1 < argc) {
            options.holdMs = std::atoi(argv[++i]);
        } else {
            fail("unknown option " + arg);
        }
    }
    for (++i; i < argc; ++i)
        options.command.push_back(argv[i]);
    if (options.command.empty())
        fail("usage: startup_probe [--expect PICTURE X Y CLIENT_HEIGHT] [--settle MS] [--hold MS] -- PROGRAM ARGS...");
    options.command.push_back(nullptr);
    return options;
}

double msSince(Clock::time_point start, Clock::time_point t)
{
    return std::chrono::duration<double, std::milli>(t - start).count();
}

// CPU time of every live thread of the process, in nanoseconds.
std::optional<long long> cpuNs(pid_t pid)
{
    namespace fs = std::filesystem;
    std::error_code error;
    long long total = 0;
    for (const fs::directory_entry& task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream in(task.path() / "schedstat");
        long long ns = 0;
        if (in >> ns)
            total += ns;
    }
    if (error)
        return std::nullopt;
    return total;
}

struct Memory {
    std::string rssKb = "NA";
    std::string pssKb = "NA";
};

// Resident and proportional set size in kB.
Memory memoryKb(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/smaps_rollup");
    std::string line;
    long rss = -1, pss = -1;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string key;
        long value = 0;
        fields >> key >> value;
        if (key == "Rss:")
            rss = value;
        else if (key == "Pss:")
            pss = value;
    }
    if (rss < 0 || pss < 0)
        return {};
    return {std::to_string(rss), std::to_string(pss)};
}

class Watcher {
public:
    Watcher(Display* display, const Options& options) : display(display), options(options) {}

    bool frameShows(Window window) const
    {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable)
            return false;
        XImage* image = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
        if (!image)
            return false;
        const bool shows = options.expected ? pictureShows(image, *options.expected) : paintedAllOver(image);
        XDestroyImage(image);
        return shows;
    }

private:
    static bool paintedAllOver(XImage* image)
    {
        for (int y = 0; y < image->height; y += 4)
            for (int x = 0; x < image->width; x += 4)
                if ((XGetPixel(image, x, y) & 0xffffff) == 0)
                    return false;
        return true;
    }

    // Allows for a picture scaled on its way to the screen: most samples within a small
    // difference of the reference.
    static bool pictureShows(XImage* image, const Expected& e)
    {
        const int top = image->height - e.clientHeight + e.y;
        if (top < 0 || e.x + e.picture.width() > image->width || top + e.picture.height() > image->height)
            return false;
        int samples = 0, matches = 0;
        for (int y = 0; y < e.picture.height(); y += 2) {
            for (int x = 0; x < e.picture.width(); x += 2) {
                const unsigned long shown = XGetPixel(image, e.x + x, top + y);
                const QRgb wanted = e.picture.pixel(x, y);
                const int dr = std::abs(int((shown >> 16) & 0xff) - qRed(wanted));
                const int dg = std::abs(int((shown >> 8) & 0xff) - qGreen(wanted));
                const int db = std::abs(int(shown & 0xff) - qBlue(wanted));
                ++samples;
                if (std::max({dr, dg, db}) <= 32)
                    ++matches;
            }
        }
        return matches * 100 >= samples * 95;
    }

    Display* display;
    const Options& options;
};

std::string figure(std::optional<double> value, int decimals)
{
    if (!value)
        return "NA";
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, *value);
    return text;
}

} // namespace

int main(int argc, char* argv[])
{
    const Options options = readOptions(argc, argv);

    Display* display = XOpenDisplay(nullptr);
    if (!display)
        fail("cannot open the X display");
    XSetErrorHandler(ignoreXError);
    DamageApi damage;
    int damageEvent = 0, damageError = 0;
    if (!damage.load() || !damage.queryExtension(display, &damageEvent, &damageError))
        fail("the X server or libXdamage.so.1 lacks the DAMAGE extension");
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);
    const Watcher watcher(display, options);

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid < 0)
        fail("cannot fork");
    if (pid == 0) {
        // Keep the probe's own output to its one line.
        dup2(STDERR_FILENO, STDOUT_FILENO);
        execvp(options.command[0], options.command.data());
        std::perror(options.command[0]);
        _exit(127);
    }

    const Clock::time_point memoryAt = start + std::chrono::milliseconds(5000);
    const Clock::time_point end = start + std::chrono::milliseconds(10000);
    Window shown = 0;
    int windows = 0;
    std::optional<double> mapMs, frameMs, idleCpu, holdCpu;
    Memory memory;
    std::optional<long long> idleStartNs, holdStartNs;
    std::optional<Clock::time_point> holdStart, holdEnd;

    const auto percent = [](long long ns, double ms) { return 100.0 * double(ns) / (ms * 1e6); };
    const auto noteFrame = [&](Clock::time_point now) {
        frameMs = msSince(start, now);
        holdStart = now + std::chrono::milliseconds(options.settleMs);
        holdEnd = *holdStart + std::chrono::milliseconds(options.holdMs);
    };

    for (;;) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            const Clock::time_point now = Clock::now();
            if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
                // Watch from creation, so no drawing before the map goes unseen.
                damage.create(display, event.xcreatewindow.window, damageReportNonEmpty);
            } else if (event.type == MapNotify && event.xmap.event == root && !event.xmap.override_redirect) {
                ++windows;
                if (!shown) {
                    shown = event.xmap.window;
                    mapMs = msSince(start, now);
                    if (watcher.frameShows(shown))
                        noteFrame(now);
                }
            } else if (event.type == damageEvent + damageNotify) {
                const auto& report = reinterpret_cast<const DamageNotifyEvent&>(event);
                damage.subtract(display, report.damage, None, None);
                if (shown && report.drawable == shown && !frameMs && watcher.frameShows(shown))
                    noteFrame(now);
            }
        }

        const Clock::time_point now = Clock::now();
        if (holdStart && now >= *holdStart && !holdStartNs)
            holdStartNs = cpuNs(pid);
        if (holdEnd && now >= *holdEnd && !holdCpu) {
            if (const std::optional<long long> ns = cpuNs(pid); ns && holdStartNs)
                holdCpu = percent(*ns - *holdStartNs, msSince(*holdStart, now));
        }
        if (now >= memoryAt && !idleStartNs) {
            memory = memoryKb(pid);
            idleStartNs = cpuNs(pid);
        }
        if (now >= end) {
            if (const std::optional<long long> ns = cpuNs(pid); ns && idleStartNs)
                idleCpu = percent(*ns - *idleStartNs, msSince(memoryAt, now));
            break;
        }

        Clock::time_point next = idleStartNs ? end : memoryAt;
        if (holdStart && !holdStartNs && *holdStart < next)
            next = *holdStart;
        else if (holdEnd && !holdCpu && *holdEnd < next)
            next = *holdEnd;
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        const auto timeout = std::chrono::ceil<std::chrono::milliseconds>(next - now).count();
        poll(&fd, 1, int(std::max<long long>(timeout, 0)));
    }

    kill(pid, SIGTERM);
    for (int i = 0; i < 100 && waitpid(pid, nullptr, WNOHANG) == 0; ++i)
        usleep(20000);
    if (waitpid(pid, nullptr, WNOHANG) == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    XCloseDisplay(display);

    std::printf("%s\t%s\t%s\t%s\t%s\t%s\t%d\n", figure(mapMs, 1).c_str(), figure(frameMs, 1).c_str(),
                memory.rssKb.c_str(), memory.pssKb.c_str(), figure(idleCpu, 2).c_str(),
                figure(holdCpu, 2).c_str(), windows);
    return 0;
}
