/// Decodes pictures on a thread of its own, so that one about to come into sight is ready when it is drawn.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace desktop {

class PictureDecoder {
public:
    PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;
    /// Waits for the job under way, and drops those that have not started.
    ~PictureDecoder();

    /// Jobs run one at a time, in the order in which they came.
    void post(std::function<void()> job);

private:
    void work();

    std::mutex mutex_;
    std::condition_variable woken_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace desktop
