/// The ways in which a file or a reply can be bad, derived from a good one.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace support {

/// No file may ever be called this, however it is asked for.
inline constexpr std::string_view escapedName = "escaped";

struct Damage {
    std::string name;
    std::function<std::string(const std::string& good)> apply;
    /// Whether it could upset the drawing, which takes longer than all the rest of a run.
    bool worthDrawing = false;
};

/// What can befall any content as a whole.
std::vector<Damage> wholeDamages();
/// Pictures and sounds whose headers lie.
std::vector<Damage> mediaDamages();
/// Each value of a JSON document replaced in turn by each bad value; none when it is no JSON.
/// The entries of a list are alike, so only its second is entered, or its first when it is alone.
std::vector<Damage> valueDamages(const std::string& good);

}  // namespace support
