// The few SVG shapes that covers and icons are made of, on a canvas of 100 by 100.
local element(name, attributes, children=[]) =
  '<' + name
  + std.join('', [' ' + key + '="' + attributes[key] + '"' for key in std.objectFields(attributes)])
  + '>' + std.join('', children) + '</' + name + '>';

{
  document(pixels, shapes): element('svg', {
    xmlns: 'http://www.w3.org/2000/svg',
    viewBox: '0 0 100 100',
    width: pixels,
    height: pixels,
  }, shapes),

  rect(x, y, width, height, fill, corner=0):
    element('rect', { x: x, y: y, width: width, height: height, fill: fill, rx: corner }),
  disc(x, y, radius, fill): self.oval(x, y, radius, radius, fill),
  oval(x, y, rx, ry, fill): element('ellipse', { cx: x, cy: y, rx: rx, ry: ry, fill: fill }),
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
  turned(degrees, shapes): self.group('rotate(' + degrees + ' 50 50)', shapes),
  faded(opacity, shapes): element('g', { opacity: opacity }, shapes),

  // The shapes, and their reflection in the vertical centre line.
  mirrored(shapes): std.join('', shapes) + self.group('matrix(-1 0 0 1 100 0)', shapes),
  // The shapes, repeated evenly around the centre.
  around(count, shapes): std.join('', [self.turned(360 * i / count, shapes) for i in std.range(1, count)]),
}
