/// Makes one display element from one layout frame, on top of a group, and names it after the frame.
#pragma once

#include <string>

#include "engine/display/image.hpp"
#include "engine/display/shape.hpp"
#include "engine/display/text.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/table_view.hpp"
#include "game/toolkit/layout_frame.hpp"

namespace game {
struct Foundation;
}  // namespace game

namespace game::uiKit {

struct List {
    TableView list;
    Image background;
};

Image createImage(const LayoutFrame& frame, const Group& group);
Shape createRect(const LayoutFrame& frame, const Group& group);
Text createText(const Foundation& kit, std::string text, const LayoutFrame& frame, const Group& group);
Button createButton(const Foundation& kit, std::string label, const LayoutFrame& frame, const Group& group);
Group sliceImage(const LayoutFrame& frame, const Group& group);
List createList(const Foundation& kit, const LayoutFrame& frame, const Group& group);

}  // namespace game::uiKit
