// Russian.
{
  // Common words
  ok: 'ОК',
  yes: 'Да',
  no: 'Нет',
  back: 'Назад',
  free: 'Бесплатно',
  'error': 'Ой!',
  quit: 'Уже уходишь?',

  // Loading and connection
  loading: 'Загрузка…',
  loading_long: 'Что-то долго.\nПроверь подключение к интернету.',
  internet_failure: 'Нет доступа к интернету.\nПроверь подключение.',
  connection_no_mp3: 'Песни не загрузились.\nПопробуй другое подключение.',

  // Home and playlists
  menu_play: 'Играть',
  get_cat: 'Открыть',
  get_cat_end: ')',
  reset_level: 'Пройти заново',
  playlist_done: 'Все песни угаданы!\nОткроем новый плейлист?',
  playlist_done_last: 'Все песни этого\nплейлиста угаданы!',
  cat_end_title: 'Плейлист пройден! Как насчёт «%s»?',
  cat_end_title2: 'Стрелки ведут к остальным плейлистам.',
  no_level: 'Здесь песни закончились.\nВыбери другой плейлист!',

  // Playing
  type_song: 'Название',
  type_artist: 'Исполнитель',
  btn_next: 'Пропуск',
  '30s': '30 сек',
  pb_sample_song: 'Песня не проигрывается, так что этот уровень — в подарок!',
  music_once: 'Сначала послушай песню!',
  custom_new_achieve: 'Новое достижение!',

  // Jokers (%d is the price)
  reveal: 'Открыть одну букву ответа за %d монет?',
  remove: 'Убрать несколько лишних букв за %d монет?',
  jk_duration: 'Послушать 30 секунд песни за %d монет?',
  jk_reveal: 'Открыть',
  jk_remove: 'Убрать',
  duration: 'Слушать дольше',
  joker_title: 'Нужна подсказка?',
  enough_credits: 'Для этого не хватает монет.',

  // Winning (a number follows level_x)
  congrats: 'Отлично!',
  level_x: 'Уровень ',
  reached_lvl_x: 'Впереди',
  btn_continue: 'Продолжить',
  listen_song: 'Послушать песню',
  end_game_title_2: 'Вот это слух!',
  end_game_body_2: 'Все наши песни угаданы. Спасибо за игру!',

  // Tutorial
  tuto_menu: 'Привет! Нажми сюда,\nчтобы начать.',
  tuto_1: 'Нажми на пластинку,\nчтобы услышать песню.',
  tuto_2: 'Узнаёшь? Нажми на букву, чтобы начать ответ.',
  tuto_3: 'Не та буква? Нажми на неё, чтобы вернуть.',
  tuto_4: 'Трудно? Эта кнопка откроет букву. Попробуй бесплатно!',
  tuto_5: 'А эта уберёт\nлишние буквы.',
  tuto_15: self.tuto_3,

  // Reminders (the answer's letters follow)
  alert: 'Подсказка к твоей песне: ',

  // Options
  scene_opt: 'Настройки',
  opt_feedback: 'Написать нам',
  opt_feedback_hint: 'Есть идея, вопрос или песня на примете? Расскажи нам!',
  opt_reset: 'Начать заново',
  opt_reset_hint: 'Пройди всё сначала. Открытые плейлисты сохранятся.',
  sounds: 'Звуки',
  btn_report: 'Сообщить о проблеме',
  impossible: 'Нечего сбрасывать',
  already_lvl_1: 'Ты уже на первом уровне.',
  valide_reset_title: 'Начать заново?',
  valide_reset_descri: 'Ты вернёшься на уровень 1.',
  valide_reset_ok: 'Сбросить',
  valide_reset_cancel: 'Отмена',

  // Coin shop
  get_credits: 'Получи монеты',
  appstore_out: 'Магазин не отвечает.\nПопробуй позже.',
  inapp_out: 'На этом устройстве\nпокупки отключены.',
  promo_title: 'Особое предложение',
  promo_msg: 'Только сейчас: 10 000 монет со скидкой 75%!',
  promo_ok: 'Беру',
  promo_cancel: 'Нет, спасибо',
  title_720cred: 'С возвращением!',
  body_720cred: 'Спасибо, что ты с нами с самого начала. Держи 720 монет!',
  // A damaged save (%s is the name of its copy, or a name to a line)
  save_kept_title: 'Часть сохранённой игры повреждена',
  save_kept_body: 'Её не удалось прочитать, и она начинается заново.\nЕё копия сохранена как:\n%s',

  // Free coins (an amount stands between incentive_2 and incentive_3)
  free_credits: 'Бесплатные монеты',
  get_credits_2: 'бесплатно!',
  gift_download: 'Скачать игру',
  gift_rate: 'Оценить Pellora',
  gift_share: 'Поделиться',
  gift_video: 'Смотреть видео',
  incentive: 'УСТАНОВИ БЕСПЛАТНУЮ ИГРУ',
  incentive_2: 'Получи ',
  incentive_3: ' монет',
  btn_download: 'Скачать',

  // Friends (%d is a number of friends)
  fb_invite: 'Пригласи друзей',
  fb_invite_btn: 'Пригласить',
  fb_select_all: 'Выбрать всех',
  SEARCH: 'Поиск',
  failed_invite: 'Почти! Пригласи ещё %d, чтобы получить монеты.',
  failed_share: 'Поделиться не получилось.\nМожно попробовать позже.',

  // Premium (each prem_N_1 and prem_N_2 are the two lines of one sentence)
  prem_btn: 'Купить Премиум',
  prem_credits: '500 монет в подарок',
  prem_pub: 'Никакой рекламы',
  prem_imo_btn: 'Кнопки больше не дрожат',
  prem_1_1: 'Только ты',
  prem_1_2: 'и музыка',
  prem_2_1: 'Помоги пластинкам',
  prem_2_2: 'крутиться дальше',
  prem_3_1: 'Одна покупка —',
  prem_3_2: 'и навсегда',
}
