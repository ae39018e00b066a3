/*
 * Chains two requests: a probe, and then the real one, whose body is written to the file here. The
 * callback hears whether the file can be used.
 */
#include "game/online/webservice.hpp"

#include "game/foundation/foundation.hpp"

namespace game {
namespace {

constexpr Millis timeout = 5s;

bool keep(const Foundation& kit, const FileRef& file, const std::string& reply) {
    // Four bytes are enough to replace the file; "[]", with two, is not.
    if (reply.size() > emptyReplyBytes) return kit.files.write(file, reply);
    kit.log("WEBSERVICE", "Downloaded an empty file for " + kit.files.pathOf(file).value_or(file.name),
            LogLevel::Error);
    // An earlier reply stays and counts as success. Without one an empty file is made, so the file
    // exists afterwards if the write succeeds.
    return kit.files.exists(file) || kit.files.write(file, "");
}

void fetch(const Foundation& kit, const Owner& owner, const FileRef& file, const std::string& address,
           const WebserviceCallback& callback) {
    kit.web.request(owner, {.url = address, .timeout = timeout},
                    [&kit, file, callback](const WebReply& reply) {
                        const bool ok = !reply.isError && keep(kit, file, reply.body);
                        if (!ok) kit.log("WEBSERVICE", "Network error", LogLevel::Error);
                        callback(reply, ok);
                    });
}

}  // namespace

void webservice(const Foundation& kit, const Owner& owner, FileRef file, std::string address,
                WebserviceCallback callback) {
    // The probe's answer comes after this function has returned, so the file, address and callback
    // are moved into the lambda.
    auto probed = [&kit, &owner, file = std::move(file), address = std::move(address),
                   callback = std::move(callback)](const WebReply& probe) {
        if (probe.isError) {
            kit.log.print("No internet for " + file.name);
        } else {
            fetch(kit, owner, file, address, callback);
        }
    };
    kit.web.request(owner, {.url = kit.config.settings.probeUrl}, std::move(probed));
}

}  // namespace game
