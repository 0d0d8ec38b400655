// In the browser a long sound is decoded whole when it starts, since no thread can feed it while it plays:
// the window then holds every frame after the start, in the slots of their own frame numbers, and a jump
// anywhere keeps it.

#include "platform/media/SoundStream.h"

#include <algorithm>
#include <cmath>

namespace media {

std::unique_ptr<SoundStream> SoundStream::Start(std::unique_ptr<SoundReader> reader, StreamSizes sizes, Mixer& mixer,
                                                std::vector<float>& start) {
    const int rate = reader->SampleRate();
    const size_t startFrames =
        std::min(static_cast<size_t>(std::llround(sizes.startSeconds * rate)), reader->StatedFrames());
    start.clear();
    if (!reader->Read(startFrames, start)) return nullptr;
    start.resize(2 * startFrames, 0.0f);  // a file shorter than it says plays silence to its stated end
    const size_t frames = reader->StatedFrames();
    std::unique_ptr<SoundStream> stream(new SoundStream(std::move(reader), startFrames, std::max<size_t>(frames, 1), mixer));
    stream->Feed();
    return stream;
}

SoundStream::~SoundStream() = default;

void SoundStream::JumpTo(size_t frame) { window_.begin = std::min(std::max(frame, startFrames_), window_.end); }

void SoundStream::Wake() {}

// Decodes the rest of the file into the window at once; past a short or broken file's end, silence up to
// its stated length.
void SoundStream::Feed() {
    std::vector<float> rest;
    if (!reader_->Read(frames_ - startFrames_, rest)) rest.clear();
    rest.resize(2 * (frames_ - startFrames_), 0.0f);
    std::copy(rest.begin(), rest.end(), window_.ring.begin() + static_cast<ptrdiff_t>(2 * startFrames_));
    window_.end = frames_;
}

}  // namespace media
