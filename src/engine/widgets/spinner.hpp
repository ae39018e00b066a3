/// A ring of dots that turns until it is removed.
#pragma once

#include "engine/widgets/widget.hpp"

namespace engine {

class Spinner : public Widget<Owner> {
public:
    using Widget::Widget;

    static Spinner create(const Group& parent, Point centre, double diameter = 32, Color color = white);
};

}  // namespace engine
