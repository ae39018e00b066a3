// The options screen: a title above one card for each action.
local c = import 'common.libsonnet';

local box = c.box, color = c.color;

function(device)
  local midX = device.w / 2;
  local card(action, button, y) = [
    c.image(action + '_card', 'options/card_' + action, box(midX, y, 288, 152)),
    c.text(action + '_hint', midX + 30, y - 32, 'm', 14, color.ink) { text: 'opt_%s_hint' % action, w: 196, h: 68, align: 'left' },
    c.button(button, 'options/btn_' + action, box(midX, y + 35, 256, 46)) + c.label('opt_' + action, 16),
  ];

  {
    'scripts.scenes.options': [
      c.rect('background', color.paper, c.screen(device)),
      c.text('title', midX, 82, 'b', 24, color.ink) { text: 'scene_opt' },
    ] + card('feedback', 'btn_feedback', 190) + card('reset', 'button_back_lvl1', 358),
  }
