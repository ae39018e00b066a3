/// A picture from a file, or a part of one.
#pragma once

#include <optional>

#include "engine/display/group.hpp"

namespace engine {

class Image : public Object {
public:
    using Object::Object;

    /// A size of 0 means the picture's own. The variant ("@2x") that suits the window is drawn.
    /// The handle is empty when the file is missing or does not decode.
    static Image create(const Group& parent, const FileRef& file, Box box = {});

    /// One frame of an image sheet: the rectangle `part` of a picture that measures `sheet`.
    static Image createPart(const Group& parent, const FileRef& file, Size sheet, Bounds part);

    /// The object as an image, if it is one.
    static Image from(const Object& object);

    /// Empty for a screen capture.
    FileRef file() const;
};

}  // namespace engine
