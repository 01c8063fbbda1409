# The engine libraries (SDL, SQLite, libcurl) belong to src/platform alone, so the
# rules stay testable headless and portable. Checked at configure time; the glob
# re-runs whenever a source file is added.
file(GLOB_RECURSE _dv_layer_sources CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/src/*.h ${CMAKE_SOURCE_DIR}/src/*.cpp)
foreach(_file IN LISTS _dv_layer_sources)
  if(_file MATCHES "/src/platform/" OR _file MATCHES "/src/app/")
    continue()
  endif()
  file(STRINGS ${_file} _bad REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](SDL|SDL2/|sqlite3|curl/|fribidi)")
  if(_bad)
    message(FATAL_ERROR "${_file} includes an engine library (${_bad}); only src/platform may. "
                        "Add a small interface in src/platform and use that instead.")
  endif()
endforeach()
