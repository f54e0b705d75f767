# Lays out the resource folder beside the built executables the way the
# installed application has it: <exe dir>/../Resources/{proj,gdal,vulkan}.
# The PROJ and GDAL data come from the installed packages.
set(QUARN_RESOURCE_DIR ${PROJECT_BINARY_DIR}/Resources)
file(MAKE_DIRECTORY ${QUARN_RESOURCE_DIR} ${QUARN_RESOURCE_DIR}/vulkan)

function(quarn_link_resource name source)
  if(NOT EXISTS ${source})
    message(FATAL_ERROR "resource folder ${source} for '${name}' is missing")
  endif()
  file(CREATE_LINK ${source} ${QUARN_RESOURCE_DIR}/${name} SYMBOLIC)
  set_property(GLOBAL APPEND PROPERTY QUARN_RESOURCE_SOURCES "${name}=${source}")
endfunction()

quarn_link_resource(proj /usr/share/proj)
quarn_link_resource(gdal /usr/share/gdal)

# quarn_install_resources(COMPONENT <component>)
# Installs the resource folder beside the installed programs (<prefix>/Resources, as
# <prefix>/bin/../Resources), with copies of the linked folders, as part of <component>.
function(quarn_install_resources)
  cmake_parse_arguments(ARG "" "COMPONENT" "" ${ARGN})
  install(DIRECTORY ${QUARN_RESOURCE_DIR}/vulkan DESTINATION Resources COMPONENT ${ARG_COMPONENT})
  get_property(resources GLOBAL PROPERTY QUARN_RESOURCE_SOURCES)
  foreach(resource IN LISTS resources)
    string(REPLACE "=" ";" parts "${resource}")
    list(GET parts 0 name)
    list(GET parts 1 source)
    install(DIRECTORY ${source}/ DESTINATION Resources/${name} COMPONENT ${ARG_COMPONENT})
  endforeach()
endfunction()
