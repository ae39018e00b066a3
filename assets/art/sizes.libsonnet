// Measures on which a picture and its frame must agree. A mask is never scaled to its frame.
{
  playlistTile: 88,
  playlistLip: 22,  // Only the strip that can show: drawing the rest under every tile slows the grid.
  previewCover: 96,
  winCover: 136,
  promoIcon: 48,
  loader: 64,
  // Low enough to fit between the coach mark's hint and the strip of promoted apps with the notice of
  // long loading; the earlier screens' card keeps its own, taller proportions.
  loaderPanel: { w: 144, h: 112 },
  earlierLoaderPanel: { w: 144, h: 128 },
  switch: { w: 52, h: 30 },

  // A nine-slice image: its size and the lines it is cut along.
  coinBox: { w: 60, h: 26, left: 24, right: 46, top: 12, bottom: 14 },

  // The shop's band holds its title; its free-credits button stands this far above its foot. On a screen
  // 480 high the panel reaches above the line where screens have their title, and hides the title whole.
  shopPanel: { w: 272, h: 404, band: 72, freeButton: 33 },
  coinPack: { w: 244, h: 48, picture: 37 },
  // The pictures of the free offers' coins, the app's and the rating's being one.
  offerCoins: { fifty: { w: 22, h: 24 }, twenty: { w: 18, h: 22 } },
  // The crown's medallion lies within the panel, above its ribbon.
  premiumPanel: { w: 272, h: 372, ribbonY: 110, logo: 90, logoY: 48 },

  // The record player at full size. The gauge is always 9 wider than the frame that sizes it.
  platter: 200,
  gauge: self.platter + 9,
  record: 176,
  tonearm: { w: 60, h: 172, anchorX: 0.6, anchorY: 0.264 },
}
