#include "scene/LoadPipeline.h"

#include <utility>

#include "platform/gfx/D3DTypes.h"
#include "platform/gfx/D3DX.h"

namespace scene {

struct LoadPipeline::Decoding {
    enum class State { Queued, Running, Done };
    std::string path;
    uint32_t width = 0, height = 0;
    State state = State::Queued;
    std::optional<gfx::Image> image;
    std::exception_ptr error;
};

LoadPipeline::LoadPipeline(gfx::Device& device, unsigned workerCount) : device_(device) {
    for (unsigned i = 0; i < workerCount; ++i) workers_.emplace_back([this] { WorkerLoop(); });
}

LoadPipeline::~LoadPipeline() {
    {
        std::lock_guard<std::mutex> guard(lock_);
        stopping_ = true;
    }
    changed_.notify_all();
    for (std::thread& worker : workers_) worker.join();
}

void LoadPipeline::Texture(const std::string& path, uint32_t width, uint32_t height, gfx::Pool pool,
                           std::function<void(std::shared_ptr<gfx::Texture>)> store) {
    auto decoding = std::make_shared<Decoding>();
    decoding->path = path;
    decoding->width = width;
    decoding->height = height;
    {
        std::lock_guard<std::mutex> guard(lock_);
        undecoded_.push_back(decoding);
    }
    changed_.notify_one();
    Queue({decoding, [this, pool, store = std::move(store)](const gfx::Image* image) {
               store(device_.CreateTexture(*image, gfx::X_DEFAULT, pool));
           }});
}

void LoadPipeline::Then(std::function<void()> step) {
    Queue({nullptr, [step = std::move(step)](const gfx::Image*) { step(); }});
}

void LoadPipeline::Queue(Step step) {
    steps_.push_back(std::move(step));
    ApplyReady();
}

void LoadPipeline::ApplyReady() {
    while (!steps_.empty()) {
        if (const auto& decoding = steps_.front().decoding) {
            std::lock_guard<std::mutex> guard(lock_);
            if (decoding->state != Decoding::State::Done) return;
        }
        ApplyFront();
    }
}

void LoadPipeline::Finish() {
    while (!steps_.empty()) ApplyFront();
}

void LoadPipeline::ApplyFront() {
    Step step = std::move(steps_.front());
    steps_.pop_front();
    try {
        std::optional<gfx::Image> image;
        if (step.decoding != nullptr) image = TakeImage(*step.decoding);
        step.apply(image ? &*image : nullptr);
    } catch (...) {
        Abandon();
        throw;
    }
}

gfx::Image LoadPipeline::TakeImage(Decoding& decoding) {
    std::unique_lock<std::mutex> guard(lock_);
    if (decoding.state == Decoding::State::Queued) {
        // Steps are put in place in the order they were queued, and the workers take them in that order
        // too: an image nobody has started is the first one still waiting for a worker.
        undecoded_.pop_front();
        decoding.state = Decoding::State::Running;
        guard.unlock();
        Decode(decoding);
        guard.lock();
    }
    changed_.wait(guard, [&] { return decoding.state == Decoding::State::Done; });
    --waiting_;
    guard.unlock();
    changed_.notify_all();
    if (decoding.error) std::rethrow_exception(decoding.error);
    return std::move(*decoding.image);
}

void LoadPipeline::Abandon() {
    steps_.clear();
    std::lock_guard<std::mutex> guard(lock_);
    undecoded_.clear();
}

// Runs without the lock; the state change that hands the result over takes it.
void LoadPipeline::Decode(Decoding& decoding) {
    std::optional<gfx::Image> image;
    std::exception_ptr error;
    try {
        image = gfx::ReadTextureImage(decoding.path, decoding.width, decoding.height);
    } catch (...) {
        error = std::current_exception();
    }
    {
        std::lock_guard<std::mutex> guard(lock_);
        decoding.image = std::move(image);
        decoding.error = error;
        decoding.state = Decoding::State::Done;
        ++waiting_;
    }
    changed_.notify_all();
}

void LoadPipeline::WorkerLoop() {
    std::unique_lock<std::mutex> guard(lock_);
    for (;;) {
        changed_.wait(guard, [&] { return stopping_ || (!undecoded_.empty() && waiting_ < kMaxWaitingImages); });
        if (stopping_) return;
        std::shared_ptr<Decoding> decoding = std::move(undecoded_.front());
        undecoded_.pop_front();
        decoding->state = Decoding::State::Running;
        guard.unlock();
        Decode(*decoding);
        guard.lock();
    }
}

}  // namespace scene
