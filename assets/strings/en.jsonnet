// English, which also stands in for a language without a table.
// A number is joined to the word after it by a non-breaking space, so that no line ends between them.
{
  // Common words
  ok: 'OK',
  yes: 'Yes',
  no: 'No',
  back: 'Back',
  free: 'Free',
  'error': 'Oops!',
  quit: 'Leaving already?',

  // Loading and connection
  loading: 'Loading…',
  loading_long: 'This is taking longer than usual.\nIs your connection all right?',
  internet_failure: 'We can’t reach the internet.\nPlease check your connection.',
  connection_no_mp3: 'The songs didn’t download.\nPlease try another connection.',

  // Home and playlists
  menu_play: 'Play',
  get_cat: 'Unlock',
  get_cat_end: ')',
  reset_level: 'Play it again',
  playlist_done: 'You named every song!\nReady for another playlist?',
  playlist_done_last: 'You named every song\nin this playlist!',
  cat_end_title: 'Playlist complete! How about %s next?',
  cat_end_title2: 'The arrows lead to all the other playlists.',
  no_level: 'No songs are left here.\nTry another playlist!',

  // Playing
  type_song: 'Song title',
  type_artist: 'Artist',
  btn_next: 'Skip',
  '30s': '30 sec',
  pb_sample_song: 'This song won’t play,\nso the level is on us!',
  music_once: 'Give the song a listen first!',
  custom_new_achieve: 'New achievement!',

  // Jokers (%d is the price)
  reveal: 'Reveal one letter of the answer for %d coins?',
  remove: 'Clear away some wrong letters for %d coins?',
  jk_duration: 'Hear 30 seconds of the song for %d coins?',
  jk_reveal: 'Reveal',
  jk_remove: 'Remove',
  duration: 'Listen longer',
  joker_title: 'Need a hand?',
  enough_credits: 'You need a few more coins for that.',

  // Winning (a number follows level_x)
  congrats: 'Well played!',
  level_x: 'Level ',
  reached_lvl_x: 'You’ve reached',
  btn_continue: 'Continue',
  listen_song: 'Listen to the song',
  end_game_title_2: 'What an ear!',
  end_game_body_2: 'You’ve named every song we have. Thanks for playing!',

  // Tutorial
  tuto_menu: 'Welcome!\nTap this playlist to start.',
  tuto_1: 'Tap the record to hear the song.',
  tuto_2: 'Know it? Tap a letter to spell the answer.',
  tuto_3: 'Changed your mind? Tap the letter to take it back.',
  tuto_4: 'Stuck? This one reveals a letter. Try it for free!',
  tuto_5: 'And this one clears away wrong letters.',
  tuto_15: self.tuto_3,

  // Reminders (the answer's letters follow)
  alert: 'Here’s a hint for your song: ',

  // Options
  scene_opt: 'Options',
  opt_feedback: 'Send us feedback',
  opt_feedback_hint: 'An idea, a problem, a song we missed? Tell us all about it.',
  opt_reset: 'Start over',
  opt_reset_hint: 'Play every playlist from the top. Unlocked ones stay open.',
  sounds: 'Sounds',
  btn_report: 'Report a problem',
  impossible: 'Nothing to reset',
  already_lvl_1: 'You’re already at level 1.',
  valide_reset_title: 'Start over?',
  valide_reset_descri: 'Your progress goes back to level 1.',
  valide_reset_ok: 'Start over',
  valide_reset_cancel: 'Cancel',

  // Coin shop
  get_credits: 'Get coins',
  appstore_out: 'The store isn’t answering.\nPlease try again later.',
  inapp_out: 'Purchases are turned off\non this device.',
  promo_title: 'Special offer',
  promo_msg: 'Just this once: 10,000 coins at 75% off!',
  promo_ok: 'Yes, please',
  promo_cancel: 'No, thanks',
  title_720cred: 'Welcome back!',
  body_720cred: 'Thanks for being with us from the start. Here are 720 coins!',
  // A damaged save (%s is the name of its copy, or a name to a line)
  save_kept_title: 'Part of your saved game was damaged',
  save_kept_body: 'It could not be read, so that part starts afresh.\nIt is kept aside as:\n%s',

  // Free coins (an amount stands between incentive_2 and incentive_3)
  free_credits: 'Free coins',
  get_credits_2: 'for free!',
  gift_download: 'Try an app',
  gift_rate: 'Rate Pellora',
  gift_share: 'Share',
  gift_video: 'Watch a video',
  incentive: 'INSTALL THIS FREE APP',
  incentive_2: 'Earn ',
  incentive_3: ' coins',
  btn_download: 'Download',

  // Friends (%d is a number of friends)
  fb_invite: 'Invite your friends',
  fb_invite_btn: 'Invite',
  fb_select_all: 'Select all',
  SEARCH: 'Search',
  failed_invite: 'Almost there! Invite %d more to earn your coins.',
  failed_share: 'Nothing was shared.\nYou can try again later.',

  // Premium (each prem_N_1 and prem_N_2 are the two lines of one sentence)
  prem_btn: 'Go Premium',
  prem_credits: '500 bonus coins',
  prem_pub: 'No more ads',
  prem_imo_btn: 'No more jiggling buttons',
  prem_1_1: 'Nothing but you',
  prem_1_2: 'and the music',
  prem_2_1: 'Help us keep the',
  prem_2_2: 'records spinning',
  prem_3_1: 'Pay just once and',
  prem_3_2: 'enjoy it for good',
}
