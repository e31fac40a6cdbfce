/*
 * Runs a throwaway sound server in a temporary directory and records what its null sink plays.
 * Child programs are started through spawn with an environment that points their sockets, settings
 * and state into that directory. Readiness is judged by polling for the socket each program
 * creates, and the order of starting matters because later programs connect to earlier ones. A
 * recording runs parec on a pipe that a reader thread drains: while it runs, other threads look
 * only at the atomic byte count, and the bytes and arrival times may be read once stop() has
 * joined the thread.
 */
#include "tests/support/private_pulse.h"

#include "platform/pulse_output.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

extern char** environ;

namespace kelvoro::testing {

namespace {

// In microseconds: 200 ms, or about 9600 samples recorded before the constructor returns.
constexpr useconds_t settleUs = 200'000;

bool onPath(const std::string& program)
{
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path ? path : "");
    for (std::string d; std::getline(dirs, d, ':');)
        if (!d.empty() && access((d + "/" + program).c_str(), X_OK) == 0)
            return true;
    return false;
}

// The parent's environment with the given variables replaced.
std::vector<std::string> mergedEnvironment(const std::vector<std::string>& overrides)
{
    std::vector<std::string> env = overrides;
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        // The key keeps its '=', so an override of HOME= does not also remove a variable whose
        // name merely begins with HOME.
        const std::string key = entry.substr(0, entry.find('=') + 1);
        bool replaced = false;
        for (const std::string& o : overrides)
            replaced = replaced || o.starts_with(key);
        if (!replaced)
            env.push_back(entry);
    }
    return env;
}

