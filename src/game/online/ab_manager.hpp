/// Enrols the device with the A/B testing service, and lets a screen take part in its experiments.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>

#include "engine/core/json.hpp"
#include "engine/device/web.hpp"
#include "engine/display/object.hpp"
#include "game/foundation/prelude.hpp"

namespace game {

struct Foundation;

class ABManager : private Owner {
public:
    /// By key: an experiment's {"value", "type"}, or a default as it is stored.
    using Attributes = std::map<std::string, Json>;

    /// `ready` gets the reply to the experiments request, good or bad; it never runs if enrolment fails.
    explicit ABManager(const Foundation& kit, Web::Listener ready = {});

    /// Makes the goals of the experiments that concern the element active. The scene defaults to the current.
    Attributes getAttributes(const std::string& element, std::optional<std::string> scene = {});
    /// Tells the service that the device now takes part in the experiment.
    void activeExperiment(const std::string& name);

    // A goal that is not active is dismissed.

    void achieveGoal(const std::string& goal);
    /// Reports the goal at each touch event of that phase, or, without a phase, at each tap.
    void trackAction(const Object& object, std::optional<Touch::Phase> phase, const std::string& goal);
    void startSessionTimer(const std::string& goal);
    void stopSessionTimer(const std::string& name);
    void sessionCount(const std::string& goal, double n);

    /// Reports every timer and count, and holds up the app until the service has answered.
    void endSession();

private:
    struct SessionTimer {
        WallTime t_start;
        std::optional<WallTime> t_end;
    };
    using SessionEntry = std::variant<double, SessionTimer>;

    void requestToken();
    void receiveToken(const WebReply& reply);
    void requestExperiments();
    void receiveExperiments(const WebReply& reply);
    bool keepExperiments(const Json& reply) const;

    bool accepts(std::string_view what, const std::string& goal) const;
    void reportGoal(const std::string& goal);
    double finish(SessionEntry& entry) const;

    std::string addressOf(const std::string& path) const;
    WebRequest eventsRequest(Json events) const;
    void sendAndPrint(WebRequest request, std::string label);
    std::string timestamp() const;
    void print(std::string line) const;

    const Foundation& kit_;
    Web::Listener ready_;
    std::optional<std::string> apiToken_;
    Json defaultAttributes_;
    std::set<std::string> activeGoals_;
    std::map<std::string, SessionEntry> sessionData_;
};

}  // namespace game
