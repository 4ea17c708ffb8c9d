# What `cmake --install` puts where. Two components: "game" is what a player needs, and all that the Debian
# package holds; "embed" is the game as a library for a host app, with its headers and CMake package.
include(GNUInstallDirs)
set(NIBBLETON_MAINTAINER "The Nibbleton developers <developers@nibbleton.org>")
set(NIBBLETON_ID org.nibbleton.Nibbleton)
string(TIMESTAMP RELEASE_DATE "%Y-%m-%d" UTC)

# The resources lie one folder below the game's share folder, so that a copy installed in ~/.local keeps them
# apart from the saved pictures in ~/.local/share/nibbleton/res (host/locations.cpp finds them there).
set(NIBBLETON_RESOURCES ${CMAKE_INSTALL_DATADIR}/nibbleton/game)
# A sanitized build borrows the default build's resources through a link: install what it points to.
file(REAL_PATH ${PROJECT_BINARY_DIR}/res resources)

install(DIRECTORY ${resources} DESTINATION ${NIBBLETON_RESOURCES} COMPONENT game PATTERN ".*" EXCLUDE)

# Debian keeps games in /usr/games; a copy elsewhere, such as in ~/.local, goes beside the user's programs.
# A menu's launcher may not have ~/.local/bin on its PATH, so the desktop entry names the program by its full
# path. Both are known only when installing: `cmake --install --prefix` may choose another than configuring did.
set(package_folder ${PROJECT_SOURCE_DIR}/cmake/package)
install(TARGETS nibbleton DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT game)
install(CODE "
  set(bin \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
  if(CMAKE_INSTALL_PREFIX STREQUAL /usr)
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}/usr/games\")
    file(RENAME \"\$ENV{DESTDIR}\${bin}/nibbleton\" \"\$ENV{DESTDIR}/usr/games/nibbleton\")
    file(GLOB others \"\$ENV{DESTDIR}\${bin}/*\")
    if(NOT others)
      file(REMOVE_RECURSE \"\$ENV{DESTDIR}\${bin}\")
    endif()
    set(bin /usr/games)
  endif()
  set(CMAKE_INSTALL_FULL_BINDIR \"\${bin}\")
  configure_file(\"${package_folder}/nibbleton.desktop.in\" \"${PROJECT_BINARY_DIR}/nibbleton.desktop\" @ONLY)
  file(INSTALL \"${PROJECT_BINARY_DIR}/nibbleton.desktop\"
    DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\")" COMPONENT game)
configure_file(${package_folder}/nibbleton.metainfo.xml.in ${NIBBLETON_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/${NIBBLETON_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
  COMPONENT game)
install(FILES ${resources}/img/x2/host/icon.png
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps RENAME nibbleton.png COMPONENT game)

# Debian wants the manual and the change log compressed, without a time stamp.
string(TIMESTAMP changed "%a, %d %b %Y %H:%M:%S +0000" UTC)
configure_file(${package_folder}/changelog.in changelog @ONLY)
set(compressed)
foreach(file IN ITEMS ${package_folder}/nibbleton.6 ${PROJECT_BINARY_DIR}/changelog)
  cmake_path(GET file FILENAME name)
  add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/${name}.gz
    COMMAND sh -c "gzip -9n -c '${file}' > '${PROJECT_BINARY_DIR}/${name}.gz'" DEPENDS ${file} VERBATIM)
  list(APPEND compressed ${PROJECT_BINARY_DIR}/${name}.gz)
endforeach()
add_custom_target(manual ALL DEPENDS ${compressed})
add_dependencies(programs manual)
install(FILES ${PROJECT_BINARY_DIR}/nibbleton.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT game)
install(FILES ${PROJECT_BINARY_DIR}/changelog.gz ${package_folder}/copyright
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/nibbleton COMPONENT game)

# The embeddable game: every folder library that the package stands on, in one archive.
function(collect_libraries result target)
  set(found ${${result}})
  get_target_property(links ${target} LINK_LIBRARIES)
  foreach(link IN LISTS links)
    if(NOT TARGET ${link} OR link IN_LIST found)
      continue()
    endif()
    get_target_property(type ${link} TYPE)
    get_target_property(imported ${link} IMPORTED)
    if(type STREQUAL STATIC_LIBRARY AND NOT imported)
      list(APPEND found ${link})
      collect_libraries(found ${link})
    endif()
  endforeach()
  set(${result} ${found} PARENT_SCOPE)
endfunction()

if(NOT NIBBLETON_SANITIZE)
  set(parts nibbleton_package)
  collect_libraries(parts nibbleton_package)
  list(APPEND parts shell)
  collect_libraries(parts shell)
  list(REMOVE_DUPLICATES parts)
  set(archive ${PROJECT_BINARY_DIR}/lib/libnibbleton.a)
  list(TRANSFORM parts REPLACE "(.+)" "addlib $<TARGET_FILE:\\1>" OUTPUT_VARIABLE additions)
  list(JOIN additions "\n" additions)
  file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/libnibbleton.mri
    CONTENT "create ${archive}\n${additions}\nsave\nend\n")
  add_custom_command(OUTPUT ${archive}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/lib
    COMMAND ${CMAKE_COMMAND} -E rm -f ${archive}
    COMMAND sh -c "'${CMAKE_AR}' -M < '${PROJECT_BINARY_DIR}/libnibbleton.mri'"
    DEPENDS ${parts} ${PROJECT_BINARY_DIR}/libnibbleton.mri
    COMMENT "Joining the game's libraries into lib/libnibbleton.a" VERBATIM)
  add_custom_target(library ALL DEPENDS ${archive})
  add_dependencies(programs library)

  set(config_folder ${CMAKE_INSTALL_LIBDIR}/cmake/Nibbleton)
  include(CMakePackageConfigHelpers)
  configure_package_config_file(${package_folder}/NibbletonConfig.cmake.in NibbletonConfig.cmake
    INSTALL_DESTINATION ${config_folder} PATH_VARS CMAKE_INSTALL_INCLUDEDIR CMAKE_INSTALL_LIBDIR
    NIBBLETON_RESOURCES)
  write_basic_package_version_file(NibbletonConfigVersion.cmake COMPATIBILITY SameMajorVersion)
  install(FILES ${archive} DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT embed)
  install(FILES ${PROJECT_BINARY_DIR}/NibbletonConfig.cmake ${PROJECT_BINARY_DIR}/NibbletonConfigVersion.cmake
    DESTINATION ${config_folder} COMPONENT embed)
  # The host interface and all that its headers include.
  set(headers ${CMAKE_INSTALL_INCLUDEDIR}/nibbleton)
  install(DIRECTORY src/engine src/framework src/shell DESTINATION ${headers} COMPONENT embed
    FILES_MATCHING PATTERN "*.h")
  install(FILES src/nibbleton/package.h DESTINATION ${headers}/nibbleton COMPONENT embed)
  install(FILES ${SOUND_HEADERS}/sounds/shell.h DESTINATION ${headers}/sounds COMPONENT embed)
endif()

include(cmake/package.cmake)