// The pointers lead into the given strings, which must outlive them unchanged. The closing null is
// how the exec family finds the end of a list.
std::vector<char*> pointers(std::vector<std::string>& strings)
{
    std::vector<char*> out;
    for (std::string& s : strings)
        out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

// Runs a program with stdin and stderr on /dev/null and stdout on outFd (or /dev/null if -1).
pid_t spawn(std::vector<std::string> args, std::vector<std::string> env, int outFd)
{
    // These actions run in the child, in the order added. The copy that dup2 makes on descriptor 1
    // stays open across exec, while the pipe's own ends are close-on-exec and vanish there.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (outFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, outFd, 1);
    else
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv = pointers(args), envp = pointers(env);
    pid_t pid = -1;
    // posix_spawnp returns an error number rather than setting errno; a program that could not be
    // started is passed on as pid -1.
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

void terminate(pid_t& pid)
{
    // kill() with -1 would signal every process the user may signal, and with 0 the test's own
    // group, so a program that never started must stop here. Setting pid to -1 below makes a
    // second call do nothing.
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    pid = -1;
}

// Runs a program to its end; true if it exits with status 0.
bool succeeds(std::vector<std::string> args, std::vector<std::string> env)
{
    const pid_t pid = spawn(std::move(args), std::move(env), -1);
    int status = 0;
    // The test of pid comes first because waitpid(-1) would wait for any child, such as one of the
    // server's programs.
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void writeFile(const std::filesystem::path& path, const std::string& text)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

} // namespace

const char* nameOf(SoundServer kind)
{
    return kind == SoundServer::PipeWire ? "PipeWire" : "PulseAudio";
}

// Collects all that is missing before answering, as in "a private PipeWire needs wireplumber,
// dbus-daemon, not installed".
std::string whyNoPrivateServer(SoundServer kind)
{
    std::vector<std::string> missing;
    for (const char* program : {"parec", "pactl"})
        if (!onPath(program))
            missing.push_back(std::string(program) + " (package pulseaudio-utils)");
    if (kind == SoundServer::PulseAudio && !onPath("pulseaudio"))
        missing.emplace_back("pulseaudio (package pulseaudio)");
    if (kind == SoundServer::PipeWire) {
        for (const char* program : {"pipewire", "wireplumber", "pipewire-pulse", "dbus-daemon"})
            if (!onPath(program))
                missing.emplace_back(program);
    }
    if (missing.empty())
        return {};
    std::string why = std::string("a private ") + nameOf(kind) + " needs";
    for (size_t i = 0; i < missing.size(); ++i)
        why += (i ? ", " : " ") + missing[i];
    return why + ", not installed";
}

std::string whyLeftOut(SoundServer kind)
{
    if (kind == SoundServer::PulseAudio && !onPath("pulseaudio") && onPath("pipewire-pulse"))
        return "a PipeWire desktop: PulseAudio's own server would conflict with it and is not installed";
    return {};
}

PrivatePulseServer::PrivatePulseServer(SoundServer kind) : serverKind(kind)
{
    // mkdtemp overwrites the X's in place with a unique name, so servers running side by side do
    // not share sockets or state.
    std::string pattern = (std::filesystem::temp_directory_path() / "kelvoro-pulse-XXXXXX").string();
    if (mkdtemp(pattern.data()))
        dir = pattern;
    for (const char* sub : {"/run/pulse", "/home/pulse-state"})
        std::filesystem::create_directories(dir + sub);
}

PrivatePulseServer::~PrivatePulseServer()
{
    // The programs must be gone before their directory is, or they could still write into it. The
    // error_code overload keeps a failed removal from throwing out of the destructor.
    stop();
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}

std::string PrivatePulseServer::address() const
{
    return "unix:" + dir + "/run/pulse/native";
}

std::vector<std::string> PrivatePulseServer::environment() const
{
    return mergedEnvironment({
        "XDG_RUNTIME_DIR=" + dir + "/run",
        "HOME=" + dir + "/home",
        "PULSE_RUNTIME_PATH=" + dir + "/run/pulse",
        "PULSE_STATE_PATH=" + dir + "/home/pulse-state",
        "PULSE_SERVER=" + address(),
        "PIPEWIRE_RUNTIME_DIR=" + dir + "/run",
        "PIPEWIRE_REMOTE=pipewire-0",
        "XDG_CONFIG_HOME=" + dir + "/home/.config",
        "XDG_STATE_HOME=" + dir + "/home/.local/state",
        // PipeWire's session manager needs a session bus: one of its own, so the desktop's is untouched.
        "DBUS_SESSION_BUS_ADDRESS=unix:path=" + dir + "/bus",
    });
}

std::string PrivatePulseServer::output(std::vector<std::string> args) const
{
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        return {};
    const pid_t pid = spawn(std::move(args), environment(), ends[1]);
    // The parent's copy of the write end has to be closed, or the read below would never see the
    // end of the output. If the spawn failed, this also makes the read end at once with empty
    // text.
    close(ends[1]);
    std::string text;
    char block[4096];
    // Reading comes before waiting: a program that fills the pipe would block, and waiting for it
    // first would hang both.
    for (ssize_t n; (n = read(ends[0], block, sizeof block)) > 0;)
        text.append(block, static_cast<size_t>(n));
    close(ends[0]);
    if (pid > 0)
        waitpid(pid, nullptr, 0);
    return text;
}

bool PrivatePulseServer::start()
{
    return serverKind == SoundServer::PipeWire ? startPipeWire() : startPulseAudio();
}

void PrivatePulseServer::stop()
{
    thaw(); // a stopped program would not see its SIGTERM
    // Last started, first stopped: PipeWire's service and session manager go before the daemon and
    // bus they are connected to.
    for (auto pid = pids.rbegin(); pid != pids.rend(); ++pid)
        terminate(*pid);
    pids.clear();
}

void PrivatePulseServer::freeze()
{
    // A failed start leaves -1 in the list, which kill() would take as every process.
    for (const pid_t pid : pids)
        if (pid > 0)
            kill(pid, SIGSTOP);
}

void PrivatePulseServer::thaw()
{
    for (const pid_t pid : pids)
        if (pid > 0)
            kill(pid, SIGCONT);
}

// --daemonize=no keeps the server in the spawned process, so the stored pid is the one that
// signals must reach. With -n the default script is not loaded, which leaves the two modules named
// here.
bool PrivatePulseServer::startPulseAudio()
{
    // norewinds: otherwise the null sink renders up to two seconds ahead and short notes end late.
    pids.push_back(spawn({"pulseaudio", "--daemonize=no", "--exit-idle-time=-1", "-n", "--use-pid-file=no",
                          "-L", "module-null-sink sink_name=test rate=" + std::to_string(MonitorRecording::rate) + " channels=1 norewinds=1",
                          "-L", "module-native-protocol-unix auth-anonymous=1 socket=" + dir + "/run/pulse/native"},
                         environment(), -1));
    return waitFor(dir + "/run/pulse/native");
}

bool PrivatePulseServer::startPipeWire()
{
    // The session manager links the streams to the sink; told to leave every device alone, it never
    // opens the desktop's sound card.
    const std::string config = dir + "/home/.config/wireplumber";
    writeFile(config + "/main.lua.d/60-no-devices.lua",
              "alsa_monitor.enabled = false\nv4l2_monitor.enabled = false\nlibcamera_monitor.enabled = false\n");
    writeFile(config + "/bluetooth.lua.d/60-no-devices.lua", "bluez_monitor.enabled = false\n");
    const auto run = [&](const std::vector<std::string>& args) { pids.push_back(spawn(args, environment(), -1)); };
    // Each program is waited for before the next needs it: the bus, then PipeWire's socket, then
    // the PulseAudio service that pactl talks to.
    run({"dbus-daemon", "--session", "--nofork", "--address=unix:path=" + dir + "/bus"});
    if (!waitFor(dir + "/bus"))
        return false;
    run({"pipewire"});
    if (!waitFor(dir + "/run/pipewire-0"))
        return false;
    run({"wireplumber"});
    // PipeWire's PulseAudio service as its package sets it up, listening where PULSE_SERVER points.
    run({"pipewire-pulse"});
    if (!waitFor(dir + "/run/pulse/native")
        || !succeeds({"pactl", "load-module", "module-null-sink", "sink_name=test", "rate=" + std::to_string(MonitorRecording::rate), "channels=1"},
                     environment()))
        return false;
    // The default sink is kept by the session manager, which may still be starting.
    for (int tries = 0; tries < 100; ++tries) {
        if (succeeds({"pactl", "set-default-sink", "test"}, environment()))
            return true;
        usleep(30'000);
    }
    return false;
}

bool PrivatePulseServer::waitFor(const std::string& socket)
{
    // 500 looks 10 ms apart make about 5 seconds. A program that has exited ends the wait early;
    // WNOHANG returns 0 for one still running. An exited one is reaped by this call, so its pid
    // becomes -1 lest a later signal reach a process that was given the same number.
    for (int tries = 0; tries < 500; ++tries) {
        if (std::filesystem::exists(socket))
            return true;
        for (pid_t& pid : pids)
            if (pid <= 0 || waitpid(pid, nullptr, WNOHANG) == pid) {
                pid = -1;
                return false;
            }
        usleep(10'000);
    }
    return false;
}

MonitorRecording::MonitorRecording(const PrivatePulseServer& server)
{
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        return;
    // Fragments of one of the output's periods (PipeWire's service sends no fewer than 256
    // samples unless told), so each reaches the recording once the sink has played it.
    std::vector<std::string> environment = server.environment();
    environment.push_back("PULSE_PROP=pulse.min.frag=\"" + std::to_string(PulseToneOutput::periodSamples) + "/"
                          + std::to_string(PulseToneOutput::periodRate) + "\"");
    pid = spawn({"parec", "-d", "test.monitor", "--rate=" + std::to_string(rate), "--channels=1", "--format=s16le", "--raw",
                 "--latency-msec=1"},
                environment, ends[1]);
    // With parec holding the last write end, its exit is what ends the reader's loop.
    close(ends[1]);
    fd = ends[0];
    reader = std::thread([this] { readAll(); });
    // Waits up to 3 seconds for the first bytes; if none come, running() stays false and the
    // caller has to check it.
    for (int tries = 0; tries < 300 && !running(); ++tries)
        usleep(10'000);
    // A new recording joins PipeWire's graph, which then drops a period or two of what it plays
    // while it settles: what is measured starts after that.
    if (running())
        usleep(settleUs);
}

MonitorRecording::~MonitorRecording()
{
    stop();
}

bool MonitorRecording::running() const
{
    return bytesRead.load() > 0;
}

size_t MonitorRecording::samplesSoFar() const
{
    // Two bytes make a sample; half of one that has arrived is not counted yet.
    return bytesRead.load() / 2;
}

bool MonitorRecording::waitForSamples(size_t count, std::chrono::milliseconds limit) const
{
    const auto until = Clock::now() + limit;
    while (samplesSoFar() < count) {
        if (Clock::now() >= until)
            return false;
        usleep(5'000);
    }
    return true;
}

void MonitorRecording::readAll()
{
    char block[4096];
    for (;;) {
        const ssize_t n = read(fd, block, sizeof block);
        if (n <= 0)
            return;
        // The time is taken right after the read, before the copying, so that growing the buffer
        // does not make the block look later.
        const auto now = Clock::now();
        bytes.insert(bytes.end(), block, block + n);
        bytesRead += static_cast<size_t>(n);
        // Stores the running total, not the block's size: two reads of 960 bytes give 960 and
        // 1920. The totals therefore rise, which arrivedBy relies on.
        arrivals.emplace_back(bytes.size(), now);
    }
}

std::vector<int16_t> MonitorRecording::stop()
{
    // The order matters: ending parec closes the pipe, the reader then sees its end and can be
    // joined, and only then is the descriptor closed. A second call, as from the destructor, finds
    // nothing left to end and returns the same samples.
    terminate(pid);
    if (reader.joinable())
        reader.join();
    if (fd >= 0)
        close(fd);
    fd = -1;
    std::vector<int16_t> samples(bytes.size() / 2);
    // Low byte first. The casts to uint8_t prevent sign extension: bytes 0x34 0xFF give 0xFF34,
    // which is -204.
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<int16_t>(static_cast<uint8_t>(bytes[2 * i]) | static_cast<uint8_t>(bytes[2 * i + 1]) << 8);
    return samples;
}

// Sample i begins at byte 2 * i, so the first total above that belongs to the block that brought
// it. A sample never received gives the latest time there is.
MonitorRecording::Clock::time_point MonitorRecording::arrivedBy(size_t i) const
{
    for (const auto& [received, at] : arrivals)
        if (received > 2 * i)
            return at;
    return Clock::time_point::max();
}

MonitorRecording::Clock::time_point MonitorRecording::playedBy(size_t i) const
{
    auto bound = Clock::time_point::max();
    for (const auto& [received, at] : arrivals) {
        if (received <= 2 * i)
            continue;
        // Later blocks tighten the bound too. If 480 samples are in at 20 ms, sample 0 was played
        // by 20 - 10 = 10 ms; if 960 are in at 25 ms, by 25 - 20 = 5 ms, and 5 ms is kept.
        const auto after = std::chrono::duration<double>(static_cast<double>(received / 2 - i) / rate);
        bound = std::min(bound, at - std::chrono::duration_cast<Clock::duration>(after));
    }
    return bound;
}

} // namespace kelvoro::testing
