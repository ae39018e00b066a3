/// One screen of the app. It is created once and kept.
#pragma once

#include <any>

#include "engine/display/group.hpp"

namespace engine {

/// A change of scene runs: `willHide` of the old one, `create` (the first time) and `willShow` of the new
/// one, the effect, `didHide`, `didShow`. Any of them may itself change scene.
class Scene : public Owner {
public:
    using Owner::Owner;

    virtual void create(const Group& view) = 0;
    virtual void willShow(const std::any& /*params*/) {}
    virtual void didShow(const std::any& /*params*/) {}
    virtual void willHide() {}
    virtual void didHide() {}
};

}  // namespace engine
