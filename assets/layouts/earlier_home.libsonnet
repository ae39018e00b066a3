// What the earlier home screen needs beyond the frames that it shares with the current one.
local c = import 'common.libsonnet';
local home = import 'home.libsonnet';
local shared = import 'shared.libsonnet';
local unlock = import 'unlock.libsonnet';

// Where the element of that name lies on the current screen.
local placeOf(frames, name) =
  local frame = [frame for frame in frames if frame._name == name][0];
  { [key]: frame[key] for key in ['x', 'y', 'w', 'h'] if key in frame };

function(device)
  local midX = device.w / 2;
  local inBar(name) = placeOf(shared(device).topbar, name);
  local inPopup(name) = placeOf(unlock(device).popup_buy, name);
  local grid = home(device)['scripts.menu_scene'];
  local covers = unlock(device)['scripts.menu_scene'].cover_popup_buy;
  // The current page leaves room above it for two lines of congratulation; the end form's three need more.
  // Its covers give that room, smaller by half of it, so that names and the button stay where they were.
  local congratsRoom = 20, shrink = congratsRoom / 2;
  local coversBelowCongrats = covers {
    x: covers.x + shrink / 2,
    y: covers.y + congratsRoom - shrink / 2,
    w: covers.w - shrink,
    h: covers.h - shrink,
    x_ecart_cover: covers.x_ecart_cover - shrink,
    y_ecart_cover: covers.y_ecart_cover - shrink,
    maskScale: self.w / covers.w,
  };

  // The coach mark is placed from the top of the screen, and must lie exactly over the first tile.
  local coverDrop = c.topBarHeight + grid.jaquette_categories.y;
  local badgeDrop = c.topBarHeight + grid.badge_categories.y;

  // In the end form the pagers stay beside the smaller covers, and the names under them.
  local inBothForms(frame, drop) = frame { y_end: frame.y + drop };
  local line(above, maxWidth) =
    { x: midX, y: coversBelowCongrats.y - coversBelowCongrats.h / 2 - above, maxWidth: maxWidth };
  local price = inPopup('text_buy_cat');

  {
    'scripts.menu_scene': {
      logo: inBar('logo'),
      // At the other end of the bar from the coin box.
      btn_options: inBar('btn_options') { x: if device.apple then super.x else device.w - super.x },
      tutorial: c.screen(device) { ecart_calage_y: coverDrop, offset_y_badge: badgeDrop - coverDrop / 2 },

      overlay_pop: inPopup('overlay'),
      close_buy_cat: inPopup('close_buy_cat'),
      btn_prev_cat: inBothForms(inPopup('btn_prev'), shrink),
      btn_next_cat: inBothForms(inPopup('btn_next'), shrink),
      cover_popup_end: coversBelowCongrats,
      name_category: inBothForms(inPopup('name_category'), 0) { x_icn: -17, y_icn_end: self.y_end, w_icn: 22, h_icn: 22, maxWidth: 230 },
      btn_buy_cat: inPopup('btn_buy_cat'),
      // The price, its coin and the closing bracket stand in the middle together; the bracket lies beyond
      // the coin's picture, whose coins fill six tenths of its width.
      text_buy_cat: price { x: midX - 16, x_center: midX, maxWidth: 180 },
      coins_buy_cat: { x: 13, y: price.y, w: 24, h: 24 },
      text_buy_cat2: { x: 16, y: price.y },
      titre_end_cat: line(68, 215),
      titre_end_cat2: line(37, device.w - 24),
      titre_end_cat3: line(19, device.w - 24),
    },
  }
