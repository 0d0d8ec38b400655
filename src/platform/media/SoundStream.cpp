#include "platform/media/SoundStream.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace media {
namespace {

constexpr size_t kPieceFrames = 4096;  // decoded at a time
constexpr auto kIdleWait = std::chrono::milliseconds(10);

size_t FramesOf(double seconds, int sampleRate) { return static_cast<size_t>(std::llround(seconds * sampleRate)); }

}  // namespace

std::unique_ptr<SoundStream> SoundStream::Start(std::unique_ptr<SoundReader> reader, StreamSizes sizes, Mixer& mixer,
                                                std::vector<float>& start) {
    const int rate = reader->SampleRate();
    const size_t startFrames = std::min(FramesOf(sizes.startSeconds, rate), reader->StatedFrames());
    start.clear();
    if (!reader->Read(startFrames, start)) return nullptr;
    start.resize(2 * startFrames, 0.0f);  // a file shorter than it says plays silence to its stated end
    std::unique_ptr<SoundStream> stream(
        new SoundStream(std::move(reader), startFrames, std::max<size_t>(FramesOf(sizes.ringSeconds, rate), 1), mixer));
    stream->feeder_ = std::thread([raw = stream.get()] { raw->Feed(); });
    return stream;
}

SoundStream::~SoundStream() {
    stopping_ = true;
    Wake();
    feeder_.join();
}

void SoundStream::JumpTo(size_t frame) {
    const size_t from = std::max(frame, startFrames_);
    if (from >= window_.begin && from <= window_.end) {
        window_.begin = from;
        return;
    }
    window_.begin = window_.end = from;
    ++window_.generation;
}

void SoundStream::Wake() {
    { std::lock_guard<std::mutex> guard(wakeLock_); }
    wake_.notify_one();
}

bool SoundStream::Reposition(size_t frame) {
    if (frame != startFrames_) return reader_->Seek(frame);
    std::vector<float> skipped;
    return reader_->Rewind() && reader_->Read(startFrames_, skipped);
}

void SoundStream::Feed() {
    std::vector<float> piece;
    size_t next = startFrames_;  // the reader stands there after the held frames
    uint64_t generation = 0;
    bool failed = false;  // the file stopped decoding: silence from there on
    while (!stopping_) {
        size_t begin = 0;
        bool jumped = false;
        {
            auto guard = mixer_.Lock();
            begin = window_.begin;
            if (window_.generation != generation) {
                generation = window_.generation;
                next = window_.end;
                jumped = true;
            }
        }
        if (jumped) failed = !Reposition(next);
        const size_t pieceFrames = std::max<size_t>(std::min(kPieceFrames, window_.capacity / 2), 1);
        const size_t count = std::min(pieceFrames, frames_ > next ? frames_ - next : 0);
        if (count == 0 || next + count - begin > window_.capacity) {
            std::unique_lock<std::mutex> guard(wakeLock_);
            wake_.wait_for(guard, kIdleWait);
            continue;
        }
        piece.clear();
        if (!failed) failed = !reader_->Read(count, piece);
        piece.resize(2 * count, 0.0f);  // past a short or broken file's end: silence up to its stated length
        // Slots outside the window: the mixer reads none of them until `end` moves past them.
        for (size_t f = 0; f < count; ++f) {
            const size_t slot = (next + f) % window_.capacity;
            window_.ring[2 * slot] = piece[2 * f];
            window_.ring[2 * slot + 1] = piece[2 * f + 1];
        }
        auto guard = mixer_.Lock();
        if (window_.generation == generation) window_.end = next + count;
        next += count;
    }
}

}  // namespace media
