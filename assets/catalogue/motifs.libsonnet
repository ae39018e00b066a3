// Pictures for covers and thumbnails. Each takes a background, a main and an accent colour, and
// gives a list of shapes that fills the whole square.
local p = import '../art/palette.libsonnet';
local svg = import '../art/svg.libsonnet';

local rect = svg.rect, disc = svg.disc, oval = svg.oval, ring = svg.ring;
local shape = svg.shape, line = svg.line, mirrored = svg.mirrored, around = svg.around;

local on(back, shapes) = [rect(0, 0, 100, 100, back)] + shapes;
local shade(shapes) = svg.faded(0.28, shapes);
local halo = svg.faded(0.14, [disc(50, 50, 42, p.card)]);
local rays = svg.faded(0.14, [around(12, [shape('M50 50L39 -30H61Z', p.card)])]);
local hill(fill) = shape('M0 84Q50 70 100 84V100H0Z', fill);
local sparkle(x, y, size, fill) =
  svg.at(x, y, size, [shape('M0 -1Q.15 -.15 1 0Q.15 .15 0 1Q-.15 .15 -1 0Q-.15 -.15 0 -1Z', fill)]);
local sparkles(fill) = sparkle(16, 18, 6, fill) + sparkle(85, 24, 4.5, fill) + sparkle(75, 11, 2.5, fill);
local water(y, fill) = shape('M0 ' + y + 'q12.5 -6 25 0t25 0t25 0t25 0V100H0Z', fill);

