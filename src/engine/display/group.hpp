/// Display objects that move, fade and go together; later children lie on top.
#pragma once

#include <vector>

#include "engine/display/object.hpp"

namespace engine {

class Group : public Object {
public:
    using Object::Object;

    /// Everything is created on top of a parent, which may be `Display::stage`.
    static Group create(const Group& parent, Point position = {});

    /// A group with a size and an anchor, like an image; its children are placed from its top-left corner.
    /// It is hit anywhere in that rectangle. Widgets are made of these.
    static Group createSized(const Group& parent, Box box);

    /// Moves the child here, on top, keeping its x and y.
    void insert(const Object& child) const;
    std::vector<Object> children() const;
    void removeChildren() const;

    /// Of a sized group: what lies outside its rectangle is neither drawn nor hit.
    void setClipped(bool clipped) const;

    /// Sees each step of a touch that began within the group, before any child does. Answering true takes
    /// the touch over: whoever kept it gets "cancelled", the rest goes to this group alone, and no tap
    /// follows.
    Task onTouchPreview(const Owner& owner, std::function<bool(const Touch&)> listener) const;

    /// The mouse wheel over the group, in notches; positive is away from the user.
    Task onWheel(const Owner& owner, std::function<bool(double)> listener) const;
};

}  // namespace engine
