/// The fonts that stand for the names an app asks for, and the lines lately drawn in them.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "desktop/graphics/sdl_picture.hpp"
#include "desktop/graphics/typeface.hpp"

namespace engine {
class Files;
}

namespace desktop {

class Fonts {
public:
    explicit Fonts(const engine::Files& files) : files_(files) {}

    /// An unknown name gives the default font.
    Typeface& typeface(std::string_view font);
    engine::Lettering letter(const std::string& line, std::string_view font, double fontSize);

private:
    struct Line {
        std::weak_ptr<SdlPicture> picture;
        int baseline = 0;
    };

    const engine::Files& files_;
    std::map<std::string_view, Typeface> typefaces_;
    std::map<std::tuple<const Typeface*, int, std::string>, Line> lines_;
};

}  // namespace desktop
