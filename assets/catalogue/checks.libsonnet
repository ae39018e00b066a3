// Stops the build on a catalogue that could not be played fairly. Gives the playlists back.
local tiles = 12;
local longestWord = 9;  // a longer one leaves a line of the rack empty
local mostWords = 3;
local longestTitle = 26;  // what the win popup has room for
local coinsPerSong = 3;

local distinct(values) = std.length(std.set(values)) == std.length(values);
local isLetter(c) = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');

local checkSong(song) =
  local words = std.split(song.answer, ' ');
  local letters = std.stringChars(std.join('', words));
  assert std.filter(isLetter, letters) == letters : song.answer + ': an answer holds only A to Z and spaces';
  assert std.length(letters) <= tiles : song.answer + ': more letters than tiles';
  assert std.length(words) <= mostWords : song.answer + ': too many words for the rack';
  assert [w for w in words if w == '' || std.length(w) > longestWord] == [] : song.answer + ': a word does not fit the rack';
  assert std.length(song.title) <= longestTitle : song.title + ': the title is too long';
  song;

local languages = ['en', 'fr', 'de', 'ru'];

local coinsAfter(coins, playlist) =
  assert std.objectFields(playlist.names) == std.sort(languages) : playlist.names.en + ': a name for each of ' + std.join(', ', languages);
  assert coins >= playlist.price : playlist.names.en + ': costs more than the playlists before it pay';
  coins - playlist.price + coinsPerSong * std.length(playlist.songs);

function(playlists, firstAnswer)
  local songs = [checkSong(song) for playlist in playlists for song in playlist.songs];
  assert distinct([song.id for song in songs]) : 'two songs share an id';
  assert distinct([std.join('', song.cover) for song in songs]) : 'two songs share a cover';
  assert songs[0].answer == firstAnswer : 'PELLORA_FIRST_SONG must be "' + songs[0].answer + '"';
  assert std.length(firstAnswer) <= tiles - 2 : "the tutorial's answer must leave tiles for the remove joker";
  // The game looks for the first song's files in its own resources, and knows it by its answer.
  assert std.count([song.answer for song in songs], firstAnswer) == 1 : 'another song has the first answer';
  assert std.foldl(coinsAfter, playlists, 0) >= 0;
  playlists
