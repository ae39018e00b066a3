/// What all the nodes of one display share.
#pragma once

#include <cstdint>

#include "engine/display/display.hpp"

namespace engine {

class TouchRouter;

struct Tree {
    Display& display;
    Renderer& renderer;
    const Files& files;
    TouchRouter& touches;
    DisplayConfig config;
    Signal<const FileRef&> imageFailed;
    std::uint64_t lastRevision = 0;
};

}  // namespace engine
