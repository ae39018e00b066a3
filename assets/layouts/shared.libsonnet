// The top bar, the loading overlay and the exit confirmation.
local sizes = import '../art/sizes.libsonnet';
local c = import 'common.libsonnet';
local home = import 'home.libsonnet';

local box = c.box, color = c.color;

function(device)
  local barY = c.topBarHeight / 2;
  local midX = device.w / 2, midY = device.h / 2;

  // Apple builds surround the arrow with a tap zone; elsewhere the button must be large itself.
  local backButton =
    if device.apple then c.button('btn_back', 'arrow_back_normal', box(22, barY, 13, 22))
    else c.button('btn_back', 'btn_back', box(22, barY, 44, 44));

  // Room for five digits. The box has from the start the width that Apple builds resize it to.
  local digitsWidth = 44;
  local coinBox = sizes.coinBox;
  local coinBoxWidth = digitsWidth + 1.5 * coinBox.left;

  {
    topbar: [
      c.rect('bar', color.ink, box(midX, barY, device.w, c.topBarHeight)),
      c.image('logo', 'logo', box(midX, barY, 158, 36)),
      backButton { _scenes: ['scripts.scenes.game', 'scripts.scenes.options'] },
      c.iconButton('btn_options', 'home_categories/btn_options', box(24, barY, 24, 24)) { _scenes: ['scripts.scenes.menu'] },
      c.group('coins_group', device.w - 8 - coinBoxWidth / 2, barY),
    ] + c.within('coins_group', [
      { [line]: coinBox[line] for line in ['left', 'right', 'top', 'bottom'] } {
        _name: 'coins_bg',
        _type: 'slice',
        imageName: c.path('home_categories/btn_shop'),
        defaultSize: { w: coinBox.w, h: coinBox.h },
        newSize: { w: coinBoxWidth, h: coinBox.h },
        x: 0,
        y: 0,
      },
      c.image('coins_icon', 'coins_1', box(14 - coinBoxWidth / 2, 0, 19, 19)),
      c.text('coins_text', 9, 0, 'b', 14, color.white) { w: digitsWidth, h: 20 },
    ]),

    // A first launch loads the catalogue over the coach mark. The panel stands just below the hint, clear of
    // the card around it, unless the middle of the screen lies lower; on a screen 480 high that leaves the
    // notice room above the texts of the strip of promoted apps.
    local panel = sizes.loaderPanel,
    local panelY = std.max(midY - 8, home(device).coachHintBottom + 14 + panel.h / 2),
    local loader = box(midX, panelY - 12, sizes.loader, sizes.loader),
    loading_popup: [
      c.dimmer(c.screen(device)),
      // What shows through the dimmer would run into the loader and its caption.
      c.image('loader_panel', 'loader_panel', panel { x: midX, y: panelY }),
      c.image('loader_bg', 'bg_loader2', loader),
      c.image('loader_filling', 'filling_loader2', loader),
      { _name: 'loader_mask', _type: 'mask', _masked: 'loader_filling', path: c.path('loader_mask') },
      c.text('loading_txt', midX, panelY + 36, 'b', 16, color.white) { text: 'loading', maxWidth: panel.w - 24 },
      // On a card of the panel's colour, as what shows through the dimmer would run into it.
      c.place('loading_long',
              { x: midX, y: panelY + panel.h / 2 + 28, w: 280, fontSize: 14, card: c.color.dusk }),
    ],

    // Placed from the centre of the screen.
    exit_popup: [
      c.dimmer(box(0, 0, device.w, device.h)),
      c.image('panel', 'popup5', box(0, 0, 261, 187)),
      c.text('question', 0, 3, 'b', 20, color.ink) { text: 'quit', maxWidth: 230 },
      c.iconButton('btn_close', 'close_bt', box(124, -87, 32, 33)) + c.action,
      c.button('btn_no', 'btn_non_normal', box(-60, 54, 110, 42)) + c.action,
      c.caption('no_txt', 'no', -60, 54, 16, 96),
      c.button('btn_yes', 'btn_oui_normal', box(60, 54, 110, 42)) + c.action,
      c.caption('yes_txt', 'yes', 60, 54, 16, 96),
    ],

    inapp_popup: [c.iconButton('dark_bg', 'generic_mask', c.screen(device)) { color: color.black, alpha: 0.8 }],
  }
