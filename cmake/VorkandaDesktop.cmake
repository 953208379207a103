# The program's place on the desktop: its entry in the applications menu, its icon, and the file
# types of its drawings (.vrkd) and models (.mvrkd), installed with the program.

include(GNUInstallDirs)

set(vk_desktop_dir "${PROJECT_SOURCE_DIR}/resources/desktop")

if(VK_BUILD_PROGRAM)
  install(TARGETS vorkanda RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
  install(FILES "${vk_desktop_dir}/vorkanda.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
  install(FILES "${vk_desktop_dir}/vorkanda-mime.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/mime/packages")
  install(FILES "${vk_desktop_dir}/vorkanda.svg"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
  foreach(type application-x-vorkanda-drawing application-x-vorkanda-model)
    install(FILES "${vk_desktop_dir}/vorkanda.svg"
      DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/mimetypes" RENAME "${type}.svg")
  endforeach()
  # The manual page, which says what --help says and where the program keeps its files.
  install(FILES "${vk_desktop_dir}/vorkanda.1" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
  # The guides, where a package puts a program's documentation.
  install(FILES "${PROJECT_SOURCE_DIR}/README.md" "${PROJECT_SOURCE_DIR}/docs/user-guide.md"
    DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/doc/vorkanda")
  # Refresh the desktop's databases when installing into a live system (not into a staging
  # folder), when the tools are there.
  install(CODE [[
    if(NOT DEFINED ENV{DESTDIR} OR "$ENV{DESTDIR}" STREQUAL "")
      find_program(vk_update_mime update-mime-database)
      if(vk_update_mime)
        execute_process(COMMAND "${vk_update_mime}" "${CMAKE_INSTALL_PREFIX}/share/mime")
      endif()
      find_program(vk_update_desktop update-desktop-database)
      if(vk_update_desktop)
        execute_process(COMMAND "${vk_update_desktop}" "${CMAKE_INSTALL_PREFIX}/share/applications")
      endif()
    endif()
  ]])
endif()

if(VK_BUILD_TESTS AND VK_BUILD_PROGRAM)
  # The program's options, answered as a Linux program answers them, without a display.
  add_test(NAME program_command_line
    COMMAND "${CMAKE_COMMAND}" "-DPROGRAM=$<TARGET_FILE:vorkanda>"
      "-DVERSION=${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}"
      -P "${PROJECT_SOURCE_DIR}/cmake/CheckCommandLine.cmake")
  # What an installation puts where: the helpers under libexec/, the guides under doc/, and of
  # the DWG reading only what runs.
  add_test(NAME program_install_layout
    COMMAND "${CMAKE_COMMAND}" "-DBUILD=${PROJECT_BINARY_DIR}" "-DWORK=${CMAKE_CURRENT_BINARY_DIR}/install-check"
      "-DDWG=${PROJECT_SOURCE_DIR}/tests/data/dwg/dimension.dwg"
      -P "${PROJECT_SOURCE_DIR}/cmake/CheckInstall.cmake")
endif()

if(VK_BUILD_TESTS)
  find_program(VK_DESKTOP_FILE_VALIDATE desktop-file-validate)
  find_program(VK_UPDATE_MIME_DATABASE update-mime-database)
  if(VK_DESKTOP_FILE_VALIDATE)
    add_test(NAME desktop_entry_is_valid
      COMMAND "${VK_DESKTOP_FILE_VALIDATE}" "${vk_desktop_dir}/vorkanda.desktop")
  endif()
  if(VK_UPDATE_MIME_DATABASE)
    add_test(NAME drawing_file_types_are_registered
      COMMAND "${CMAKE_COMMAND}" -DUPDATE_MIME=${VK_UPDATE_MIME_DATABASE}
        -DPACKAGE=${vk_desktop_dir}/vorkanda-mime.xml -DWORK=${CMAKE_CURRENT_BINARY_DIR}/mime-check
        -P "${PROJECT_SOURCE_DIR}/cmake/CheckMimeTypes.cmake")
  endif()
endif()
