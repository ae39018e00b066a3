/*
 * Decides which objects hear of a touch, from its beginning to its end, and of wheel turns and
 * taps. `stopsAt` lists the objects under a point in the order they are asked, and a touch travels
 * along that list until one stops it. An object can become the keeper, which gets the rest of the
 * touch directly, or take it over from a preview, whereupon the others are told it was cancelled.
 * Holds shut the stage out and leave the system layer in reach.
 */
#include "engine/display/tree/touch_router.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/display/tree/group_node.hpp"

namespace engine {

namespace {

/// Says whether the touch stops here.
bool offer(const Object& object, const Touch& touch) {
    const InputListeners& input = object.node()->input;
    // The listeners run first, so an object that swallows touches still hears of them.
    return input.touch.emit(touch) || input.swallows;
}

bool untouchable(const Object& object) {
    // One untouchable ancestor is enough. An empty handle has no node and gives false.
    for (const Node* node = object.node().get(); node; node = node->parent()) {
        if (!node->input.touchable) return true;
    }
    return false;
}

Touch cancelled(Touch touch) {
    touch.phase = Touch::Phase::Cancelled;
    return touch;
}

/// For those who lose the touch before its end.
void cancel(const Object& keeper, const std::vector<Object>& watchers, const Touch& last) {
    // Watchers are told through their preview listeners, the keeper through its touch listeners.
    for (const Object& watcher : watchers) watcher.node()->input.preview.emit(cancelled(last));
    if (keeper) offer(keeper, cancelled(last));
}

}  // namespace

// Has to come before any touch or wheel turn, which use the nodes of both layers.
void TouchRouter::setLayers(Group stage, Group systemLayer, Size content) {
    stage_ = std::move(stage);
    systemLayer_ = std::move(systemLayer);
    content_ = {0, 0, content.w, content.h};
}

void TouchRouter::touch(Touch::Phase phase, Point at) {
    // A listener may cause another touch from inside this one; restoring the old value keeps the
    // outer delivery marked as running.
    const bool wasDelivering = std::exchange(delivering_, true);
    if (phase == Touch::Phase::Began) {
        // A new touch that begins before the last one ended cancels that one.
        if (gesture_) carryOn(Touch::Phase::Cancelled, gesture_->last.at);
        begin(at);
    } else if (gesture_) {
        carryOn(phase, at);
    }
    delivering_ = wasDelivering;
    shutOutStageIfHeld();
}

void TouchRouter::wheel(Point at, double notches) {
    for (const auto& [object, preview] : stopsAt(at, !held())) {
        const InputListeners& input = object.node()->input;
        if (!preview && (input.wheel.emit(notches) || input.swallows)) return;
    }
}

void TouchRouter::keep(const Object& object) {
    // Once a touch is taken over, its keeper is settled.
    if (gesture_ && !gesture_->takenOver) gesture_->keeper = object;
}

Task TouchRouter::hold(const Owner& owner) {
    std::erase_if(holds_, [](const auto& hold) { return !hold->pending(); });
    // The task and the list share one state, and input stays held for as long as that is pending.
    Task task(holds_.emplace_back(std::make_shared<Task::State>(Task::State{owner.lifetime()})));
    shutOutStageIfHeld();
    return task;
}

bool TouchRouter::findStops(Node& node, Point inParent, bool parentHidden, std::vector<Stop>& stops) {
    if (!node.input.touchable || !node.extentInParent().contains(inParent)) return false;
    const auto toLocal = node.toParent().inverse();
    if (!toLocal) return false;
    const Point local = toLocal->apply(inParent);
    if (const auto window = node.window(); window && !window->contains(local)) return false;

    // `hitTestable` lifts the hiding for this node and for what lies below it, even under a hidden
    // parent.
    const bool hidden = (parentHidden || node.hidden()) && !node.input.hitTestable;
    const Object object(node.shared_from_this());
    const std::size_t first = stops.size();
    bool hit = !hidden && node.contains(local);
    if (const GroupNode* group = node.asGroup()) {
        const auto& children = group->children();
        // The last child is drawn in front, so it is asked first.
        for (std::size_t i = children.size(); i-- > 0;) {
            hit = findStops(*children[i], local, hidden, stops) || hit;
        }
    }
    if (hit && !hidden) {
        if (!node.input.preview.empty()) {
            // The preview goes ahead of all that the children added, so previews run from the
            // outside in and the rest from the inside out. A group G with a child C, both with
            // previews, gives G preview, C preview, C, G.
            stops.insert(stops.begin() + static_cast<std::ptrdiff_t>(first), {object, true});
        }
        stops.push_back({object});
    }
    return hit;
}

std::vector<TouchRouter::Stop> TouchRouter::stopsAt(Point at, bool withStage) const {
    std::vector<Stop> stops;
    if (!content_.contains(at)) return stops;
    // The system layer comes first, as it takes precedence over the stage.
    findStops(*systemLayer_.node(), at, false, stops);
    // The stage itself hears of a touch even where nothing lies on it.
    if (withStage && !findStops(*stage_.node(), at, false, stops)) stops.push_back({stage_});
    return stops;
}

void TouchRouter::begin(Point at) {
    if (!content_.contains(at)) return;
    const auto gesture = std::make_shared<Gesture>(Gesture{.last = {Touch::Phase::Began, at, at}});
    // Stays with the gesture, so a touch begun during a hold does not reach the stage after the
    // hold ends.
    gesture->stageShutOut = held();
    gesture_ = gesture;
    travel(*gesture);
}

void TouchRouter::carryOn(Touch::Phase phase, Point at) {
    // Keeps the gesture alive while listeners run, since they may end it or begin another.
    const auto gesture = gesture_;
    if (untouchable(gesture->keeper)) phase = Touch::Phase::Cancelled;
    const Point travelled = at - gesture->last.start;
    gesture->last = {phase, at, gesture->last.start};
    // Once dragged, always dragged: coming back to the start does not make it a tap again.
    gesture->dragged = gesture->dragged || std::hypot(travelled.x, travelled.y) > dragThreshold;
    // Cleared before delivery, so a listener that hears the end finds no gesture left to keep.
    if (phase != Touch::Phase::Moved) gesture_.reset();

    // Chosen beforehand, so that a popup which the release opens or closes does not change who is tapped.
    const auto takers = phase == Touch::Phase::Ended ? tapTakers(*gesture) : std::vector<Object>();
    deliver(*gesture);
    if (!gesture->takenOver) tap(takers, at);
}

void TouchRouter::deliver(Gesture& gesture) {
    if (gesture.takenOver) {
        const Object taker = gesture.keeper;
        // The taker's preview listeners hear it first, and its touch listeners just if those
        // decline.
        if (taker && !taker.node()->input.preview.emit(gesture.last)) offer(taker, gesture.last);
        return;
    }
    for (const Object& watcher : gesture.watchers) {
        if (watcher.node()->input.preview.emit(gesture.last)) return takeOver(gesture, watcher);
    }
    // What is left of a touch whose keeper was removed goes to nobody.
    if (const Object keeper = gesture.keeper; keeper.node()) {
        offer(keeper, gesture.last);
    } else {
        travel(gesture);
    }
}

void TouchRouter::travel(Gesture& gesture) {
    for (const auto& [object, preview] : stopsAt(gesture.last.at, !gesture.stageShutOut)) {
        // Asked anew at each stop, because a listener before it may have removed the object or
        // begun a hold.
        if (!object || (held() && onStage(object))) continue;
        if (!preview) {
            if (offer(object, gesture.last)) return;
        } else if (gesture.last.phase == Touch::Phase::Began) {
            // Watchers gather at the beginning alone; an object reached later in the touch does
            // not get previews.
            gesture.watchers.push_back(object);
            if (object.node()->input.preview.emit(gesture.last)) return takeOver(gesture, object);
        }
    }
}

void TouchRouter::takeOver(Gesture& gesture, const Object& taker) {
    // The new state is complete before anyone is told, since the listeners may act on the router.
    const Object loser = std::exchange(gesture.keeper, taker);
    auto otherWatchers = std::exchange(gesture.watchers, {});
    gesture.takenOver = true;
    // The taker was itself a watcher and must not hear that its own touch was cancelled.
    std::erase(otherWatchers, gesture.keeper);
    cancel(loser == gesture.keeper ? Object() : loser, otherWatchers, gesture.last);
}

std::vector<Object> TouchRouter::tapTakers(const Gesture& gesture) const {
    std::vector<Object> takers;
    // A node behind a false handle means that there was a keeper and it is gone, unlike a touch
    // that never had one.
    const bool keeperRemoved = gesture.keeper.node() && !gesture.keeper;
    if (gesture.dragged || keeperRemoved) return takers;
    for (const auto& [object, preview] : stopsAt(gesture.last.at, !gesture.stageShutOut)) {
        const InputListeners& input = object.node()->input;
        // Those that swallow are listed even without tap listeners, because `tap` has to stop at
        // them.
        if (!preview && (input.swallows || !input.tap.empty())) takers.push_back(object);
    }
    return takers;
}

void TouchRouter::tap(const std::vector<Object>& takers, Point at) {
    for (const Object& object : takers) {
        // One that was removed on release still shields what lay behind it.
        if (!object || (held() && onStage(object))) return;
        if (object.node()->input.tap.emit(at) || object.node()->input.swallows) return;
    }
}

void TouchRouter::shutOutStageIfHeld() {
    // A listener that holds input is not told of the cancellation while it still runs.
    if (delivering_ || !gesture_ || gesture_->stageShutOut || !held()) return;
    const auto gesture = gesture_;
    gesture->stageShutOut = true;
    // A keeper on the system layer goes on with its touch; just the stage is shut out.
    if (gesture->keeper && !onStage(gesture->keeper)) return;

    gesture_.reset();
    // Taking over emptied the watchers. The taker has been hearing the touch through its preview,
    // so it is put back to be told there too.
    if (gesture->takenOver && gesture->keeper) gesture->watchers = {gesture->keeper};
    cancel(gesture->keeper, gesture->watchers, gesture->last);
}

bool TouchRouter::held() const {
    return std::ranges::any_of(holds_, [](const auto& hold) { return hold->pending(); });
}

bool TouchRouter::onStage(const Object& object) const {
    return object.node()->isWithin(*stage_.node());
}

}  // namespace engine
