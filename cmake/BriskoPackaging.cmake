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
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "desktop unit converter
 Brisko converts a value from one unit of measure to another: pick a
 category, two units and type the value. The result comes with the rule in
 plain words. Results collect in a numbered list that can be filled with a
 generated range, reordered, reformatted, saved, reopened and printed.
 .
 The package also holds the FWLUnitConverter and FWLRegistry libraries with
 their headers and CMake packages.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The package's own libraries: a shlibs file for packages that link them,
# and the ldconfig trigger that shared libraries in /usr/lib need.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
# dpkg-shlibdeps resolves the program's links to them inside the package.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${PROJECT_BINARY_DIR}/lib)

include(CPack)
