// The earlier screens' options, loading panel and quit popup.
local p = import 'palette.libsonnet';
local shapes = import 'shapes.libsonnet';
local sizes = import 'sizes.libsonnet';
local svg = import 'svg.libsonnet';

// Each row is a window onto one card that is three rows high.
local cell(index) = svg.picture(300, 50, [
  svg.at(0, -50 * index, 1, shapes.slab(300, 150, p.card, 14)),
  if index < 2 then svg.rect(16, 49, 268, 1, p.sand) else [],
]);

local heart = svg.shape('M0 10C-15 0 -12 -10 -5.5 -10Q-2 -10 0 -6Q2 -10 5.5 -10C12 -10 15 0 0 10Z', p.white);

// The track's mask is a window onto one of its two halves.
local switch = sizes.switch;
local trackWidth = 2 * switch.w;

{
  'images/bg.png': shapes.plain(p.paper),
  'images/bg_cell_options_top.png': cell(0),
  'images/bg_cell_options_middle.png': cell(1),
  'images/bg_cell_options_bottom.png': cell(2),
  'images/hr_options.png': shapes.plain(p.sand),

  'images/switch/bg_switch.png': svg.picture(trackWidth, switch.h, [
    svg.rect(0, 0, trackWidth, switch.h, p.sand),
    svg.rect(0, 0, trackWidth / 2, switch.h, p.teal),
  ]),
  'images/switch/mask_switch.png': svg.picture(switch.w, switch.h, [
    svg.rect(0, 0, switch.w, switch.h, p.black),
    svg.rect(0, 0, switch.w, switch.h, p.white, switch.h / 2),
  ]),
  'images/switch/btn_switch.png': svg.centred(switch.h, [
    svg.faded(0.25, [svg.disc(0, 1.2, switch.h / 2 - 3, p.ink)]),
    svg.disc(0, 0, switch.h / 2 - 3, p.white),
  ]),
  'images/switch/contour_switch.png': svg.picture(switch.w, switch.h, [
    svg.faded(0.15, [svg.outline(0.5, 0.5, switch.w - 1, switch.h - 1, p.ink, 1, switch.h / 2)]),
  ]),

  'images/earlier_loader_panel.png': shapes.loaderCard(sizes.earlierLoaderPanel),
  'images/bg_pop_out.png': svg.picture(261, 152, shapes.panel(261, 152, 76)),
  // The filling shows below the mask's centre.
  'images/Masque_Loader.png':
    local size = sizes.loader;
    svg.picture(size, 2 * size, [svg.rect(0, 0, size, size, p.black), svg.rect(0, size, size, size, p.white)]),
}
+ shapes.button('fbOptions/btn_facebook_like', 272, 50, p.blue, 12, [shapes.glyph(-106, 0, 22, [heart])])
