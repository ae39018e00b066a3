#include "support/legibility.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <optional>

#include "desktop/graphics/pixels.hpp"
#include "engine/device/files.hpp"
#include "engine/display/tree/group_node.hpp"
#include "engine/display/tree/text_node.hpp"
#include "support/harness.hpp"

namespace support {

using engine::Align;
using engine::Bounds;
using engine::Object;
using engine::Point;
using engine::TextNode;

bool holds(const Bounds& outer, const Bounds& inner) {
    return outer.contains({inner.left, inner.top}) && outer.contains({inner.right, inner.bottom});
}

bool meet(const Bounds& a, const Bounds& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

namespace {

/// A text may be set smaller than this on purpose, but may not shrink below it.
constexpr double readableSize = 11;
/// The empty part of a line above its capitals and below its tails, in line heights.
constexpr double leading = 0.15;
/// Tap zones are all but transparent.
constexpr double faintest = 0.1;
constexpr std::size_t slicePieces = 9;

struct Writing {
    std::string text;
    double askedSize;
    double drawnSize;
    Bounds ink;
    Object ground;  ///< The topmost picture or shape under its middle.
};

/// Around the letters, where the object's own bounds are those of its box.
Bounds inkOf(const Object& text, const TextNode& node) {
    const engine::TextLayout& layout = node.layout();
    const Bounds box = text.bounds();
    const double scale = box.width() / layout.size.w;
    const double width = scale * std::ranges::max(layout.lines, {}, &engine::TextLayout::Line::width).width;
    const double height = scale * (layout.linesHeight() - 2 * leading * layout.lineHeight);

    double left = box.centre().x - width / 2;
    if (node.options().align == Align::Left) left = box.left;
    if (node.options().align == Align::Right) left = box.right - width;
    return {left, box.centre().y - height / 2, left + width, box.centre().y + height / 2};
}

bool canBeGround(const Object& object) {
    const bool group = dynamic_cast<const engine::GroupNode*>(object.node().get()) != nullptr;
    return !group && !engine::Text::from(object) && object.alpha() * object.fill().a > faintest;
}

/// The nine pieces of a stretched panel count as one.
Object wholeOf(const Object& ground) {
    const auto pieces = ground.parent().children();
    const auto isPiece = [&](const Object& piece) {
        return engine::Image::from(piece) &&
               engine::Image::from(piece).file() == engine::Image::from(ground).file();
    };
    return pieces.size() == slicePieces && std::ranges::all_of(pieces, isPiece) ? ground.parent() : ground;
}

std::vector<Writing> writingsOn(const engine::Display& display, const Bounds& screen) {
    std::vector<Writing> writings;
    std::vector<Object> grounds;
    for (const Object& object : display.objects()) {
        if (!object.shown()) continue;
        if (canBeGround(object)) grounds.push_back(object);
        const auto* node = dynamic_cast<const TextNode*>(object.node().get());
        if (node == nullptr || node->options().text.empty()) continue;

        const Bounds ink = inkOf(object, *node);
        if (!meet(ink, screen)) continue;
        const auto ground = std::find_if(grounds.rbegin(), grounds.rend(), [&](const Object& below) {
            return below.bounds().contains(ink.centre());
        });
        writings.push_back({node->options().text, node->options().fontSize, node->layout().fontSize, ink,
                            ground == grounds.rend() ? Object() : wholeOf(*ground)});
    }
    return writings;
}

/// A picture counts as hiding what lies under it from this opacity on,
constexpr double covering = 0.95;
/// and one that fills the screen as a backdrop that sets the screen below it aside from this one.
constexpr double dimming = 0.5;
/// A picture smaller than this across cuts nothing: it has shrunk away.
constexpr double speck = 2;

double seenAlpha(const Object& object) {
    double alpha = object.fill().a;
    for (Object at = object; at; at = at.parent()) alpha *= at.alpha();
    return alpha;
}

Bounds overlapOf(const Bounds& a, const Bounds& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

/// The first name up the tree, for a message.
std::string labelOf(const Object& object) {
    for (Object at = object; at; at = at.parent()) {
        if (!at.name().empty()) return at.name();
    }
    return "?";
}

/// Texts that run across controls or that something above them cuts. Whatever shows is a piece, in drawing
/// order.
class Crossings {
public:
    /// Whether a picture changes what shows within an area, where it need not fill its box.
    using DrawsOn = std::function<bool(const Object& picture, const Bounds& area)>;

    Crossings(const engine::Display& display, DrawsOn drawsOn)
        : screen_{0, 0, display.width(), display.height()}, drawsOn_(std::move(drawsOn)) {
        for (const Object& object : display.objects()) {
            if (object.shown()) add(object);
        }
        for (std::size_t at = 0; at < pieces_.size(); ++at) {
            Piece& piece = pieces_[at];
            piece.control = piece.control && showsSomething(at) && !fillsScreen(piece.area);
            piece.backdrop = piece.picture && piece.alpha >= dimming && fillsScreen(piece.area);
            piece.part = isPart(at);
        }
    }

    std::vector<std::string> faults() const {
        std::vector<std::string> faults;
        for (std::size_t text = 0; text < pieces_.size(); ++text) {
            if (!pieces_[text].text || hidden(text)) continue;
            runsAcrossControls(text, faults);
            isCut(text, faults);
        }
        for (std::size_t part = 0; part < pieces_.size(); ++part) {
            if (pieces_[part].part) isChipped(part, faults);
        }
        return faults;
    }

private:
    struct Piece {
        Object object;
        Bounds area;   ///< Upright, and of the ink for a text.
        double alpha;  ///< As seen, through its groups.
        bool text;
        bool picture;   ///< It draws something that is not a text.
        bool solid;     ///< It fills its box: a shape or a capture of the screen, not a drawing.
        bool control;   ///< It takes taps, and shows something.
        bool backdrop;  ///< It dims or hides the whole screen.
        bool part;      ///< One of several alike that make up a row or a board: a slot, a tile.
    };

    void add(const Object& object) {
        const auto* node = dynamic_cast<const TextNode*>(object.node().get());
        const bool text = node != nullptr && !node->options().text.empty();
        const Bounds area = text ? inkOf(object, *node) : object.bounds();
        const double alpha = seenAlpha(object);
        const bool picture =
            canBeGround(object) && alpha > faintest && area.width() >= speck && area.height() >= speck;
        const engine::Image image = engine::Image::from(object);
        pieces_.push_back({.object = object,
                           .area = area,
                           .alpha = alpha,
                           .text = text && meet(area, screen_),
                           .picture = picture,
                           .solid = picture && alpha >= covering && (!image || image.file().name.empty()),
                           .control = !object.node()->input.tap.empty(),
                           .backdrop = false,
                           .part = false});
    }

    /// A picture drawn from the same file at the same size at least three times over.
    bool isPart(std::size_t picture) const {
        constexpr int row = 3;
        constexpr double alike = 0.5;
        const Piece& one = pieces_[picture];
        const engine::Image image = engine::Image::from(one.object);
        if (!one.picture || !image || image.file().name.empty()) return false;
        int seen = 0;
        for (const Piece& other : pieces_) {
            const engine::Image otherImage = engine::Image::from(other.object);
            seen += other.picture && otherImage && otherImage.file() == image.file() &&
                    std::abs(other.area.width() - one.area.width()) < alike &&
                    std::abs(other.area.height() - one.area.height()) < alike;
        }
        return seen >= row;
    }

    bool within(std::size_t inner, std::size_t outer) const {
        return pieces_[inner].object.node()->isWithin(*pieces_[outer].object.node());
    }

    /// Tap zones show nothing.
    bool showsSomething(std::size_t control) const {
        for (std::size_t inner = control; inner < pieces_.size() && within(inner, control); ++inner) {
            if (pieces_[inner].picture) return true;
        }
        return false;
    }

    bool fillsScreen(const Bounds& area) const { return holds(area, screen_); }

    /// Within the piece's own box, which a turn takes out of line with its upright bounds.
    bool reaches(std::size_t piece, Point point) const {
        const Object& object = pieces_[piece].object;
        return object.node()->box().contains(object.toLocal(point));
    }

    bool meets(std::size_t piece, const Bounds& area) const {
        if (!meet(pieces_[piece].area, area)) return false;
        constexpr int steps = 6;
        const Bounds both = overlapOf(pieces_[piece].area, area);
        for (int across = 0; across <= steps; ++across) {
            for (int down = 0; down <= steps; ++down) {
                if (reaches(piece, {std::lerp(both.left, both.right, across / double(steps)),
                                    std::lerp(both.top, both.bottom, down / double(steps))}))
                    return true;
            }
        }
        return false;
    }

    bool covers(std::size_t piece, const Bounds& area) const {
        return reaches(piece, {area.left, area.top}) && reaches(piece, {area.right, area.top}) &&
               reaches(piece, {area.left, area.bottom}) && reaches(piece, {area.right, area.bottom});
    }

    bool hidden(std::size_t text) const {
        for (std::size_t above = text + 1; above < pieces_.size(); ++above) {
            if (pieces_[above].solid && covers(above, pieces_[text].area)) return true;
        }
        return false;
    }

    /// Behind a backdrop the screen is set aside, and what lies on the backdrop may hide it in part; unless
    /// the backdrop only dims it around a control that stays in play, lifted from elsewhere to lie just above
    /// it.
    bool setAside(std::size_t below, std::size_t above) const {
        for (std::size_t backdrop = below + 1; backdrop < above; ++backdrop) {
            if (!pieces_[backdrop].backdrop) continue;
            // The outermost group of the backdrop that does not hold what it dims.
            Object overlay = pieces_[backdrop].object;
            while (overlay.parent() && !pieces_[below].object.node()->isWithin(*overlay.parent().node()))
                overlay = overlay.parent();
            bool inPlay = false;
            for (std::size_t later = backdrop + 1; later < pieces_.size() && !pieces_[later].backdrop;
                 ++later)
                inPlay = inPlay ||
                         (pieces_[later].control && !pieces_[later].object.node()->isWithin(*overlay.node()));
            if (!inPlay) return true;
        }
        return false;
    }

    /// The topmost picture under the middle of a text.
    std::optional<std::size_t> groundOf(std::size_t text) const {
        for (std::size_t below = text; below-- > 0;) {
            if (pieces_[below].picture && reaches(below, pieces_[text].area.centre())) return below;
        }
        return std::nullopt;
    }

    /// A text drawn over a control that it is no part of, with nothing opaque between them.
    void runsAcrossControls(std::size_t text, std::vector<std::string>& faults) const {
        const std::optional<std::size_t> ground = groundOf(text);
        for (std::size_t control = 0; control < text; ++control) {
            if (!pieces_[control].control || within(text, control) || (ground && within(*ground, control)) ||
                !meets(control, pieces_[text].area) || setAside(control, text))
                continue;
            const Bounds crossing = overlapOf(pieces_[control].area, pieces_[text].area);
            bool shielded = false;
            for (std::size_t between = control + 1; between < text && !shielded; ++between) {
                const Piece& cover = pieces_[between];
                shielded = cover.picture && cover.alpha >= covering && !within(between, control) &&
                           covers(between, crossing);
            }
            if (!shielded) {
                faults.push_back(
                    fmt::format("\"{}\" runs across \"{}\"", textOf(text), labelOf(pieces_[control].object)));
            }
        }
    }

    /// A text that something drawn above hides in part, so that a fragment shows. Of a drawing, which need
    /// not fill its box, any part may lie over the text; a backdrop over all of it only dims it.
    void isCut(std::size_t text, std::vector<std::string>& faults) const {
        const Bounds& ink = pieces_[text].area;
        for (std::size_t above = text + 1; above < pieces_.size(); ++above) {
            const Piece& cover = pieces_[above];
            if (!cover.picture || !meets(above, ink) ||
                ((cover.solid || cover.backdrop) && covers(above, ink)) || setAside(text, above))
                continue;
            if (!cover.solid && !drawsOn_(cover.object, ink)) continue;
            faults.push_back(fmt::format("\"{}\" is cut by \"{}\"", textOf(text), labelOf(cover.object)));
        }
    }

    /// A slot or a tile that a card, lying on a backdrop that dims the screen around a lifted control, hides
    /// in part: the rest of it peeks out, cut, at the card's edge. The card either hides it whole or keeps
    /// clear of it.
    void isChipped(std::size_t part, std::vector<std::string>& faults) const {
        const Bounds& area = pieces_[part].area;
        for (std::size_t above = part + 1; above < pieces_.size(); ++above) {
            if (!pieces_[above].solid || !meets(above, area) || covers(above, area) ||
                !dimmedBetween(part, above) || setAside(part, above) ||
                !showsBeside(part, pieces_[above].area))
                continue;
            faults.push_back(fmt::format("a \"{}\" is cut by \"{}\"", labelOf(pieces_[part].object),
                                         labelOf(pieces_[above].object)));
        }
    }

    /// Whether the picture draws anything outside the cover, where it may leave a clear margin of its own.
    bool showsBeside(std::size_t picture, const Bounds& cover) const {
        const Bounds& area = pieces_[picture].area;
        const Bounds both = overlapOf(area, cover);
        for (const Bounds strip : {Bounds{area.left, area.top, area.right, both.top},
                                   Bounds{area.left, both.bottom, area.right, area.bottom},
                                   Bounds{area.left, both.top, both.left, both.bottom},
                                   Bounds{both.right, both.top, area.right, both.bottom}}) {
            if (strip.width() > 0 && strip.height() > 0 && drawsOn_(pieces_[picture].object, strip))
                return true;
        }
        return false;
    }

    bool dimmedBetween(std::size_t below, std::size_t above) const {
        for (std::size_t between = below + 1; between < above; ++between) {
            if (pieces_[between].backdrop) return true;
        }
        return false;
    }

    std::string textOf(std::size_t text) const { return engine::Text::from(pieces_[text].object).text(); }

    Bounds screen_;
    DrawsOn drawsOn_;
    std::vector<Piece> pieces_;
};

/// Tells by drawing the screen without the picture.
bool drawsOn(Harness& harness, const desktop::Pixels& shown, const Object& picture, const Bounds& area) {
    picture.setVisible(false);
    const desktop::Pixels without = harness.pixels();
    picture.setVisible(true);
    const double scale = shown.width / harness.display().width();
    constexpr double unchanged = 2.0 / 255;
    for (int y = static_cast<int>(area.top * scale); y < static_cast<int>(area.bottom * scale); ++y) {
        for (int x = static_cast<int>(area.left * scale); x < static_cast<int>(area.right * scale); ++x) {
            const engine::Color a = shown.at(x, y), b = without.at(x, y);
            if (std::abs(a.r - b.r) > unchanged || std::abs(a.g - b.g) > unchanged ||
                std::abs(a.b - b.b) > unchanged)
                return true;
        }
    }
    return false;
}

}  // namespace

std::vector<std::string> crossingFaults(Harness& harness) {
    std::optional<desktop::Pixels> shown;
    return Crossings(harness.display(),
                     [&](const Object& picture, const Bounds& area) {
                         if (!shown) shown = harness.pixels();
                         return drawsOn(harness, *shown, picture, area);
                     })
        .faults();
}

std::vector<std::string> legibilityFaults(Harness& harness) {
    const Bounds screen{0, 0, harness.display().width(), harness.display().height()};
    const engine::Json strings = harness.files().readJson("data/strings_en.json");
    const std::vector<Writing> writings = writingsOn(harness.display(), screen);

    std::vector<std::string> faults;
    for (const Writing& one : writings) {
        const auto check = [&](bool sound, std::string_view fault) {
            if (!sound) faults.push_back(fmt::format("\"{}\" {}", one.text, fault));
        };
        check(strings[one.text].isNull(), "is a string key");
        check(one.text.find("%d") == std::string::npos && one.text.find("%s") == std::string::npos,
              "has an unfilled blank");
        check(one.drawnSize >= std::min(one.askedSize, readableSize),
              fmt::format("has shrunk to {:.1f}", one.drawnSize));
        check(holds(screen, one.ink), "leaves the screen");
        check(!one.ground || holds(one.ground.bounds(), one.ink),
              fmt::format("reaches beyond its ground \"{}\"", one.ground.name()));
        for (const Writing& other : writings) {
            if (&one < &other && one.ground == other.ground)
                check(!meet(one.ink, other.ink), fmt::format("runs into \"{}\"", other.text));
        }
    }
    std::ranges::move(crossingFaults(harness), std::back_inserter(faults));
    return faults;
}

int linesOf(const engine::Text& text) {
    return static_cast<int>(dynamic_cast<const TextNode&>(*text.node()).layout().lines.size());
}

}  // namespace support

// What lies where: popups keep clear of the top bar, and cards fit what they hold.
namespace support {

namespace {

/// Under this share of a card's width, a stretch of it holds nothing: a close button in its corner is no
/// content.
constexpr double heldShare = 0.15;
/// A card is at least this share of the screen's width, and this tall.
constexpr double cardShare = 0.4;
constexpr double cardHeight = 100;
/// What dims a card this strongly hides it.
constexpr double hiding = 0.5;
/// A stretch of a card that holds nothing may be this share of its width, as between a heading and what
/// follows it; at its foot, this other.
constexpr double gapShare = 0.22;
constexpr double footShare = 0.125;

/// What shows of an object: its bounds within the groups that clip it, and for a text, its letters.
struct Piece {
    Object object;
    Bounds bounds;
    double opacity;
};

bool isGroup(const Object& object) {
    return dynamic_cast<const engine::GroupNode*>(object.node().get()) != nullptr;
}

Bounds overlap(const Bounds& a, const Bounds& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

/// The drawn things, back to front, leaving out what the system shows above the game.
std::vector<Piece> piecesOf(const engine::Display& display) {
    const auto& system = *display.systemLayer().node();
    std::vector<Piece> pieces;
    for (const Object& object : display.objects()) {
        if (!object.shown() || isGroup(object) || object.node()->isWithin(system)) continue;
        const auto* text = dynamic_cast<const TextNode*>(object.node().get());
        if (text != nullptr && text->options().text.empty()) continue;
        Bounds bounds = text != nullptr ? inkOf(object, *text) : object.bounds();
        double opacity = object.alpha() * object.fill().a;
        for (engine::Group above = object.parent(); above; above = above.parent()) {
            opacity *= above.alpha();
            if (above.node()->look().clipped) bounds = overlap(bounds, above.bounds());
        }
        if (opacity > faintest && bounds.width() > 0 && bounds.height() > 0)
            pieces.push_back({object, bounds, opacity});
    }
    return pieces;
}

bool within(const Object& object, const Object& group) {
    return group && object.node()->isWithin(*group.node());
}

/// Its own name, or that of the nearest group that has one.
std::string nameOf(const Object& object) {
    for (Object named = object; named; named = named.parent()) {
        if (!named.name().empty()) return named.name();
    }
    return {};
}

/// Anything in front of the bar but its own parts, that does not cover the whole screen as a dimmer does.
void overTheTopBar(const std::vector<Piece>& pieces, const Bounds& screen, std::vector<std::string>& faults) {
    const auto bar =
        std::ranges::find_if(pieces, [](const Piece& piece) { return piece.object.name() == "bar"; });
    if (bar == pieces.end()) return;
    const engine::Group topbar = bar->object.parent();
    const auto hides = [&](const Piece& piece) {
        return piece.opacity >= 1 && holds(piece.bounds, bar->bounds);
    };
    if (std::any_of(std::next(bar), pieces.end(), hides)) return;
    for (auto piece = std::next(bar); piece != pieces.end(); ++piece) {
        if (within(piece->object, topbar) || holds(piece->bounds, screen) ||
            !meet(piece->bounds, bar->bounds))
            continue;
        faults.push_back(fmt::format("\"{}\" reaches {:.1f} into the top bar", nameOf(piece->object),
                                     bar->bounds.bottom - piece->bounds.top));
    }
}

/// The horizontal stretches of `card` across which what lies on it spans less than `heldShare` of its width.
std::vector<Bounds> bareStretches(const Bounds& card, const std::vector<Bounds>& held) {
    std::vector<double> edges{card.top, card.bottom};
    for (const Bounds& one : held) edges.insert(edges.end(), {one.top, one.bottom});
    std::ranges::sort(edges);
    std::vector<Bounds> bare;
    for (std::size_t at = 1; at < edges.size(); ++at) {
        const double top = edges[at - 1], bottom = edges[at];
        if (bottom <= top) continue;
        std::vector<std::pair<double, double>> spans;
        for (const Bounds& one : held) {
            if (one.top <= top && one.bottom >= bottom) spans.emplace_back(one.left, one.right);
        }
        std::ranges::sort(spans);
        double width = 0, reached = card.left;
        for (const auto& [left, right] : spans) {
            width += std::max(0.0, right - std::max(left, reached));
            reached = std::max(reached, right);
        }
        if (width >= heldShare * card.width()) continue;
        if (!bare.empty() && bare.back().bottom == top) {
            bare.back().bottom = bottom;
        } else {
            bare.push_back({card.left, top, card.right, bottom});
        }
    }
    return bare;
}

bool upright(const Object& object) {
    for (Object turned = object; turned; turned = turned.parent()) {
        if (std::fmod(turned.rotation(), 360) != 0) return false;
    }
    return true;
}

/// A card is an upright picture or shape that things lie on and nothing in front of it hides. A wide stretch
/// holding nothing between two things on it is a fault, and so is a foot that holds nothing for much longer
/// than the head does. A picture's art may fill its head, as a heading's band does; on a plain shape, what it
/// holds stands in the middle.
void emptyBands(const std::vector<Piece>& pieces, const Bounds& screen, std::vector<std::string>& faults) {
    std::vector<Object> seen;
    for (auto card = pieces.begin(); card != pieces.end(); ++card) {
        const Object whole = wholeOf(card->object);
        if (std::ranges::find(seen, whole) != seen.end()) continue;
        seen.push_back(whole);
        const Bounds area = whole == card->object ? card->bounds : whole.bounds();
        if (engine::Text::from(card->object) || !upright(card->object) || holds(area, screen) ||
            area.width() < cardShare * screen.width() || area.height() < cardHeight)
            continue;

        std::vector<Bounds> held;
        bool hidden = false;
        for (auto piece = std::next(card); piece != pieces.end(); ++piece) {
            if (within(piece->object, whole) || !meet(piece->bounds, area)) continue;
            if (holds(piece->bounds, area)) {
                hidden = hidden || piece->opacity >= hiding;
                continue;
            }
            held.push_back(overlap(piece->bounds, area));
        }
        if (hidden || held.size() < 2) continue;

        const auto report = [&](const Bounds& band, std::string_view how) {
            faults.push_back(fmt::format("\"{}\" holds nothing from {:.1f} to {:.1f} of its {:.1f}{}",
                                         nameOf(whole), band.top - area.top, band.bottom - area.top,
                                         area.height(), how));
        };
        const std::vector<Bounds> bare = bareStretches(area, held);
        const double slack = footShare * area.width();
        double head = 0, foot = 0;
        for (const Bounds& band : bare) {
            if (band.top == area.top) {
                head = band.height();
            } else if (band.bottom == area.bottom) {
                foot = band.height();
            } else if (band.height() > gapShare * area.width()) {
                report(band, "");
            }
        }
        if (foot > head + slack) report(bare.back(), ", more than above what it holds");
        const bool picture = static_cast<bool>(engine::Image::from(card->object));
        if (!picture && head > foot + slack) report(bare.front(), ", more than below what it holds");
    }
}

/// How far a text must show beyond each side of what hides its middle to read as two fragments of itself.
constexpr double fragment = 2;

/// Across the text's letters, from its left or from its top: whether `differs` finds a pixel in that column
/// or row. Gives the stretch before the first and after the last one that it finds, or nothing if none.
std::optional<std::pair<double, double>> clearEnds(const Bounds& ink, double scale, bool columns,
                                                   const std::function<bool(int x, int y)>& differs) {
    const int left = static_cast<int>(ink.left * scale), right = static_cast<int>(ink.right * scale);
    const int top = static_cast<int>(ink.top * scale), bottom = static_cast<int>(ink.bottom * scale);
    const int lines = columns ? right - left : bottom - top, across = columns ? bottom - top : right - left;
    std::optional<int> first, last;
    for (int line = 0; line < lines; ++line) {
        for (int at = 0; at < across; ++at) {
            if (!(columns ? differs(left + line, top + at) : differs(left + at, top + line))) continue;
            first = first.value_or(line);
            last = line;
            break;
        }
    }
    if (!first) return std::nullopt;
    return std::pair{*first / scale, (lines - 1 - *last) / scale};
}

/// A text behind a popup's dimmer that the popup cuts in two, so that it shows on both sides of what is drawn
/// over its middle and reads as pieces of a word. The popup may hide it whole, or from one side.
void cutInTwo(Harness& harness, const std::vector<Piece>& pieces, const Bounds& screen,
              std::vector<std::string>& faults) {
    const auto dimmer = std::find_if(pieces.rbegin(), pieces.rend(), [&](const Piece& piece) {
        return !engine::Text::from(piece.object) && piece.opacity >= hiding && holds(piece.bounds, screen);
    });
    // Behind an opaque backdrop nothing of the screen shows.
    if (dimmer == pieces.rend() || dimmer->opacity >= covering) return;
    const auto front = dimmer.base();

    const desktop::Pixels shown = harness.pixels();
    for (auto piece = front; piece != pieces.end(); ++piece) piece->object.setVisible(false);
    const desktop::Pixels behind = harness.pixels();
    for (auto piece = front; piece != pieces.end(); ++piece) piece->object.setVisible(true);
    const auto differs = [&](int x, int y) {
        constexpr double unchanged = 2.0 / 255;
        const engine::Color a = shown.at(x, y), b = behind.at(x, y);
        return std::abs(a.r - b.r) > unchanged || std::abs(a.g - b.g) > unchanged ||
               std::abs(a.b - b.b) > unchanged;
    };
    const double scale = shown.width / harness.display().width();

    for (auto text = pieces.begin(); text != std::prev(front); ++text) {
        if (!engine::Text::from(text->object)) continue;
        for (const bool columns : {true, false}) {
            const auto ends = clearEnds(text->bounds, scale, columns, differs);
            if (!ends || ends->first <= fragment || ends->second <= fragment) continue;
            const auto cover = std::find_if(
                front, pieces.end(), [&](const Piece& piece) { return meet(piece.bounds, text->bounds); });
            faults.push_back(fmt::format("\"{}\" shows {:.1f} on one side of \"{}\" and {:.1f} on the other",
                                         engine::Text::from(text->object).text(), ends->first,
                                         cover == pieces.end() ? "?" : nameOf(cover->object), ends->second));
            break;
        }
    }
}

}  // namespace

std::vector<std::string> compositionFaults(Harness& harness) {
    const Bounds screen{0, 0, harness.display().width(), harness.display().height()};
    const std::vector<Piece> pieces = piecesOf(harness.display());
    std::vector<std::string> faults;
    overTheTopBar(pieces, screen, faults);
    emptyBands(pieces, screen, faults);
    cutInTwo(harness, pieces, screen, faults);
    return faults;
}

}  // namespace support
