// The colours that all of Pellora's art is drawn from.
{
  ink: '#2b2238',
  paper: '#f6ecdc',
  card: '#fffaf1',
  tomato: '#ee5a3c',
  amber: '#ffb930',
  teal: '#12a385',
  plum: '#6d4aa8',
  blue: '#3583d6',
  // Amber, deep enough for white text.
  orange: '#dd730a',

  white: '#ffffff',
  black: '#000000',
  vinyl: '#1b1722',
  // Raised areas and quiet text on ink.
  dusk: '#473a5e',
  lilac: '#d5c8ec',
  // Hollows, rules and quiet text on paper.
  sand: '#e0cfb1',
  slate: '#6f6580',

  // The darker edge under a pressable face of each colour.
  lip:: {
    [$.ink]: '#171120',
    [$.paper]: '#d9c5a3',
    [$.card]: '#d9c5a3',
    [$.tomato]: '#b9442d',
    [$.amber]: '#c98d1c',
    [$.orange]: '#a95607',
    [$.teal]: '#0d7c65',
    [$.plum]: '#513680',
    [$.blue]: '#2764a5',
    [$.dusk]: '#32284a',
    [$.sand]: '#c4b08c',
    [$.slate]: '#544b63',
  },
}
