// The earlier game screen's decorations and sizes. Its rack and buttons are placed in shares of the screen.
local c = import 'common.libsonnet';

function(device)
  // The record player fills the room between the top bar and the answer type.
  local top = device.w * c.topBarHeight / 320, bottom = 0.48 * device.h;
  local scale = std.min(1, (bottom - top) / 210);
  local decor(x, down, size) = c.box(x, (top + bottom) / 2 + down * scale, size * scale, size * scale);
  // A sparkle grows to a fifth of its frame.
  local star(size) = { w: 5 * size, h: 5 * size, color: c.color.amber };

  {
    'scripts.game_scene': {
      left_cd: decor(-4, -42, 80),
      left_headphones: decor(24, 50, 64),
      right_cd1: decor(device.w + 8, 62, 72),
      right_cd2: decor(device.w + 4, -72, 52),
      right_mic: decor(device.w - 6, -10, 56),

      label_next: { ecart_arrow: 3 },
      label_duration: { ecart_arrow: 4 },
      touchboard: if device.w > 320 then { w: 43, h: 46 } else { w: 39, h: 44 },

      stars_1: star(18),
      stars_2: star(22),
      stars_3: star(12),
      stars_4: star(14),
    },
  }
