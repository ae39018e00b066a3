// The popup of a solved song. It covers the whole screen.
local sizes = import '../art/sizes.libsonnet';
local c = import 'common.libsonnet';

local box = c.box, color = c.color;

function(device)
  local midX = device.w / 2;
  // Each height is given for the shortest screen and for one 568 high.
  local down(short, tall) = short + (tall - short) * (device.h - 480) / 88;
  // Left of the centre by half of what the record slides out.
  local cover = box(midX - 24, down(198, 242), sizes.winCover, sizes.winCover);
  local raysSize = 2 * std.sqrt(std.pow(midX, 2) + std.pow(device.h - cover.y, 2));
  local line(name, y, font, size, ink) = c.text(name, midX, y, font, size, ink) { maxWidth: device.w - 32 };

  {
    win_popup: [
      // A button, so that no touch reaches the screen below.
      c.iconButton('background', 'bg_popupwin', c.screen(device)) { overFile: self.defaultFile },
      c.image('rays', 'rays', box(midX, cover.y, raysSize, raysSize)),
      c.image('ribbon', 'congrats_ribbon', box(midX, down(52, 79) + 6, 276, 64)),
      line('congrats_txt', down(52, 79) - 3, 'b', 24, color.white) { text: 'congrats', maxWidth: 204 },
      line('lvl_txt', down(103, 134), 'b', 21, color.amber),
      c.image('vinyl', 'vinyl_popupwin', cover { w: 128, h: 128 }),
      c.place('jaquette', cover { mask: c.path('win_cover_mask') }),
      line('song_txt', down(296, 348), 'b', 23, color.white),
      line('artist_txt', down(296, 348) + 27, 'm', 16, color.lilac),
      c.button('btn_continue', 'btn_continue', box(midX, down(382, 451), 216, 55)) + c.label('btn_continue', 23),
      c.button('spotify_btn', 'btn_listen_on_spotify', box(midX, down(443, 518), 172, 34))
      + c.label('listen_song', 13, color.lilac) { font: 'm', labelYOffset: 0 },
    ],
  }
