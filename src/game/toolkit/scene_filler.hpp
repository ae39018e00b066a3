/// Builds a screen or a popup from its frames, and finds the elements again by name.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "game/toolkit/special_button.hpp"
#include "game/toolkit/ui_kit.hpp"

namespace game {

/// Register the handlers, call `createElements`, then ask for elements. The handlers end with the filler.
class SceneFiller : private Owner {
public:
    using RowRenderer = std::function<void(const TableRow&)>;
    using RowToucher = std::function<void(const TableRow&, RowTouch)>;

    SceneFiller(const Foundation& kit, const FrameGroup& frames, Group root);

    /// The handler's signature tells the event: the release of a button, the click of an action button,
    /// the drawing or the touch of a list's row.
    void registerEvent(const std::string& element, Callback onRelease);
    void registerEvent(const std::string& element, SpecialButton::Action onClick);
    void registerEvent(const std::string& element, RowRenderer onRowRender);
    void registerEvent(const std::string& element, RowToucher onRowTouch);

    void createElements();

    /// Empty for a list, a group, a mask and a frame that was not built.
    Object getElement(const std::string& name) const;

    // Elements that the layout must have; the absence of one is reported.
    Object element(const std::string& name) const;
    Text text(const std::string& name) const;
    Button button(const std::string& name) const;
    SpecialButton& specialButton(const std::string& name);
    /// A group, or the nine pieces of a slice.
    Group group(const std::string& name) const;
    uiKit::List list(const std::string& name) const;

private:
    struct Handlers {
        Callback onRelease;
        SpecialButton::Action onClick;
        RowRenderer onRowRender;
        RowToucher onRowTouch;
    };

    struct Element {
        Object object;
        Group group;
        Button button;
        std::unique_ptr<SpecialButton> special;
        uiKit::List list;
    };

    bool belongsInCurrentScene(const LayoutFrame& frame) const;
    Element build(const LayoutFrame& frame);
    Element buildGroup(const LayoutFrame& frame) const;
    Element buildButton(const LayoutFrame& frame, const Group& parent);
    Element buildSpecialButton(const LayoutFrame& frame, const Group& parent);
    Element buildList(const LayoutFrame& frame, const Group& parent);
    void applyMask(const LayoutFrame& frame) const;
    const Element& require(const std::string& name) const;

    const Foundation& kit_;
    const FrameGroup& frames_;
    Group root_;
    std::map<std::string, Handlers> events_;
    std::map<std::string, Element> elements_;
    Element noElement_;
};

}  // namespace game
