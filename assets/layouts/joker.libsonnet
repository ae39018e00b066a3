// The confirmation of a joker, placed from the centre of the screen.
local c = import 'common.libsonnet';

local box = c.box, color = c.color;

local icon(file) = box(-74, c.faceOffset, 22, 22) { path: c.path('popup_joker/' + file) };

function(device) {
  joker_popup: [
    c.place('group_placement', { x: device.w / 2, y: device.h / 2 }),
    c.dimmer(box(0, 0, device.w, device.h)),
    c.image('panel', 'popup_titled', box(0, 0, 261, 187)),
    c.text('title_joker', 0, -67, 'b', 19, color.white) { text: 'joker_title', maxWidth: 200 },
    c.text('description_joker', 0, -6, 'm', 16, color.ink) { w: 226, h: 58 },
    c.iconButton('btn_close', 'close_bt', box(124, -87, 32, 33)) + c.action,
    c.group('joker_btn_group', 0, 53),
  ] + c.within('joker_btn_group', [
    c.button('btn_use_joker', 'popup_joker/btn_use_joker', box(0, 0, 200, 46)) + c.action,
    c.caption('txt_btn_joker', 'jk_reveal', 0, 0, 17, 112),
  ]),

  'scripts.ui.joker_popup': {
    icn_reveal: icon('icn_reveal_popup'),
    icn_remove: icon('icn_remove_popup'),
    icn_duration: icon('icn_longer_popup_joker'),
  },
}
