// The home screen: playlist tiles, the unlock popup and the strip of promoted apps.
local glyphs = import 'glyphs.libsonnet';
local p = import 'palette.libsonnet';
local shapes = import 'shapes.libsonnet';
local sizes = import 'sizes.libsonnet';
local svg = import 'svg.libsonnet';

local tile = sizes.playlistTile;
local tileCorner = 12;

local badge(color, glyph=[]) =
  svg.centred(28, [svg.disc(0, 0, 14, p.paper), svg.disc(0, 0, 11.8, color), shapes.glyph(0, -0.3, 13.5, glyph)]);
local pager(glyph) = svg.picture(28, 44, shapes.slab(28, 44, p.plum, 9, [shapes.glyph(0, 0, 19, glyph)]));

{
  'images/home_categories/rounded_cover_mask.png': shapes.roundedMask(tile, tileCorner),
  'images/home_categories/cover_lip.png': svg.picture(tile, sizes.playlistLip, [
    svg.rect(0, sizes.playlistLip - tile, tile, tile, p.lip[p.paper], tileCorner),
  ]),
  'images/home_categories/badge_locked_playlist.png': badge(p.ink, glyphs.lock(p.white)),
  'images/home_categories/badge_inprogress_playlist.png': badge(p.tomato),
  'images/home_categories/badge_completed_playlist.png': badge(p.teal, glyphs.check(p.white)),

  'images/home_categories/crosspromo_bg.png': svg.picture(8, 76, [svg.rect(0, 0, 8, 76, p.card), svg.rect(0, 0, 8, 1, p.sand)]),
  'images/home_categories/crosspromo_mask.png': shapes.roundedMask(sizes.promoIcon, 9),

  'images/popup_playlist/rounded_cover_mask_big.png': shapes.roundedMask(sizes.previewCover, tileCorner),
  // The earlier popup lays this rim over each cover. The mask cuts off its outer half.
  'images/popup_playlist/rounded_cover_big.png':
    local size = sizes.previewCover;
    svg.picture(size, size, [svg.faded(0.14, [svg.outline(0, 0, size, size, p.ink, 2, tileCorner)])]),
  'images/popup_playlist/btn_close_playlist.png': shapes.roundButton(28, 31, p.tomato, glyphs.cross(p.white)),
  'images/popup_playlist/btn_next_playlist.png': pager(glyphs.chevron(p.white)),
  'images/popup_playlist/btn_previous_playlist.png': pager(glyphs.chevronLeft(p.white)),
}
+ shapes.button('popup_playlist/btn_buyplaylist_green', 232, 52, p.teal, 14)
+ shapes.button('free_normal', 72, 33, p.teal)
