/// The device's log.
#pragma once

#include <string_view>

namespace engine {

class Console {
public:
    virtual ~Console() = default;
    virtual void print(std::string_view line) = 0;
};

}  // namespace engine
