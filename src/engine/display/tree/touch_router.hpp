/// Finds what lies under the finger and hands it touches, taps and wheel turns.
#pragma once

#include <memory>
#include <vector>

#include "engine/display/group.hpp"

namespace engine {

class TouchRouter {
public:
    /// Told later, because the tree that these lie in refers to the router.
    void setLayers(Group stage, Group systemLayer, Size content);

    void touch(Touch::Phase phase, Point at);
    void wheel(Point at, double notches);
    void keep(const Object& object);
    Task hold(const Owner& owner);

private:
    /// A group is met twice on the way: to preview before its children, and in earnest after them.
    struct Stop {
        Object object;
        bool preview = false;
    };

    struct Gesture {
        Touch last;
        bool dragged = false;
        bool stageShutOut = false;
        bool takenOver = false;
        Object keeper;
        std::vector<Object> watchers;
    };

    static bool findStops(Node& node, Point inParent, bool parentHidden, std::vector<Stop>& stops);
    std::vector<Stop> stopsAt(Point at, bool withStage) const;
    std::vector<Object> tapTakers(const Gesture& gesture) const;

    void begin(Point at);
    void carryOn(Touch::Phase phase, Point at);
    void deliver(Gesture& gesture);
    void travel(Gesture& gesture);
    void takeOver(Gesture& gesture, const Object& taker);
    void tap(const std::vector<Object>& takers, Point at);
    void shutOutStageIfHeld();

    bool held() const;
    bool onStage(const Object& object) const;

    Group stage_;
    Group systemLayer_;
    Bounds content_;
    std::shared_ptr<Gesture> gesture_;
    std::vector<std::shared_ptr<Task::State>> holds_;
    bool delivering_ = false;
};

}  // namespace engine
