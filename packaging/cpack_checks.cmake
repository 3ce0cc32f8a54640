# Read by CPack before it builds the package. Without dpkg-shlibdeps CPack would quietly make a
# package whose library dependencies are missing; refuse instead.
if(CPACK_GENERATOR STREQUAL "DEB")
  find_program(PIKARIN_DPKG_SHLIBDEPS dpkg-shlibdeps)
  if(NOT PIKARIN_DPKG_SHLIBDEPS)
    message(FATAL_ERROR "dpkg-shlibdeps not found: install the Debian package dpkg-dev")
  endif()
  # An asset lookup compiled for one prefix and files installed under another would part ways.
  if(NOT CPACK_PIKARIN_CONFIGURED_PREFIX STREQUAL CPACK_PACKAGING_INSTALL_PREFIX)
    message(FATAL_ERROR "The build was configured with CMAKE_INSTALL_PREFIX="
      "${CPACK_PIKARIN_CONFIGURED_PREFIX} but the package installs to "
      "${CPACK_PACKAGING_INSTALL_PREFIX}; configure with the package preset")
  endif()
  # A package of the games section has its program in /usr/games.
  if(NOT CPACK_PIKARIN_PROGRAM_DIR STREQUAL "games")
    message(FATAL_ERROR "The build installs its program to ${CPACK_PIKARIN_PROGRAM_DIR}, but the "
      "games section wants it in games; configure with the package preset, which sets "
      "CMAKE_INSTALL_BINDIR=games")
  endif()
endif()
