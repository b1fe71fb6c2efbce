# corvell_install_gzipped(FILE DESTINATION COMPONENT): installs FILE (beside the calling
# CMakeLists.txt, or configured into its build folder) compressed as Debian wants manual pages and
# changelogs: at the highest level and without a timestamp, so that two builds of the same text
# give the same bytes.
function(corvell_install_gzipped file destination component)
  get_filename_component(name ${file} NAME)
  get_filename_component(source ${file} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  set(gzipped ${CMAKE_CURRENT_BINARY_DIR}/${component}/${name}.gz)
  add_custom_command(OUTPUT ${gzipped}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/${component}
                     COMMAND sh -c "gzip -9nc '${source}' > '${gzipped}'"
                     DEPENDS ${source} VERBATIM)
  string(MAKE_C_IDENTIFIER "${component}_${name}_gz" target)
  add_custom_target(${target} ALL DEPENDS ${gzipped})
  install(FILES ${gzipped} DESTINATION ${destination} COMPONENT ${component})
endfunction()
