#include "platform/media/SoundDecoder.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace media {
namespace {

constexpr sf_count_t kChunkFrames = 4096;  // also the silence that flushes the converter
constexpr size_t kWholePiece = 65536;      // frames asked for at a time when decoding a whole file

// Moves whatever the converter has ready onto the end of `out`.
bool Drain(SDL_AudioStream* stream, std::vector<float>& out) {
    const int bytes = SDL_AudioStreamAvailable(stream);
    if (bytes <= 0) return true;
    const size_t start = out.size();
    out.resize(start + static_cast<size_t>(bytes) / sizeof(float));
    const int got = SDL_AudioStreamGet(stream, out.data() + start, bytes);
    if (got < 0) return false;
    out.resize(start + static_cast<size_t>(got) / sizeof(float));
    return true;
}

// Feeds `count` samples in the file's layout to the converter and takes what it has ready.
bool Convert(SDL_AudioStream* stream, const float* samples, sf_count_t count, std::vector<float>& out) {
    const auto bytes = static_cast<int>(count * static_cast<sf_count_t>(sizeof(float)));
    return SDL_AudioStreamPut(stream, samples, bytes) == 0 && Drain(stream, out);
}

}  // namespace

std::unique_ptr<SoundReader> SoundReader::Open(const std::string& path, int sampleRate) {
    std::unique_ptr<SoundFile> file = SoundFile::Open(path);
    if (!file) return nullptr;
    std::unique_ptr<SoundReader> reader(new SoundReader(std::move(file), sampleRate));
    return reader->StartAt(0) ? std::move(reader) : nullptr;
}

SoundReader::SoundReader(std::unique_ptr<SoundFile> file, int sampleRate)
    : file_(std::move(file)),
      sampleRate_(sampleRate),
      chunk_(static_cast<size_t>(kChunkFrames) * static_cast<size_t>(file_->Info().channels)) {}

SoundReader::~SoundReader() { SDL_FreeAudioStream(converter_); }

size_t SoundReader::StatedFrames() const {
    const SF_INFO& info = file_->Info();
    return static_cast<size_t>(std::llround(static_cast<double>(info.frames) / info.samplerate * sampleRate_));
}

// The file's frame `fileFrame` is converted from a fresh start of the converter.
bool SoundReader::StartAt(sf_count_t fileFrame) {
    const SF_INFO& info = file_->Info();
    if (sf_seek(file_->Handle(), fileFrame, SEEK_SET) < 0) return false;
    SDL_FreeAudioStream(converter_);
    // Converts the file's channels and rate to the mixer's as the frames come in.
    converter_ = SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(info.channels), info.samplerate, AUDIO_F32SYS,
                                    2, sampleRate_);
    pending_.clear();
    pendingStart_ = 0;
    fileFrames_ = fileFrame;
    position_ = static_cast<size_t>(std::llround(static_cast<double>(fileFrame) / info.samplerate * sampleRate_));
    end_.reset();
    return converter_ != nullptr;
}

bool SoundReader::Rewind() { return StartAt(0); }

bool SoundReader::Seek(size_t frame) {
    const SF_INFO& info = file_->Info();
    const auto fileFrame = static_cast<sf_count_t>(static_cast<double>(frame) / sampleRate_ * info.samplerate);
    if (!StartAt(std::min(fileFrame, info.frames))) return false;
    position_ = frame;
    return true;
}

bool SoundReader::DecodeMore() {
    const SF_INFO& info = file_->Info();
    const sf_count_t frames = sf_readf_float(file_->Handle(), chunk_.data(), kChunkFrames);
    if (frames > 0) {
        fileFrames_ += frames;
        if (fileFrames_ > file_->MaxFrames()) return false;  // longer than any sound may last
        return Convert(converter_, chunk_.data(), frames * info.channels, pending_);
    }
    // The converter holds back the last few frames of its filter: push them out with silence; the sound
    // ends at the length of the file.
    std::fill(chunk_.begin(), chunk_.end(), 0.0f);
    if (!Convert(converter_, chunk_.data(), kChunkFrames * info.channels, pending_)) return false;
    if (SDL_AudioStreamFlush(converter_) != 0 || !Drain(converter_, pending_)) return false;
    const double seconds = static_cast<double>(fileFrames_) / info.samplerate;
    end_ = static_cast<size_t>(std::llround(seconds * sampleRate_));
    return true;
}

bool SoundReader::Read(size_t frames, std::vector<float>& out) {
    while ((pending_.size() - pendingStart_) / 2 < frames && !end_) {
        if (!DecodeMore()) return false;
    }
    size_t take = std::min(frames, (pending_.size() - pendingStart_) / 2);
    if (end_) take = std::min(take, *end_ > position_ ? *end_ - position_ : 0);
    out.insert(out.end(), pending_.begin() + static_cast<ptrdiff_t>(pendingStart_),
               pending_.begin() + static_cast<ptrdiff_t>(pendingStart_ + 2 * take));
    pendingStart_ += 2 * take;
    position_ += take;
    if (pendingStart_ > pending_.size() / 2) {  // drop what was handed out once it is most of the buffer
        pending_.erase(pending_.begin(), pending_.begin() + static_cast<ptrdiff_t>(pendingStart_));
        pendingStart_ = 0;
    }
    return true;
}

std::optional<DecodedSound> DecodeRest(SoundReader& reader) {
    DecodedSound sound;
    sound.sampleRate = reader.SampleRate();
    for (;;) {
        const size_t before = sound.samples.size();
        if (!reader.Read(kWholePiece, sound.samples)) return std::nullopt;
        if (sound.samples.size() - before < 2 * kWholePiece) return sound;
    }
}

std::optional<DecodedSound> DecodeSoundFile(const std::string& path, int sampleRate) {
    const std::unique_ptr<SoundReader> reader = SoundReader::Open(path, sampleRate);
    if (!reader) return std::nullopt;
    return DecodeRest(*reader);
}

}  // namespace media
