// The five layout tables. Every topic beside this file is a function of the device that gives
// { <group key>: <frames> }; groups of the same key are merged.
local devices = [
  { name: 'iphone', w: 320, h: 480, apple: true },
  { name: 'iphone5', w: 320, h: 568, apple: true },
  { name: 'ipad', w: 360, h: 480, apple: true },
  { name: 'android_phone', w: 320, h: 512, apple: false },
  { name: 'android_tablette', w: 320, h: 570, apple: false },
];

local names(frames) = if std.isArray(frames) then [frame._name for frame in frames] else std.objectFields(frames);

local merge(key, parts) =
  local all = std.flatMap(names, parts);
  local twice = [name for name in all if std.length([other for other in all if other == name]) > 1];
  assert twice == [] : 'the group "%s" defines "%s" twice' % [key, twice[0]];
  std.foldl(function(merged, part) merged + part, parts[1:], parts[0]);

local table(layouts) = {
  [key]: merge(key, [layout[key] for layout in layouts if key in layout])
  for key in std.objectFields(std.foldl(function(all, layout) all + layout, layouts, {}))
};

function(topics) {
  ['conf_' + device.name + '.json']: table([topic(device) for topic in topics])
  for device in devices
}
