// A PulseAudio server of a test's own, with one null sink "test" whose monitor can be recorded,
// so the real-sound tests are heard by no one and never touch the desktop's server. Where
// PulseAudio's own server is not installed (a PipeWire desktop), it is a private PipeWire with its
// PulseAudio service.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace kelvoro::testing {

// Why no private server can be run here, or empty when one can.
std::string whyNoPrivateServer();

class PrivatePulseServer {
public:
    PrivatePulseServer();  // makes the server's directories; start() runs it
    ~PrivatePulseServer();
    PrivatePulseServer(const PrivatePulseServer&) = delete;
    PrivatePulseServer& operator=(const PrivatePulseServer&) = delete;

    // Runs the server and waits until it takes connections; false if it does not within seconds.
    bool start();
    // Whether the server is a private PipeWire, for want of PulseAudio's own.
    bool pipeWire() const;
    // The server address for PULSE_SERVER; valid before start(), so a client can try too early.
    std::string address() const;
    // The environment a child program needs to reach this server and nothing else.
    std::vector<std::string> environment() const;

private:
    bool startPulseAudio();
    bool startPipeWire();
    // Waits for a socket to appear while every program started so far runs.
    bool waitFor(const std::string& socket);

    std::string dir;
    std::vector<pid_t> pids;  // in the order they started
};

// Records the null sink's monitor with parec while it lives.
class MonitorRecording {
public:
    using Clock = std::chrono::steady_clock;

    explicit MonitorRecording(const PrivatePulseServer& server);
    ~MonitorRecording();
    MonitorRecording(const MonitorRecording&) = delete;
    MonitorRecording& operator=(const MonitorRecording&) = delete;

    bool running() const;  // parec is delivering samples
    size_t samplesSoFar() const;
    // Waits until the recording holds `count` samples; false if they do not arrive within `limit`.
    bool waitForSamples(size_t count, std::chrono::milliseconds limit) const;
    // Ends the recording and returns its samples, mono, 44100 Hz.
    std::vector<int16_t> stop();
    // By when sample i had reached the recording, valid after stop(): a bound on when the sink
    // played it, late by at most parec's delivery of one block.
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
