# Runs the program with its options and checks what it prints and how it ends. For --help and
# --version the display is taken away (platform xcb with no DISPLAY): they must be answered before
# any window is made, and so must an unknown option, found among those Qt takes for itself. Run with cmake -P.
function(run platform expectedCode expectedOutput)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env --unset=WAYLAND_DISPLAY DISPLAY= QT_QPA_PLATFORM=${platform}
      "${PROGRAM}" ${ARGN}
    RESULT_VARIABLE code OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 60)
  if(NOT code STREQUAL "${expectedCode}")
    message(FATAL_ERROR "vorkanda ${ARGN}: exit ${code}, expected ${expectedCode}\n${output}${errors}")
  endif()
  if(expectedCode EQUAL 0)
    set(seen "${output}")
  else()
    set(seen "${errors}")
  endif()
  if(NOT seen MATCHES "${expectedOutput}")
    message(FATAL_ERROR "vorkanda ${ARGN}: printed\n${output}${errors}\nexpected to match ${expectedOutput}")
  endif()
endfunction()

string(REPLACE "." "\\." version "${VERSION}")
run(xcb 0 "^Usage: vorkanda \\[options\\] \\[files" --help)
run(xcb 0 "^Usage: vorkanda" -h)
run(xcb 0 "^Vorkanda ${version}\n$" --version)
run(offscreen 2 "unknown option “--frobnicate”" --frobnicate)
run(xcb 2 "^vorkanda: unknown option “--bogus”" --bogus)
run(xcb 2 "^vorkanda: unknown option “-x”" -style fusion --reverse -x)
run(offscreen 2 "unknown option “-x”" -platform offscreen -x)
