// The popup of a solved song.
local glyphs = import 'glyphs.libsonnet';
local p = import 'palette.libsonnet';
local shapes = import 'shapes.libsonnet';
local sizes = import 'sizes.libsonnet';
local svg = import 'svg.libsonnet';

// The room below puts the middle of its face 0.14 of its height above its centre.
local ribbon = svg.picture(276, 64, [
  svg.shape('M0 9H276L262 30L276 51H0L14 30Z', p.lip[p.tomato]),
  svg.rect(26, 0, 224, 46, p.tomato, 5),
]);

local outlineButton(opacity) = svg.picture(172, 34, [
  svg.faded(opacity, [svg.rect(1, 1, 170, 32, p.lilac, 16)]),
  svg.outline(1, 1, 170, 32, p.lilac, 1.4, 16),
]);

local star(size) = shapes.icon(size, glyphs.sparkle(p.white));

{
  'images/bg_popupwin.png': shapes.plain(p.ink),
  'images/rays.png': svg.centred(360, [svg.faded(0.33, shapes.wedges(12, 14, 180, p.plum))]),
  'images/congrats_ribbon.png': ribbon,
  'images/vinyl_popupwin.png': svg.centred(128, [shapes.record(0, 0, 63.5, p.amber)]),
  'images/win_cover_mask.png': shapes.roundedMask(sizes.winCover, 18),
  'images/star_XL.png': star(20),
  'images/star_L.png': star(15),
  'images/star_M.png': star(8),
}
+ shapes.button('btn_continue', 216, 55, p.teal, 15)
+ shapes.states('btn_listen_on_spotify', outlineButton(0), outlineButton(0.25))
