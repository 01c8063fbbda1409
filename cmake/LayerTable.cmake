# Which folder's files may include which: the one table of arrows between our folders, read
# by cmake/CheckLayers.cmake. Data only.
#
# A file belongs to the longest folder below whose path its own starts with, under src/
# (src/market/screens/X.cpp is in market/screens, src/platform/sdl/Y.cpp in platform), or
# under a top-level server/ for rows named server/… . A folder always includes its own files.
# Each row: the folder, a colon, the other folders it may include.
set(DV_LAYERS
  "platform:"
  "ui:               coolers core items lab market mining platform"
  "lab:              core platform"
  "coolers:          core lab platform"
  "workers:          coolers core lab mining platform"
  "mining:           coolers core items lab market platform workers"
  "market:           coolers core items lab mining platform"
  "items:            coolers core lab market mining platform"
  "core:             coolers items lab market mining platform ui workers"
  "ui/screens:       coolers coolers/screens core core/screens items items/screens lab lab/screens market market/screens mining mining/screens platform ui workers/screens"
  "core/screens:     coolers core mining platform ui/screens"
  "lab/screens:      core core/screens lab mining/screens platform ui ui/screens"
  "coolers/screens:  coolers core platform ui ui/screens"
  "items/screens:    core items market platform ui ui/screens"
  "workers/screens:  core items items/screens mining platform ui ui/screens workers"
  "market/screens:   core market mining platform ui ui/screens workers/screens"
  "mining/screens:   coolers core market mining platform rewards/screens ui ui/screens"
  "rewards/screens:  core market mining mining/screens platform ui ui/screens"
  "app:              core game mining platform ui ui/screens workers"
  "game:             coolers core items lab market mining platform ui ui/screens workers"
)

# Library headers that only some folders may include, so the game stays testable headless:
# the start of the header's name, a colon, the folders.
set(DV_LIBRARY_HEADERS
  "SDL:              platform"
  "sqlite3:          platform"
  "curl/:            platform"
  "fribidi:          platform"
  "dbus/:            platform"
  "systemd/sd-bus:   platform"
)
