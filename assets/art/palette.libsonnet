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
}
