# How Bandrix is installed and packaged, and the resources of the Windows
# program file. Included from the top level after every target is defined.
include(GNUInstallDirs)

set(bandrix_resources_dir ${PROJECT_SOURCE_DIR}/resources)

# Windows: icon, version record and the manifest that asks for the common
# controls 6.0 (visual styles). The manifest names the processor architecture
# the program is built for: one naming x86 would stop a 64-bit build from starting.
if(WIN32)
    if(CMAKE_SIZEOF_VOID_P EQUAL 4)
        set(BANDRIX_MANIFEST_ARCHITECTURE "X86")
    else()
        set(BANDRIX_MANIFEST_ARCHITECTURE "*")
    endif()
    configure_file(${bandrix_resources_dir}/windows/bandrix.manifest.in
                   ${CMAKE_CURRENT_BINARY_DIR}/resources/bandrix.manifest @ONLY)
    set(BANDRIX_ICO_FILE ${bandrix_resources_dir}/icons/bandrix.ico)
    if(MSVC)
        # The linker merges a .manifest source into the manifest it writes itself.
        set(BANDRIX_RC_MANIFEST_LINE "")
        target_sources(bandrix PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/resources/bandrix.manifest)
    else()
        set(BANDRIX_RC_MANIFEST_LINE
            "CREATEPROCESS_MANIFEST_RESOURCE_ID RT_MANIFEST \"${CMAKE_CURRENT_BINARY_DIR}/resources/bandrix.manifest\"")
    endif()
    configure_file(${bandrix_resources_dir}/windows/bandrix.rc.in ${CMAKE_CURRENT_BINARY_DIR}/resources/bandrix.rc @ONLY)
    target_sources(bandrix PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/resources/bandrix.rc)
endif()

install(TARGETS bandrix RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Linux desktop: launcher, icons in the hicolor theme, AppStream metainfo.
if(UNIX AND NOT APPLE)
    install(FILES ${bandrix_resources_dir}/linux/bandrix.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
            RENAME ${BANDRIX_APP_ID}.desktop)
    foreach(size IN LISTS BANDRIX_ICON_SIZES)
        install(FILES ${bandrix_resources_dir}/icons/bandrix-${size}.png
                DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
                RENAME bandrix.png)
    endforeach()
    configure_file(${bandrix_resources_dir}/linux/bandrix.metainfo.xml.in
                   ${CMAKE_CURRENT_BINARY_DIR}/resources/${BANDRIX_APP_ID}.metainfo.xml @ONLY)
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/resources/${BANDRIX_APP_ID}.metainfo.xml
            DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()

# `cpack` in the build folder makes a Debian package of the installed files.
set(CPACK_PACKAGE_NAME "bandrix")
set(CPACK_PACKAGE_VENDOR "Bandrix developers")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "resistor color code converter")
set(CPACK_PACKAGE_DESCRIPTION "Bandrix converts between the color bands printed on axial resistors and the \
resistance they stand for, both ways, for general and precision resistors. Its user interface is in Japanese.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR "DEB")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Bandrix developers <${BANDRIX_MAIL}>")
set(CPACK_DEBIAN_PACKAGE_SECTION "electronics")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Every text of the program is Japanese; the Gothic face stands in for the one it was designed with.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic")
include(CPack)
