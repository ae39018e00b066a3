// The invite-friends overlay. Positions count from the centre of its panel; in a row, from its left edge.
local c = import 'common.libsonnet';

function(device)
  local width = 288, inner = 260, rowHeight = 46;
  // A cut row at the bottom shows that the list scrolls.
  local listHeight = rowHeight * (if device.h < 500 then 3 else if device.h < 540 then 4 else 5) + 28;
  local height = listHeight + 218;
  // The close button stands out above the panel by less than half its height.
  local above = c.closeOverhang - 6;
  local top = -height / 2, left = -inner / 2;
  local searchY = top + 80, allY = top + 118, listY = top + 142 + listHeight / 2;
  local checkbox = { w: 72, h: 36 };
  local text(x, y, w, size, color) = { x: x, y: y, w: w, fontSize: size, color: color };
  {
    premium_popups: {
      invite_friends: {
        popup: { x: 0, y: c.popupTop(device, height, above) + height / 2 - device.h / 2 },
        // Opposite margins are equal, or the panel would lie off its centre.
        bg: { x: 0, y: 0, left: 24, right: 72, top: 56, bottom: 72, size: { w: 96, h: 128 }, newSize: { w: width, h: height } },
        title: text(0, top + 25, 216, 20, c.color.white),
        bt_close: { x: width / 2 - 16, y: top + 8 },
        search_bg: c.box(0, searchY, inner, 36),
        textField: c.box(12, searchY, inner - 44, 36) { fontSize: 15, color: c.color.ink },
        sw_select_all: checkbox { x: left + 26, y: allY },
        lb_select_all: text(left + 111, allY, 130, 14, c.color.ink),
        num_selected: text(-left - 44, allY, 76, 14, c.color.slate),
        bg_list: c.box(0, listY, inner, listHeight + 6),
        tableView: c.box(0, listY, inner, listHeight) { rowHeight: rowHeight },
        cell: {
          w: 250,
          h: 42,
          sw: checkbox { x: 26 },
          avatar: { x: 62, w: 32, h: 32 },
          border: { x: 62, w: 36 },
          name: { x: 86, w: 140, fontSize: 13 },
          heart: { x: 237, w: 18, h: 18 },
        },
        bt: c.box(0, -top - 38, inner, 46) { fontSize: 19, labelYOffset: c.faceOffset },
      },
    },
  }
