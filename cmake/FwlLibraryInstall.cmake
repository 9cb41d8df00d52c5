# Installs one of the FWL shared libraries so that another project can use it
# with find_package(<package>): the library (with its SONAME links), its
# public headers (the checked-in ones and the generated export header), and a
# CMake package with the imported target Fwl::<export_name>, the same name
# the build tree's alias has.
#
# Packaged the Debian way: the library itself (the real file and its SONAME
# link) in a package of its own named after its SONAME (libfwlregistry1 for
# libFWLRegistry.so.1), and the unversioned link, the headers and the CMake
# package in the one development package of all FWL libraries (libfwl-dev).
# Each such install rule belongs to the install component of that name.
include(CMakePackageConfigHelpers)
include(GenerateExportHeader)

# What every FWL shared library shares before it is installed: the generated
# export header fwl/<export_header> beside the checked-in public headers, the
# include folders for the build and for consumers, the project's warnings,
# and the version with its SONAME.
function(fwl_library_settings target export_header)
    generate_export_header(${target}
        BASE_NAME ${target}
        EXPORT_FILE_NAME ${CMAKE_CURRENT_BINARY_DIR}/include/fwl/${export_header})
    target_include_directories(${target}
        PUBLIC
            $<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}/include>
            $<BUILD_INTERFACE:${CMAKE_CURRENT_BINARY_DIR}/include>
            $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>
        PRIVATE src)
    target_link_libraries(${target} PRIVATE brisko_build_flags)
    set_target_properties(${target} PROPERTIES
        VERSION ${PROJECT_VERSION}
        SOVERSION ${PROJECT_VERSION_MAJOR})
endfunction()

# The names are kept as global properties: the documents folders (data/)
# give each component a folder of its own, as each is a Debian package
# (debian/*.install picks the same files).
set(FWL_DEV_COMPONENT libfwl-dev)
set_property(GLOBAL PROPERTY FWL_DEV_COMPONENT ${FWL_DEV_COMPONENT})

function(fwl_install_library target package export_name)
    string(TOLOWER "lib${target}${PROJECT_VERSION_MAJOR}" runtime_component)
    set_property(GLOBAL APPEND PROPERTY FWL_LIBRARY_COMPONENTS ${runtime_component})
    set_target_properties(${target} PROPERTIES EXPORT_NAME ${export_name})
    install(TARGETS ${target} EXPORT ${package}Targets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
            COMPONENT ${runtime_component} NAMELINK_COMPONENT ${FWL_DEV_COMPONENT}
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT ${runtime_component}
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT ${FWL_DEV_COMPONENT})
    install(DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/include/fwl ${CMAKE_CURRENT_BINARY_DIR}/include/fwl
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
        COMPONENT ${FWL_DEV_COMPONENT}
        FILES_MATCHING PATTERN "*.h")

    set(config_dir ${CMAKE_INSTALL_LIBDIR}/cmake/${package})
    install(EXPORT ${package}Targets NAMESPACE Fwl:: DESTINATION ${config_dir} COMPONENT ${FWL_DEV_COMPONENT})
    set(FWL_PACKAGE ${package})
    set(FWL_PACKAGE_TARGET ${export_name})
    configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/FwlPackageConfig.cmake.in
        ${CMAKE_CURRENT_BINARY_DIR}/${package}Config.cmake
        INSTALL_DESTINATION ${config_dir})
    write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/${package}ConfigVersion.cmake
        VERSION ${PROJECT_VERSION}
        COMPATIBILITY SameMajorVersion)
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${package}Config.cmake
                  ${CMAKE_CURRENT_BINARY_DIR}/${package}ConfigVersion.cmake
        DESTINATION ${config_dir}
        COMPONENT ${FWL_DEV_COMPONENT})
endfunction()
