// The earlier game screen's record player, its joker and level-won popups, and its tutorial.
local sizes = import '../art/sizes.libsonnet';
local c = import 'common.libsonnet';

local box = c.box, color = c.color;

function(device)
  local midX = device.w / 2, midY = device.h / 2;
  local ipad = device.name == 'ipad';
  local square(size, x=0, y=0) = box(x, y, size, size);
  local picture(file, box) = box { path: c.path(file) };
  local text(x, y, font, size, ink) = { x: x, y: y, font: font, fontSize: size, color: ink, align: 'center' };

  // The record lies between the top bar and the answer type. Its platter is the current screen's.
  local platter = (import 'game.libsonnet')(device)['scripts.game_scene'].vinyl_bg.w;
  local recordY = (device.w * c.topBarHeight / 320 + device.h * (if ipad then 0.475 else 0.485)) / 2 - 2;
  // This gauge is only as wide as the platter, so the record shrinks to stay within its ring.
  local scale = platter / sizes.gauge;
  local record = square(sizes.record * scale);

  local jokerLabel = text(-36, c.faceOffset, 'h', 16, color.white) { align: 'left', anchorX: 0, maxWidth: 120 };

  // The level-won popup is a stack whose gaps share out the height that its parts leave.
  local coverSize = 0.4 * device.w;
  local gap = (device.h - 245 - coverSize) / 7;
  local line(y, font, size, ink) = text(midX, y, font, size, ink) { maxWidth: device.w - 32 };
  local ribbon = box(midX, 1.4 * gap + 32, 276, 64);
  local levelY = ribbon.y + 47 + 0.6 * gap;
  // Left of the centre by half of what the record slides out.
  local cover = square(coverSize, midX - 0.2 * coverSize, levelY + 27 + gap + coverSize / 2);
  local songY = cover.y + coverSize / 2 + 0.7 * gap + 12;
  local continueY = songY + 65 + 1.3 * gap;

  // The board's first and last columns, and the top of each of its rows.
  local column = device.w / 8;
  local firstX = 0.625 * column, lastX = device.w - firstX;
  local boardTop = 0.89 * device.h - 48, secondRowTop = 0.89 * device.h + 2;
  // The curved arrow's tip lies 9 to one side of its centre and 20 below it.
  local arrowAbove(x, top, side=1) = picture('Tuto/arrow1', box(x + 9 * side, top - 28, 40, 48)) { xScale: side };
  local hint = { w: 212, h: 48, font_size: 16, align: 'center', card: color.plum };
  local hintOnRight = hint { x_decalage: 34, y_decalage: -14, anchorX: 0 };
  local hintOnLeft = hintOnRight { x_decalage: -34, anchorX: 1 };

  {
    'scripts.game_scene': {
      vinyl_group: { x: midX, y: recordY },
      vinyl_disc: record,
      vinyl_middle: record,
      diamant_bras: sizes.tonearm + picture(
        'diamant_bras', box(midX + 106 * scale, recordY - 70 * scale, sizes.tonearm.w * scale, sizes.tonearm.h * scale)
      ),
    },

    'scripts.ui.joker_popup': {
      description_joker: text(midX, midY - 6, 'm', 20, color.ink) { w: 226, h: 60 },
      group_btn_joker: box(midX, midY + 53, 200, 46),
      txt_reveal: jokerLabel,
      txt_remove: jokerLabel,
      txt_duration: jokerLabel,
      // From the centre of the background.
      btn_close: box(124, -87, 32, 33) { defaultFile: c.path('popup_joker/btn_x_joker') },
    },

    'scripts.ui.next_popup': {
      rays: picture('rays', square(2 * std.sqrt(std.pow(midX, 2) + std.pow(device.h - cover.y, 2)), midX, cover.y)),
      glow: picture('bg_glow', square(300, midX, cover.y)) { alpha: 0.75 },
      congratulations_ribbon: picture('congrats_ribbon', ribbon),
      congrats_txt: line(ribbon.y - 0.14 * ribbon.h, 'h', 23, color.white) { maxWidth: 204 },
      reached_txt: line(levelY - 14, 'h', 20, color.lilac),
      lvl_txt: line(levelY + 14, 'b', 25, color.amber),
      vinyl: picture('vinyl_popupwin', cover),
      jaquette: cover { mask: c.path('win_cover_mask'), maskScale: cover.w / sizes.winCover },
      song_txt: line(songY, 'b', 20, color.white),
      artist_txt: line(songY + 25, 'h', 20, color.lilac),
      continue: c.button('continue', 'btn_continue', box(midX, continueY, 216, 55))
                + c.label('btn_continue', 26) { font: 'h' },
      spotify: c.button('spotify', 'btn_listen_on_spotify', box(midX, continueY + 45 + 0.8 * gap, 172, 34))
               + c.label('listen_song', 13, color.lilac) { font: 'm', labelYOffset: 0 },
    },

    'scripts.ui.tuto_popup': {
      // From the centre of the record.
      arrow_1: picture('Tuto/fleche_droite', box(-104, 0, 44, 28)),
      text_1: hint { x_decalage: 104, y_decalage: 122, w: 240 },
      arrow_2: arrowAbove(firstX, boardTop),
      text_2: hintOnRight,
      // From the first slot, which for the tutorial's answer lies just left of the middle.
      arrow_15: picture('Tuto/arrow1', box(9, 44, 40, 48)) { yScale: -1 },
      text_15: hint { x_decalage: 0.05 * device.w - 9, y_decalage: 54, w: 240 },
      arrow_3: arrowAbove(lastX, boardTop, -1),
      text_3: hintOnLeft,
      arrow_4: arrowAbove(lastX, secondRowTop, -1),
      text_4: hintOnLeft,
    },
  }
