/*
 * Runs posted jobs on one worker thread: callers append to a queue under the mutex and signal, and
 * the worker takes from the front until the destructor raises the stop flag.
 */
#include "desktop/graphics/picture_decoder.hpp"

#include <SDL_image.h>

#include <utility>

namespace desktop {

PictureDecoder::PictureDecoder() {
    // Loading a format's library on first use is not safe from two threads at once.
    IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);
    // Last, since work() needs the other members ready.
    thread_ = std::thread([this] { work(); });
}

PictureDecoder::~PictureDecoder() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    woken_.notify_one();
    thread_.join();
}

void PictureDecoder::post(std::function<void()> job) {
    {
        const std::scoped_lock lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    woken_.notify_one();
}

void PictureDecoder::work() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            woken_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // Runs with the mutex released, so that post() need not wait for a job.
        job();
    }
}

}  // namespace desktop
