// The earlier screens' options, coin box and loading panel.
local sizes = import '../art/sizes.libsonnet';
local c = import 'common.libsonnet';

local box = c.box;

function(device)
  local midX = device.w / 2;
  local barHeight = device.w * c.topBarHeight / 320;
  local rowWidth = 0.95 * device.w, rowHeight = rowWidth / 6;
  local firstRow = barHeight + 24 + rowHeight / 2;
  local buttonY = firstRow + 2.5 * rowHeight + 49;
  local listTop = buttonY + 35;

  local switch = sizes.switch;
  local travel(length) = { x_on: length / 2, x_off: -length / 2 };

  // The box is resized to its number: towards the left on Apple devices, elsewhere towards the right.
  local coinBox = sizes.coinBox;
  local coins = {
    // On Android the game screen's skip button has the right end of the bar.
    coins_group: { x: if device.apple then device.w - 48 else 52, y: barHeight / 2 },
    // The left inset also sets the spare width, which on Apple devices must hold the coins beside one digit.
    coins_bg: coinBox { y: 0 } + if device.apple then { x: 24, left+: 6 } else { x: 0 },
    coins_text: { y: 0, h: 20, font_size: 14, decalagesup10000: 0 }
                + if device.apple then { x: 10, anchorX: 0.5 } else { x: -14, anchorX: 0 },
    coins: box(-26, 3, 14, 14) { y_step: -2, ecart_x: 0 },
  };

  {
    'scripts.menu_scene': coins,
    'scripts.ui.loader_popup': {
      bg_loader: { w: sizes.loader, h: sizes.loader },
      // Around the picture, which is centred on the screen, and the text at 0.6 of its height.
      card:
        local top = device.h / 2 - sizes.loader / 2 - 20, bottom = 0.6 * device.h + 30;
        local width = (bottom - top) * sizes.earlierLoaderPanel.w / sizes.earlierLoaderPanel.h;
        { x: device.w / 2, y: (top + bottom) / 2, w: width, h: bottom - top, maxWidth: width - 24 },
    },
    'scripts.opt_scene': {
      btns_options: { y: firstRow },
      switch_group: { x: midX + rowWidth / 2 - 16 - switch.w / 2, y: firstRow + rowHeight },
      contour_switch: box(0, 0, switch.w, switch.h),
      masque_switch: { path: c.path('switch/mask_switch'), y: 0, scale: 1, offset: 0 },
      bg_switch: box(0, 0, 2 * switch.w, switch.h) + travel(switch.w),
      button_switch: box(0, 0, switch.h, switch.h) + travel(switch.w - switch.h),
      fb_btn: box(midX, buttonY, 272, 50) { x_offset: 16 },
      lang_list: box(midX, (listTop + device.h) / 2, 220, device.h - listTop),
    },
    // Just outside the content area, by their top-left corners.
    borders: {
      local reach = 100,
      border_top: box(-reach, -reach, device.w + 2 * reach, reach),
      border_bottom: box(-reach, device.h, device.w + 2 * reach, reach),
      border_left: box(-reach, 0, reach, device.h),
      border_right: box(device.w, 0, reach, device.h),
    },
  }
