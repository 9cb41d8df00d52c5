# The Debian packages, built by CPack's DEB generator from the install rules
# (scripts/package.sh runs it on the "package" preset), one package per
# install component:
#  - brisko: the program with its data, help, desktop integration and manual;
#  - one package per FWL library, named after its SONAME (libfwlregistry1):
#    the library and its SONAME link, so that a program built against it
#    keeps working while newer versions of the library install beside it;
#  - libfwl-dev: the headers, the unversioned links and the CMake packages
#    for building against the libraries.
# The packaged prefix is /usr; the libraries land in the multiarch folder,
# which the loader searches by itself. Dependencies on other packages come
# from dpkg-shlibdeps, so they name exactly the Qt and C++ runtime packages
# the binaries link.
set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
get_property(fwl_library_components GLOBAL PROPERTY FWL_LIBRARY_COMPONENTS)
get_property(FWL_DEV_COMPONENT GLOBAL PROPERTY FWL_DEV_COMPONENT)
set(CPACK_COMPONENTS_ALL brisko ${fwl_library_components} ${FWL_DEV_COMPONENT})
set(CPACK_PACKAGE_NAME brisko)
set(CPACK_PACKAGE_VENDOR "Fenwood Labs")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Fenwood Labs <brisko@fenwoodlabs.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Each package's description starts with its own summary line; an overall
# summary would be put in front of every one of them.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Fenwood Labs <brisko@fenwoodlabs.example>")
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.fenwoodlabs.example/brisko")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# dpkg-shlibdeps resolves the program's links to the FWL libraries inside
# the build; the shlibs files below tell it which packages hold them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${PROJECT_BINARY_DIR}/lib)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# The program.
set(CPACK_DEBIAN_BRISKO_PACKAGE_NAME brisko)
set(CPACK_DEBIAN_BRISKO_PACKAGE_SECTION utils)
set(CPACK_COMPONENT_BRISKO_DESCRIPTION "desktop unit converter
Brisko converts a value from one unit of measure to another: pick a
category, two units and type the value. The result comes with the rule in
plain words. Results collect in a numbered list that can be filled with a
generated range, reordered, reformatted, saved, reopened and printed.")
# Qt loads its platform plugins at run time, so no link names them; without
# them (Qt only recommends them) the program cannot open a window. The
# libraries' packages come in through CPack's component dependencies.
set(CPACK_DEBIAN_BRISKO_PACKAGE_DEPENDS "qt6-qpa-plugins")
# Qt's own dialogs and buttons speak the user's language with Qt's
# translations; without them they stay English.
set(CPACK_DEBIAN_BRISKO_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
set(CPACK_COMPONENT_BRISKO_DEPENDS ${fwl_library_components})

# One package per library. Each carries a shlibs file, so that packages
# linking the library depend on its package, and the ldconfig trigger that
# shared libraries in /usr/lib need (a trigger rather than maintainer
# scripts calling ldconfig).
set(BRISKO_FWL_SUMMARY_libfwlunitconverter1 "FWLUnitConverter unit conversion library")
set(BRISKO_FWL_TEXT_libfwlunitconverter1
    "FWLUnitConverter keeps units of measure by category with the factor and
offset between them, converts values between any two units of a category
and states the rule in plain words. Brisko is built on it.")
set(BRISKO_FWL_SUMMARY_libfwlregistry1 "FWLRegistry per-user settings store library")
set(BRISKO_FWL_TEXT_libfwlregistry1
    "FWLRegistry keeps a program's settings as keys and named text values in
a per-user hive file in the REGEDIT4 text form, changed atomically under a
lock. Brisko keeps its settings with it.")
configure_file(${PROJECT_SOURCE_DIR}/data/debian/triggers ${PROJECT_BINARY_DIR}/debian/triggers COPYONLY)
set(fwl_dev_depends)
foreach(component IN LISTS fwl_library_components)
    string(TOUPPER ${component} COMPONENT)
    get_property(library GLOBAL PROPERTY FWL_LIBRARY_OF_${component})
    set(shlibs_dir ${PROJECT_BINARY_DIR}/debian/${component})
    file(WRITE ${shlibs_dir}/shlibs
        "lib${library} ${PROJECT_VERSION_MAJOR} ${component} (>= ${PROJECT_VERSION})\n")
    set(CPACK_DEBIAN_${COMPONENT}_PACKAGE_NAME ${component})
    set(CPACK_DEBIAN_${COMPONENT}_PACKAGE_SECTION libs)
    set(CPACK_DEBIAN_${COMPONENT}_PACKAGE_CONTROL_EXTRA
        ${shlibs_dir}/shlibs ${PROJECT_BINARY_DIR}/debian/triggers)
    set(CPACK_COMPONENT_${COMPONENT}_DESCRIPTION
        "${BRISKO_FWL_SUMMARY_${component}}\n${BRISKO_FWL_TEXT_${component}}\n\nThis package holds the shared library.")
    list(APPEND fwl_dev_depends "${component} (= ${PROJECT_VERSION})")
endforeach()

# The development package: the libraries at exactly this version.
string(TOUPPER ${FWL_DEV_COMPONENT} DEV_COMPONENT)
list(JOIN fwl_dev_depends ", " fwl_dev_depends)
set(CPACK_DEBIAN_${DEV_COMPONENT}_PACKAGE_NAME ${FWL_DEV_COMPONENT})
set(CPACK_DEBIAN_${DEV_COMPONENT}_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_${DEV_COMPONENT}_PACKAGE_DEPENDS "${fwl_dev_depends}")
set(CPACK_COMPONENT_${DEV_COMPONENT}_DESCRIPTION "FWL libraries - development files
The FWLUnitConverter and FWLRegistry libraries' headers, unversioned links
and CMake packages, so that a project can use find_package(FWLUnitConverter)
and find_package(FWLRegistry) with the targets Fwl::UnitConverter and
Fwl::Registry.")

include(CPack)
