// What only the earlier game screen shows.
local p = import 'palette.libsonnet';
local shapes = import 'shapes.libsonnet';
local svg = import 'svg.libsonnet';

{
  'images/bg_artist.png': svg.picture(100, 26, [svg.rect(0, 0, 100, 26, p.amber, 13)]),
  'images/notif.png': svg.picture(310, 50, shapes.slab(310, 50, p.plum, 12)),
}
+ shapes.button('btn_next_orange', 70, 25, p.tomato, 8)
