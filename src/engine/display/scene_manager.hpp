/// Changes between scenes by name.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>

#include "engine/display/scene.hpp"

namespace engine {

enum class SceneEffect { None, Fade, SlideLeft, SlideRight, FromRight, FromBottom };

struct SceneChange {
    SceneEffect effect = SceneEffect::None;
    Millis time{};  ///< With 0, the whole change runs inside `gotoScene`.
    std::any params;
};

class SceneManager {
public:
    using Factory = std::function<std::unique_ptr<Scene>()>;

    explicit SceneManager(Display& display);
    ~SceneManager();

    /// The factory runs on the first change to that name.
    void add(std::string name, Factory factory);

    /// Input is held off during the effect. A change asked for by a handler, or during an effect, cuts the
    /// effect short and follows at once on the last handler of the change under way. A change to the
    /// current scene hides and shows it again, without an effect. An unknown name changes nothing.
    void gotoScene(const std::string& name, SceneChange change = {});

    /// Already the new scene's while its factory and `create` run. Empty before the first change.
    const std::string& currentName() const;

    /// Null until its factory has run.
    Scene* find(const std::string& name) const;

    /// Destroys the scenes and forgets the factories, before what they refer to goes.
    void clear();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine
