/// Dims the earlier home screen during the tutorial, all but the first playlist.
#pragma once

#include "engine/core/owner.hpp"
#include "engine/display/group.hpp"
#include "game/foundation/prelude.hpp"

namespace game {
struct Toolkit;
}

namespace game::legacy {

struct Connection;

/// On screen, in front of all else in `view`, for as long as it exists.
class CoachMark : private Owner {
public:
    CoachMark(const Toolkit& kit, const Connection& connection, const Group& view, Callback onTap);
    ~CoachMark() override;

    /// Shows the playlist's own cover if it has arrived, and a badge if the network is there.
    void drawTile() const;

private:
    const Toolkit& kit_;
    const Connection& connection_;
    Group group_;
    Group tile_;  ///< Its origin is the cover's centre.
};

}  // namespace game::legacy
