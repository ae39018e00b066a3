/// What every screen needs now and then: changing scene, fetching a file, fading a colour.
#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/display/scene_manager.hpp"
#include "game/foundation/prelude.hpp"

namespace game {

class Log;
struct Config;

namespace scene_names {
inline constexpr const char* menu = "scripts.scenes.menu";
inline constexpr const char* game = "scripts.scenes.game";
inline constexpr const char* options = "scripts.scenes.options";
}  // namespace scene_names

enum class FetchError { NoUrl, NetworkError, CorruptedFile, Timeout };

/// Where a fetched file lies, or why there is none.
struct Fetched {
    std::optional<FileRef> file;
    std::optional<FetchError> error;
};

using FetchCallback = std::function<void(const Fetched&)>;

class Utils {
public:
    static constexpr Millis defaultTimeout = 35s;

    Utils(const Platform& platform, const Config& config, const Log& log)
        : platform_(platform), config_(config), log_(log) {}

    /// By short name: "menu", "game" or "options". A time of 0 means the usual one.
    void switchScene(std::string_view name, SceneEffect effect = SceneEffect::SlideLeft, std::any params = {},
                     Millis time = {}) const;

    bool fileExists(const FileRef& file) const;

    /// The file of that name in the documents directory, else in the resources.
    std::optional<FileRef> findFile(const std::string& name) const;

    /// `findFile`, else a download into the documents directory. `done` runs exactly once: inside the call
    /// unless there is something to download.
    void loadFile(const Owner& owner, const std::string& name, const std::string& url, FetchCallback done,
                  Millis timeout = defaultTimeout) const;

    /// `done` runs exactly once, from the loop.
    void downloadFile(const Owner& owner, const std::string& url, Millis timeout, const FileRef& file,
                      FetchCallback done) const;

    static double lerp(double a, double b, double t);
    static Color lerpColor(Color from, Color to, double t);
    static Task transitionColor(const Owner& owner, const Object& element, Color start, Color finish,
                                Millis time, Callback done = {});

private:
    const Platform& platform_;
    const Config& config_;
    const Log& log_;
};

}  // namespace game
