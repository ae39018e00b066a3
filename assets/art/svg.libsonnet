// The few SVG elements that all art is made of. Lists of shapes may be nested.
// `document`, `turned`, `mirrored` and `around` are for a canvas of 100 by 100.
local element(name, attributes, children=[]) =
  '<' + name
  + std.join('', [' ' + key + '="' + attributes[key] + '"' for key in std.objectFields(attributes)])
  + '>' + std.deepJoin(children) + '</' + name + '>';

{
  // A picture measured in the game's own units.
  picture(width, height, shapes):
    element('svg', { xmlns: 'http://www.w3.org/2000/svg', width: width, height: height }, shapes),
  // A square picture whose origin is its centre.
  centred(size, shapes): self.picture(size, size, [self.at(size / 2, size / 2, 1, shapes)]),
  document(pixels, shapes): self.picture(pixels, pixels, [self.at(0, 0, pixels / 100, shapes)]),

  rect(x, y, width, height, fill, corner=0):
    element('rect', { x: x, y: y, width: width, height: height, fill: fill, rx: corner }),
  disc(x, y, radius, fill): self.oval(x, y, radius, radius, fill),
  oval(x, y, rx, ry, fill): element('ellipse', { cx: x, cy: y, rx: rx, ry: ry, fill: fill }),
  outline(x, y, width, height, stroke, thickness, corner=0): element('rect', {
    x: x,
    y: y,
    width: width,
    height: height,
    rx: corner,
    fill: 'none',
    stroke: stroke,
    'stroke-width': thickness,
  }),
  ring(x, y, radius, stroke, width):
    element('circle', { cx: x, cy: y, r: radius, fill: 'none', stroke: stroke, 'stroke-width': width }),
  shape(path, fill): element('path', { d: path, fill: fill }),
  line(path, stroke, width): element('path', {
    d: path,
    fill: 'none',
    stroke: stroke,
    'stroke-width': width,
    'stroke-linecap': 'round',
    'stroke-linejoin': 'round',
  }),

  group(transform, shapes): element('g', { transform: transform }, shapes),
  at(x, y, scale, shapes): self.group('translate(' + x + ' ' + y + ') scale(' + scale + ')', shapes),
  rotated(degrees, shapes): self.group('rotate(' + degrees + ')', shapes),
  turned(degrees, shapes): self.group('rotate(' + degrees + ' 50 50)', shapes),
  faded(opacity, shapes): element('g', { opacity: opacity }, shapes),
  clipped(clip, shapes):
    local id = 'clip' + std.md5(clip);
    element('clipPath', { id: id }, [clip]) + element('g', { 'clip-path': 'url(#' + id + ')' }, shapes),

  // The shapes, and their reflection in the vertical centre line.
  mirrored(shapes): std.join('', shapes) + self.group('matrix(-1 0 0 1 100 0)', shapes),
  // The shapes, repeated evenly around the centre.
  around(count, shapes): std.join('', [self.turned(360 * i / count, shapes) for i in std.range(1, count)]),
}
