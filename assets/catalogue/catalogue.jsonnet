// Turns the playlists into files, by name: the JSON that the game reads, and every picture as SVG.
local svg = import '../art/svg.libsonnet';
local playlists = (import 'checks.libsonnet')(import 'playlists.libsonnet', std.extVar('firstSong'));

local percentEncoded(text) = std.join('', [
  local c = std.char(byte);
  if (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') then c else '%%%02X' % byte
  for byte in std.encodeUTF8(text)
]);

local address(playlist, file) = 'http://services.localhost/catalogue/files/' + playlist.id + '/' + file;

local playlistRecord(language) = function(index)
  local playlist = playlists[index];
  {
    id: playlist.id,
    name: playlist.names[language],
    price: playlist.price,
    discounted_price: playlist.price,
    score: index + 1,
    version: 1,
    available_in: 'all',
    preview_url: address(playlist, 'preview.mp3'),
    placeholder: address(playlist, 'thumbnail.png'),
    picto: address(playlist, 'icon.png'),
  } + { ['cover' + n]: address(playlist, 'cover_' + n + '.jpg') for n in std.range(1, 4) };

local songRecord(playlist) = function(index, song) {
  id: song.id,
  title: song.title,
  artist: song.artist,
  answer: song.answer,
  type: song.type,
  score: index + 1,
  url: address(playlist, 'musics/preview_' + song.id + '.mp3'),
  cover: address(playlist, 'musics/cover_' + song.id + '.jpg'),
  promotionalLink: 'https://open.spotify.com/search/' + percentEncoded(song.title + ' ' + song.artist),
};

local json(value) = std.manifestJsonEx(value, '  ');

// The service names the playlists in the language of the country that asks. The game ships with the first,
// named in every language, so that a first launch names it in the player's own before the service answers.
{
  ['categories_' + language + '.json']: json({ categories: std.makeArray(std.length(playlists), playlistRecord(language)) })
  for language in std.objectFields(playlists[0].names)
} + {
  'shipped_categories.json': json([playlistRecord('en')(0) { names: playlists[0].names }]),
} + {
  ['songs_' + playlist.id + '.json']: json({ elements: std.mapWithIndex(songRecord(playlist), playlist.songs) })
  for playlist in playlists
} + {
  ['thumbnail_' + playlist.id + '.svg']: svg.document(384, playlist.thumbnail)
  for playlist in playlists
} + {
  ['icon_' + playlist.id + '.svg']: svg.document(88, playlist.icon)
  for playlist in playlists
} + {
  ['cover_' + song.id + '.svg']: svg.document(400, song.cover)
  for playlist in playlists
  for song in playlist.songs
}
