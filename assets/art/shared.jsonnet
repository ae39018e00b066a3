// Pictures that several screens use: backgrounds, the top bar, popups and their buttons.
local glyphs = import 'glyphs.libsonnet';
local p = import 'palette.libsonnet';
local shapes = import 'shapes.libsonnet';
local sizes = import 'sizes.libsonnet';
local svg = import 'svg.libsonnet';

// Drawn in strokes so that it needs no font.
local wordmark = [
  svg.line('M0 25V9.5H4.8a4.7 4.7 0 0 1 0 9.4H0M29.4 8.6V25M35.4 8.6V25M57.2 25V15M57.2 20.5q0 -5.5 5.6 -5.5M76 15V25', p.white, 3.5),
  svg.line('M23.6 20a5.1 5.1 0 1 0 -1.9 4', p.white, 3.2),
  svg.line('M13.6 20.3H23.6', p.white, 2.4),
  svg.ring(46.3, 20, 4.4, p.amber, 5.2),
  svg.ring(70.8, 20, 5, p.white, 3.3),
];

local backArrow(w, h, color) = svg.picture(w, h, [svg.at(w / 2, h / 2, 1, glyphs.chevronLeft(color))]);

local popup(band, ornament) = svg.picture(261, 187, [shapes.panel(261, 187, band), svg.at(130.5, band / 2, band / 52, ornament)]);
local soundWave = svg.faded(0.35, [
  local height = [18, 10, 22, 13, 7, 3][i];
  svg.rect(side * (30 + 10 * i) - 2, -height / 2 - 1, 4, height + 2, p.card, 2)
  for i in std.range(0, 5)
  for side in [-1, 1]
]);

local loaderBars(color) = svg.document(sizes.loader, [
  local height = [42, 76, 56, 100, 48][i];
  svg.rect(1 + 21 * i, 100 - height, 14, height, color, 7)
  for i in std.range(0, 4)
]);
// It travels from one height below the bars to three above: they fill, stay full, and empty.
local loaderMask =
  local size = sizes.loader;
  svg.picture(size, 7 * size, [svg.rect(0, 0, size, 7 * size, p.black), svg.rect(0, 3 * size, size, 3 * size, p.white)]);

{
  'images/app_icon.png': svg.document(128, [svg.rect(0, 0, 100, 100, p.amber, 22), shapes.record(50, 50, 39)]),
  'images/generic_mask.png': shapes.plain(p.white),
  'images/home_categories/bg.png': shapes.plain(p.paper),
  'images/cover_default.png': svg.document(sizes.winCover, [
    svg.rect(0, 0, 100, 100, p.sand),
    shapes.glyph(49, 50, 42, glyphs.notes(p.paper)),
  ]),
  'images/placeholder.png': svg.document(64, [
    svg.rect(0, 0, 100, 100, p.sand, 18),
    [svg.rect(x, y, 22, 22, p.paper, 6) for x in [25, 53] for y in [25, 53]],
  ]),

  'images/top_bar.png': shapes.plain(p.ink),
  'images/logo.png': svg.picture(158, 36, [svg.at(41, 0.5, 1, wordmark)]),
  'images/coins_1.png': svg.centred(24, [shapes.coin(0, 0, 11.5)]),
  'images/home_categories/btn_options.png': shapes.icon(24, glyphs.sliders(p.white)),
  'images/home_categories/btn_shop.png':
    local box = sizes.coinBox;
    svg.picture(box.w, box.h, [svg.rect(0, 0, box.w, box.h, p.dusk, box.h / 2)]),

  // The deeper band centres an alert's message between itself and the button.
  'images/popup5.png': popup(66, [soundWave, shapes.glyph(0, 0, 28, glyphs.notes(p.amber))]),
  'images/popup_titled.png': popup(52, []),
  'images/close_bt.png': shapes.roundButton(32, 33, p.tomato, glyphs.cross(p.white)),

  'images/loader_panel.png': shapes.loaderCard(sizes.loaderPanel),
  'images/bg_loader2.png': loaderBars(p.slate),
  'images/filling_loader2.png': loaderBars(p.amber),
  'images/loader_mask.png': loaderMask,
}
+ shapes.states('arrow_back_normal', backArrow(13, 22, p.white), backArrow(13, 22, p.amber))
+ shapes.states('btn_back', backArrow(44, 44, p.white), backArrow(44, 44, p.amber))
+ shapes.button('free_coins_normal', 230, 46, p.teal, 12)
+ shapes.button('btn_oui_normal', 110, 42, p.tomato, 12)
+ shapes.button('btn_non_normal', 110, 42, p.teal, 12)
