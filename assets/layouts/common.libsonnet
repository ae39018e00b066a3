// What every layout shares: colours, the top bar's height and the frame constructors.
// A constructor gives the usual keys; add others with `{ ... }` after it.
local palette = import '../art/palette.libsonnet';

local fractions(hex) = [std.parseHex(std.substr(hex, at, 2)) / 255 for at in [1, 3, 5]];

{
  color: { [name]: fractions(palette[name]) for name in std.objectFields(palette) },
  topBarHeight: 45,
  // How far a close button centred on a popup's corner stands out above it.
  closeOverhang: 16.5,
  // The top of a popup `h` high, with parts that stand `above` over it, in the middle of the room below
  // the top bar.
  popupTop(device, h, above=self.closeOverhang): self.topBarHeight + above + (device.h - self.topBarHeight - above - h) / 2,
  // From the centre of a button to the centre of its face, which lies above the lip.
  faceOffset: -1.5,

  path(file): 'images/' + file + '.png',
  box(x, y, w, h): { x: x, y: y, w: w, h: h },
  screen(device): self.box(device.w / 2, device.h / 2, device.w, device.h),
  labelColor(color): { default: color, over: color },

  // Builds nothing: its screen reads it by name.
  place(name, keys): keys { _name: name, _type: 'place' },
  group(name, x=0, y=0): { _name: name, _type: 'group', x: x, y: y },
  image(name, file, box): box { _name: name, _type: 'image', path: $.path(file) },
  rect(name, color, box, alpha=1): box { _name: name, _type: 'rect', color: color, alpha: alpha },
  dimmer(box): self.rect('dark_bg', self.color.black, box, 0.8),

  // Fonts: 'm' medium, 'h' demi-bold, 'b' bold, 'cb' condensed bold.
  text(name, x, y, font, size, color):
    { _name: name, _type: 'text', x: x, y: y, font: font, fontSize: size, color: color, align: 'center' },

  // A button whose art is "<file>.png" and, while pressed, "<file>_hover.png".
  // Where the first is called "<stem>_normal.png", the second is "<stem>_hover.png".
  button(name, file, box):
    self.iconButton(name, file, box) { overFile: $.path(std.strReplace(file, '_normal', '') + '_hover') },
  // A button of one image, which darkens while pressed.
  iconButton(name, file, box): box { _name: name, _type: 'button', defaultFile: $.path(file) },
  // Added to a button: it disables itself until its action is done. Its caption is a text frame of
  // its own, because an action button's label is not translated.
  action: { _type: 'spec_btn' },
  caption(name, key, x, y, size, maxWidth):
    self.text(name, x, y + self.faceOffset, 'b', size, self.color.white) { text: key, maxWidth: maxWidth },
  label(key, size, color=self.color.white):
    { label: key, font: 'b', fontSize: size, labelColor: $.labelColor(color), labelYOffset: $.faceOffset },

  // A hint for a new player, on its card. Its place is an offset from its arrow.
  hint: { w: 208, h: 48, fontSize: 16, align: 'left', card: $.color.plum },

  within(group, frames): [frame { _group: group } for frame in frames],
}
