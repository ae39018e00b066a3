// The invite-friends overlay: its panel, the search field and the rows of friends.
local glyphs = import 'glyphs.libsonnet';
local p = import 'palette.libsonnet';
local shapes = import 'shapes.libsonnet';
local svg = import 'svg.libsonnet';

local folder = 'images/popup/invite_friends/';

// Stands in a row until the friend's own picture covers it.
local silhouette = svg.clipped(svg.disc(0, 0, 15, p.white), [
  svg.disc(0, 0, 15, p.slate),
  svg.disc(0, -3, 5.5, p.lilac),
  svg.oval(0, 13, 10, 9, p.lilac),
]);

{
  'images/popup/bg2.png': svg.picture(96, 128, shapes.panel(96, 128, 50)),
  'images/popup/bt_green.png': svg.picture(260, 46, shapes.slab(260, 46, p.teal, 12)),

  [folder + 'search_field.png']: svg.picture(260, 36, [
    svg.rect(0, 0, 260, 36, p.sand, 18),
    svg.rect(1.5, 1.5, 257, 33, p.white, 16.5),
    svg.ring(19, 16.5, 5.5, p.slate, 2),
    svg.line('M23.2 20.7L27.5 25', p.slate, 2.2),
  ]),
  [folder + 'friends_list_bg.png']: svg.picture(260, 240, [svg.rect(0, 0, 260, 240, p.ink, 12)]),
  [folder + 'friend_cell.png']: svg.picture(250, 42, [svg.rect(0, 0, 250, 42, p.dusk, 9), svg.at(57, 21, 1, [silhouette])]),
  // In the row's colour, it rounds off the square picture beneath.
  [folder + 'avatar_frame.png']: svg.centred(36, [svg.ring(0, 0, 21, p.dusk, 11)]),
  // Off, then on. The margin around each box makes it easier to hit.
  [folder + 'checkbox.png']: svg.picture(72, 36, [
    svg.at(7, 6, 1, shapes.slab(22, 24, p.sand, 6)),
    svg.at(43, 6, 1, shapes.slab(22, 24, p.teal, 6, [shapes.glyph(0, 0, 14, glyphs.check(p.white))])),
  ]),
}
