#include "game/online/webservice.hpp"

#include "game/foundation/foundation.hpp"

namespace game {
namespace {

constexpr Millis timeout = 5s;

bool keep(const Foundation& game, const FileRef& file, const std::string& reply) {
    if (reply.size() > emptyReplyBytes) return game.files.write(file, reply);
    game.log("WEBSERVICE", "Downloaded an empty file for " + game.files.pathOf(file).value_or(file.name),
             LogLevel::Error);
    return game.files.exists(file) || game.files.write(file, "");
}

void fetch(const Foundation& game, const Owner& owner, const FileRef& file, const std::string& address,
           const WebserviceCallback& callback) {
    game.web.request(owner, {.url = address, .timeout = timeout},
                     [&game, file, callback](const WebReply& reply) {
                         const bool ok = !reply.isError && keep(game, file, reply.body);
                         if (!ok) game.log("WEBSERVICE", "Network error", LogLevel::Error);
                         callback(reply, ok);
                     });
}

}  // namespace

void webservice(const Foundation& game, const Owner& owner, FileRef file, std::string address,
                WebserviceCallback callback) {
    auto probed = [&game, &owner, file = std::move(file), address = std::move(address),
                   callback = std::move(callback)](const WebReply& probe) {
        if (probe.isError) {
            game.log.print("No internet for " + file.name);
        } else {
            fetch(game, owner, file, address, callback);
        }
    };
    game.web.request(owner, {.url = game.config.settings.probeUrl}, std::move(probed));
}

}  // namespace game
