/// Draws triangles and pictures, and measures text. Positions and sizes here are in pixels.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/geometry.hpp"
#include "engine/device/file_ref.hpp"

namespace engine {

/// Pixels that the renderer keeps for as long as someone holds them.
class Picture {
public:
    virtual ~Picture() = default;

    virtual Size size() const = 0;
    /// Only a layer is ever lost; it must then be painted again.
    virtual bool lost() const = 0;
};

enum class PictureUse { Colour, Mask };

struct Vertex {
    Point at;
    Point inPicture;      ///< In fractions of the picture's size.
    double coverage = 1;  ///< Falls to 0 across a smooth edge.
};

struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<int> triangles;  ///< Three indices each.
};

enum class Blend {
    Over,
    Replace,  ///< The same as `Over` for what is opaque, and cheaper.
    Mask,     ///< Keeps what is already there only as far as the picture is white.
};

struct Paint {
    std::shared_ptr<Picture> picture;  ///< None gives a flat colour.
    Color color = white;
    Blend blend = Blend::Over;
    double shrink = 1;  ///< How many of the picture's pixels fall on one that is drawn, along a side.
};

/// Of a font of size 1.
struct FontMetrics {
    double ascent = 0;
    double lineHeight = 0;
};

/// A line of text in white.
struct Lettering {
    std::shared_ptr<Picture> picture;
    double baseline = 0;  ///< From the top of the picture.
};

class Renderer {
public:
    /// No side of a picture or a layer is longer.
    static constexpr int maxPictureSide = 4096;

    virtual ~Renderer() = default;

    virtual Size outputSize() const = 0;

    /// Null when the file is missing or is no picture. A resource is decoded only when first drawn; any other
    /// file is proved to decode now, and the picture stays as it is whatever becomes of the file.
    virtual std::shared_ptr<Picture> load(const FileRef& file, PictureUse use) = 0;
    virtual bool opaque(const std::shared_ptr<Picture>& picture) = 0;
    /// For a picture about to come into sight, likely to be drawn with that `Paint::shrink`: its decoding may
    /// start now, away from the frames.
    virtual void prepare(const std::shared_ptr<Picture>& /*picture*/, double /*shrink*/) {}

    virtual FontMetrics metrics(const std::string& font) = 0;
    /// The width of a line of valid UTF-8 in a font of size 1.
    virtual double advance(std::string_view line, const std::string& font) = 0;
    virtual Lettering letter(const std::string& line, const std::string& font, double fontSize) = 0;

    /// Shows what `paint` draws on black.
    virtual void frame(const std::function<void()>& paint) = 0;
    /// What `paint` draws on a transparent ground. Layers nest; `earlier` is painted over if it fits.
    virtual std::shared_ptr<Picture> layer(Size size, const std::shared_ptr<Picture>& earlier,
                                           const std::function<void()>& paint) = 0;
    /// What `paint` draws on black, under a Gaussian blur unless `sigma` is 0. A blurred one may be smaller.
    virtual std::shared_ptr<Picture> snapshot(Size size, double sigma,
                                              const std::function<void()>& paint) = 0;

    /// Holds for the rest of the frame, layer or snapshot being painted.
    virtual void clip(Bounds area) = 0;
    /// False when the picture turns out not to decode.
    virtual bool draw(const Mesh& mesh, const Paint& paint) = 0;
};

}  // namespace engine
