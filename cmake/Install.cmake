# Installing the game as a desktop application, and its Debian package.
#
#   cmake --install <build> [--prefix <dir>]   the game, its assets, desktop entry, icons, metadata
#   cmake --build <build> --target package     pikarin_<version>_<arch>.deb (CPack)
#
# The game looks for its assets beside its executable first (share/pikarin in the folder that
# holds the program's folder), then under the prefix it was configured with; a package therefore
# has to be configured with the prefix it installs to (the "package" preset uses /usr for both).
#
# The program goes to CMAKE_INSTALL_BINDIR: bin/ by default, which is on PATH for /usr/local and
# $HOME/.local alike. Debian puts a game's program in /usr/games, so the package preset sets it
# to games; both are one folder below the prefix, so the assets are found either way.
include(GNUInstallDirs)

# The desktop's name for the game: desktop entry, icons and metadata share it.
set(PIKARIN_APP_ID io.github.pikarin_team.Pikarin)
set(PIKARIN_ICON_SIZES 16 32 48 64 128 256)
set(pikarin_packaging_dir ${PROJECT_SOURCE_DIR}/packaging)
set(pikarin_icon_source ${PROJECT_SOURCE_DIR}/assets/pictures/app_icon.svg)

# Icon themes want bitmaps of fixed sizes beside the scalable picture; they are drawn from the
# same SVG at build time, so the icon never goes stale.
find_package(Qt6 REQUIRED COMPONENTS Gui Svg)
add_executable(render_icon ${pikarin_packaging_dir}/render_icon.cpp)
target_link_libraries(render_icon PRIVATE Qt6::Gui Qt6::Svg pikarin_warnings)

set(pikarin_icon_dir ${CMAKE_BINARY_DIR}/icons)
set(pikarin_icon_files)
foreach(side IN LISTS PIKARIN_ICON_SIZES)
  set(png ${pikarin_icon_dir}/${side}x${side}/${PIKARIN_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${pikarin_icon_dir}/${side}x${side}
    COMMAND render_icon ${pikarin_icon_source} ${png} ${side}
    DEPENDS render_icon ${pikarin_icon_source}
    COMMENT "Drawing the ${side}x${side} icon"
    VERBATIM)
  list(APPEND pikarin_icon_files ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${side}x${side}/apps)
endforeach()
add_custom_target(pikarin_icons ALL DEPENDS ${pikarin_icon_files})

# The program, and everything the build put in its asset folder (pictures, sounds, music, the
# manual, and whatever joins them later), as the build tree lays them out.
install(TARGETS pikarin RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PIKARIN_ASSET_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/pikarin)

install(FILES ${pikarin_packaging_dir}/${PIKARIN_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${pikarin_packaging_dir}/${PIKARIN_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${pikarin_icon_source}
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME ${PIKARIN_APP_ID}.svg)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/THIRD_PARTY_NOTICES.md
  ${pikarin_packaging_dir}/copyright
  DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The Debian changelog and the manual page pikarin(6), compressed as Debian wants them: gzip at
# its best (-9) and without the file's name and time (-n), so the same sources give the same
# bytes. The package is native (its version has no Debian revision), so its Debian changelog is
# its only changelog and is called changelog.gz. The manual page names the folders this build
# installs to.
find_program(PIKARIN_GZIP gzip REQUIRED)
set(pikarin_document_dir ${CMAKE_BINARY_DIR}/documents)
configure_file(${pikarin_packaging_dir}/changelog ${pikarin_document_dir}/changelog COPYONLY)
configure_file(${pikarin_packaging_dir}/pikarin.6.in ${pikarin_document_dir}/pikarin.6 @ONLY)
set(pikarin_compressed_documents)
foreach(name IN ITEMS changelog pikarin.6)
  set(compressed ${pikarin_document_dir}/${name}.gz)
  add_custom_command(OUTPUT ${compressed}
    COMMAND ${PIKARIN_GZIP} -9 -n -k -f ${pikarin_document_dir}/${name}
    DEPENDS ${pikarin_document_dir}/${name}
    COMMENT "Compressing ${name}"
    VERBATIM)
  list(APPEND pikarin_compressed_documents ${compressed})
endforeach()
add_custom_target(pikarin_documents ALL DEPENDS ${pikarin_compressed_documents})
install(FILES ${pikarin_document_dir}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${pikarin_document_dir}/pikarin.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The Debian package. Library dependencies are read from the executable by dpkg-shlibdeps; the
# packages it cannot see (the platform plugins Qt loads at run time, the soundfont, the fonts)
# are named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pikarin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Pikarin team")
set(CPACK_PACKAGE_CONTACT "The Pikarin team <team@pikarin.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Reversi adventure against four computer opponents")
set(CPACK_PACKAGE_DESCRIPTION [[
ぴかりん大冒険 (Pikarin's Great Adventure) is a single-player Reversi game
told as a picture-book story: the hero plays four matches against four
computer opponents of rising strength, with story screens before, between
and after them. Its pictures, sound effects and music are its own.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "qt6-qpa-plugins, timgm6mb-soundfont, fonts-ipafont-gothic, fonts-liberation")
# The game's windows go through X11 wherever an X server is, XWayland on GNOME and KDE Wayland
# sessions included; Qt's Wayland plugin is what it falls back to in a Wayland session without
# XWayland, and without it Qt warns on every start of a Wayland session that it is missing.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
# No maintainer scripts: the icon cache and the desktop database are refreshed by the file
# triggers of hicolor-icon-theme and desktop-file-utils.

# Checked when the package is made: the prefix against CPACK_PACKAGING_INSTALL_PREFIX, the
# program's folder against the section.
set(CPACK_PIKARIN_CONFIGURED_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_PIKARIN_PROGRAM_DIR ${CMAKE_INSTALL_BINDIR})
# `package_source` packs the sources alone, without build trees or the repository's history.
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/build/" "/out/" "/\\.git/" "/\\.cache/")
set(CPACK_PROJECT_CONFIG_FILE ${pikarin_packaging_dir}/cpack_checks.cmake)
include(CPack)
