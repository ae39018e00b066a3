// The coin shop, the free offers and the premium offer.
local sizes = import '../art/sizes.libsonnet';
local c = import 'common.libsonnet';

local box = c.box;

local coinShop(device) =
  local panel = sizes.shopPanel, pack = sizes.coinPack;
  local x = device.w / 2, top = c.popupTop(device, panel.h);
  // The featured pack stands a little apart.
  local packY(n) = top + panel.band - 16 + 52 * n + if n > 1 then 4 else 0;
  local stars = [
    [-112, 22, 16],
    [-92, 58, 10],
    [106, 54, 14],
    [-86, packY(1) - top - 14, 13],
    [112, packY(1) - top - 18, 15],
    [-108, packY(3) - top - 12, 10],
    [-88, packY(4) - top - 12, 11],
    [-111, packY(5) - top - 11, 12],
    [-84, packY(5) - top + 10, 10],
  ];
  {
    bg_inapp: box(x, top + panel.h / 2, panel.w, panel.h),
    cadre_gold: box(0, 0, pack.w + 8, pack.h + 10),
    btn_freecredits: box(x, top + panel.h - panel.freeButton, pack.w, 42),
  }
  + { ['btn_' + n]: box(x, packY(n), pack.w, pack.h) for n in std.range(1, 5) }
  + { ['gold_' + n]: box(22.5, pack.h / 2 + c.faceOffset, pack.picture, pack.picture) for n in std.range(1, 5) }
  + { ['stars_' + (i + 1)]: box(x + stars[i][0], top + stars[i][1], stars[i][2], stars[i][2]) for i in std.range(0, 8) };

// The popup grows with the screen's width. On the short panel the gift stands out above the band that
// holds the heading, but stays below the line where a screen has its title, which it would cut in two.
// Three offers close up under the heading, leaving room for the band's edge between them: both forms of
// three move their buttons alike, and any lower the tall one, without the app, would hold a wide bare
// stretch above the rating, its first row left to its art. Two offers stand in the middle of what lies
// below the heading.
local freeOffers(device) =
  local k = device.w / 320;
  {
    icn_gift: { w: 56 * k, h: 56 * k, y_offset: 21 * k, y_offset_3btns: 21 * k },
    btns: { green_btns_y_offset: -22 * k, green_btns_y_offset_3btns: -16.2 * k, close_y_offset: 55.4 * k },
    coins_80: sizes.offerCoins.fifty,
    coins_50: sizes.offerCoins.fifty,
    coins_20: sizes.offerCoins.twenty,
  };

local premiumOffer(device) =
  local panel = sizes.premiumPanel;
  local x = device.w / 2, top = c.popupTop(device, panel.h);
  local close = box(x + panel.w / 2 - 2, top + 2, 32, 33);
  local button = box(x, top + panel.h - 43, 240, 54);
  {
    pop_up_group_premium: { x: 0, x_depart: device.w, x_end: -device.w },
    bg_premium: box(x, top + panel.h / 2, panel.w, panel.h),
    top_img: box(x, top + panel.logoY, panel.logo, panel.logo),
    txt_bandeau: { x: x, y: top + panel.ribbonY, w: 190 },
    close_button_premium:
      close { ecart_X: 0, w_cross: 15, h_cross: 15, x_cross: close.x, y_cross: close.y + c.faceOffset },
    premium_advantages_text:
      box(x + 12, top + panel.ribbonY + 57, 200, 22) { font_size: 15, ecart: 27, ecart_logo: 27, interligne: 19 },
    check_premium: { x: -15, w: 18, h: 18 },
    pop_up_button_premium:
      button { path: c.path('popup_premium/btn_upgrade'), path_over: c.path('popup_premium/btn_upgrade_hover') },
    // These two lie within the button.
    upgrade_text1: box(button.w / 2, 18, button.w - 16, 24) { font_size: 18 },
    upgrade_text2: box(button.w / 2, 37, button.w - 16, 18) { font_size: 13 },
  };

function(device) {
  'scripts.ui.inapp_popup': coinShop(device),
  'scripts.ui.gift_popup': freeOffers(device),
  'scripts.ui.premium_popup': premiumOffer(device),
}
