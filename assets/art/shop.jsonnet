// The coin shop, the free offers and the premium offer.
local glyphs = import 'glyphs.libsonnet';
local p = import 'palette.libsonnet';
local shapes = import 'shapes.libsonnet';
local sizes = import 'sizes.libsonnet';
local svg = import 'svg.libsonnet';

local rect = svg.rect, shape = svg.shape;
local sparkle(x, y, size, color=p.white) = shapes.glyph(x, y, size, glyphs.sparkle(color));

// A panel under a sunny band. The sun is at `sunY`, and the band's edge sags by `sag`.
local sunnyPanel(w, h, band, sunY, sag=0) =
  local edge = shape('M0 0H%g V%gQ%g %g 0 %gZ' % [w, band, w / 2, band + 2 * sag, band], p.amber);
  [
    shapes.panel(w, h),
    svg.clipped(rect(0, 0, w, h, p.white, 16), [
      edge,
      svg.clipped(edge, [svg.faded(0.2, [svg.at(w / 2, sunY, 1, shapes.wedges(14, 12, w, p.white))])]),
    ]),
  ];

// Coins lying on each other, 20 wide, seen from a little above. The lowest is centred on (x, y).
local flatCoin(y) = [
  svg.oval(0, y + 1.6, 10, 4.6, p.lip[p.amber]),
  rect(-10, y - 1.6, 20, 3.2, p.lip[p.amber]),
  svg.oval(0, y - 1.6, 10, 4.6, p.amber),
];
local stack(x, y, count, scale=1) = svg.at(x, y, scale, [
  [flatCoin(-4.6 * i) for i in std.range(0, count - 1)],
  svg.faded(0.5, [svg.oval(0, -4.6 * count + 3, 5.5, 2.2, p.lip[p.amber])]),
]);

// A free offer's heap of coins, seen face on, each set off from those behind by a rim of its own darker
// gold: a spent offer fades its button and not these, which carry none of its colour. Its right and its foot
// lie on (right, foot); one coin stands alone, two or three rise to the same height.
local offerHeap(count, right, foot, radius=4) =
  local at = [[-radius, -radius], [-2 * radius - 1, -2 * radius - 1.5], [-3 * radius + 1, -radius]];
  local rim = if count > 1 then 0.7 else 0;
  [
    [
      svg.disc(right - rim + at[i][0], foot - rim + at[i][1], radius + rim, p.lip[p.amber]),
      shapes.coin(right - rim + at[i][0], foot - rim + at[i][1], radius),
    ]
    for i in std.reverse(std.range(0, count - 1))
  ];
local offerPicture = sizes.offerCoins;

local sack = [
  shape('M-5 -9L-9 -16Q-4 -18 0 -15.5Q4 -18 9 -16L5 -9Z', p.lip[p.paper]),
  shape('M-5 -10C-12 -4 -15 3 -15 8Q-15 16 -6 16H6Q15 16 15 8C15 3 12 -4 5 -10Z', p.paper),
  rect(-7, -11, 14, 3.4, p.tomato, 1.7),
  shapes.coin(0, 5, 7.5),
];
local chest = [
  rect(-14, -16, 28, 16, p.lip[p.tomato], 5),
  [shapes.coin(at[0], at[1], 5.6) for at in [[0, -7], [-8.5, -3.5], [8.5, -3.5], [0, -1]]],
  rect(-16, -1, 32, 16, p.tomato, 3),
  [rect(x, -1, 3.5, 16, p.amber) for x in [-12, 8.5]],
  rect(-17, -2, 34, 4, p.paper, 2),
  rect(-3, 0, 6, 8, p.paper, 2),
];

local pack = sizes.coinPack;
// The pictures stand on their own, since the earlier playlist popup writes one into its label. On the
// pack buttons they sit in a dark well, because gold would be lost on the button's own colour.
local packPicture(content) = svg.centred(pack.picture, [svg.at(0, 0, pack.picture / 41, content)]);
// The well stays where the picture is drawn, whether the button is pressed or not: at the left end of its
// face, 22.5 from its edge.
local packButton(file, color) =
  local well = rect(22.5 - pack.picture / 2, 22.5 - pack.picture / 2, pack.picture, pack.picture, p.ink, 9);
  local picture(pressed) = svg.picture(pack.w, pack.h, shapes.slab(pack.w, pack.h, color, 12, [], pressed) + [well]);
  shapes.states(file, picture(false), picture(true));

