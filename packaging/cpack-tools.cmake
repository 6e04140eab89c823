# Read by cpack before it builds the package: the Debian generator reads the program's type with
# `file` and its dependencies with dpkg-shlibdeps (dpkg-dev), and says little when they are missing.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(missing)
  foreach(tool file dpkg-shlibdeps dpkg-deb)
    find_program(found_${tool} ${tool})
    if(NOT found_${tool})
      list(APPEND missing ${tool})
    endif()
  endforeach()
  if(missing)
    list(JOIN missing ", " names)
    message(FATAL_ERROR "The Debian package needs ${names}: ./scripts/install-deps.sh run installs them "
                        "(or: apt-get install file dpkg-dev).")
  endif()
endif()
