/// The device's log, on the standard output.
#pragma once

#include <string_view>

#include "engine/device/console.hpp"

namespace desktop {

class StdoutConsole : public engine::Console {
public:
    void print(std::string_view line) override;
};

}  // namespace desktop
