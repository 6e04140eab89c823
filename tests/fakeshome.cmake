# Fails when a test or a benchmark declares its own stand-in for one of the game's interfaces to
# the outside (the desktop, the loudspeaker, the sound module's backend): those live in
# tests/support/fakes/ only, one class for each, so that every program fakes them the same way.
# Run as: cmake -DSOURCE_DIR=<the project> -P fakeshome.cmake
set(interfaces Desktop Sound SoundBackend)
list(JOIN interfaces "|" names)
list(JOIN interfaces ", " shown)
set(space "[ \t\r\n]")
# "class|struct NAME ... : ... [public ][platform::]INTERFACE" followed by "{" or ",", over lines.
set(derives "(class|struct)${space}+[A-Za-z_][A-Za-z0-9_]*[^;{()]*:[^;{()]*[ \t\r\n:,](${names})${space}*[{,]")

file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}
     ${SOURCE_DIR}/tests/*.cpp ${SOURCE_DIR}/tests/*.h ${SOURCE_DIR}/bench/*.cpp ${SOURCE_DIR}/bench/*.h)
set(strays "")
foreach(source ${sources})
  if(source MATCHES "^tests/support/fakes/")
    continue()
  endif()
  file(READ ${SOURCE_DIR}/${source} text)
  string(REGEX MATCHALL "${derives}" found "${text}")
  foreach(declaration ${found})
    string(REGEX REPLACE "${space}+" " " declaration "${declaration}")
    list(APPEND strays "${source}: ${declaration}")
  endforeach()
endforeach()
if(strays)
  list(JOIN strays "\n  " listed)
  message(FATAL_ERROR "A fake of ${shown} outside tests/support/fakes/ (use or extend the one there):\n  ${listed}")
endif()
list(LENGTH sources checked)
message(STATUS "${checked} files of the tests and benchmarks: every fake of ${shown} is in tests/support/fakes/")
