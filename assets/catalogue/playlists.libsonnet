// Every playlist and song in the game. A playlist has a name in each language that the catalogue speaks.
//
// To add a song, write assets/music/<folder>/<tune>.abc and add a line here. Songs are played in
// the order of their lines, so keep the easiest first. Saved games refer to ids: never reuse one.
local p = import '../art/palette.libsonnet';
local icons = import 'icons.libsonnet';
local art = import 'motifs.libsonnet';

// The player spells the title, or `answer` when the title has accents, punctuation or an article.
local byTitle(id, tune, title, artist, cover, answer=title) =
  { id: std.toString(id), tune: tune, title: title, artist: artist, cover: cover, answer: answer, type: 'song' };

// The player spells the composer's surname.
local byArtist(id, tune, title, artist, cover) =
  local names = std.split(artist, ' ');
  byTitle(id, tune, title, artist, cover, names[std.length(names) - 1]) { type: 'artist' };

local traditional = 'Traditional';

[
  {
    id: '1',
    names: { en: 'Sing-along', fr: 'Comptines', de: 'Mitsinglieder', ru: 'Подпевай' },
    folder: 'sing_along',
    price: 0,
    thumbnail: art.record(p.amber, p.ink, p.tomato),
    icon: icons.record,
    songs: [
      byTitle(101, 'oh_susanna', 'Oh! Susanna', 'Stephen Foster', art.banjo(p.teal, p.card, p.amber), answer='Oh Susanna'),
      byTitle(102, 'jingle_bells', 'Jingle Bells', 'James Pierpont', art.bell(p.tomato, p.amber, p.card)),
      byTitle(103, 'old_macdonald', 'Old MacDonald', traditional, art.barn(p.blue, p.tomato, p.card)),
      byTitle(104, 'london_bridge', 'London Bridge', traditional, art.bridge(p.amber, p.ink, p.card)),
      byTitle(105, 'frere_jacques', 'Frère Jacques', traditional, art.bell(p.plum, p.card, p.amber), answer='Frere Jacques'),
      byTitle(106, 'bingo', 'Bingo', traditional, art.bone(p.amber, p.card, p.tomato)),
      byTitle(107, 'yankee_doodle', 'Yankee Doodle', traditional, art.drum(p.blue, p.tomato, p.card)),
      byTitle(108, 'la_cucaracha', 'La Cucaracha', traditional, art.maracas(p.teal, p.amber, p.tomato)),
      byTitle(109, 'this_old_man', 'This Old Man', traditional, art.bars(p.tomato, p.card, p.amber)),
      byArtist(110, 'lullaby', 'Lullaby', 'Johannes Brahms', art.moon(p.plum, p.amber, p.card)),
      byTitle(111, 'alouette', 'Alouette', traditional, art.bird(p.teal, p.card, p.tomato)),
      byTitle(112, 'daisy_bell', 'Daisy Bell', 'Harry Dacre', art.bicycle(p.blue, p.card, p.amber)),
    ],
  },
  {
    id: '2',
    names: { en: 'Classical', fr: 'Classique', de: 'Klassik', ru: 'Классика' },
    folder: 'classical',
    price: 15,
    thumbnail: art.bars(p.plum, p.amber, p.amber),
    icon: icons.bars,
    songs: [
      byArtist(201, 'fifth_symphony', 'Symphony No. 5', 'Ludwig van Beethoven', art.bolt(p.tomato, p.amber, p.ink)),
      byTitle(202, 'ode_to_joy', 'Ode to Joy', 'Ludwig van Beethoven', art.sun(p.blue, p.amber, p.card)),
      byArtist(203, 'kleine_nachtmusik', 'Eine kleine Nachtmusik', 'Wolfgang Amadeus Mozart', art.notes(p.plum, p.amber, p.amber)),
      byTitle(204, 'blue_danube', 'The Blue Danube', 'Johann Strauss II', art.waves(p.blue, p.card, p.amber), answer='Blue Danube'),
      byArtist(205, 'spring', 'The Four Seasons: Spring', 'Antonio Vivaldi', art.flower(p.teal, p.card, p.amber)),
      byTitle(206, 'swan_lake', 'Swan Lake', 'Pyotr Tchaikovsky', art.swan(p.plum, p.card, p.amber)),
      byArtist(207, 'canon', 'Canon in D', 'Johann Pachelbel', art.arcs(p.tomato, p.card, p.amber)),
      byArtist(208, 'mountain_king', 'Hall of the Mountain King', 'Edvard Grieg', art.mountains(p.amber, p.plum, p.tomato)),
    ],
  },
  {
    id: '3',
    names: { en: 'Piano', fr: 'Piano', de: 'Klavier', ru: 'Фортепиано' },
    folder: 'piano',
    price: 20,
    thumbnail: art.keys(p.tomato, p.card, p.ink),
    icon: icons.keys,
    songs: [
      byTitle(301, 'fur_elise', 'Für Elise', 'Ludwig van Beethoven', art.heart(p.plum, p.tomato, p.card), answer='Fur Elise'),
      byArtist(302, 'moonlight_sonata', 'Moonlight Sonata', 'Ludwig van Beethoven', art.moon(p.blue, p.card, p.amber)),
      byTitle(303, 'turkish_march', 'Turkish March', 'Wolfgang Amadeus Mozart', art.drum(p.amber, p.teal, p.card)),
      byArtist(304, 'the_entertainer', 'The Entertainer', 'Scott Joplin', art.keys(p.teal, p.card, p.ink)),
      byArtist(305, 'nocturne', 'Nocturne in E-flat', 'Frédéric Chopin', art.candle(p.plum, p.card, p.amber)),
      byArtist(306, 'prelude_in_c', 'Prelude in C', 'Johann Sebastian Bach', art.bars(p.blue, p.card, p.amber)),
      byArtist(307, 'gymnopedie', 'Gymnopédie No. 1', 'Erik Satie', art.waves(p.teal, p.paper, p.tomato)),
    ],
  },
  {
    id: '4',
    names: { en: 'Folk', fr: 'Folk', de: 'Volkslieder', ru: 'Народные' },
    folder: 'folk',
    price: 20,
    thumbnail: art.sunset(p.teal, p.ink, p.amber),
    icon: icons.hills,
    songs: [
      byTitle(401, 'amazing_grace', 'Amazing Grace', traditional, art.bird(p.blue, p.card, p.amber)),
      byTitle(402, 'danny_boy', 'Danny Boy', traditional, art.sunset(p.tomato, p.ink, p.amber)),
      byTitle(403, 'hava_nagila', 'Hava Nagila', traditional, art.sun(p.plum, p.card, p.amber)),
      byTitle(404, 'kalinka', 'Kalinka', 'Ivan Larionov', art.flower(p.amber, p.tomato, p.card)),
      byTitle(405, 'loch_lomond', 'Loch Lomond', traditional, art.mountains(p.teal, p.ink, p.amber)),
      byTitle(406, 'sakura', 'Sakura', traditional, art.blossom(p.tomato, p.card, p.amber)),
    ],
  },
  {
    id: '5',
    names: { en: 'Opera', fr: 'Opéra', de: 'Oper', ru: 'Опера' },
    folder: 'opera',
    price: 20,
    thumbnail: art.notes(p.ink, p.tomato, p.tomato),
    icon: icons.notes,
    songs: [
      byTitle(501, 'can_can', 'Can-Can', 'Jacques Offenbach', art.fan(p.plum, p.card, p.tomato), answer='Can Can'),
      byTitle(502, 'william_tell', 'William Tell Overture', 'Gioachino Rossini', art.target(p.teal, p.card, p.tomato), answer='William Tell'),
      byArtist(503, 'valkyries', 'Ride of the Valkyries', 'Richard Wagner', art.bolt(p.blue, p.card, p.plum)),
      byTitle(504, 'habanera', 'Habanera', 'Georges Bizet', art.fan(p.amber, p.tomato, p.ink)),
      byTitle(505, 'bridal_chorus', 'Bridal Chorus', 'Richard Wagner', art.rings(p.tomato, p.amber, p.card)),
      byArtist(506, 'la_donna_e_mobile', 'La donna è mobile', 'Giuseppe Verdi', art.heart(p.teal, p.card, p.amber)),
      byArtist(507, 'toreador_song', 'Toreador Song', 'Georges Bizet', art.star(p.tomato, p.amber, p.card)),
    ],
  },
  {
    id: '6',
    names: { en: 'Winter', fr: 'Hiver', de: 'Winter', ru: 'Зима' },
    folder: 'winter',
    price: 25,
    thumbnail: art.arcs(p.blue, p.amber, p.card),
    icon: icons.snowflake,
    songs: [
      byTitle(601, 'silent_night', 'Silent Night', 'Franz Gruber', art.snowflake(p.blue, p.card, p.amber)),
      byTitle(602, 'deck_the_halls', 'Deck the Halls', traditional, art.tree(p.tomato, p.teal, p.amber)),
      byTitle(603, 'auld_lang_syne', 'Auld Lang Syne', traditional, art.candle(p.teal, p.card, p.amber)),
      byTitle(604, 'the_first_noel', 'The First Noel', traditional, art.star(p.blue, p.card, p.amber)),
      byTitle(605, 'we_three_kings', 'We Three Kings', 'John Henry Hopkins', art.crown(p.plum, p.amber, p.card)),
      byArtist(606, 'hallelujah', 'Hallelujah Chorus', 'George Frideric Handel', art.sun(p.tomato, p.amber, p.card)),
    ],
  },
]
