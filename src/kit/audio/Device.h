#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kit::audio {

// The one OpenAL device and context. Buffers and sources open the default device on first
// use; tests open a loopback device instead and mix by hand with render. Without any device
// nothing is audible and nothing fails: buffers are simply not made.
class Device {
public:
    struct State {
        void* device = nullptr;  // ALCdevice
        void* context = nullptr; // ALCcontext
        bool loopback = false;
        bool efx = false;
        bool tried = false; // the default device was tried once and is not retried
        int rate = 0;
        // Counts openings, so that buffers and sources of a closed device never reach AL.
        std::uint64_t generation = 0;
        void reset() { *this = State(); }
    };
    static State& state();

    // Opens the default device unless one is open or the attempt already failed.
    static bool ensure();
    // Closes any open device and opens no default one until close: nothing plays, so no
    // mixer runs on the wall clock beside a program that runs on frame counts.
    static void stayOff();
    // A stereo float device that mixes only when asked (render); closes any open device.
    static bool openLoopback(int rate = 44100);
    static void close();
    static bool isOpen() { return state().context != nullptr; }
    static bool hasEfx() { return state().efx; }
    static std::uint64_t generation() { return state().generation; }
    // The next frames of the loopback mix, interleaved left and right; empty without one.
    static std::vector<float> render(int frames);

private:
    static bool start(void* device, const int* attributes, bool loopback, int rate);
};

} // namespace kit::audio
