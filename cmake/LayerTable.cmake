# Which folder's files may include which: the one table of arrows between our folders, read
# by cmake/CheckLayers.cmake. Data only.
#
# A file belongs to the longest folder below whose path its own starts with, under src/
# (src/market/screens/X.cpp is in market/screens, src/platform/sdl/Y.cpp in platform), or
# under a top-level server/ for rows named server/… . A folder always includes its own files.
# Each row: the folder, a colon, the other folders it may include.
set(DV_LAYERS
  # The engine layer, then the store, then the rules in the order they build on each other.
  "platform:"
  "core:             platform"
  "coolers:          core platform"
  "lab:              core platform"
  "items:            coolers core lab platform"
  "workers:          coolers core items lab platform"
  "market:           coolers core items lab platform"
  "batteries:        coolers core items lab platform"
  "mining:           coolers core items lab market platform workers"
  "rewards:          batteries coolers core items lab market mining platform workers"
  "tutorial:         batteries coolers core items lab market mining platform rewards workers"
  # The top-list client: the engine's upload reaches it through an interface mining owns.
  "leaderboard:      core mining platform"
  "ui:               batteries coolers core items lab leaderboard market mining platform rewards tutorial workers"
  # The shared screen kit, below every subsystem's screens; each subsystem's screens see the
  # rules and the kit, never another subsystem's screens; the shell composes them all.
  "ui/kit:           batteries coolers core items lab leaderboard market mining platform rewards tutorial ui workers"
  "coolers/screens:  batteries coolers core items lab leaderboard market mining platform rewards tutorial ui workers ui/kit"
  "lab/screens:      batteries coolers core items lab leaderboard market mining platform rewards tutorial ui workers ui/kit"
  "items/screens:    batteries coolers core items lab leaderboard market mining platform rewards tutorial ui workers ui/kit"
  "workers/screens:  batteries coolers core items lab leaderboard market mining platform rewards tutorial ui workers ui/kit"
  "market/screens:   batteries coolers core items lab leaderboard market mining platform rewards tutorial ui workers ui/kit"
  "mining/screens:   batteries coolers core items lab leaderboard market mining platform rewards tutorial ui workers ui/kit"
  "batteries/screens: batteries coolers core items lab leaderboard market mining platform rewards tutorial ui workers ui/kit"
  "tutorial/screens: batteries coolers core items lab leaderboard market mining platform rewards tutorial ui workers ui/kit"
  "rewards/screens:  batteries coolers core items lab leaderboard market mining platform rewards tutorial ui workers ui/kit"
  "leaderboard/screens: batteries coolers core items lab leaderboard market mining platform rewards tutorial ui workers ui/kit"
  "ui/screens:       batteries coolers core items lab leaderboard market mining platform rewards tutorial ui workers ui/kit coolers/screens items/screens lab/screens market/screens mining/screens rewards/screens workers/screens leaderboard/screens batteries/screens tutorial/screens"
  # The top-list server: a program of its own, sharing nothing with the game.
  "server:"
  # The composition root, then main().
  "game:             batteries coolers core items lab leaderboard market mining platform rewards tutorial ui workers ui/kit"
  "app:              batteries coolers core game items lab leaderboard market mining platform rewards tutorial ui workers ui/kit ui/screens"
)

# Library headers that only some folders may include, so the game stays testable headless:
# the start of the header's name, a colon, the folders.
set(DV_LIBRARY_HEADERS
  "SDL:              platform"
  "sqlite3:          platform server"
  "curl/:            platform"
  "hiredis:          server"
  "httplib:          server"
  "boost/:           server"
  "fribidi:          platform"
  "dbus/:            platform"
  "systemd/sd-bus:   platform"
)
