// What the local services serve: the icons of invented apps and the faces of invented friends.
local art = import '../catalogue/motifs.libsonnet';
local p = import 'palette.libsonnet';
local svg = import 'svg.libsonnet';

local disc = svg.disc, rect = svg.rect, shape = svg.shape;

local apps = [
  art.drum(p.amber, p.tomato, p.card),
  art.bird(p.teal, p.card, p.amber),
  art.moon(p.plum, p.amber, p.card),
  art.waves(p.blue, p.card, p.amber),
  art.target(p.amber, p.tomato, p.card),
  art.mountains(p.tomato, p.ink, p.amber),
];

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

local fair = '#f7d2b0', tan = '#dba472', deep = '#a36c47';
local brown = '#69402a', ginger = '#c2622b';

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