{
  arcs(back, main, accent): on(back, [
    ring(50, 100, 70 - 14 * i, if i % 2 == 0 then main else accent, 10)
    for i in std.range(0, 3)
  ] + [disc(50, 100, 6, main)]),

  banjo(back, main, accent): on(back, [halo, svg.turned(40, [
    rect(46, 4, 8, 50, p.ink),
    line('M41 3H59M41 10H59', main, 3),
    rect(43.5, -2, 13, 17, accent, 3),
    disc(50, 68, 23, accent),
    disc(50, 68, 18, main),
    line('M48 16V76M52 16V76', accent, 0.9),
    rect(43, 74, 14, 4, p.ink, 2),
  ])]),

  barn(back, main, accent): on(back, [
    disc(82, 18, 9, p.amber),
    hill(p.teal),
    shape('M22 86V48L31 31L50 21L69 31L78 48V86Z', main),
    line('M19 52L30 30L50 20L70 30L81 52M37 84V58H63V84ZL63 58M37 58L63 84', accent, 3.5),
    disc(50, 41, 6, accent),
  ]),

  bars(back, main, accent): on(back, [
    local height = [30, 55, 41, 68, 34][i];
    rect(10 + 17 * i, 84 - height, 12, height, if i == 3 then accent else main, 4.5)
    for i in std.range(0, 4)
  ]),

  bell(back, main, accent): on(back, [rays, svg.turned(14, [
    ring(50, 20, 5, accent, 3.5),
    disc(50, 76, 8, accent),
    shape('M24 68Q31 60 31 45a19 21 0 0 1 38 0Q69 60 76 68Z', main),
    rect(20, 66, 60, 9, main, 4.5),
    shade([line('M32 64H68', p.ink, 2)]),
  ])]),

  bicycle(back, main, accent): on(back, [
    disc(80, 19, 9, accent),
    shade([rect(0, 80, 100, 20, p.ink)]),
    mirrored([ring(26, 63, 15.5, main, 4)]),
    line('M26 63L40 42H67L48 63ZM48 63L38 35M74 63L64 32', accent, 3.5),
    line('M33 34H44M58 31H67', main, 4),
    disc(48, 63, 4, main),
  ]),

  bird(back, main, accent): on(back, [
    halo,
    line('M45 68V82M54 68V82', p.ink, 2),
    line('M-2 85L102 80', p.ink, 4),
    shape('M74 31L87 36L74 42Z', accent),
    shape('M13 40H50V36a13 13 0 0 1 26 0V46a25 25 0 0 1 -25 25Q22 71 13 40Z', main),
    shape('M31 48H59Q58 62 46 62T31 48Z', accent),
    disc(66, 34, 2.2, p.ink),
  ]),

  bolt(back, main, accent): on(back, [
    rays,
    disc(50, 50, 30, accent),
    shape('M60 8L27 56H46L39 92L74 41H53Z', main),
  ]),

  bone(back, main, accent): on(back, [
    disc(50, 50, 38, accent),
    svg.turned(-35, [rect(26, 43, 48, 14, main), mirrored([disc(25, 42.5, 9, main), disc(25, 57.5, 9, main)])]),
  ]),

  bridge(back, main, accent): on(back, [
    mirrored([
      line('M-2 62Q16 58 24 38', accent, 2.5),
      rect(22, 30, 14, 58, main),
      shape('M20 31L29 13L38 31Z', accent),
      rect(26.5, 38, 5, 9, back, 2.5),
    ]),
    rect(36, 37, 28, 4, main),
    rect(0, 62, 100, 6, accent),
    water(84, p.blue),
  ]),

  candle(back, main, accent): on(back, [
    svg.faded(0.16, [disc(50, 34, 30, accent)]),
    svg.faded(0.2, [disc(50, 34, 20, accent)]),
    shape('M50 17Q59 30 59 36a9 9 0 0 1 -18 0Q41 30 50 17Z', accent),
    rect(38, 49, 24, 38, main, 3),
    rect(25, 83, 50, 7, accent, 3.5),
  ]),

  crown(back, main, accent): on(back, [
    rays,
    shape('M25 68L17 36L36 50L50 26L64 50L83 36L75 68Z', main),
    rect(24, 71, 52, 7, main, 3),
    mirrored([disc(17, 35, 4.5, accent)]),
    disc(50, 25, 5, accent),
    sparkle(50, 56, 8, accent),
  ]),

  drum(back, main, accent): on(back, [
    halo,
    mirrored([line('M22 18L42 36', p.ink, 3), disc(42, 36, 3.5, p.ink)]),
    shape('M22 50V74a28 9 0 0 0 56 0V50Z', main),
    line('M24 56L32 77L41 61L50 80L59 61L68 77L76 56', accent, 2),
    oval(50, 50, 28, 9, accent),
  ]),

  fan(back, main, accent): on(back, [halo] + [
    svg.group('rotate(' + 22 * i + ' 50 76)', [
      shape('M50 76L41.6 33a8.4 8.4 0 0 1 16.8 0Z', if i % 2 == 0 then main else accent),
    ])
    for i in std.range(-2, 2)
  ] + [disc(50, 75, 5, main)]),

  flower(back, main, accent): on(back, [halo, around(10, [oval(50, 28, 6.5, 14, main)]), disc(50, 50, 12, accent)]),

  blossom(back, main, accent): on(back, [
    halo,
    around(5, [shape('M50 50Q27 30 44 14L50 20L56 14Q73 30 50 50Z', main), line('M50 50V37', accent, 1.5), disc(50, 36, 2.2, accent)]),
    disc(50, 50, 5, accent),
  ]),

  heart(back, main, accent): on(back, [
    rays,
    shape('M50 82L23 54A17.5 17.5 0 0 1 50 32A17.5 17.5 0 0 1 77 54Z', main),
    sparkles(accent),
  ]),

  keys(back, main, accent): on(
    back,
    [rect(5.5 + 15 * i, 18, 14, 86, main, 2) for i in std.range(0, 5)]
    + [rect(15.5 + 15 * i, 17.5, 9, 51, accent, 2) for i in [0, 1, 3, 4]]
  ),

  maracas(back, main, accent): on(back, [rays, mirrored([svg.group('rotate(-27 50 74)', [
    line('M50 46V88', p.ink, 5),
    oval(50, 30, 14, 18, main),
    line('M39 32l5.5 -5l5.5 5l5.5 -5l5.5 5', accent, 3),
  ])])]),

  moon(back, main, accent): on(back, [
    halo,
    shape('M48 21A29 29 0 1 0 78 58A24 24 0 0 1 48 21Z', main),
    sparkle(68, 35, 8, accent),
    sparkle(86, 14, 4, accent),
    sparkle(13, 85, 4, accent),
  ]),

  mountains(back, main, accent): on(back, [
    disc(76, 24, 11, accent),
    svg.faded(0.55, [shape('M40 100L74 46L110 100Z', main)]),
    shape('M-10 100L38 26L86 100Z', main),
    shape('M38 26L52.3 48L44 44L38 51L32 44L23.7 48Z', p.card),
  ]),

  notes(back, main, accent): on(back, [
    line('M43 69V29L77 22V63', main, 5.5),
    disc(34, 70, 11.5, accent),
    disc(68, 64, 11.5, accent),
  ]),

  record(back, main, accent): on(
    back,
    [disc(50, 50, 38, main)]
    + [svg.faded(0.14, [ring(50, 50, radius, p.card, 0.6)]) for radius in [18, 22, 26, 30, 34]]
    + [
      svg.faded(0.12, [around(2, [shape('M50 50L59.8 13.3A38 38 0 0 1 76.9 23.1Z', p.card)])]),
      disc(50, 50, 13, accent),
      ring(50, 50, 8.5, p.card, 0.6),
      disc(50, 50, 2, p.card),
    ]
  ),

  rings(back, main, accent): on(back, [
    ring(38, 56, 19, main, 6),
    ring(62, 56, 19, accent, 6),
    line('M38 37a19 19 0 0 1 19 19', main, 6),
    sparkle(66, 24, 9, accent),
    sparkle(20, 22, 4, main),
  ]),

  snowflake(back, main, accent): on(back, [
    halo,
    around(6, [line('M50 50V16M41 22L50 30L59 22', main, 4)]),
    disc(50, 50, 8, accent),
  ]),

  star(back, main, accent): on(back, [
    rays,
    svg.turned(45, [sparkle(50, 50, 28, accent)]),
    sparkle(50, 50, 40, main),
  ]),

  sun(back, main, accent): on(back, [halo, around(12, [line('M50 14V23', accent, 4.5)]), disc(50, 50, 20, main)]),

  sunset(back, main, accent): on(back, [
    disc(50, 56, 25, accent),
    shape('M0 68Q24 52 50 68T100 70V100H0Z', back),
    svg.faded(0.4, [shape('M0 68Q24 52 50 68T100 70V100H0Z', main)]),
  ]),

  swan(back, main, accent): on(back, [
    sparkles(accent),
    shape('M72 27L85 37L71 37Z', accent),
    line('M70 31C66 19 50 24 57 40S72 64 62 72', main, 9),
    shape('M15 48Q36 58 52 54L70 64Q68 82 46 82Q20 82 15 48Z', main),
    disc(67, 28, 1.4, p.ink),
    water(79, p.blue),
  ]),

  target(back, main, accent): on(
    back,
    [disc(50, 50, 36 - 8 * i, if i % 2 == 0 then main else accent) for i in std.range(0, 3)]
    + [line('M50 50L84 16M78 13V22H87M84 8V16H92', p.ink, 3)]
  ),

  tree(back, main, accent): on(back, [
    hill(p.card),
    rect(46, 72, 8, 14, p.ink, 2),
    shape('M50 18L66 41H59L73 58H64L80 75H20L36 58H27L41 41H34Z', main),
    sparkle(50, 17, 9, accent),
  ] + [disc(spot[0], spot[1], 3, accent) for spot in [[52, 38], [43, 52], [58, 57], [37, 68], [63, 69]]]),

  waves(back, main, accent): on(back, [
    disc(50, 42, 22, accent),
    water(54, main),
    water(65, back),
    water(76, main),
    water(87, back),
  ]),
}