local gift = [
  svg.line('M0 -15C-5 -29 -20 -27 -16 -19Q-13 -14 0 -15C5 -29 20 -27 16 -19Q13 -14 0 -15', p.card, 4),
  rect(-21, -4, 42, 30, p.tomato, 5),
  rect(-21, -4, 42, 7, p.lip[p.tomato]),
  rect(-25, -14, 50, 13, p.tomato, 4),
  rect(-4.5, -14, 9, 40, p.card),
];

local crown = [
  shape('M-33 18L-39 -17L-17 0L0 -27L17 0L39 -17L33 18Z', p.amber),
  svg.line('M-33 18L-39 -17L-17 0L0 -27L17 0L39 -17L33 18Z', p.amber, 4),
  [svg.disc(at[0], at[1], 5.5, p.amber) for at in [[-40, -20], [0, -30], [40, -20]]],
  rect(-36, 17, 72, 11, p.lip[p.amber], 4),
  svg.disc(0, 4, 6, p.tomato),
  [svg.disc(x, 8, 3.5, p.card) for x in [-21, 21]],
];

local premium = sizes.premiumPanel;
local premiumPanel =
  local w = premium.w, h = premium.h, y = premium.ribbonY;
  local tail = shape('M-128 -10H-90V26H-128L-116 8Z', p.lip[p.paper]);
  svg.picture(w, h, [
    shapes.panel(w, h, color=p.plum),
    svg.clipped(rect(0, 0, w, h - 3, p.white, 16), [
      svg.faded(0.08, [svg.at(w / 2, 50, 1, shapes.wedges(14, 12, h, p.white))]),
    ]),
    svg.faded(0.55, [rect(12, y + 36, w - 24, 142, p.ink, 12)]),
    svg.at(w / 2, y, 1, [
      tail,
      svg.group('scale(-1 1)', [tail]),
      svg.at(-100, -20, 1, shapes.slab(200, 43, p.card, 6)),
    ]),
    sparkle(34, 42, 16),
    sparkle(52, 64, 8),
    sparkle(w - 40, 58, 13),
  ]);

// Three coins between two rules, for a panel's row that a button leaves empty.
local coinRow(scale=1) = svg.at(0, 0, scale, [
  [rect(x, -1, 62, 2, p.sand, 1) for x in [-108, 46]],
  shapes.coin(-25, 0, 8),
  shapes.coin(25, 0, 8),
  shapes.coin(0, 0, 12),
]);

local shopPanel =
  local w = sizes.shopPanel.w, h = sizes.shopPanel.h;
  svg.picture(w, h, [
    sunnyPanel(w, h, sizes.shopPanel.band, 37),
    // Seen only where there is no free-credits button to cover it.
    svg.at(w / 2, h - sizes.shopPanel.freeButton, 1, coinRow()),
  ]);

