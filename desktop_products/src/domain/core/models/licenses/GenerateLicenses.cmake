# Writes one XML description and one Latin-1 licence text per component into
# OUTPUT_DIR, from the installed Debian package's copyright file and home
# page, and a resource file that compiles them in under ":/license_3rdparty/".
# COMPONENTS is a list of "Name=debian-package" entries. A package that is not
# installed is left out with a message.

function(quarn_generate_licenses output_dir qrc_file)
  file(REMOVE_RECURSE "${output_dir}")
  file(MAKE_DIRECTORY "${output_dir}")
  set(entries "")
  foreach(component IN LISTS ARGN)
    string(REPLACE "=" ";" parts "${component}")
    list(GET parts 0 name)
    list(GET parts 1 package)
    set(copyright "/usr/share/doc/${package}/copyright")
    if(NOT EXISTS "${copyright}")
      message(STATUS "Licence of ${name} left out: ${copyright} is missing")
      continue()
    endif()
    execute_process(COMMAND dpkg-query -W -f=\${Homepage} ${package}
                    OUTPUT_VARIABLE website ERROR_QUIET)
    string(REPLACE "&" "&amp;" website "${website}")
    string(REPLACE "<" "&lt;" website "${website}")
    string(MAKE_C_IDENTIFIER "${name}" base)
    file(WRITE "${output_dir}/${base}.xml"
         "<license>\n  <name>${name}</name>\n  <website>${website}</website>\n"
         "  <info>${copyright}</info>\n</license>\n")
    # The model reads the texts as Latin-1; the copyright files are UTF-8.
    execute_process(COMMAND iconv -f UTF-8 -t ISO-8859-1//TRANSLIT
                    INPUT_FILE "${copyright}" OUTPUT_FILE "${output_dir}/${base}.txt"
                    RESULT_VARIABLE converted ERROR_QUIET)
    if(NOT converted EQUAL 0)
      configure_file("${copyright}" "${output_dir}/${base}.txt" COPYONLY)
    endif()
    string(APPEND entries "    <file alias=\"${base}.xml\">${output_dir}/${base}.xml</file>\n"
                          "    <file alias=\"${base}.txt\">${output_dir}/${base}.txt</file>\n")
  endforeach()
  file(WRITE "${qrc_file}"
       "<RCC>\n  <qresource prefix=\"/license_3rdparty\">\n${entries}  </qresource>\n</RCC>\n")
endfunction()
