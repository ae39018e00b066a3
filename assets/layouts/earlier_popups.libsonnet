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
  // The joker popup's card lies over the record, clear of the answer's two rows of its widest slots, where
  // it would otherwise run along the second and leave its slots peeking out.
  local jokerCard = { w: 261, h: 187 };
  local highestRow = (if device.apple then 0.62 else 0.66) * device.h - 1.05 * (device.w / 11) * 39 / 36;
  local jokerY = std.min(midY, highestRow - 6 - jokerCard.h / 2);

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
  local boardTop = 0.89 * device.h - 48;
  // The curved arrow's tip lies 9 to one side of its centre and 20 below it.
  local arrowAbove(x, top, side=1) = picture('Tuto/arrow1', box(x + 9 * side, top - 28, 40, 48)) { xScale: side };
  local hint = { w: 212, h: 48, font_size: 16, align: 'center', card: color.plum };
  local hintOnRight = hint { x_decalage: 34, y_decalage: -14, anchorX: 0 };
  local hintOnLeft = hintOnRight { x_decalage: -34, anchorX: 1 };
  // The card's text lies this far within its edges.
  local cardMargin = { w: 12, h: 4 };

  // The tutorial's answer, Oh Susanna, lies on two rows of slots an eleventh of the width across; its first
  // slot holds the letter to take back. Under it lie the second row and the two buttons, with no room between.
  local slot = device.w / 11, slotH = slot * 39 / 36, rowPitch = 1.1 * slotH;
  local rackY = (if device.apple then 0.62 else 0.66) * device.h;
  local firstSlot = { x: midX - 1.1 * slot / 2, y: rackY - rowPitch / 2 };
  local buttonsBottom = (if device.apple then 0.74 else 0.76) * device.h + 0.25 * device.w * 25 / 70 / 2;
  // The card hides both whole, from midway between the rows, and carries the arrow up to the letter.
  local takeBack = {
    top: rackY,
    bottom: buttonsBottom + 3,
    left: midX - 3.8 * slot - 4,
    right: device.w - 8,
  };
  local takeBackArrow = picture('Tuto/arrow_up', box(0, slotH / 2 + 24, 28, 44));
  local takeBackText = {
    x: firstSlot.x + takeBackArrow.w / 2 + 8 + cardMargin.w,
    y: (takeBack.top + takeBack.bottom) / 2,
  };

  // The hints that point down at the board lie on the same stretch, across the screen, and carry their
  // arrows; the text takes the room on the other side of the arrow.
  local overRack(arrow, hint) =
    local edge = arrow.x + hint.x_decalage, left = 8, right = device.w - 8;
    hint {
      y_decalage: (takeBack.top + takeBack.bottom) / 2 - arrow.y,
      h: takeBack.bottom - takeBack.top - 2 * cardMargin.h,
    } + (if hint.anchorX == 0 then { w: right - cardMargin.w - edge, cardReachLeft: edge - cardMargin.w - left }
         else { w: edge - cardMargin.w - left, cardReachRight: right - cardMargin.w - edge });

  // The second row of tiles, which the card of the last step hides, and the remove button at its end.
  local tile = (import 'earlier_game.libsonnet')(device)['scripts.game_scene'].touchboard;
  local rowPitchBoard = (if ipad then 1.05 else 1.1) * column * tile.h / tile.w;
  local secondRowY = 0.89 * device.h + rowPitchBoard / 2;
  local removeArrow = picture('Tuto/fleche_droite', box(lastX - tile.w / 2 - 26, secondRowY - 2, 44, 28));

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
      // The free-credits popup takes its x too.
      background_joker: box(midX, jokerY, jokerCard.w, jokerCard.h),
      description_joker: text(midX, jokerY - 6, 'm', 20, color.ink) { w: 226, h: 60 },
      group_btn_joker: box(midX, jokerY + 53, 200, 46),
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
      text_2: overRack(self.arrow_2, hintOnRight),
      // From the first slot, which for the tutorial's answer lies just left of the middle.
      arrow_15: takeBackArrow,
      text_15: hint {
        x_decalage: takeBackText.x - firstSlot.x,
        y_decalage: takeBackText.y - firstSlot.y - takeBackArrow.y,
        anchorX: 0,
        w: takeBack.right - cardMargin.w - takeBackText.x,
        h: takeBack.bottom - takeBack.top - 2 * cardMargin.h,
        align: 'left',
        cardReachLeft: takeBackText.x - cardMargin.w - takeBack.left,
      },
      arrow_3: arrowAbove(lastX, boardTop, -1),
      text_3: overRack(self.arrow_3, hintOnLeft),
      // Over the second row, to the remove button at its end.
      arrow_4: removeArrow,
      text_4: hint {
        x_decalage: -removeArrow.w / 2 - 4,
        y_decalage: secondRowY - removeArrow.y,
        anchorX: 1,
        w: removeArrow.x - removeArrow.w / 2 - 4 - (firstX - tile.w / 2 + cardMargin.w),
        h: tile.h,
        align: 'left',
        cardReachRight: removeArrow.w - 6,
      },
    },
  }
