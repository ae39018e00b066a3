// The earlier game screen's popups and tutorial.
local glyphs = import 'glyphs.libsonnet';
local p = import 'palette.libsonnet';
local shapes = import 'shapes.libsonnet';
local svg = import 'svg.libsonnet';

local jokerBand = [
  shapes.glyph(0, 0, 30, glyphs.bulb(p.amber)),
  svg.faded(0.45, [
    shapes.glyph(side * star.x, side * star.y, star.size, glyphs.sparkle(p.card))
    for star in [{ x: 34, y: -5, size: 15 }, { x: 54, y: 7, size: 10 }, { x: 73, y: -3, size: 7 }]
    for side in [-1, 1]
  ]),
];

local answerPlate(h) = svg.picture(255, h, [svg.rect(0, 0, 255, h, p.dusk, 12)]);

{
  'images/popup_joker/bg_popup_joker.png': svg.picture(261, 187, [shapes.panel(261, 187, 52), svg.at(130.5, 26, 1, jokerBand)]),
  'images/popup_joker/btn_x_joker.png': shapes.roundButton(32, 33, p.tomato, glyphs.cross(p.white)),

  'images/bg_glow.png': svg.centred(300, [svg.faded(0.035, [svg.disc(0, 0, 150 - 4 * i, p.plum)]) for i in std.range(0, 24)]),
  'images/answer.png': answerPlate(45),
  'images/big_answer.png': answerPlate(80),

  // Rimmed, to stand out from the dimmed screen.
  'images/vinyl_bg_2.png': svg.centred(148, [svg.disc(0, 0, 73.5, p.amber), svg.disc(0, 0, 69, p.vinyl), shapes.grooves(69)]),
}
