// The options screen: one card for each action.
local glyphs = import 'glyphs.libsonnet';
local p = import 'palette.libsonnet';
local shapes = import 'shapes.libsonnet';
local svg = import 'svg.libsonnet';

local card(color, glyph) = svg.picture(288, 152, [
  shapes.panel(288, 152),
  svg.faded(0.15, [svg.disc(40, 44, 24, color)]),
  shapes.glyph(40, 44, 25, glyph(color)),
]);

{
  'images/options/card_feedback.png': card(p.blue, glyphs.envelope),
  'images/options/card_reset.png': card(p.tomato, glyphs.restart),
}
+ shapes.button('options/btn_feedback', 256, 46, p.blue, 12)
+ shapes.button('options/btn_reset', 256, 46, p.tomato, 12)
