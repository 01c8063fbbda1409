# Which folder's files may include which: the one table of arrows between our folders, read
# by cmake/CheckLayers.cmake. Data only.
#
# A file belongs to the longest folder below whose path its own starts with, under src/
# (src/market/screens/X.cpp is in market/screens, src/platform/sdl/Y.cpp in platform), or
# under a top-level server/ for rows named server/… . A folder always includes its own files.
# Each row: the folder, a colon, the other folders it may include. A row lists the arrows
# the code uses, no more: a new arrow is a deliberate one-line change here.
set(DV_LAYERS
  # The engine layer. Its node tree and the drawing and text beneath it use each other; the
  # node tree is a row of its own so that only the screens, the kit, the shell, the
  # composition root and main() know nodes: the rules never do.
  "platform:            platform/ui"
  "platform/ui:         platform"
  # The store, then the rules in the order they build on each other.
  "core:                platform"
  "coolers:             core"
  "lab:                 core platform"
  "items:               coolers core lab platform"
  "workers:             coolers core lab platform"
  "market:              coolers core items lab platform"
  "batteries:           coolers core items platform"
  "mining:              coolers core items lab market platform workers"
  "rewards:             batteries core items market mining platform"
  "tutorial:            core"
  # The top-list client: the engine's upload reaches it through an interface mining owns.
  "leaderboard:         core mining platform"
  # Rules above the subsystems: the sounds every screen plays, the settings that reload
  # every catalogue, the reminders, the start decision.
  "sounds:              core platform"
  "settings:            coolers core items lab market"
  "notifications:       core platform"
  "start:               core market mining"
  # The shared screen kit, below every subsystem's screens.
  "kit:                 core platform platform/ui sounds"
  # Each subsystem's screens: its rules, the kit, and the rules of the subsystems it shows;
  # never another subsystem's screens.
  "coolers/screens:     coolers core kit market platform platform/ui rewards sounds"
  "lab/screens:         core kit lab platform platform/ui sounds"
  "items/screens:       core items kit market platform platform/ui rewards sounds"
  "workers/screens:     core items kit mining platform platform/ui sounds workers"
  "market/screens:      core kit market mining platform platform/ui sounds"
  "mining/screens:      coolers core kit market mining platform platform/ui rewards sounds"
  "batteries/screens:   batteries core kit market platform platform/ui rewards sounds"
  "tutorial/screens:    core kit market platform platform/ui sounds tutorial"
  "rewards/screens:     core kit market platform platform/ui rewards sounds"
  "leaderboard/screens: kit leaderboard platform platform/ui sounds"
  # The shell composes the subsystems' screens.
  "shell:               batteries/screens coolers coolers/screens core items items/screens kit lab lab/screens leaderboard leaderboard/screens market market/screens mining mining/screens notifications platform platform/ui rewards/screens settings sounds start tutorial/screens workers/screens"
  # The top-list server: a program of its own, sharing nothing with the game.
  "server:              "
  # The composition root, then main().
  "game:                batteries coolers core items kit lab leaderboard market mining notifications platform rewards settings sounds start tutorial workers"
  "app:                 core game kit mining notifications platform platform/ui settings shell workers"
)

# Library headers that only some folders may include, so the game stays testable headless:
# the start of the header's name, a colon, the folders.
set(DV_LIBRARY_HEADERS
  "SDL:              platform"
  "sqlite3:          platform server"
  "curl/:            platform"
  "hiredis:          server"
  "httplib:          server"
  "unicode/:         server"
  "boost/:           server"
  "fribidi:          platform"
  "dbus/:            platform"
  "systemd/sd-bus:   platform"
)
