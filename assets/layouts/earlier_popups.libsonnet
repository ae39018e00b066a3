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

  local jokerLabel = text(-34, c.faceOffset, 'h', 16, color.white) { align: 'left', anchorX: 0, maxWidth: 120 };

  // Heights are given for a screen 568 high and close up on a shorter one.
  local down(y) = y * device.h / 568;
  local line(y, font, size, ink) = text(midX, y, font, size, ink) { maxWidth: device.w - 32 };
  // Left of the centre by half of what the record slides out.
  local cover = square(0.4 * device.w, midX - 0.08 * device.w, down(262));
  local ribbon = box(midX, down(66), 276, 52);

  // The board's first and last columns, and the top of each of its rows.
  local column = device.w / 8;
  local firstX = 0.625 * column, lastX = device.w - firstX;
  local boardTop = 0.89 * device.h - 48, secondRowTop = 0.89 * device.h + 2;
  // The curved arrow's tip lies 9 to one side of its centre and 20 below it.
  local arrowAbove(x, top, side=1) = picture('Tuto/arrow1', box(x + 9 * side, top - 28, 40, 48)) { xScale: side };
  local hint = text(0, 0, 'b', 17, color.white) { w: 220, h: 72 };
  local hintOnRight = hint { x_decalage: 26, y_decalage: -19, align: 'left', anchorX: 0 };
  local hintOnLeft = hintOnRight { x_decalage: -26, align: 'right', anchorX: 1 };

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
      description_joker: text(midX, midY - 6, 'm', 20, color.ink) { w: 236, h: 60 },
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
      congrats_txt: line(ribbon.y - 3, 'h', 23, color.white) { maxWidth: 204 },
      reached_txt: line(down(137) - 14, 'h', 20, color.lilac),
      lvl_txt: line(down(137) + 14, 'b', 25, color.amber),
      vinyl: picture('vinyl_popupwin', cover),
      jaquette: cover { mask: c.path('win_cover_mask'), maskScale: cover.w / sizes.winCover },
      song_txt: line(cover.y + cover.h / 2 + down(27), 'b', 20, color.white),
      artist_txt: line(self.song_txt.y + 25, 'h', 20, color.lilac),
      continue: c.button('continue', 'btn_continue', box(midX, down(460), 216, 55))
                + c.label('btn_continue', 26) { font: 'h' },
      spotify: c.button('spotify', 'btn_listen_on_spotify', box(midX, down(526), 172, 34))
               + c.label('listen_song', 13, color.lilac) { font: 'm', labelYOffset: 0 },
    },

    'scripts.ui.tuto_popup': {
      // From the centre of the record.
      arrow_1: picture('Tuto/fleche_droite', box(-104, 0, 44, 28)),
      text_1: hint { x_decalage: 104, y_decalage: 122, w: 280 },
      arrow_2: arrowAbove(firstX, boardTop),
      text_2: hintOnRight,
      // From the first slot.
      arrow_15: picture('Tuto/arrow1', box(9, 44, 40, 48)) { yScale: -1 },
      text_15: hintOnRight { y_decalage: 19, w: 150, h: 90 },
      arrow_3: arrowAbove(lastX, boardTop, -1),
      text_3: hintOnLeft,
      arrow_4: arrowAbove(lastX, secondRowTop, -1),
      text_4: hintOnLeft,
    },
  }