{
  'images/Inapp/bg_inapp.png': shopPanel,
  'images/Inapp/shine.png': shapes.icon(24, glyphs.sparkle(p.white)),
  'images/Inapp/btn_buycoins_red_stroke.png':
    svg.picture(pack.w + 8, pack.h + 10, [svg.outline(1.25, 1.75, pack.w + 5.5, pack.h + 5.5, p.amber, 2.5, 14.5)]),
  'images/Inapp/illu_buy350coins.png': packPicture([stack(0, 5, 3, 1.1)]),
  'images/Inapp/illu_buy750coins.png': packPicture([stack(-6, 6, 4, 0.95), shapes.coin(8, 7, 8)]),
  'images/Inapp/illu_buy2000coins.png':
    packPicture([stack(0, 4, 5, 0.8), stack(-8.5, 10, 3, 0.8), stack(8.5, 11, 2, 0.8)]),
  'images/Inapp/illu_buy4500coins.png': packPicture(sack),
  'images/Inapp/illu_buy10000coins.png': packPicture(chest),

  'images/bg_popup_freecredits.png': svg.picture(256, 356, [
    sunnyPanel(256, 356, 134, 43, 13),
    // Seen only where there is no app to offer, whose button would cover it: halfway between the band and
    // the next button.
    svg.at(128, 169, 1, coinRow(0.7)),
  ]),
  // With three offers the heading and the first button lie close: the band ends halfway between them. With
  // two, the first stands lower, and the app's button, which covers the row of coins, is not there.
  'images/bg_popup_freecredits2.png': svg.picture(256, 245, [
    sunnyPanel(256, 245, 80.6, 0, 2),
    svg.at(128, 105, 1, coinRow(0.7)),
  ]),
  // It stands out above the short panel: drawn small at the foot of its picture, the bow stays below the line
  // that a screen behind has under its title, which it would cut in two.
  'images/icon_gift.png': svg.picture(56, 56, [svg.at(28, 39, 0.64, gift)]),
  // The offers place these pictures at different heights: the share's and the video's at their button's
  // middle, the rating's a little lower, the app's higher, above its amount's middle. Each heap ends 5 right of
  // its picture's middle and stands on the foot of the share's one coin, which fills its small picture.
  'images/free_credits/illu_freecoins_10coins.png': svg.picture(10, 7, offerHeap(1, 10, 7, 3.5)),
  'images/free_credits/illu_freecoins_20coins.png':
    local size = offerPicture.twenty;
    svg.picture(size.w, size.h, offerHeap(2, size.w / 2 + 5, size.h / 2 + 3.5)),
  'images/free_credits/illu_freecoins_50coins.png':
    local size = offerPicture.fifty;
    svg.picture(size.w, size.h, offerHeap(3, size.w / 2 + 5, size.h / 2 + 2.3)),

  'images/bg_popup_gift.png': svg.picture(256, 282, [
    sunnyPanel(256, 282, 100, 38, 3),
    [sparkle(at[0], at[1], at[2], p.amber) for at in [[52, 140, 18], [38, 164, 9], [206, 172, 15], [220, 146, 8]]],
  ]),
  'images/coins_title.png': svg.picture(104, 64, [
    // The outline sets the coins off from the band.
    [[svg.disc(at[0], at[1], at[2] + 3, p.card), shapes.coin(at[0], at[1], at[2])] for at in [[23, 37, 17], [81, 37, 17], [52, 32, 25]]],
  ]),

  'images/popup_premium/bg_popup_premium.png': premiumPanel,
  'images/popup_premium/logo_premium.png':
    local size = premium.logo, r = size / 2 - 5;
    svg.picture(size, size, [
      svg.ring(size / 2, size / 2, r, p.amber, 4),
      shapes.record(size / 2, size / 2, r - 0.5, p.amber),
      svg.at(size / 2, size / 2 + 1, 1, [svg.disc(0, 0, 0.39 * r, p.vinyl), svg.at(0, 0, 0.0166 * r, crown)]),
    ]),
  'images/popup_premium/btn_close_empty.png': shapes.roundButton(32, 33, p.tomato, []),
  'images/popup_premium/icon_x.png': shapes.icon(15, glyphs.cross(p.white)),
  'images/popup_premium/check.png': svg.centred(18, [svg.disc(0, 0, 9, p.teal), shapes.glyph(0, 0, 11, glyphs.check(p.white))]),
}
+ packButton('Inapp/btn_buycoins_red', p.tomato)
+ packButton('Inapp/btn_buycoins_orange', p.orange)
+ shapes.button('Inapp/btn_buycoins_freecoins', pack.w, 42, p.teal, 12, [sparkle(x, 0, 13, p.amber) for x in [-100, 100]])
+ shapes.button('btn_inapp_normal', 230, 40, p.plum, 11)
+ shapes.button('popup_premium/btn_upgrade', 240, 54, p.teal, 12)
