// The home screen: the playlist grid, its coach mark and the strip of promoted apps.
local sizes = import '../art/sizes.libsonnet';
local c = import 'common.libsonnet';

local box = c.box, color = c.color;

function(device)
  local stripHeight = 76;

  local tile = sizes.playlistTile;
  local columnStep = tile + (device.w - 3 * tile) / 4;
  // The coach mark puts its tile half a tile and 5 below the first cell, measured from the top of
  // the screen rather than of the grid. This offset makes the real tile lie exactly under it.
  local coverY = tile / 2 + 5 - c.topBarHeight;
  // A badge sits inside its tile's corner, where the coach mark's tile hides it whole: dimmed, any part of
  // it beyond the tile would show as a dark blot.
  local badgeInset = 14 + 3;

  local grid = {
    scrollview_categories: box(0, c.topBarHeight, device.w, device.h - c.topBarHeight - stripHeight),
    groups_categories: { x: device.w / 2 - columnStep, y: 63, ecart_x: columnStep, ecart_y: 134 },
    jaquette_categories: box(0, coverY, tile, tile),
    lip_categories: box(0, coverY + 3 + (tile - sizes.playlistLip) / 2, tile, sizes.playlistLip)
                    { path: c.path('home_categories/cover_lip') },
    titre_categories: { x: 0, y: coverY + tile / 2 + 17, maxWidth: columnStep - 10 },
    badge_categories: box(tile / 2 - badgeInset, coverY - tile / 2 + badgeInset, 28, 28) { x_offset: 0, y_offset: 0, font_size: 13, maxWidth: 20 },
    arrow_tuto: box(9, 94, 40, 48),
    text_tuto: c.hint { x_decalage: 36, y_decalage: 14, w: 192, anchorX: 0, font_size: self.fontSize },
  };
  // The middle of the coach mark's hint, from the top of the screen, where its tile lies over the first.
  local hintY = c.topBarHeight + grid.groups_categories.y + coverY + grid.arrow_tuto.y + grid.text_tuto.y_decalage;

  // A page of the strip is measured from its top-left corner; every position is a centre.
  local pageY = stripHeight / 2;
  local icon = box(40, pageY, sizes.promoIcon, sizes.promoIcon);
  local storeButton = box(device.w - 50, 0, 72, 33);
  local textLeft = 74, textWidth = device.w - 92 - textLeft;
  local textX = textLeft + textWidth / 2;
  local nameY = 25, descriptionY = 46;

  local strip = {
    group_cross_promo: { x: device.w / 2, y: device.h - stripHeight / 2 },
    cross_promo_bg: box(0, 0, device.w, stripHeight),
    scrollview_crosspromo: box(0, 0, device.w, stripHeight) { friction: 0.9 },
    placeholder_promo_logo: icon,
    promo_text: {
      w: textWidth,
      h: 28,
      x_center: textX,
      y_center: pageY,
      x_nocenter: textX,
      y_nocenter: nameY,
      font_size: 15,
      color: color.ink,
      x_description: textX,
      y_description: descriptionY,
      font_size_description: 11,
      description_color: color.slate,
    },
    free_crosspromo: storeButton { font_size: 13, labelMaxWidth: storeButton.w - 14, labelYOffset: c.faceOffset },
  };

  // The same page as the row of a list.
  local rowText(name, y, font, size, ink) = c.text(name, textX, y, font, size, ink) { w: textWidth, h: 28, align: 'left' };
  local row = [
    c.place('cross_promo_list', box(device.w / 2, strip.group_cross_promo.y, device.w, stripHeight)),
    c.place('row_promo', box(device.w / 2, pageY, device.w, stripHeight)),
    c.place('cp_mask', { path: c.path('home_categories/crosspromo_mask') }),
    c.image('background_promo', 'home_categories/crosspromo_bg', box(device.w / 2, pageY, device.w, stripHeight)),
    c.image('placeholder_promo_logo', 'placeholder', icon),
    rowText('promo_text', nameY, 'b', 15, color.ink),
    rowText('promo_text_center', pageY, 'b', 15, color.ink),
    rowText('description_text', descriptionY, 'm', 11, color.slate),
    c.image('btn_free', 'free_normal', storeButton { y: pageY }),
    c.caption('free_text', 'free', storeButton.x, pageY, 13, storeButton.w - 14),
  ];

  {
    'scripts.scenes.menu': [c.rect('background', color.paper, c.screen(device))],
    'scripts.menu_scene': grid + strip + {
      background: c.screen(device),
      topbar: box(device.w / 2, c.topBarHeight / 2, device.w, c.topBarHeight),
    },
    crosspromo: { [frame._name]: frame for frame in row },
    // The foot of the coach mark's hint, for what must stay clear of it.
    coachHintBottom:: hintY + grid.text_tuto.h / 2,
  }
