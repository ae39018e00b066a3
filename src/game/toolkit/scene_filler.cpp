/*
 * Turns a list of frames into display objects and keeps them in a map by name. createElements
 * walks the frames in their order, skips those meant for other scenes, and passes the rest to
 * build, which picks the builder by type. The builders look up the handlers while they build, so
 * registerEvent has to come before createElements. A frame can refer only to elements built before
 * it: a group must precede its members, and a masked object its mask. The kit and the frames are
 * held by reference and must outlive the filler.
 */
#include "game/toolkit/scene_filler.hpp"

#include <algorithm>

#include "game/foundation/foundation.hpp"

namespace game {

SceneFiller::SceneFiller(const Foundation& kit, const FrameGroup& frames, Group root)
    : Owner(kit.scheduler), kit_(kit), frames_(frames), root_(std::move(root)) {}

void SceneFiller::registerEvent(const std::string& element, Callback onRelease) {
    events_[element].onRelease = std::move(onRelease);
}

void SceneFiller::registerEvent(const std::string& element, SpecialButton::Action onClick) {
    events_[element].onClick = std::move(onClick);
}

void SceneFiller::registerEvent(const std::string& element, RowRenderer onRowRender) {
    events_[element].onRowRender = std::move(onRowRender);
}

void SceneFiller::registerEvent(const std::string& element, RowToucher onRowTouch) {
    events_[element].onRowTouch = std::move(onRowTouch);
}

void SceneFiller::createElements() {
    for (const LayoutFrame& frame : frames_) {
        // The entry is stored once build has returned. When two frames of the current scene share
        // a name, the later one takes over the entry.
        if (belongsInCurrentScene(frame)) elements_.insert_or_assign(frame.name, build(frame));
    }
}

Object SceneFiller::getElement(const std::string& name) const {
    // Unlike element, this does not report a missing name, so it suits elements that a layout may
    // leave out.
    const auto found = elements_.find(name);
    return found == elements_.end() ? Object() : found->second.object;
}

Object SceneFiller::element(const std::string& name) const {
    return require(name).object;
}

Text SceneFiller::text(const std::string& name) const {
    return Text::from(element(name));
}

Button SceneFiller::button(const std::string& name) const {
    return require(name).button;
}

SpecialButton& SceneFiller::specialButton(const std::string& name) {
    // The lookup adds an entry when the name is unknown, and the substitute button stays in it.
    // The caller gets a valid reference, the absence is logged once, and later lookups of the name
    // through require find the entry and report nothing.
    auto& special = elements_[name].special;
    if (!special) {
        kit_.log.missingAsset("action button " + name);
        special = std::make_unique<SpecialButton>(kit_, LayoutFrame(name, Json(), kit_.log), Group());
    }
    return *special;
}

Group SceneFiller::group(const std::string& name) const {
    return require(name).group;
}

uiKit::List SceneFiller::list(const std::string& name) const {
    return require(name).list;
}

bool SceneFiller::belongsInCurrentScene(const LayoutFrame& frame) const {
    const auto scenes = frame.texts("_scenes");
    // A frame without `_scenes` belongs everywhere, while one with an empty list belongs nowhere.
    return !frame.has("_scenes") || std::ranges::find(scenes, kit_.scenes.currentName()) != scenes.end();
}

SceneFiller::Element SceneFiller::build(const LayoutFrame& frame) {
    const std::string type = frame.text("_type", "");
    // Groups are handled before the parent is looked up because they hang from the root: `_group`
    // is not read for them, so they do not nest.
    if (type == "group") return buildGroup(frame);

    // When the named group has not been built, require reports it and the parent is an empty
    // Group.
    const Group parent = frame.has("_group") ? group(frame.text("_group")) : root_;
    if (type == "button") return buildButton(frame, parent);
    if (type == "spec_btn") return buildSpecialButton(frame, parent);
    if (type == "list") return buildList(frame, parent);
    if (type == "image") return {.object = uiKit::createImage(frame, parent)};
    if (type == "rect") return {.object = uiKit::createRect(frame, parent)};
    if (type == "text") {
        return {.object = uiKit::createText(kit_, kit_.words.getText(frame.text("text", "")), frame, parent)};
    }
    if (type == "slice") {
        const Group slice = uiKit::sliceImage(frame, parent);
        // Stored twice, so that both element and group can find a slice.
        return {.object = slice, .group = slice};
    }
    // A mask alters an object built earlier and has none of its own. Like a frame of unknown type,
    // it still gets an empty entry, so asking for it by name is not reported.
    if (type == "mask") applyMask(frame);
    return {};
}

SceneFiller::Element SceneFiller::buildGroup(const LayoutFrame& frame) const {
    const Group group = Group::create(root_, frame.position());
    group.setName(frame.name);
    group.setAlpha(frame.number("alpha", 1));
    group.setScale(frame.number("scale", 1));
    return {.group = group};
}

SceneFiller::Element SceneFiller::buildButton(const LayoutFrame& frame, const Group& parent) {
    const Button button =
        uiKit::createButton(kit_, kit_.words.getText(frame.text("label", "")), frame, parent);
    // The index adds empty handlers for a name that has none, and an empty callback is not
    // attached.
    if (const Callback& handler = events_[frame.name].onRelease) button.onRelease(*this, handler);
    return {.object = button, .button = button};
}

SceneFiller::Element SceneFiller::buildSpecialButton(const LayoutFrame& frame, const Group& parent) {
    kit_.log("SCENEFILLER", "CreateSpecButton");
    auto special = std::make_unique<SpecialButton>(kit_, frame, parent);
    // Without a handler the button is still built, but its release starts no action.
    if (const auto& handler = events_[frame.name].onClick) special->onClick(handler);
    const Button button = special->element();
    return {.object = button, .button = button, .special = std::move(special)};
}

SceneFiller::Element SceneFiller::buildList(const LayoutFrame& frame, const Group& parent) {
    const uiKit::List made = uiKit::createList(kit_, frame, parent);
    const Handlers& handlers = events_[frame.name];
    if (handlers.onRowRender) made.list.onRowRender(*this, handlers.onRowRender);
    if (handlers.onRowTouch) made.list.onRowTouch(*this, handlers.onRowTouch);
    // Only the list is set, so element returns an empty Object for this name, and does so without
    // a report.
    return {.list = made};
}

void SceneFiller::applyMask(const LayoutFrame& frame) const {
    const Object masked = element(frame.text("_masked"));
    masked.setMask(frame.text("path"));
    masked.setMaskOffset(frame.position());
}

const SceneFiller::Element& SceneFiller::require(const std::string& name) const {
    // A missing name ends in the shared empty element, so the accessors return empty handles
    // instead of failing.
    if (const auto found = elements_.find(name); found != elements_.end()) return found->second;
    kit_.log.missingAsset("element " + name);
    return noElement_;
}

}  // namespace game
