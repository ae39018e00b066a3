/// Text, on one line or wrapped in a box.
#pragma once

#include <string>

#include "engine/display/group.hpp"

namespace engine {

enum class Align { Left, Centre, Right };

struct TextOptions {
    std::string text;
    double x = 0;
    double y = 0;
    double w = 0;  ///< Lines wrap at this width. 0: as wide as the text.
    double h =
        0;  ///< Lines are centred in this height, and the font shrinks rather than be cut. 0: as needed.
    std::string font;  ///< A name that the host knows; any other gives the default font.
    double fontSize = 16;
    Align align = Align::Left;
    Color color = white;
    double maxWidth = 0;  ///< Of a text without `w`: the font shrinks to stay within this. 0: no limit.
};

class Text : public Object {
public:
    using Object::Object;

    static Text create(const Group& parent, TextOptions options);

    /// The object as a text, if it is one.
    static Text from(const Object& object);

    std::string text() const;
    void setText(std::string text) const;
    double fontSize() const;
    void setFontSize(double size) const;
};

}  // namespace engine
