# Fails when a source folder includes a folder above it, a folder its target
# does not declare, or declares a folder it never includes. Header-only
# includes link without complaint, so only a scan of the #include lines
# keeps the layering honest.
#
#   cmake -DSOURCE_DIR=<repo>/src -DLAYERS=model,geometry,... \
#         -DDEPS_<folder>=<folders its target links> ... -P CheckLayering.cmake
#
# LAYERS lists the folders from the bottom up; SUBSYSTEMS those that must not
# include a Qt header. Lists are comma-separated.
cmake_minimum_required(VERSION 3.25)

string(REPLACE "," ";" LAYERS "${LAYERS}")
string(REPLACE "," ";" SUBSYSTEMS "${SUBSYSTEMS}")

set(problems "")
list(LENGTH LAYERS layer_count)

foreach(folder IN LISTS LAYERS)
  list(FIND LAYERS "${folder}" level)
  string(REPLACE "," ";" declared "${DEPS_${folder}}")
  set(used "")
  file(GLOB sources "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    file(RELATIVE_PATH shown "${SOURCE_DIR}" "${source}")
    foreach(line IN LISTS includes)
      if(line MATCHES "#[ \t]*include[ \t]*\"([A-Za-z_]+)/")
        set(target_folder "${CMAKE_MATCH_1}")
        if(target_folder STREQUAL folder)
          continue()
        endif()
        list(FIND LAYERS "${target_folder}" target_level)
        if(target_level EQUAL -1)
          string(APPEND problems "${shown}: includes ${target_folder}/, which is no folder of the program\n")
        elseif(target_level GREATER level)
          string(APPEND problems "${shown}: includes ${target_folder}/, which lies above ${folder}/\n")
        elseif(NOT target_folder IN_LIST declared)
          string(APPEND problems "${shown}: includes ${target_folder}/, which the ${folder} target does not link\n")
        endif()
        list(APPEND used "${target_folder}")
      elseif(folder IN_LIST SUBSYSTEMS AND line MATCHES "#[ \t]*include[ \t]*<(Q[A-Za-z]*)")
        string(APPEND problems "${shown}: includes <${CMAKE_MATCH_1}>; ${folder}/ stays free of Qt\n")
      endif()
    endforeach()
  endforeach()
  foreach(dependency IN LISTS declared)
    list(FIND LAYERS "${dependency}" dependency_level)
    if(dependency_level GREATER_EQUAL level)
      string(APPEND problems "${folder}/: its target links ${dependency}, which does not lie below it\n")
    elseif(NOT dependency IN_LIST used)
      string(APPEND problems "${folder}/: its target links ${dependency} but no file includes it\n")
    endif()
  endforeach()
endforeach()

string(JOIN " -> " order ${LAYERS})
if(problems)
  message(FATAL_ERROR "Layering broken (folders from the bottom up: ${order}):\n${problems}")
endif()
message(STATUS "Layering holds: ${order}")
