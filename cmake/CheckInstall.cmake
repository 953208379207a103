# Installs the build into a staging folder and checks what lies where. Run with cmake -P.
file(REMOVE_RECURSE "${WORK}")
execute_process(COMMAND "${CMAKE_COMMAND}" -E env "DESTDIR=${WORK}" "${CMAKE_COMMAND}" --install "${BUILD}" --prefix /usr
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${status}):\n${output}${errors}")
endif()
set(root "${WORK}/usr")
set(dwg "share/vorkanda/vrkdtodwg-dwg")
foreach(wanted bin/vorkanda libexec/vorkanda/VRKDtoDWG libexec/vorkanda/VRKDPdfPages
    share/doc/vorkanda/README.md share/doc/vorkanda/user-guide.md
    share/applications/vorkanda.desktop share/man/man1/vorkanda.1 ${dwg}/dwg2dxf.mjs ${dwg}/dxfWriter.mjs
    ${dwg}/node_modules/@mlightcad/libredwg-web/package.json
    ${dwg}/node_modules/@mlightcad/libredwg-web/dist/libredwg-web.js
    ${dwg}/node_modules/@mlightcad/libredwg-web/wasm/libredwg-web.wasm)
  if(NOT EXISTS "${root}/${wanted}")
    message(FATAL_ERROR "not installed: ${wanted}")
  endif()
endforeach()
foreach(unwanted bin/VRKDtoDWG bin/VRKDPdfPages ${dwg}/package-lock.json ${dwg}/.gitignore ${dwg}/tests
    ${dwg}/node_modules/.package-lock.json ${dwg}/node_modules/@mlightcad/libredwg-web/lib)
  if(EXISTS "${root}/${unwanted}")
    message(FATAL_ERROR "installed, but only the build needs it: ${unwanted}")
  endif()
endforeach()
# The installed converter finds its DWG reading under share/ and reads a drawing with it.
execute_process(COMMAND "${root}/libexec/vorkanda/VRKDtoDWG" "${DWG}" "${WORK}/read.dxf" ACAD2018 DXF
  RESULT_VARIABLE status ERROR_VARIABLE errors TIMEOUT 120)
if(NOT status EQUAL 0 OR NOT EXISTS "${WORK}/read.dxf")
  message(FATAL_ERROR "the installed converter did not read ${DWG} (${status}): ${errors}")
endif()
file(READ "${root}/share/applications/vorkanda.desktop" entry)
if(NOT entry MATCHES "MimeType=[^\n]*image/vnd\\.dxf;" OR NOT entry MATCHES "MimeType=[^\n]*image/vnd\\.dwg;")
  message(FATAL_ERROR "the desktop entry does not offer the program for DXF and DWG files:\n${entry}")
endif()
if(NOT entry MATCHES "\nKeywords=[^\n]*CAD;")
  message(FATAL_ERROR "a search for CAD does not find the desktop entry:\n${entry}")
endif()
# The manual page names every option that --help names (a dash written \- there).
file(READ "${root}/share/man/man1/vorkanda.1" manual)
# (The build's own program: a build of the tests links a shared core that is not installed.)
execute_process(COMMAND "${BUILD}/src/vorkanda" --help OUTPUT_VARIABLE help RESULT_VARIABLE status)
string(REGEX MATCHALL "\n  -[-a-z, ]*[a-z-]" rows "${help}")
if(NOT status EQUAL 0 OR NOT rows)
  message(FATAL_ERROR "vorkanda --help answered ${status}:\n${help}")
endif()
foreach(row ${rows})
  string(REGEX MATCHALL "--?[a-z]*" names "${row}")
  foreach(name ${names})
    string(REPLACE "-" "\\-" written "${name}")
    string(FIND "${manual}" "${written}" at)
    if(at LESS 0)
      message(FATAL_ERROR "the manual page does not name ${name}, which --help names")
    endif()
  endforeach()
endforeach()
file(REMOVE_RECURSE "${WORK}")
