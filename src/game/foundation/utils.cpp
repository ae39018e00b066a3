/*
 * Fetching tries the local copy first and the network second: `loadFile` asks `findFile`, and a
 * miss that has an address goes on to `downloadFile`, which reports through the same callback.
 * Scene changes are logged and then handed to the scene manager under the full script name. The
 * colour fade applies `lerp` to each channel at every progress step.
 */
#include "game/foundation/utils.hpp"

#include <fmt/core.h>

#include "engine/device/files.hpp"
#include "engine/device/web.hpp"
#include "game/foundation/config.hpp"
#include "game/foundation/log.hpp"

namespace game {

void Utils::switchScene(std::string_view name, SceneEffect effect, std::any params, Millis time) const {
    // Replaced before logging, so the log shows the time that is really used; a negative time
    // counts as 0.
    if (time <= 0ms) time = config_.sceneTransitionTime;
    log_("utils", fmt::format("switch scene {} - {}", name, time.count()));
    // An unknown name leaves its line in the log and changes nothing else.
    if (name != "menu" && name != "game" && name != "options") return;
    platform_.scenes.gotoScene(fmt::format("scripts.scenes.{}", name), {effect, time, std::move(params)});
}

bool Utils::fileExists(const FileRef& file) const {
    return platform_.files.exists(file);
}

std::optional<FileRef> Utils::findFile(const std::string& name) const {
    // The order matters: a downloaded copy wins over a bundled file of the same name.
    for (const Directory directory : {Directory::Documents, Directory::Resources}) {
        if (FileRef file(name, directory); fileExists(file)) return file;
    }
    return std::nullopt;
}

void Utils::loadFile(const Owner& owner, const std::string& name, const std::string& url, FetchCallback done,
                     Millis timeout) const {
    if (auto file = findFile(name)) {
        done({.file = std::move(file)});
    } else if (!url.empty()) {
        log_("UTILS", "File " + name + " does not exist. Launching download...");
        downloadFile(owner, url, timeout, inDocuments(name), std::move(done));
    } else {
        log_("NETWORK", "NO URL");
        done({.error = FetchError::NoUrl});
    }
}

void Utils::downloadFile(const Owner& owner, const std::string& url, Millis timeout, const FileRef& file,
                         FetchCallback done) const {
    // `owner` is captured by reference for the delayed answer below, so it has to be alive when
    // the reply comes.
    auto onReply = [this, &owner, file, done = std::move(done)](const WebReply& reply) {
        if (reply.isError) {
            done({.error = reply.timedOut ? FetchError::Timeout : FetchError::NetworkError});
        } else if (!fileExists(file)) {
            // A reply without an error is not enough; the file must also have reached the disk.
            log_("NETWORK", "Corrupted file", LogLevel::Error);
            done({.error = FetchError::CorruptedFile});
        } else if (config_.debug && config_.fakeLag) {
            owner.after(*config_.fakeLag, [done, file] { done({.file = file}); });
        } else {
            done({.file = file});
        }
    };
    platform_.web.request(owner, {.url = url, .timeout = timeout, .saveTo = file}, std::move(onReply));
}

double Utils::lerp(double a, double b, double t) {
    // `t` is not clamped: from 10 to 20, 0.25 gives 12.5 and 1.5 gives 25.
    return a + (b - a) * t;
}

Color Utils::lerpColor(Color from, Color to, double t) {
    return {lerp(from.r, to.r, t), lerp(from.g, to.g, t), lerp(from.b, to.b, t)};
}

Task Utils::transitionColor(const Owner& owner, const Object& element, Color start, Color finish, Millis time,
                            Callback done) {
    return owner.interpolate(
        {.time = time}, [=](double progress) { element.setFill(lerpColor(start, finish, progress)); },
        std::move(done));
}

}  // namespace game
