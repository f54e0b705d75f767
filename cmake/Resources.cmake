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
endfunction()

quarn_link_resource(proj /usr/share/proj)
quarn_link_resource(gdal /usr/share/gdal)
