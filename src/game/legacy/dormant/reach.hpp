/// Says whether the device is online, holding up the app until it knows.
#pragma once

#include <string>

namespace game {
struct Foundation;
}

namespace game::legacy {

class Reach {
public:
    static Reach reachabilityWithHostName(const Foundation& kit, std::string hostname);

    const std::string& hostname() const { return hostname_; }

    /// These two only announce themselves: no check is ever run in the background.
    void startNotifier() const;
    void stopNotifier() const;

    bool isConnected() const;

private:
    Reach(const Foundation& kit, std::string hostname) : kit_(kit), hostname_(std::move(hostname)) {}

    const Foundation& kit_;
    std::string hostname_;
};

}  // namespace game::legacy
