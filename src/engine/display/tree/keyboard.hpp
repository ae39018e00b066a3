/// Who gets what is typed: one holder at a time.
#pragma once

#include <functional>
#include <memory>

#include "engine/display/display.hpp"

namespace engine {

class Keyboard {
public:
    Task take(const Owner& owner, std::function<void(const Typing&)> listener, Callback lost);
    void release();
    bool taken() const { return holder_ && holder_->pending(); }
    void type(const Typing& typing) const;

private:
    struct Holder : Task::State {
        std::function<void(const Typing&)> listener;
        Callback lost;
    };

    void passTo(std::shared_ptr<Holder> next);

    std::shared_ptr<Holder> holder_;
};

}  // namespace engine
