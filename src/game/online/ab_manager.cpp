/*
 * Fetches the device's A/B experiments, supplies widgets with their attributes, and reports goals
 * and session figures. A stored token leads straight to the experiments; otherwise one is
 * requested first, and the list received is kept in a file. getAttributes() reads that file and
 * activates the goals of the experiments it draws on. Goals, timers and counts are dropped until
 * their goal is active, so a widget's attributes must be fetched before its tracking has any
 * effect. endSession() sends the collected figures in one go.
 */
#include "game/online/ab_manager.hpp"

#include "engine/core/url.hpp"
#include "game/foundation/foundation.hpp"
#include "game/foundation/json_fields.hpp"
#include "game/online/ab_experiment.hpp"
#include "game/online/tz.hpp"

namespace game {
namespace {

constexpr const char* tokenFile = "usk";
constexpr const char* experimentsFile = "MyABProfile";
constexpr const char* defaultsFile = "scripts/tool/DefaultAB.json";
constexpr const char* jsonType = "application/json";

/// Null unless the request succeeded.
Json contentOf(const WebReply& reply) {
    return reply.isError ? Json() : parseOrNull(reply.body);
}

std::optional<std::string> tokenIn(const Json& value) {
    return value.text() == "" ? std::nullopt : value.text();
}

WebRequest postOf(std::string url, const Json& body) {
    return {.url = std::move(url),
            .method = WebRequest::Method::Post,
            .headers = {{"Content-Type", jsonType}},
            .body = body.dump()};
}

void mask(std::string& line, const std::string& secret) {
    constexpr std::string_view stars = "***";
    // The search resumes behind the inserted stars, so a secret made of stars cannot be found
    // again in its own mask. The secret must not be empty: an empty text is found at every
    // position, and the loop would not end.
    for (auto at = line.find(secret); at != std::string::npos; at = line.find(secret, at + stars.size())) {
        line.replace(at, secret.size(), stars);
    }
}

}  // namespace

ABManager::ABManager(const Foundation& kit, Web::Listener ready)
    : Owner(kit.scheduler),
      kit_(kit),
      ready_(std::move(ready)),
      apiToken_(tokenIn(kit.files.readJson(inDocuments(tokenFile)))),
      defaultAttributes_(kit.files.readJson(defaultsFile)) {
    if (apiToken_) {
        print("Token found !");
        requestExperiments();
    } else {
        print("Token not found");
        requestToken();
    }
    // This entry skips the check for an active goal, so the session's length is among the figures
    // whatever the experiments are.
    sessionData_["session-length"] = SessionTimer{kit.scheduler.wallTime()};
    if (!defaultAttributes_.isObject()) kit.log.missingAsset(defaultsFile);
}

void ABManager::requestToken() {
    const Settings& settings = kit_.config.settings;
    const Json device = Json::object({{"device_id", kit_.device.deviceId}, {"country", kit_.device.country}});
    WebRequest request = postOf(settings.abUrl + "/api/token/", device);
    request.headers["X-Project-Key"] = settings.abProjectKey;
    kit_.web.request(*this, std::move(request), [this](const WebReply& reply) { receiveToken(reply); });
}

void ABManager::receiveToken(const WebReply& reply) {
    const Json content = contentOf(reply);
    apiToken_ = tokenIn(content["user"]["apiToken"]);
    // Without a token the experiments are not requested, and ready_ is not called.
    if (!apiToken_) {
        // A grant that was cut short or garbled may still hold the token.
        const bool granted = reply.status / 100 == 2;
        print(fmt::format("Error while getting usk D: {} {}", reply.status, granted ? "" : reply.body));
        return;
    }
    kit_.files.writeJson(inDocuments(tokenFile), *apiToken_, Files::Access::OwnerOnly);
    // The grant may already carry a list; keeping it gives getAttributes() something to read
    // before the next reply arrives.
    keepExperiments(content);
    requestExperiments();
}

void ABManager::requestExperiments() {
    kit_.web.request(*this, {.url = addressOf("/api/experiments/"), .headers = {{"Accept", jsonType}}},
                     [this](const WebReply& reply) { receiveExperiments(reply); });
}

void ABManager::receiveExperiments(const WebReply& reply) {
    if (keepExperiments(contentOf(reply))) {
        print("Experiments received " + reply.body);
    } else {
        print(fmt::format("Error while getting experiments D: {} {}", reply.status, reply.body));
    }
    // Called for a failed request as well, so the listener has to look at the reply itself.
    if (ready_) ready_(reply);
}

bool ABManager::keepExperiments(const Json& reply) const {
    const Json& changes = reply["experiments"];
    // A failed or garbled reply has no array here and leaves the file alone, so the last good list
    // stays in use.
    if (changes.isArray()) kit_.files.writeJson(inDocuments(experimentsFile), changes);
    return changes.isArray();
}

// Experiments take precedence over the shipped defaults. If an experiment sets "color" and the
// defaults hold "color" and "size", the result has the experiment's color and the default size.
// Without a scene, the current one is used.
ABManager::Attributes ABManager::getAttributes(const std::string& element, std::optional<std::string> scene) {
    if (!scene) scene = kit_.scenes.currentName();

    Attributes result;
    for (const auto& experiment : readExperiments(kit_.files.readJson(inDocuments(experimentsFile)))) {
        for (const auto& attribute : experiment.attributes) {
            const auto key = attributeKey(attribute.name, *scene, element);
            if (!key) continue;
            activeGoals_.insert(experiment.goals.begin(), experiment.goals.end());
            // Asking for an attribute is what activates its experiment. The flag comes from the
            // stored list and is not changed here.
            if (!experiment.active) activeExperiment(experiment.name);
            // Assignment lets a later experiment override an earlier one that sets the same key.
            result[*key] = Json::object({{"value", attribute.value}, {"type", attribute.type}});
        }
    }
    for (const auto& [name, value] : defaultAttributes_.members()) {
        // emplace() leaves an existing key untouched, so a default only fills a gap.
        if (const auto key = attributeKey(name, *scene, element)) result.emplace(*key, value);
    }

    const Json shown = Json::object({result.begin(), result.end()});
    print(fmt::format("Attributes of {} in {}: {}", element, *scene, shown.dump()));
    return result;
}

void ABManager::activeExperiment(const std::string& name) {
    sendAndPrint(
        {.url = addressOf("/api/experiments/" + percentEncode(name)), .method = WebRequest::Method::Post},
        "Experiment activation went");
}

void ABManager::achieveGoal(const std::string& goal) {
    if (accepts("Manually tracked action", goal)) reportGoal(goal);
}

void ABManager::trackAction(const Object& object, std::optional<Touch::Phase> phase,
                            const std::string& goal) {
    // Watching must not take the event from whoever it is meant for.
    const auto watch = [this, goal](bool wanted) {
        // The goal is checked when the touch happens, not when tracking is set up, so an object
        // may be tracked before its goal becomes active.
        if (wanted && accepts("Tracked action", goal)) reportGoal(goal);
        return false;
    };
    if (phase) {
        // With a phase given, only touches in that phase count; without one, a completed tap does.
        object.onTouch(*this, [watch, phase](const Touch& touch) { return watch(touch.phase == phase); });
    } else {
        object.onTapAt(*this, [watch](Point) { return watch(true); });
    }
}

void ABManager::startSessionTimer(const std::string& goal) {
    // Starting a goal's timer again replaces the earlier one, and its time is lost.
    if (accepts("Session timer", goal)) sessionData_[goal] = SessionTimer{kit_.scheduler.wallTime()};
}

void ABManager::stopSessionTimer(const std::string& name) {
    const auto entry = sessionData_.find(name);
    // find() is used so that an unknown name does not create an entry. A name that holds a count
    // is refused in the same way. Stopping a timer twice keeps the later moment.
    if (auto* timer = entry == sessionData_.end() ? nullptr : std::get_if<SessionTimer>(&entry->second)) {
        timer->t_end = kit_.scheduler.wallTime();
    } else {
        print("Session timer " + name + " could not be ended.");
    }
}

void ABManager::sessionCount(const std::string& goal, double n) {
    if (!accepts("Session info", goal)) return;
    SessionEntry& entry = sessionData_[goal];
    const double* count = std::get_if<double>(&entry);
    // Counts add up: 2 and then 3 give 5. If the goal held a timer, the count starts from 0 and
    // takes its place.
    entry = (count ? *count : 0) + n;
}

void ABManager::endSession() {
    const std::string now = timestamp();
    Json events = Json::array();
    // The entries are not removed, so a second call would send them again, with each timer keeping
    // the end it got the first time.
    for (auto& [name, entry] : sessionData_) {
        events.push(Json::object({{"timestamp", now}, {"name", name}, {"value", finish(entry)}}));
    }
    // Tested after the loop, so running timers are stopped even when there is no token to send
    // them with.
    if (!apiToken_) return;
    // The call waits for the reply, unlike the other requests here, which answer through a
    // callback.
    const WebReply reply = kit_.web.requestBlocking(eventsRequest(std::move(events)));
    print(fmt::format("Ending session : {} / {}", reply.status, reply.statusLine));
}

/// The entry's value; a timer that is still running stops now.
double ABManager::finish(SessionEntry& entry) const {
    auto* timer = std::get_if<SessionTimer>(&entry);
    if (!timer) return std::get<double>(entry);
    // A timer stopped earlier keeps its end. One that ran from 10 s to 12.5 s gives 2.5, as the
    // value is in seconds with fractions.
    if (!timer->t_end) timer->t_end = kit_.scheduler.wallTime();
    return Seconds(*timer->t_end - timer->t_start).count();
}

bool ABManager::accepts(std::string_view what, const std::string& goal) const {
    // The set is filled by getAttributes(), so a goal is refused until an attribute of its
    // experiment has been asked for.
    const bool active = activeGoals_.contains(goal);
    if (!active) print(fmt::format("{} {} dismissed.", what, goal));
    return active;
}

void ABManager::reportGoal(const std::string& goal) {
    // A single goal still travels as a list, because the same address takes the whole session's
    // events. Unlike those, it has no value.
    const Json events = Json::array({Json::object({{"timestamp", timestamp()}, {"name", goal}})});
    print(Json::object({{"actions", events}}).dump());
    sendAndPrint(eventsRequest(events), "Callback action");
}

std::string ABManager::addressOf(const std::string& path) const {
    // Encoding keeps characters such as "&" in the token from being read as part of the query.
    return kit_.config.settings.abUrl + path + "?api_token=" + percentEncode(apiToken_.value_or(""));
}

WebRequest ABManager::eventsRequest(Json events) const {
    return postOf(addressOf("/api/events/"), Json::object({{"events", std::move(events)}}));
}

void ABManager::sendAndPrint(WebRequest request, std::string label) {
    // The one token check for both goals and activations: without a token they are dropped, not
    // queued for later.
    if (!apiToken_) return;
    // The label is moved into the callback because the reply arrives after this method has
    // returned.
    kit_.web.request(*this, std::move(request), [this, label = std::move(label)](const WebReply& reply) {
        print(fmt::format("{} {} / {}", label, reply.status, reply.body));
    });
}

std::string ABManager::timestamp() const {
    return abTimestamp(localTime(kit_.scheduler.wallTime()));
}

/// Replies are printed, and one may quote the token or the address that carried it.
void ABManager::print(std::string line) const {
    if (apiToken_) {
        // Both forms are needed: a "+" in the token, for example, travels in an address as "%2B",
        // so masking one form would leave the other readable in the log.
        mask(line, percentEncode(*apiToken_));
        mask(line, *apiToken_);
    }
    kit_.log.print(line);
}

}  // namespace game
