// What the local services serve: the icons of invented apps and the faces of invented friends.
local glyphs = import 'glyphs.libsonnet';
local p = import 'palette.libsonnet';
local svg = import 'svg.libsonnet';

local disc = svg.disc, rect = svg.rect, shape = svg.shape, line = svg.line, oval = svg.oval;

local fair = '#f7d2b0', tan = '#dba472', deep = '#a36c47';
local brown = '#69402a', ginger = '#c2622b';

local on(back, shapes) = [rect(0, 0, 100, 100, back), shapes];
local sparkle(x, y, size, color) = svg.at(x, y, size / 24, glyphs.sparkle(color));

local post = on(p.blue, [
  svg.faded(0.3, [shape('M0 76q12.5 -7 25 0t25 0t25 0t25 0V100H0Z', p.ink)]),
  svg.turned(-10, [rect(19, 27, 62, 44, p.card, 6), line('M24 33L50 53L76 33', p.sand, 3.5), disc(50, 53, 7, p.tomato)]),
]);
local lantern = on(p.ink, [
  svg.faded(0.14, [disc(50, 54, 40, p.amber)]),
  svg.ring(50, 21, 7, p.lilac, 3),
  rect(33, 36, 34, 40, p.amber, 9),
  shape('M50 45q8 11 8 15a8 8 0 0 1 -16 0q0 -4 8 -15Z', p.card),
  shape('M31 39L42 26H58L69 39Z', p.plum),
  rect(31, 73, 38, 8, p.plum, 3),
]);
local turnip = on(p.amber, [
  [svg.turned(degrees, [oval(50, 25, 7, 16, p.teal)]) for degrees in [-30, 0, 30]],
  shape('M25 57a25 20 0 0 1 50 0Q75 74 56 80L50 92L44 80Q25 74 25 57Z', p.card),
  shape('M25 57a25 20 0 0 1 50 0Q50 64 25 57Z', p.plum),
]);
local kite = on(p.teal, [
  line('M42 68Q40 84 28 80T12 90', p.card, 2.5),
  shape('M68 12L82 42L42 70L36 24Z', p.card),
  shape('M68 12L82 42L59 33ZM36 24L59 33L42 70Z', p.tomato),
]);
local otter = on(p.tomato, [
  svg.mirrored([disc(25, 34, 8, brown)]),
  oval(50, 100, 27, 34, brown),
  oval(50, 50, 31, 26, brown),
  oval(50, 61, 19, 13, fair),
  oval(50, 54, 6.5, 4.5, p.ink),
  svg.mirrored([disc(37, 44, 3.2, p.ink), line('M50 57q0 8 -8 7', p.ink, 2), line('M33 59L16 56M33 64L17 67', p.card, 1.5)]),
]);
local comet = on(p.plum, [
  shape('M24 50L72 12L64 30L88 18L72 42L86 38L50 76Z', p.tomato),
  disc(37, 63, 19, p.amber),
  [disc(spot[0], spot[1], 3.2, brown) for spot in [[31, 56], [45, 61], [34, 71]]],
  sparkle(20, 22, 16, p.card),
  sparkle(78, 78, 12, p.card),
]);

// In the order of the maker service's apps.
local apps = [post, lantern, turnip, kite, otter, comet];

// Each style gives what lies behind the head and what lies over it.
local fringe(color) = shape('M29 46a21 23 0 0 1 42 0Q56 42 46 33Q40 43 29 46Z', color);
local short(color) = [[], fringe(color)];
local long(color) = [rect(25, 20, 50, 60, color, 24), fringe(color)];
local bun(color) = [disc(50, 18, 10, color), fringe(color)];
local curly(color) = [
  [disc(spot[0], spot[1], 12, color) for spot in [[30, 42], [35, 28], [50, 22], [65, 28], [70, 42]]],
  shape('M30 40a21 19 0 0 1 40 0Q50 30 30 40Z', color),
];

local face(back, shirt, skin, hair) = [
  rect(0, 0, 100, 100, back),
  hair[0],
  svg.oval(50, 104, 34, 28, shirt),
  rect(43, 62, 14, 21, skin, 7),
  svg.oval(50, 48, 20, 22, skin),
  hair[1],
  svg.mirrored([disc(42, 50, 2.2, p.ink)]),
  svg.line('M44 59q6 5 12 0', p.ink, 2),
];

local friends = [
  face(p.amber, p.plum, fair, long(brown)),
  face(p.blue, p.card, deep, short(p.ink)),
  face(p.teal, p.amber, tan, bun(p.ink)),
  face(p.plum, p.teal, fair, short(ginger)),
  face(p.tomato, p.card, deep, curly(p.ink)),
  face(p.lilac, p.blue, tan, short(brown)),
  face(p.sand, p.tomato, tan, long(p.ink)),
  face(p.blue, p.amber, fair, curly(ginger)),
];

{
  ['stand_ins/maker/files/app%d.png' % n]: svg.document(192, [svg.clipped(rect(0, 0, 100, 100, p.white, 19), apps[n - 1])])
  for n in std.range(1, std.length(apps))
} + {
  ['stand_ins/social/avatars/%d.jpg' % n]: svg.document(160, friends[n - 1])
  for n in std.range(1, std.length(friends))
}
