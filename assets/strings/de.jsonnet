// German.
{
  // Common words
  ok: 'OK',
  yes: 'Ja',
  no: 'Nein',
  back: 'Zurück',
  free: 'Gratis',
  'error': 'Hoppla!',
  quit: 'Du gehst schon?',

  // Loading and connection
  loading: 'Wird geladen…',
  loading_long: 'Das dauert länger als sonst.\nSteht deine Verbindung?',
  internet_failure: 'Kein Internet.\nBitte prüfe deine Verbindung.',
  connection_no_mp3: 'Die Songs wurden nicht geladen.\nProbier eine andere Verbindung.',

  // Home and playlists
  menu_play: 'Spielen',
  get_cat: 'Freischalten',
  get_cat_end: ')',
  reset_level: 'Noch mal spielen',
  playlist_done: 'Du hast alle Songs erraten!\nLust auf eine neue Playlist?',
  playlist_done_last: 'Du hast alle Songs\ndieser Playlist erraten!',
  cat_end_title: 'Playlist geschafft! Wie wäre es mit %s?',
  cat_end_title2: 'Die Pfeile führen zu allen anderen Playlists.',
  no_level: 'Hier gibt es keine Songs mehr.\nProbier eine andere Playlist!',

  // Playing
  type_song: 'Songtitel',
  type_artist: 'Interpret',
  btn_next: 'Weiter',
  '30s': '30 Sek.',
  pb_sample_song: 'Dieser Song läuft leider nicht.\nDas Level geht aufs Haus!',
  music_once: 'Hör dir den Song erst einmal an!',
  custom_new_achieve: 'Neuer Erfolg!',

  // Jokers (%d is the price)
  reveal: 'Einen Buchstaben für %d Münzen aufdecken?',
  remove: 'Ein paar falsche Buchstaben für %d Münzen entfernen?',
  jk_duration: 'Den Song 30 Sekunden lang\nfür %d Münzen hören?',
  jk_reveal: 'Aufdecken',
  jk_remove: 'Entfernen',
  duration: 'Länger hören',
  joker_title: 'Brauchst du Hilfe?',
  enough_credits: 'Dafür fehlen dir Münzen.',

  // Winning (a number follows level_x)
  congrats: 'Gut gemacht!',
  level_x: 'Level ',
  reached_lvl_x: 'Weiter geht’s mit',
  btn_continue: 'Weiter',
  listen_song: 'Song anhören',
  end_game_title_2: 'Was für ein Gehör!',
  end_game_body_2: 'Du hast alle unsere Songs erraten. Danke fürs Spielen!',

  // Tutorial
  tuto_menu: 'Willkommen! Starte mit\ndieser Playlist.',
  tuto_1: 'Tippe auf die Platte,\num den Song zu hören.',
  tuto_2: 'Erkannt? Tippe auf einen Buchstaben der Antwort.',
  tuto_3: 'Falscher Buchstabe? Tippe ihn an, um ihn zu löschen.',
  tuto_4: 'Dieser Joker verrät einen Buchstaben. Jetzt gratis!',
  tuto_5: 'Und dieser entfernt\nfalsche Buchstaben.',
  tuto_15: self.tuto_3,

  // Reminders (the answer's letters follow)
  alert: 'Ein Tipp für deinen Song: ',

  // Options
  scene_opt: 'Optionen',
  opt_feedback: 'Feedback senden',
  opt_feedback_hint: 'Hast du eine Idee, ein Problem oder einen Songwunsch?',
  opt_reset: 'Von vorn beginnen',
  opt_reset_hint: 'Alle Playlists starten neu. Freigeschaltete bleiben offen.',
  sounds: 'Töne',
  btn_report: 'Problem melden',
  impossible: 'Nichts zurückzusetzen',
  already_lvl_1: 'Du bist schon auf Level 1.',
  valide_reset_title: 'Von vorn beginnen?',
  valide_reset_descri: 'Du fängst wieder bei Level 1 an.',
  valide_reset_ok: 'Zurücksetzen',
  valide_reset_cancel: 'Abbrechen',

  // Coin shop
  get_credits: 'Hol dir Münzen',
  appstore_out: 'Der Store antwortet nicht.\nVersuch es später noch mal.',
  inapp_out: 'Käufe sind auf diesem\nGerät deaktiviert.',
  promo_title: 'Sonderangebot',
  promo_msg: 'Nur dieses Mal: 10.000 Münzen mit 75 % Rabatt!',
  promo_ok: 'Ja, gern',
  promo_cancel: 'Nein, danke',
  title_720cred: 'Willkommen zurück!',
  body_720cred: 'Danke, dass du von Anfang an dabei bist. Hier sind 720 Münzen!',
  // A damaged save (%s is the name of its copy, or a name to a line)
  save_kept_title: 'Ein Teil deines Spielstands war beschädigt',
  save_kept_body: 'Er ließ sich nicht lesen und beginnt von vorn.\nAufbewahrt wird er als:\n%s',

  // Free coins (an amount stands between incentive_2 and incentive_3)
  free_credits: 'Gratis-Münzen',
  get_credits_2: 'ganz gratis!',
  gift_download: 'App testen',
  gift_rate: 'Pellora bewerten',
  gift_share: 'Teilen',
  gift_video: 'Video ansehen',
  incentive: 'INSTALLIERE DIESE GRATIS-APP',
  incentive_2: 'Hol dir ',
  incentive_3: ' Münzen',
  btn_download: 'Herunterladen',

  // Friends (%d is a number of friends)
  fb_invite: 'Lade Freunde ein',
  fb_invite_btn: 'Einladen',
  fb_select_all: 'Alle wählen',
  SEARCH: 'Suchen',
  failed_invite: 'Fast geschafft! Lade noch %d ein, um deine Münzen zu bekommen.',
  failed_share: 'Es wurde nichts geteilt.\nVersuch es später noch mal.',

  // Premium (each prem_N_1 and prem_N_2 are the two lines of one sentence)
  prem_btn: 'Premium holen',
  prem_credits: '500 Bonusmünzen',
  prem_pub: 'Keine Werbung mehr',
  prem_imo_btn: 'Keine wackelnden Knöpfe',
  prem_1_1: 'Nur noch du und',
  prem_1_2: 'die Musik',
  prem_2_1: 'Hilf uns, damit sich die',
  prem_2_2: 'Platten weiterdrehen',
  prem_3_1: 'Nur einmal zahlen,',
  prem_3_2: 'für immer genießen',
}
