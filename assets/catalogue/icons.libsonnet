// The pictograms that stand beside a playlist's name.
local ink = (import '../art/palette.libsonnet').ink;
local svg = import '../art/svg.libsonnet';

{
  record: [svg.ring(50, 50, 33, ink, 28), svg.disc(50, 50, 7, ink)],
  bars: [svg.line('M14 86V60M38 86V32M62 86V14M86 86V48', ink, 16)],
  keys: [svg.line('M8 14H92V86H8ZM36 14V86M64 14V86', ink, 7), svg.mirrored([svg.rect(27, 14, 18, 44, ink, 3)])],
  hills: [svg.shape('M2 90L36 26L58 66L70 48L98 90Z', ink), svg.disc(76, 22, 13, ink)],
  notes: [svg.line('M36 76V20L86 10V66', ink, 11), svg.disc(24, 78, 17, ink), svg.disc(74, 68, 17, ink)],
  snowflake: [svg.around(6, [svg.line('M50 50V6M38 13L50 25L62 13', ink, 7)])],
}
