// French.
{
  // Common words
  ok: 'OK',
  yes: 'Oui',
  no: 'Non',
  back: 'Retour',
  free: 'Gratuit',
  'error': 'Oups !',
  quit: 'Tu pars déjà ?',

  // Loading and connection
  loading: 'Chargement…',
  loading_long: 'C’est plus long que d’habitude.\nTa connexion fonctionne ?',
  internet_failure: 'Pas d’accès à Internet.\nVérifie ta connexion.',
  connection_no_mp3: 'Le téléchargement a échoué.\nEssaie une autre connexion.',

  // Home and playlists
  menu_play: 'Jouer',
  get_cat: 'Débloquer',
  get_cat_end: ')',
  reset_level: 'Recommencer',
  playlist_done: 'Tu as tout trouvé !\nOn passe à une autre playlist ?',
  playlist_done_last: 'Tu as trouvé toutes les chansons\nde cette playlist !',
  cat_end_title: 'Playlist terminée ! On passe à %s ?',
  cat_end_title2: 'Les flèches mènent à toutes les autres playlists.',
  no_level: 'Il n’y a plus de morceau ici.\nEssaie une autre playlist !',

  // Playing
  type_song: 'Titre',
  type_artist: 'Artiste',
  btn_next: 'Passer',
  '30s': '30 s',
  pb_sample_song: 'Impossible de lire ce morceau :\non te l’offre !',
  music_once: 'Écoute d’abord le morceau !',
  custom_new_achieve: 'Nouveau succès !',

  // Jokers (%d is the price)
  reveal: 'Révéler une lettre de la réponse pour %d pièces ?',
  remove: 'Retirer des lettres inutiles pour %d pièces ?',
  jk_duration: 'Écouter 30 secondes du morceau pour %d pièces ?',
  jk_reveal: 'Révéler',
  jk_remove: 'Retirer',
  duration: 'Écouter plus',
  joker_title: 'Un coup de pouce ?',
  enough_credits: 'Il te manque quelques pièces.',

  // Winning (a number follows level_x)
  congrats: 'Bien joué !',
  level_x: 'Niveau ',
  reached_lvl_x: 'Te voilà au',
  btn_continue: 'Continuer',
  listen_song: 'Écouter le morceau',
  end_game_title_2: 'Quelle oreille !',
  end_game_body_2: 'Tu as trouvé tous nos morceaux. Merci d’avoir joué !',

  // Tutorial
  tuto_menu: 'Bienvenue ! Touche ici pour commencer.',
  tuto_1: 'Touche le disque\npour écouter le morceau.',
  tuto_2: 'Tu le reconnais ? Touche une lettre pour écrire la réponse.',
  tuto_3: 'Une erreur ? Touche la lettre pour la reprendre.',
  tuto_4: 'Tu sèches ? Ce joker révèle une lettre. Essaie, c’est offert !',
  tuto_5: 'Et celui-ci retire des lettres inutiles.',
  tuto_15: self.tuto_3,

  // Reminders (the answer's letters follow)
  alert: 'Un indice pour ton morceau : ',

  // Options
  scene_opt: 'Options',
  opt_feedback: 'Nous écrire',
  opt_feedback_hint: 'Une idée, un souci, un morceau oublié ? Dis-nous tout.',
  opt_reset: 'Tout recommencer',
  opt_reset_hint: 'Remets chaque playlist au niveau 1. Tu gardes celles que tu as débloquées.',
  sounds: 'Sons',
  btn_report: 'Signaler un problème',
  impossible: 'Rien à effacer',
  already_lvl_1: 'Tu es déjà au niveau 1.',
  valide_reset_title: 'Tout recommencer ?',
  valide_reset_descri: 'Ta progression repart au niveau 1.',
  valide_reset_ok: 'Recommencer',
  valide_reset_cancel: 'Annuler',

  // Coin shop
  get_credits: 'Obtenir des pièces',
  appstore_out: 'La boutique ne répond pas.\nRéessaie plus tard.',
  inapp_out: 'Les achats sont désactivés\nsur cet appareil.',
  promo_title: 'Offre spéciale',
  promo_msg: 'Pour cette fois : 10 000 pièces à −75 % !',
  promo_ok: 'J’en profite',
  promo_cancel: 'Non merci',
  title_720cred: 'Content de te revoir !',
  body_720cred: 'Merci d’être là depuis le début. Voici 720 pièces !',
  // A damaged save (%s is the name of its copy, or a name to a line)
  save_kept_title: 'Une partie de ta sauvegarde était abîmée',
  save_kept_body: 'Elle n’a pas pu être lue et repart de zéro.\nElle est gardée de côté sous :\n%s',

  // Free coins (an amount stands between incentive_2 and incentive_3)
  free_credits: 'Pièces gratuites',
  get_credits_2: 'gratuitement !',
  gift_download: 'Essayer une appli',
  gift_rate: 'Noter Pellora',
  gift_share: 'Partager',
  gift_video: 'Voir une vidéo',
  incentive: 'INSTALLE CETTE APPLI GRATUITE',
  incentive_2: 'Gagne ',
  incentive_3: ' pièces',
  btn_download: 'Télécharger',

  // Friends (%d is a number of friends)
  fb_invite: 'Invite tes amis',
  fb_invite_btn: 'Inviter',
  fb_select_all: 'Tout cocher',
  SEARCH: 'Rechercher',
  failed_invite: 'Presque ! Invites-en encore %d pour gagner tes pièces.',
  failed_share: 'Rien n’a été partagé.\nTu pourras réessayer plus tard.',

  // Premium (each prem_N_1 and prem_N_2 are the two lines of one sentence)
  prem_btn: 'Passer Premium',
  prem_credits: '500 pièces offertes',
  prem_pub: 'Plus de publicité',
  prem_imo_btn: 'Des boutons bien sages',
  prem_1_1: 'Rien que toi et',
  prem_1_2: 'la musique',
  prem_2_1: 'Aide-nous à faire',
  prem_2_2: 'tourner les disques',
  prem_3_1: 'Un seul achat,',
  prem_3_2: 'pour toujours',
}
