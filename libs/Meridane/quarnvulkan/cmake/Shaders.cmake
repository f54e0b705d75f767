# quarn_spirv_table(<output .cpp> <function> <header> <GLSL programs>...)
# Compiles each program to SPIR-V with glslc (Vulkan 1.0, GLSL text kept as debug source,
# #include resolved beside the program or in the renderer's shader folder), checks it with spirv-val, and generates <output>,
# which defines <function> returning every module keyed by its file name ("map.vert.spv").
set(QUARN_SHADERS_CMAKE_DIR ${CMAKE_CURRENT_LIST_DIR})
get_filename_component(QUARN_SHADER_INCLUDE_DIR ${CMAKE_CURRENT_LIST_DIR}/../shader ABSOLUTE)

function(quarn_spirv_table output function header)
  set(modules)
  foreach(program ${ARGN})
    get_filename_component(name ${program} NAME)
    set(spv ${CMAKE_CURRENT_BINARY_DIR}/spirv/${name}.spv)
    add_custom_command(
      OUTPUT ${spv}
      COMMAND Vulkan::glslc --target-env=vulkan1.0 -g -I ${QUARN_SHADER_INCLUDE_DIR}
              -MD -MF ${spv}.d -o ${spv} ${program}
      COMMAND ${SPIRV_VAL} --target-env vulkan1.0 ${spv}
      DEPENDS ${program}
      DEPFILE ${spv}.d
      COMMENT "Compiling and checking ${name}"
      VERBATIM)
    list(APPEND modules ${spv})
  endforeach()
  string(REPLACE ";" "|" joined "${modules}")
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DOUTPUT=${output} -DHEADER=${header} -DFUNCTION=${function}
            -DMODULES=${joined} -P ${QUARN_SHADERS_CMAKE_DIR}/EmbedSpirv.cmake
    DEPENDS ${modules} ${QUARN_SHADERS_CMAKE_DIR}/EmbedSpirv.cmake
    COMMENT "Embedding ${function}"
    VERBATIM)
endfunction()
