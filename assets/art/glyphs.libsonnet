// Pictograms in one colour, each centred on the origin within 24 by 24.
local svg = import 'svg.libsonnet';

local line = svg.line, disc = svg.disc, rect = svg.rect, shape = svg.shape;

{
  bulb(color): [
    shape('M-4.2 5C-4.2 2 -8 0.6 -8 -4a8 8 0 0 1 16 0C8 0.6 4.2 2 4.2 5Z', color),
    shape('M-4 6.8H4V9a3 3 0 0 1 -3 3H-1a3 3 0 0 1 -3 -3Z', color),
  ],
  check(color): [line('M-8 0.5L-2.5 6.5L8.5 -6.5', color, 4)],
  chevron(color): [line('M-4.5 -9L4.5 0L-4.5 9', color, 3)],
  chevronLeft(color): [svg.rotated(180, self.chevron(color))],
  chevrons(color): [line('M-10 -8L-2 0L-10 8M2 -8L10 0L2 8', color, 3.2)],
  cross(color): [line('M-8 -8L8 8M8 -8L-8 8', color, 3.8)],
  envelope(color): [svg.outline(-10.5, -8, 21, 16, color, 2.4, 3), line('M-9.5 -6L0 1.5L9.5 -6', color, 2.4)],
  lock(color): [rect(-9, -2, 18, 14, color, 3), line('M-5 -1V-5.5a5 5 0 0 1 10 0V-1', color, 3)],
  notes(color): [line('M-4 7V-7.5L10 -10.5V4.5', color, 2.8), disc(-7.2, 7.4, 4.6, color), disc(6.8, 4.9, 4.6, color)],
  play(color): [shape('M-5 -8L9 0L-5 8Z', color), line('M-5 -8L9 0L-5 8Z', color, 4)],
  restart(color): [line('M-8.6 -3.5A9.3 9.3 0 1 1 -8 4.8M-9.8 -9.5V-3H-3.3', color, 2.6)],
  sliders(color): [
    line('M-10.5 -7.5H10.5M-10.5 0H10.5M-10.5 7.5H10.5', color, 2.2),
    disc(-4, -7.5, 3.1, color),
    disc(5, 0, 3.1, color),
    disc(-2, 7.5, 3.1, color),
  ],
  sparkle(color): [shape('M0 -12Q1.8 -1.8 12 0Q1.8 1.8 0 12Q-1.8 1.8 -12 0Q-1.8 -1.8 0 -12Z', color)],
}
