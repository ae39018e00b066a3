// The game screen: the record player, its decor, the tiles and the jokers.
local glyphs = import 'glyphs.libsonnet';
local p = import 'palette.libsonnet';
local shapes = import 'shapes.libsonnet';
local sizes = import 'sizes.libsonnet';
local svg = import 'svg.libsonnet';

local rect = svg.rect, disc = svg.disc, line = svg.line;

local recordRadius = sizes.record / 2;
local rimWidth = 7;
local platterRadius = recordRadius + rimWidth;

// The gauge's polygon is filled with a part of a square that is clear but for the platter's rim.
// Each part starts at the square's top and ends at its right edge.
local gauge(across, down) =
  local side = 200;
  svg.picture(side * across, side * down, [svg.at(side * (across - 0.5), side / 2, side / sizes.gauge, [
    svg.ring(0, 0, platterRadius - rimWidth / 2, p.amber, rimWidth + 0.4),
  ])]);

// Drawn lifted, around its pivot; a turn of 30 degrees brings the head onto the grooves.
local tonearm =
  local arm = sizes.tonearm;
  svg.picture(arm.w, arm.h, [svg.at(arm.w * arm.anchorX, arm.h * arm.anchorY, 1, [
    disc(0, 0, 15, p.lip[p.sand]),
    line('M-4 -17L18 76L8 106', '#8d8698', 4.5),
    svg.rotated(-13.3, [rect(-5, -22, 10, 9, p.ink, 2.5)]),
    disc(0, 0, 7.5, p.ink),
    svg.at(6, 112, 1, [svg.rotated(18.4, [
      rect(-7, -11, 14, 23, p.lip[p.sand], 4),
      rect(-6, -10, 12, 21, p.card, 3),
      rect(-3, 4, 6, 3, p.tomato, 1.5),
    ])]),
  ])]);

local spareRecord(size, color) = svg.centred(size, [shapes.record(0, 0, size / 2 - 0.5, color)]);

local headphones = svg.document(64, [svg.turned(18, [
  line('M20 58V46a30 30 0 0 1 60 0V58', p.ink, 7),
  svg.mirrored([rect(11, 52, 16, 28, p.plum, 7), rect(23, 48, 11, 36, p.ink, 5.5)]),
])]);

local microphone = svg.document(64, [svg.turned(-32, [
  svg.shape('M39 42H61L56 96a6 6 0 0 1 -12 0Z', p.ink),
  rect(47.5, 58, 5, 12, p.amber, 2.5),
  svg.clipped(disc(50, 24, 19, p.white), [
    disc(50, 24, 19, p.blue),
    svg.faded(0.35, [line('M30 15H70M30 24H70M30 33H70M41 4V44M50 4V44M59 4V44', p.card, 1.6)]),
  ]),
  rect(35, 38, 30, 7, p.tomato, 3.5),
])]);

local tile(file, color, glyph=[]) = shapes.button(file, 39, 44, color, 8, glyph);

{
  'images/vinyl_bg.png': svg.centred(sizes.platter, [disc(0, 4, platterRadius, p.lip[p.sand]), disc(0, 0, platterRadius, p.sand)]),
  'images/vinyl_disc.png': svg.centred(sizes.record, shapes.grooves(recordRadius)),
  'images/vinyl_middle.png': svg.centred(sizes.record, shapes.sheenAndLabel(recordRadius, p.tomato)),
  'images/quarter_vinyl.png': gauge(0.5, 0.5),
  'images/half_vinyl.png': gauge(0.5, 1),
  'images/vinyl_timer.png': gauge(1, 1),
  'images/play.png': svg.centred(64, [disc(0, 0, 31.5, p.tomato), shapes.glyph(0.5, 0, 28, glyphs.play(p.white))]),
  'images/diamant_bras.png': tonearm,

  'images/disc1.png': spareRecord(80, p.teal),
  'images/disc2.png': spareRecord(72, p.plum),
  'images/disc3.png': spareRecord(52, p.amber),
  'images/headphones.png': headphones,
  'images/mic.png': microphone,

  'images/answer_type.png': svg.picture(104, 24, [rect(0, 0, 104, 24, p.ink, 12)]),
  'images/rack_normal.png': svg.picture(28, 32, [rect(0, 0, 28, 32, p.sand, 6.5)]),
  'images/icn_next.png': shapes.icon(16, glyphs.chevrons(p.white)),

  'images/popup_joker/icn_reveal_popup.png': shapes.icon(24, glyphs.bulb(p.white)),
  'images/popup_joker/icn_remove_popup.png': shapes.icon(24, glyphs.cross(p.white)),
  'images/popup_joker/icn_longer_popup_joker.png': shapes.icon(24, glyphs.notes(p.white)),

  // The tutorial's arrows: down from a text on its right, to the right, and up.
  'images/Tuto/arrow1.png': svg.picture(40, 48, [line('M36 5Q11 7 11 43M3 34L11 44L20 35', p.amber, 4)]),
  'images/Tuto/fleche_droite.png': svg.picture(44, 28, [line('M4 14H40M30 5L40 14L30 23', p.amber, 4)]),
  'images/Tuto/arrow_up.png': svg.picture(28, 44, [line('M14 40V4M5 14L14 4L23 14', p.amber, 4)]),
}
+ tile('letter_normal', p.card)
+ tile('btn_reveal_orange', p.amber, [shapes.glyph(0, 0, 25, glyphs.bulb(p.white))])
+ tile('btn_remove_blue', p.blue, [shapes.glyph(0, 0, 22, glyphs.cross(p.white))])
+ shapes.button('btn_next_green', 92, 33, p.teal)
+ shapes.button('btn_next_red', 92, 33, p.tomato)
+ shapes.button('popup_joker/btn_use_joker', 200, 46, p.teal, 12)
