/// The analytics service.
#pragma once

#include <optional>
#include <string>

#include "engine/core/json.hpp"
#include "engine/core/time.hpp"

namespace engine {

struct AnalyticsSetup {
    std::string gameKey;
    std::string secretKey;
    std::string buildName;
    bool submitSystemInfo = false;
    int maxUnhandledErrors = 0;
    // Having no value is distinct from an interval of zero; fractions of a second are allowed.
    std::optional<Seconds> averageFpsInterval;
    bool submitWhileRoaming = false;
    int maxArchivedEvents = 0;
    bool runInSimulator = false;
    bool debug = false;
};

// Defaults in designEvent follow the static type of the call, not the override. The default fields
// object is a temporary that dies after the call, so an implementation that sends later must copy
// it.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void start(const AnalyticsSetup& setup) = 0;
    virtual std::string userId() const = 0;

    /// `fields` is an object of anything else that goes with the event.
    virtual void designEvent(const std::string& id, std::optional<double> amount = {},
                             const Json& fields = {}) = 0;
    virtual void userEvent(const Json& fields) = 0;
};

}  // namespace engine
