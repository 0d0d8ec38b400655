#pragma once
// Sound files written by the tests themselves, and the mixer's output recorded through SDL's disk
// audio driver (raw stereo float frames at the mixer's rate) for checking what was actually heard.

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace audiotest {

constexpr int kRate = 48000;

// A square wave of period 48 frames whose every sample is +amplitude or -amplitude, as 16-bit WAV.
void WriteSquareWav(const std::filesystem::path& path, double seconds, float amplitude, int sampleRate = kRate,
                    int channels = 1);
// A sine tone as an MPEG layer III file.
void WriteToneMp3(const std::filesystem::path& path, double seconds, float amplitude, int sampleRate = kRate);

// A fresh, empty folder under the system's temporary folder, removed with the object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// What the mixer sends to the device, from construction to Finish. Output is recorded only when the
// device is opened afresh, so construct it before making the graphs of the test.
class OutputRecording {
public:
    explicit OutputRecording(const std::filesystem::path& file);
    ~OutputRecording();
    OutputRecording(const OutputRecording&) = delete;
    OutputRecording& operator=(const OutputRecording&) = delete;

    // Waits until the mixer has mixed `buffers` more buffers; false after five seconds.
    bool WaitForMixes(int buffers);
    // Closes the device and returns every frame it played, left then right.
    std::vector<float> Finish();

private:
    static void CountMix(const float* samples, int frames, void* context);
    std::filesystem::path file_;
    std::atomic<int> mixes_{0};
    std::string savedDriver_;
    bool hadDriver_ = false;
};

// Polls until `done` holds; false after five seconds.
bool WaitUntil(const std::function<bool()>& done);

// Per channel (0 left, 1 right) of a recording:
size_t SoundingFrames(const std::vector<float>& recording, int channel);  // frames above -60 dB
float Peak(const std::vector<float>& recording, int channel);
// Stretches of sound separated by at least 10 ms of silence, on either channel.
int Bursts(const std::vector<float>& recording);
// True when some sample's magnitude lies within [low, high].
bool AnySampleBetween(const std::vector<float>& recording, float low, float high);

}  // namespace audiotest
