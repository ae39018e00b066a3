/// Where one element lies on this device and how it looks.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/geometry.hpp"
#include "engine/core/json.hpp"
#include "engine/display/text.hpp"
#include "game/foundation/prelude.hpp"

namespace game {

class Log;

/// Screens read keys of their own from a frame. A key asked for without a fallback is one that every layout
/// table must have: its absence is reported, and reads as zero.
class LayoutFrame {
public:
    LayoutFrame(std::string frameName, Json fields, const Log& log);

    std::string name;
    double x;
    double y;
    double w;
    double h;

    Box box() const { return {x, y, w, h}; }
    Point position() const { return {x, y}; }
    Size size() const { return {w, h}; }

    bool has(std::string_view key) const;
    double number(std::string_view key) const;
    double number(std::string_view key, double fallback) const;
    std::string text(std::string_view key) const;
    std::string text(std::string_view key, std::string fallback) const;
    std::vector<std::string> texts(std::string_view key) const;
    std::optional<bool> flag(std::string_view key) const;
    Color color(std::string_view key = "color") const;
    Color color(std::string_view key, Color fallback) const;
    Align align(std::string_view key = "align", Align fallback = Align::Left) const;

    /// A description nested within this one.
    LayoutFrame part(std::string_view key) const;

    /// Written out, for a log line.
    std::string describe() const;

private:
    void expect(bool present, std::string_view key) const;

    Json fields_;
    const Log* log_;
};

/// In the order in which they are built.
using FrameGroup = std::vector<LayoutFrame>;

}  // namespace game
