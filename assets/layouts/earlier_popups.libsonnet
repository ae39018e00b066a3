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

  // The tutorial's answer, Oh Susanna, lies on two rows of slots an eleventh of the width across: OH over
  // SUSANNA. Its hints keep clear of every slot, of what the step lifts and of the controls that still take
  // taps under the dimmer: the tiles, the jokers and the song buttons. Their cards lie over the record, whose
  // gestures rest while a hint holds the popup slot, and their arrows in the room beside the rows.
  local slot = device.w / 11, slotH = slot * 39 / 36, rowPitch = 1.1 * slotH;
  local rackY = (if device.apple then 0.62 else 0.66) * device.h;
  local firstSlot = { x: midX - 1.1 * slot / 2, y: rackY - rowPitch / 2 };
  local rackTop = firstSlot.y - slotH / 2, rackSecondRowTop = rackY + rowPitch / 2 - slotH / 2;

  local tile = (import 'earlier_game.libsonnet')(device)['scripts.game_scene'].touchboard;
  local column = device.w / 8;
  local firstX = 0.625 * column, lastX = device.w - firstX;
  local boardPitch = (if ipad then 1.05 else 1.1) * column * tile.h / tile.w;
  local firstRowTop = 0.89 * device.h - boardPitch / 2 - tile.h / 2;
  local secondRowTop = 0.89 * device.h + boardPitch / 2 - tile.h / 2;

  // The curved arrow is drawn coming down from the top right; its tip lies 9 left of its centre and 20 below
  // it. Mirrored the tip lies to the right; upside down it points up, 20 above the centre, its tail sweeping
  // out to the bottom right, 27 right of the tip.
  local curved(tip, scale=1, xScale=1, yScale=1) =
    picture('Tuto/arrow1', box(tip.x + 9 * scale * xScale, tip.y - 20 * scale * yScale, 40 * scale, 48 * scale))
    { xScale: xScale, yScale: yScale };

  local hint = c.hint { font_size: self.fontSize };
  local labelTop = (if ipad then 0.475 else 0.485) * device.h;
  local labelH = 0.3 * device.w * (if ipad then 0.9 else 1) * 26 / 100;
  // The card's text lies this far within its edges, and the card this far from its neighbours.
  local cardMargin = 4, cardGap = 1.5;
  // A card over the record, just above the answer type, placed from its arrow at `from`.
  local overRecord(from, align) =
    local h = 44, y = labelTop - 4 - cardMargin - h / 2;
    hint { x_decalage: midX - from.x, y_decalage: y - from.y, w: device.w - 40, h: h, align: align };

  // The first hint hides the answer type whole, between its record and the rack.
  local fakeBottom = recordY + 0.461 * device.w * (if ipad then 0.9 else 1) / 2;
  local playRoom = { top: fakeBottom + cardGap + cardMargin, bottom: rackTop - cardGap - cardMargin };
  local playTextH = std.min(44, playRoom.bottom - playRoom.top);
  local playTextY = std.max(playRoom.top + playTextH / 2,
                            std.min(playRoom.bottom - playTextH / 2, labelTop + labelH / 2));

  local tapArrow = curved({ x: firstX - 5, y: firstRowTop - 2 });
  local revealArrow = curved({ x: lastX + 7, y: firstRowTop - 2 }, xScale=-1);
  // Its tip in the remove button's corner, under the button; there is no room above it that holds no tile.
  local removeArrow = curved({ x: lastX - tile.w / 2 + 0.5, y: secondRowTop + 2.5 }, 0.8, xScale=-1);
  // Up the side of the first slot, its tail ending short of the slot and of the second row.
  local takeBackScale = 0.5;
  local takeBackTip = {
    x: -slot / 2 - 2 - 27 * takeBackScale,
    y: rackSecondRowTop - firstSlot.y - 0.5 - 44 * takeBackScale,
  };
  local takeBackArrow = curved(takeBackTip, takeBackScale, yScale=-1);
  local relative(arrow) = { x: firstSlot.x + arrow.x, y: firstSlot.y + arrow.y };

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
      text_1: hint { x_decalage: 104, y_decalage: playTextY - recordY, w: 240, h: playTextH, align: 'center' },
      arrow_2: tapArrow,
      text_2: overRecord(tapArrow, 'left'),
      // From the first slot.
      arrow_15: takeBackArrow,
      text_15: overRecord(relative(takeBackArrow), 'left'),
      arrow_3: revealArrow,
      text_3: overRecord(revealArrow, 'right'),
      arrow_4: removeArrow,
      text_4: overRecord(removeArrow, 'right'),
    },
  }
