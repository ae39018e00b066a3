// Tells cmake/Catalogue.cmake which files there are to make, as calls to its functions.
std.lines(std.flattenArrays([
  [
    'catalogue_song(%s %s %s/%s)' % [playlist.id, song.id, playlist.folder, song.tune]
    for song in playlist.songs
  ] + [
    'catalogue_playlist(%s %s)' % [playlist.id, std.join(' ', [song.id for song in playlist.songs])],
  ]
  for playlist in import 'playlists.libsonnet'
]))
