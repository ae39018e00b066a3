// The game screen, from the top: record player, answer type, rack, two buttons and the board.
local sizes = import '../art/sizes.libsonnet';
local c = import 'common.libsonnet';

local box = c.box, color = c.color;

function(device)
  local midX = device.w / 2;
  // On a short screen the two buttons flank the answer type, which leaves the rack its three lines.
  local tall = device.h > 540;

  // The record player and its decor are measured at full size and scaled together.
  // Smaller where the rack's three lines need room between the buttons and what lies around them.
  local scale = if device.h < 500 then 0.86 else if tall then 0.95 else 1;
  local square(size) = box(0, 0, size * scale, size * scale);
  local recordY = c.topBarHeight + 108 * scale;
  local recordRadius = sizes.platter * scale / 2;
  local playButton = square(64);
  local tonearm = sizes.tonearm + box(midX + 102 * scale, recordY - 74 * scale, sizes.tonearm.w * scale, sizes.tonearm.h * scale);

  local tile = { w: if device.w > 320 then 41 else 39, h: 44 };
  local columnStep = (device.w - 18 - tile.w - 2) / 6, rowStep = if tall then 51 else 48;
  local firstTile = tile { x: 9 + tile.w / 2, y: device.h - (if tall then 16 else 8) - tile.h / 2 - rowStep };
  local revealButton = firstTile { x: device.w - firstTile.x };
  local removeButton = revealButton { y+: rowStep };
  local boardTop = firstTile.y - tile.h / 2;

  // Beside the answer type, the buttons keep clear of the gauge's ring.
  local typeY = recordY + recordRadius + (if tall then 18 else 20);
  local button = if tall then box(0, 0, 92, 33) else box(0, 0, 88, 32);
  local buttonsY = if tall then boardTop - 32 else typeY + 1;
  local buttonsX = if tall then 52 else midX - 9 - button.w / 2;
  // The skip button's chevrons keep to its right, and its word to the room left of them.
  local chevrons = box(button.w / 2 - 8 - 7.5, c.faceOffset, 15, 15);
  local skipWord = { left: -button.w / 2 + 8, right: chevrons.x - chevrons.w / 2 - 7 };

  // Ten slots, the longest line at full size, must fit across.
  local slotStep = 31 * device.w / 320, wordGap = 10;
  local slotHeight = if tall then 32 else 29, lineStep = slotHeight + (if tall then 5 else 3);
  local rackY = if tall then (typeY + 12 + buttonsY - button.h / 2) / 2 else (buttonsY + button.h / 2 + boardTop) / 2;

  // A decoration waits 100 outside the place it slides to.
  local decor(name, file, x, down, size) =
    c.image(name, file, square(size) { x: x + (if x < midX then -100 else 100), y: recordY + down * scale }) { isVisible: false };
  local decors = [
    decor('left_cd', 'disc1', -4, -42, 80),
    decor('left_headphones', 'headphones', 24, 50, 64),
    decor('right_cd1', 'disc2', device.w + 8, 62, 72),
    decor('right_cd2', 'disc3', device.w + 4, -72, 52),
    decor('right_mic', 'mic', device.w - 6, -10, 56),
  ];

  // The curved arrow's tip lies 9 to one side of its centre and 20 below it, for its full size of 40 by 48.
  local arrowAbove(x, top, side=1, scale=1) =
    box(x + 9 * scale * side, top - 8 - 20 * scale, 40 * scale, 48 * scale) { path: c.path('Tuto/arrow1'), xScale: side };
  local hintOnRight = c.hint { x_decalage: 36, y_decalage: -14, anchorX: 0 };
  local hintOnLeft = hintOnRight { x_decalage: -36, anchorX: 1 };
  // The card's text lies this far within its edges.
  local cardMargin = { w: 12, h: 4 };

  // A hint leaves the answer's line in sight: it takes the room over the line, up to what lies under the
  // record, or the room under it, down to the board or, on a tall screen, to the buttons over the board.
  // The tutorial's answer is one line of nine letters in two words, on the rack's middle line.
  local over = { top: (if tall then typeY + 12 else buttonsY + button.h / 2) + 3, bottom: rackY - slotHeight / 2 - 3 };
  local under = { top: rackY + slotHeight / 2 + 3, bottom: (if tall then buttonsY - button.h / 2 else boardTop) - 3 };
  local firstSlot = { x: midX - (8 * slotStep + wordGap) / 2, top: rackY - slotHeight / 2 };
  // The curved arrow shrinks into a room to point down at what lies below it.
  local downInto(room, x, top, side) = arrowAbove(x, top, side, std.min(1, (top - 8 - room.top) / 44));
  // A card in a room, with its text on the side of its arrow that `anchorX` gives, out to the screen's edge.
  local inRoom(room, arrow, hint) =
    local edge = arrow.x + (if hint.anchorX == 0 then 1 else -1) * (arrow.w / 2 + 4 + cardMargin.w);
    hint {
      x_decalage: edge - arrow.x,
      y_decalage: (room.top + room.bottom) / 2 - arrow.y,
      w: if hint.anchorX == 0 then device.w - 6 - cardMargin.w - edge else edge - cardMargin.w - 6,
      h: room.bottom - room.top - 2 * cardMargin.h,
    };
  // On a tall screen the arrow to the board points past the buttons, and the card lies over them.
  local downTo(x, side) = if tall then arrowAbove(x, boardTop, side) else downInto(under, x, boardTop, side);
  local besideDown(arrow, hint) = if tall then hint else inRoom(under, arrow, hint);
  // A straight arrow is 44 by 28; flipped, it points left.
  local arrowAcross(x, y, w, side=1) = box(x, y, w, w * 28 / 44) { path: c.path('Tuto/fleche_droite'), xScale: side };
  local removeArrow = arrowAcross(removeButton.x - tile.w / 2 - 26, removeButton.y - 2, 44);
  // The first arrow points at the record from its left, and its card lies under what lies under the record.
  local recordArrow = arrowAcross(-recordRadius - 2 - 22, 0, 44);
  local underRecord = (if tall then typeY + 12 else buttonsY + button.h / 2) + 4 + c.hint.h / 2 + cardMargin.h;

  local tutorial = {
    // The first step is placed from the centre of the record, the others from the screen's corner.
    arrow_1: recordArrow,
    text_1: c.hint { x_decalage: -recordArrow.x, y_decalage: underRecord - recordY, w: device.w - 42, align: 'center' },
    arrow_2: downTo(firstTile.x, 1),
    text_2: besideDown(self.arrow_2, hintOnRight),
    // Down at the letter in the first slot.
    arrow_3: downInto(over, firstSlot.x, firstSlot.top, 1),
    text_3: inRoom(over, self.arrow_3, hintOnRight),
    arrow_4: downTo(revealButton.x, -1),
    text_4: besideDown(self.arrow_4, hintOnLeft),
    // The card hides the second row, and carries the arrow to the remove button.
    arrow_5: removeArrow,
    text_5: hintOnLeft {
      x_decalage: -removeArrow.w / 2 - 4,
      y_decalage: removeButton.y - removeArrow.y,
      w: removeArrow.x - removeArrow.w / 2 - 4 - 18,
      h: 44,
      cardReachRight: removeArrow.w - 6,
    },
  };

  {
    // The buttons start unseen, because they pop in once the screen has slid into place.
    'scripts.scenes.game': std.flattenArrays([
      [c.rect('background', color.paper, c.screen(device)), c.group('decors_group')],
      c.within('decors_group', decors),

      [c.group('vinyl_group', midX, recordY)],
      c.within('vinyl_group', [
        c.image('vinyl_bg', 'vinyl_bg', square(sizes.platter)),
        c.image('vinyl_disc', 'vinyl_disc', square(sizes.record)),
        c.iconButton('vinyl_play_btn', 'play', playButton) + c.action,
      ]),
      [
        c.image('diamant_bras', 'diamant_bras', tonearm),
        c.image('type_bg', 'answer_type', box(midX, typeY, 104, 24)),
        c.text('type_display', midX, typeY, 'm', 13, color.white) { text: 'type_song', maxWidth: 90 },
      ],

      [c.group('duration_group', midX - buttonsX, buttonsY) { alpha: 0 }],
      c.within('duration_group', [
        c.button('duration_button', 'btn_next_green', button) + c.action,
        c.caption('duration_txt', '30s', 0, 0, 14, 76),
      ]),

      [c.group('next_group', midX + buttonsX, buttonsY) { alpha: 0 }],
      c.within('next_group', [
        c.button('next_button', 'btn_next_red', button) + c.action,
        c.caption('next_txt', 'btn_next', (skipWord.left + skipWord.right) / 2, 0, 14, skipWord.right - skipWord.left),
        c.image('next_icon', 'icn_next', chevrons),
      ]),

      [
        c.button('reveal_btn', 'btn_reveal_orange', revealButton) + c.action { isVisible: false },
        c.button('remove_btn', 'btn_remove_blue', removeButton) + c.action { isVisible: false },
      ],
    ]),

    'scripts.game_scene': tutorial {
      // The lines are centred half a step below `y`.
      rack: { x: midX, y: rackY - lineStep / 2, ecart_x: slotStep, ecart_y: lineStep, ecart_space: wordGap },
      rack_part: { path: c.path('rack_normal'), w: slotStep - 3, h: slotHeight },
      touchboard_f: c.button('touchboard_f', 'letter_normal', firstTile) {
        x_step: columnStep,
        y_step: rowStep,
        font: 'cb',
        fontSize: 25,
        // The colour that a letter returns to after flashing red.
        color: [0.25, 0.25, 0.125],
      },
      vinyl_mid: square(sizes.record) { path: c.path('vinyl_middle') },
      vinyl_bg: box(0, 0, sizes.gauge * scale - 9, sizes.gauge * scale - 9),
      // A scratch counts within 0.6 of `w_touch`.
      play_btn: playButton { w_touch: recordRadius / 0.6 },
    },
  }
