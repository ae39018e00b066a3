/// Calls the maker's web service as the player of this run's locale.
#pragma once

#include <string>

#include "game/online/maker_calls.hpp"
#include "game/online/webservice.hpp"

namespace game {

class BriskoApi {
public:
    explicit BriskoApi(const Foundation& kit) : kit_(kit) {}

    /// The reply goes into `what.file()`. Offline, `callback` does not run.
    void call(const Owner& owner, const MakerCall& what, WebserviceCallback callback = {}) const;

    std::string getBriskoUrl() const { return params().path(); }

private:
    UrlParams params() const;

    const Foundation& kit_;
};

}  // namespace game
