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
local drum = on(p.amber, [
  svg.mirrored([line('M20 16L42 36', brown, 4.5), disc(42, 36, 4.5, brown)]),
  shape('M22 50V74a28 10 0 0 0 56 0V50Z', p.tomato),
  line('M25 57L36 78L50 62L64 78L75 57', p.card, 3),
  oval(50, 50, 28, 10, p.card),
]);
local moon = on(p.plum, [
  disc(46, 52, 31, p.amber),
  disc(65, 41, 26, p.plum),
  line('M23 54q5 6 11 1', p.ink, 2.5),
  sparkle(68, 38, 20, p.card),
  sparkle(83, 60, 11, p.card),
]);
local tiles = on(p.teal, [
  [
    svg.at(x, y, 1, [rect(0, 0, 31, 31, if x == y then p.card else p.ink, 7)] + [
      line('M7 %d q4.25 -5 8.5 0t8.5 0' % wave, if x == y then p.blue else p.card, 2.5)
      for wave in [12, 20]
    ])
    for x in [16, 53]
    for y in [16, 53]
  ],
]);
local bistro = on(p.ink, [
  [disc(50, 50, ring[0], ring[1]) for ring in [[27, p.card], [20, p.tomato], [13, p.card], [6, p.tomato]]],
  line('M14 44V74M9 28V39q5 8 10 0V28M14 28V44', p.amber, 2.8),
  line('M85 28V74', p.amber, 2.8),
  shape('M85 27q9 10 6 27H85Z', p.amber),
]);
local ridge = on(p.tomato, [
  disc(72, 28, 11, p.amber),
  shape('M44 100L74 50L100 86V100Z', p.ink),
  shape('M0 100V84L38 28L86 100Z', p.plum),
  shape('M38 28L51 47.5L43 44L37 51L32 44L24.5 48Z', p.card),
  // A rambler's way up, to the flag on the summit.
  line('M22 100Q44 90 34 78T42 56', p.amber, 3),
  line('M38 29V11', p.card, 2.4),
  shape('M38 11L52 15.5L38 20Z', p.amber),
]);

// In the order of the maker service's apps.
local apps = [drum, post, moon, tiles, bistro, ridge];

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
  ['stand_ins/maker/files/app%d.png' % n]: svg.document(384, [svg.clipped(rect(0, 0, 100, 100, p.white, 19), apps[n - 1])])
  for n in std.range(1, std.length(apps))
} + {
  ['stand_ins/social/avatars/%d.jpg' % n]: svg.document(160, friends[n - 1])
  for n in std.range(1, std.length(friends))
}
