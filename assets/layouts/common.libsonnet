// What every layout shares: colours, the top bar's height and the frame constructors.
// A constructor gives the usual keys; add others with `{ ... }` after it.
local palette = import '../art/palette.libsonnet';

local fractions(hex) = [std.parseHex(std.substr(hex, at, 2)) / 255 for at in [1, 3, 5]];

{
  color: { [name]: fractions(palette[name]) for name in std.objectFields(palette) },
  topBarHeight: 45,

  box(x, y, w, h): { x: x, y: y, w: w, h: h },
  screen(device): self.box(device.w / 2, device.h / 2, device.w, device.h),
  labelColor(color): { default: color, over: color },

  group(name, x=0, y=0): { _name: name, _type: 'group', x: x, y: y },
  image(name, file, box): box { _name: name, _type: 'image', path: 'images/' + file + '.png' },
  rect(name, color, box, alpha=1): box { _name: name, _type: 'rect', color: color, alpha: alpha },

  // Fonts: 'm' medium, 'h' demi-bold, 'b' bold, 'cb' condensed bold.
  text(name, x, y, font, size, color):
    { _name: name, _type: 'text', x: x, y: y, font: font, fontSize: size, color: color, align: 'center' },

  // A button whose art is "<file>.png" and, while pressed, "<file>_pressed.png".
  button(name, file, box): box {
    _name: name,
    _type: 'button',
    defaultFile: 'images/' + file + '.png',
    overFile: 'images/' + file + '_pressed.png',
  },
  // A button's label, centred on the face rather than on the face and its lip.
  label(key, size, color=self.color.white):
    { label: key, font: 'b', fontSize: size, labelColor: $.labelColor(color), labelYOffset: -1.5 },

  within(group, frames): [frame { _group: group } for frame in frames],
}
