# The page: the engine as a module beside index.html, its script and style,
# and the window's button pictures, all in <build>/site; installed under
# share/vzkit/web.
set(site_dir ${PROJECT_BINARY_DIR}/site)
add_executable(vzkit_browser ${browser_sources})
target_link_libraries(vzkit_browser PRIVATE vzkit_web)
vzkit_warnings(vzkit_browser)
set_target_properties(vzkit_browser PROPERTIES OUTPUT_NAME vzkit-engine SUFFIX ".js"
                                               RUNTIME_OUTPUT_DIRECTORY ${site_dir})
target_link_options(vzkit_browser PRIVATE
  -sMODULARIZE=1 -sEXPORT_NAME=createVzkitEngine -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1
  -sFORCE_FILESYSTEM=1 "-sEXPORTED_RUNTIME_METHODS=['cwrap','UTF8ToString','FS']"
  "-sEXPORTED_FUNCTIONS=['_malloc','_free']")

set(site_files index.html vzkit.js vzkit.css)
set(site_outputs "")
foreach(file IN LISTS site_files)
  add_custom_command(OUTPUT ${site_dir}/${file}
                     COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/site/${file}
                             ${site_dir}/${file}
                     DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/site/${file})
  list(APPEND site_outputs ${site_dir}/${file})
endforeach()
# The window's own pictures of its buttons, as the handbook shows them.
file(GLOB icons CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/handbook/icons/*.png)
foreach(icon IN LISTS icons)
  get_filename_component(name ${icon} NAME)
  add_custom_command(OUTPUT ${site_dir}/icons/${name}
                     COMMAND ${CMAKE_COMMAND} -E copy ${icon} ${site_dir}/icons/${name}
                     DEPENDS ${icon})
  list(APPEND site_outputs ${site_dir}/icons/${name})
endforeach()
add_custom_target(vzkit_site ALL DEPENDS ${site_outputs} vzkit_browser)

include(GNUInstallDirs)
install(DIRECTORY ${site_dir}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/vzkit/web)
