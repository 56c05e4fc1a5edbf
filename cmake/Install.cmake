# What `cmake --install` puts where: the program, its baked files, its entry in the desktop's menus and in
# software centres, its licence, and the notices of what it is made with (cmake/Notices.cmake).

include(GNUInstallDirs)
include(cmake/Notices.cmake)

install(TARGETS tobrino)
# The game looks for its files beside itself, then in the share folder beside its own folder.
install(DIRECTORY ${PROJECT_BINARY_DIR}/data_mobile DESTINATION ${CMAKE_INSTALL_DATADIR}/tobrino)
install(DIRECTORY ${PROJECT_BINARY_DIR}/icon/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES assets/tobrino.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES assets/tobrino.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
        RENAME org.tobrino.tobrino.metainfo.xml)

install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tobrino)
foreach(package ${TOBRINO_BAKED_FROM} ${TOBRINO_DESKTOP_LIBRARIES})
  install(FILES /usr/share/doc/${package}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tobrino/licences
          RENAME ${package}.txt)
endforeach()
