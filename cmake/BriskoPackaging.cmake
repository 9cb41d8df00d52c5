# The Debian package "brisko", built by CPack's DEB generator from the
# install rules (scripts/package.sh runs it on the "package" preset). The
# packaged prefix is /usr; the libraries land in the multiarch folder, which
# the loader searches by itself. Dependencies come from dpkg-shlibdeps, so
# they name exactly the Qt and C++ runtime packages the binaries link.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brisko)
set(CPACK_PACKAGE_VENDOR "Fenwood Labs")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Fenwood Labs <brisko@fenwoodlabs.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Fenwood Labs <brisko@fenwoodlabs.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.fenwoodlabs.example/brisko")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop unit converter")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Brisko converts a value from one unit of measure to another: pick a
category, two units and type the value. The result comes with the rule in
plain words. Results collect in a numbered list that can be filled with a
generated range, reordered, reformatted, saved, reopened and printed.

The package also holds the FWLUnitConverter and FWLRegistry libraries with
their headers and CMake packages.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its platform plugins at run time, so no link names them; without
# them (Qt only recommends them) the program cannot open a window.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# dpkg-shlibdeps resolves the program's links to the package's own libraries
# inside the build.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${PROJECT_BINARY_DIR}/lib)
# For the package's own libraries: a shlibs file, so that packages linking
# them depend on this one, and the ldconfig trigger that shared libraries in
# /usr/lib need (a trigger rather than maintainer scripts calling ldconfig).
configure_file(${PROJECT_SOURCE_DIR}/data/debian/shlibs.in ${PROJECT_BINARY_DIR}/debian/shlibs @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/data/debian/triggers ${PROJECT_BINARY_DIR}/debian/triggers COPYONLY)
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${PROJECT_BINARY_DIR}/debian/shlibs ${PROJECT_BINARY_DIR}/debian/triggers)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
