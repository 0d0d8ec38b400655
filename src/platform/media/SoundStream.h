#pragma once
// A long sound decoded while it plays: its first frames are held for good, so that a return to the start
// sounds at once, and a thread of its own keeps a small ring filled from the file ahead of the read
// position (see StreamWindow). The whole decoded sound is never held.

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/media/Mixer.h"
#include "platform/media/SoundDecoder.h"

namespace media {

struct StreamSizes {
    double startSeconds = 0.25;  // held for good
    double ringSeconds = 1.0;   // the ring ahead of the read position
};

class SoundStream {
public:
    // Decodes the first frames from `reader` (at the start of its file) into `start`, which the voice
    // holds, and starts feeding. Nothing when those frames cannot be decoded.
    static std::unique_ptr<SoundStream> Start(std::unique_ptr<SoundReader> reader, StreamSizes sizes,
                                              Mixer& mixer, std::vector<float>& start);
    // Stops the feeding thread; the voice must no longer point at the window.
    ~SoundStream();
    SoundStream(const SoundStream&) = delete;
    SoundStream& operator=(const SoundStream&) = delete;

    StreamWindow& Window() { return window_; }
    size_t Frames() const { return frames_; }

    // Under the mixer's lock, after the voice's position was set to frame `frame`: keeps the window when
    // it still covers the frames from there on, else empties it at that place for the feeder to refill.
    void JumpTo(size_t frame);
    // Wakes the feeder after a jump (without the mixer's lock).
    void Wake();

private:
    SoundStream(std::unique_ptr<SoundReader> reader, size_t startFrames, size_t ringFrames, Mixer& mixer)
        : reader_(std::move(reader)), startFrames_(startFrames), frames_(reader_->StatedFrames()), mixer_(mixer) {
        window_.ring.assign(2 * ringFrames, 0.0f);
        window_.capacity = ringFrames;
        window_.begin = window_.end = startFrames;
    }
    void Feed();
    // Puts the reader at frame `frame`, decoding from the start of the file when that is where the held
    // frames end, so the frames come out exactly as in one pass.
    bool Reposition(size_t frame);

    std::unique_ptr<SoundReader> reader_;  // the feeding thread's once it runs
    const size_t startFrames_;
    const size_t frames_;
    Mixer& mixer_;
    StreamWindow window_;
    std::mutex wakeLock_;
    std::condition_variable wake_;
    std::atomic<bool> stopping_{false};
    std::thread feeder_;
};

}  // namespace media
