# Installation: the program with its suite libraries, skin images and language files in one
# private folder (it finds Images/ and Lang/ beside its own executable), a command in bin/,
# a desktop entry and icons. `cpack -G DEB` packages the same arrangement under /usr.
include(GNUInstallDirs)

set(KESTRUNE_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/kestrune-temp-password-manager)

set_target_properties(KestruneTempPasswordManager PROPERTIES INSTALL_RPATH "$ORIGIN")
install(TARGETS KestruneTempPasswordManager Pellquist
        RUNTIME DESTINATION ${KESTRUNE_INSTALL_DIR})
install(TARGETS Morvexa Lindquor LIBRARY DESTINATION ${KESTRUNE_INSTALL_DIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/Images ${PROJECT_SOURCE_DIR}/data/Lang
        DESTINATION ${KESTRUNE_INSTALL_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/data/kestrune-temp-password-manager.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# bin/kestrune-temp-password-manager -> the program in its private folder (relative link).
file(RELATIVE_PATH _kestrune_link_target ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_PREFIX}/${KESTRUNE_INSTALL_DIR}/KestruneTempPasswordManager)
install(CODE "
    set(_bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    file(MAKE_DIRECTORY \"\${_bin}\")
    file(CREATE_LINK \"${_kestrune_link_target}\" \"\${_bin}/kestrune-temp-password-manager\" SYMBOLIC)
    message(STATUS \"Installing: \${_bin}/kestrune-temp-password-manager\")
")

set(CPACK_PACKAGE_NAME kestrune-temp-password-manager)
set(CPACK_PACKAGE_VENDOR "Kestrune")
set(CPACK_PACKAGE_CONTACT "Kestrune developers <dev@kestrune.example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Creates temporary passwords for computers locked by the Kestrune protector")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR}/bin)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
include(CPack)
