/// Discards the standard error while it lives: the sound libraries print there and have no switch for it.
#pragma once

namespace desktop {

class MutedStderr {
public:
    MutedStderr();
    MutedStderr(const MutedStderr&) = delete;
    MutedStderr& operator=(const MutedStderr&) = delete;
    ~MutedStderr();

private:
    int saved_;
};

}  // namespace desktop
