// The popup that offers a locked playlist. It fills the home screen below the top bar.
local sizes = import '../art/sizes.libsonnet';
local c = import 'common.libsonnet';

local box = c.box, color = c.color;

function(device)
  local midX = device.w / 2, midY = (c.topBarHeight + device.h) / 2;
  local cover = sizes.previewCover, coverStep = cover + 6;
  // From the middle of the covers: the page reaches a cover and a half-gap above, and down to the foot of
  // the buy button.
  local coversReach = coverStep / 2 + cover / 2, nameDrop = coversReach + 23, buyDrop = nameDrop + 50;
  local pageFoot = buyDrop + 26;
  // A congratulation stands this high above the covers: its title, then its two lines.
  local congratsRise = 69, titleRise = coversReach + 60, descriptionRise = coversReach + 25;
  // The page stands in the middle of the room below the top bar, lowered by a quarter of the
  // congratulation: with or without it, the room left above and below differs by half of it at most.
  local coversY = midY - (pageFoot - coversReach) / 2 + congratsRise / 4;
  local buyY = coversY + buyDrop, priceY = buyY + c.faceOffset;
  local pagerX = coverStep + 28;

  {
    popup_buy: [
      // Pales the blurred backdrop enough for black text.
      c.rect('overlay', color.paper, box(midX, midY, device.w, device.h - c.topBarHeight), 0.8),
      // Low enough for its tap zone to stay clear of the coin counter.
      c.iconButton('close_buy_cat', 'popup_playlist/btn_close_playlist', box(device.w - 28, c.topBarHeight + 38, 28, 31)),
      c.iconButton('btn_prev', 'popup_playlist/btn_previous_playlist', box(midX - pagerX, coversY, 28, 44)),
      c.iconButton('btn_next', 'popup_playlist/btn_next_playlist', box(midX + pagerX, coversY, 28, 44)),
      c.button('btn_buy_cat', 'popup_playlist/btn_buyplaylist_green', box(midX, buyY, 232, 52)),
      // The coin and the closing bracket follow the price, so the price starts left of the centre. The
      // coin's picture is a little wider than the coin: the coin stands 3 clear of the price and of the
      // bracket on either side.
      c.caption('text_buy_cat', 'get_cat', midX - 16, buyY, 18, 180),
      c.image('coins_buy_cat', 'coins_1', box(midX, priceY, 19, 19)),
      c.caption('text_buy_cat2', 'get_cat_end', 16, buyY, 18, 20),
      c.caption('text_nothing_to_buy', 'btn_continue', midX, buyY, 18, 200),
      c.place('name_category', c.text('', midX + 13, coversY + nameDrop, 'b', 22, color.ink) { x_picto: -17, x_icn: 13, maxWidth: 230 }),
    ],

    'scripts.menu_scene': {
      cover_popup_pos: { x: midX, y: c.topBarHeight },
      cover_popup_buy:
        box(midX - coverStep / 2, coversY - coverStep / 2, cover, cover) { x_ecart_cat: device.w, x_ecart_cover: coverStep, y_ecart_cover: coverStep },
      congrats_title: { text: 'congrats', x: midX, y: coversY - titleRise, font: 'b', fontSize: 24 },
      congrats_desc: { text: 'playlist_done', text_nothing_to_buy: 'playlist_done_last', x: midX, y: coversY - descriptionRise, width: 230, align: 'center', font: 'm', fontSize: 14 },
    },
  }
