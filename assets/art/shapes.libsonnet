// The things that Pellora's screens are made of: buttons, panels, records and coins.
local p = import 'palette.libsonnet';
local svg = import 'svg.libsonnet';

local lipHeight = 3;
local pressDepth = 2;

{
  // A glyph (see glyphs.libsonnet) at a place and size.
  glyph(x, y, size, shapes): svg.at(x, y, size / 24, shapes),
  // A whole picture of one glyph.
  icon(size, shapes): svg.centred(size, [self.glyph(0, 0, size, shapes)]),

  // A whole picture of one colour, for stretching.
  plain(color): svg.picture(8, 8, [svg.rect(0, 0, 8, 8, color)]),
  // The dark card that a loader and its caption stand on.
  loaderCard(size): svg.picture(size.w, size.h, [svg.rect(0, 0, size.w, size.h, p.dusk, 18)]),
  roundedMask(size, corner):
    svg.picture(size, size, [svg.rect(0, 0, size, size, p.black), svg.rect(0, 0, size, size, p.white, corner)]),

  // A face above its darker lip, filling w by h. The origin of `content` is the centre of the face.
  slab(w, h, color, corner=10, content=[], pressed=false):
    local top = if pressed then pressDepth else 0;
    local face = h - lipHeight;
    [
      svg.rect(0, h - face, w, face, p.lip[color], corner),
      svg.rect(0, top, w, face, color, corner),
      if pressed then svg.faded(0.3, [svg.rect(0, top, w, face, p.lip[color], corner)]) else [],
      svg.at(w / 2, top + face / 2, 1, content),
    ],

  // Both pictures of a button: "images/<file>.png" and, pressed, "images/<file>_hover.png".
  // Where the first is called "<stem>_normal.png", the second is "<stem>_hover.png".
  states(file, normal, pressed): {
    ['images/' + file + '.png']: normal,
    ['images/' + std.strReplace(file, '_normal', '') + '_hover.png']: pressed,
  },
  button(file, w, h, color, corner=10, content=[]):
    local picture(pressed) = svg.picture(w, h, $.slab(w, h, color, corner, content, pressed));
    self.states(file, picture(false), picture(true)),

  // A whole picture of a round button that bears a glyph.
  roundButton(w, h, color, glyph):
    local face = h - lipHeight;
    svg.picture(w, h, [svg.at((w - face) / 2, 0, 1, self.slab(face, h, color, face / 2, [self.glyph(0, 0, face / 2, glyph)]))]),

  // A popup's card, filling w by h, with a coloured band across its top if `band` gives it a height.
  panel(w, h, band=0, bandColor=p.plum, color=p.card):
    local corner = 16;
    self.slab(w, h, color, corner) + [svg.clipped(svg.rect(0, 0, w, h, p.white, corner), [svg.rect(0, 0, w, band, bandColor)])],

  // Wedges of the given width in degrees, evenly around the origin.
  wedges(count, degrees, radius, color):
    local half = degrees * std.acos(-1) / 360;
    local x = radius * std.sin(half), y = -radius * std.cos(half);
    local wedge = svg.shape('M0 0L%g %gA%g %g 0 0 1 %g %gZ' % [-x, y, radius, radius, x, y], color);
    [svg.rotated(360 * i / count, [wedge]) for i in std.range(1, count)],

  // A record is its grooves, which are open in the middle, under its sheen and label. All three
  // are centred on the origin.
  grooves(radius):
    local step = std.max(radius * 0.07, 3.5);
    [
      svg.ring(0, 0, radius * 0.66, p.vinyl, radius * 0.68),
      svg.faded(0.13, [
        svg.ring(0, 0, radius * 0.93 - step * i, p.card, 0.6)
        for i in std.range(0, std.floor(radius * 0.52 / step))
      ]),
    ],
  sheenAndLabel(radius, color): [
    svg.faded(0.09, [svg.rotated(30, self.wedges(2, 30, radius * 0.97, p.card))]),
    svg.disc(0, 0, radius * 0.34, color),
    svg.faded(0.7, [svg.ring(0, 0, radius * 0.22, p.card, 0.7)]),
    svg.disc(0, 0, radius * 0.045, p.card),
  ],
  record(x, y, radius, color=p.tomato): svg.at(x, y, 1, [self.grooves(radius), self.sheenAndLabel(radius, color)]),

  coin(x, y, radius): svg.at(x, y, radius / 10, [
    svg.disc(0, 0, 10, p.lip[p.amber]),
    svg.disc(0, -0.4, 9.3, p.amber),
    svg.ring(0, -0.4, 5.6, p.lip[p.amber], 1.2),
  ]),
}
