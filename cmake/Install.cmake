# What `cmake --install` puts where: the program, its baked files, its entry in the desktop's menus, and
# the licences of the fonts and of the sound font that the baked files are made from.

include(GNUInstallDirs)

install(TARGETS tobrino)
# The game looks for its files beside itself, then in the share folder beside its own folder.
install(DIRECTORY ${PROJECT_BINARY_DIR}/data_mobile DESTINATION ${CMAKE_INSTALL_DATADIR}/tobrino)
install(DIRECTORY ${PROJECT_BINARY_DIR}/icon/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES assets/tobrino.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

foreach(package fonts-league-spartan fonts-mplus fonts-wqy-microhei musescore-general-soundfont-small)
  install(FILES /usr/share/doc/${package}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tobrino/licences
          RENAME ${package}.txt)
endforeach()
