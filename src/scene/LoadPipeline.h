#pragma once
// Scene loading in two halves. Image files are read and decoded ahead, on worker threads, while scene
// loading walks on reading meshes; every result is put in place (device objects created, tables filled) on
// the walking thread, in the order the walk asked for it. A failure therefore surfaces where a loader
// doing one thing after another would have met it first: the earliest failing step is the one reported,
// and the steps before it stay in place.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/gfx/Device.h"

namespace scene {

class LoadPipeline {
public:
    // Decoded images waiting for their turn, at most; decoding pauses while this many wait.
    static constexpr size_t kMaxWaitingImages = 4;

    LoadPipeline(gfx::Device& device, unsigned workerCount);
    // Stops the workers (an image being decoded is finished first); steps not yet in place are dropped.
    ~LoadPipeline();
    LoadPipeline(const LoadPipeline&) = delete;
    LoadPipeline& operator=(const LoadPipeline&) = delete;

    // Queues a texture: the file is decoded at width x height (gfx::ReadTextureImage) by a worker; in its
    // turn the device makes the texture with a full mip chain in `pool`, `store` keeps it, and the decoded
    // image is dropped.
    void Texture(const std::string& path, uint32_t width, uint32_t height, gfx::Pool pool,
                 std::function<void(std::shared_ptr<gfx::Texture>)> store);
    // Queues a step with nothing to decode; it runs in its turn.
    void Then(std::function<void()> step);

    // Runs `work` at once on this thread and hands back its result. When it throws, the queued steps are
    // put in place first, so that an earlier failure is the one that leaves.
    template <class Work>
    auto Now(Work&& work) -> decltype(work()) {
        try {
            return work();
        } catch (...) {
            Finish();
            throw;
        }
    }

    // Puts every queued step in place, in order, waiting for decoding where it must; throws the first
    // failure and drops the steps after it.
    void Finish();

private:
    struct Decoding;
    struct Step {
        std::shared_ptr<Decoding> decoding;  // null for a step with nothing to decode
        std::function<void(const gfx::Image*)> apply;
    };

    void Queue(Step step);
    // Puts in place the steps at the front that need no waiting.
    void ApplyReady();
    void ApplyFront();
    // The image of a step whose turn has come: decoded on this thread when no worker has started it,
    // else waited for; its decoding failure is thrown.
    gfx::Image TakeImage(Decoding& decoding);
    // After a failure: drops the steps still queued and the images no worker has started.
    void Abandon();
    void Decode(Decoding& decoding);
    void WorkerLoop();

    gfx::Device& device_;
    std::deque<Step> steps_;  // this thread's only

    std::mutex lock_;  // guards what follows and every Decoding's state
    std::condition_variable changed_;
    std::deque<std::shared_ptr<Decoding>> undecoded_;
    size_t waiting_ = 0;  // decoded, not yet put in place
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace scene
