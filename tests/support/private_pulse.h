// A sound server of a test's own that speaks PulseAudio's protocol, with one null sink "test" whose
// monitor can be recorded, so the real-sound tests are heard by no one and never touch the
// desktop's server: PulseAudio's own server, or a private PipeWire with its PulseAudio service.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <ostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace kelvoro::testing {

enum class SoundServer { PulseAudio, PipeWire };

const char* nameOf(SoundServer kind);

// How GoogleTest names a test's server.
inline void PrintTo(SoundServer kind, std::ostream* out)
{
    *out << nameOf(kind);
}

// Why no private server of this kind can be run here, or empty when one can.
std::string whyNoPrivateServer(SoundServer kind);
// Why a server of this kind is left out on purpose here (PulseAudio on a PipeWire desktop, where
// the test command does not install it), or empty.
std::string whyLeftOut(SoundServer kind);

class PrivatePulseServer {
public:
    explicit PrivatePulseServer(SoundServer kind);  // makes the server's directories; start() runs it
    ~PrivatePulseServer();
    PrivatePulseServer(const PrivatePulseServer&) = delete;
    PrivatePulseServer& operator=(const PrivatePulseServer&) = delete;

    // Runs the server and waits until it takes connections; false if it does not within seconds.
    // After stop() it runs again at the same address.
    bool start();
    void stop();
    // Stops (SIGSTOP) and continues (SIGCONT) every program of the server, as a debugger or a
    // job control would: its clients' connections stay open and unanswered meanwhile.
    void freeze();
    void thaw();
    SoundServer kind() const { return serverKind; }
    // The server address for PULSE_SERVER; valid before start(), so a client can try too early.
    std::string address() const;
    // The environment a child program needs to reach this server and nothing else.
    std::vector<std::string> environment() const;
    // Runs a client program (pactl, say) against this server and returns what it printed.
    std::string output(std::vector<std::string> args) const;

private:
    bool startPulseAudio();
    bool startPipeWire();
    // Waits for a socket to appear while every program started so far runs.
    bool waitFor(const std::string& socket);

    SoundServer serverKind;
    std::string dir;
    std::vector<pid_t> pids;  // in the order they started
};

// Records the null sink's monitor with parec while it lives.
class MonitorRecording {
public:
    using Clock = std::chrono::steady_clock;
    // The null sinks and their recordings run at the rate of PipeWire's graph (48 kHz, as a
    // desktop's does): recorded at the phrases' own 44.1 kHz, the monitor reaches the recording in
    // blocks that straddle the graph's periods and often a period late.
    static constexpr int rate = 48000;

    explicit MonitorRecording(const PrivatePulseServer& server);
    ~MonitorRecording();
    MonitorRecording(const MonitorRecording&) = delete;
    MonitorRecording& operator=(const MonitorRecording&) = delete;

    bool running() const;  // parec is delivering samples
    size_t samplesSoFar() const;
    // Waits until the recording holds `count` samples; false if they do not arrive within `limit`.
    bool waitForSamples(size_t count, std::chrono::milliseconds limit) const;
    // Ends the recording and returns its samples, mono, at `rate`.
    std::vector<int16_t> stop();
    // By when the sink had played sample i, valid after stop(): every block parec delivers bounds
    // the time of each sample in it by the block's arrival less the samples that follow, and the
    // tightest of those bounds is taken, so parec's block size does not count.
    Clock::time_point playedBy(size_t i) const;
    // When the block holding sample i reached the recording, valid after stop().
    Clock::time_point arrivedBy(size_t i) const;

private:
    void readAll();

    pid_t pid = -1;
    int fd = -1;
    std::thread reader;
    std::atomic<size_t> bytesRead{0};
    std::vector<char> bytes;
    std::vector<std::pair<size_t, Clock::time_point>> arrivals;  // bytes received so far, and when
};

} // namespace kelvoro::testing
