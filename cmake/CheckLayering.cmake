# Fails when a source folder includes a folder above it, a folder its target
# does not declare, or declares a folder it never includes. Header-only
# includes link without complaint, so only a scan of the #include lines
# keeps the layering honest.
#
#   cmake -DSOURCE_DIR=<repo>/src -DLAYERS=model,geometry,... \
#         -DDEPS_<folder>=<folders its target links> ... -P CheckLayering.cmake
#
# LAYERS lists the folders from the bottom up; folders joined by "|" stand
# side by side on one level and include nothing of each other (the desktop's
# and the browser's bindings). SUBSYSTEMS lists the folders that must not
# include a Qt header. Lists are comma-separated.
cmake_minimum_required(VERSION 3.25)

string(REPLACE "," ";" LEVELS "${LAYERS}")
string(REPLACE "," ";" SUBSYSTEMS "${SUBSYSTEMS}")

# Each folder's level, as LEVEL_<folder>.
set(LAYERS "")
set(level 0)
foreach(group IN LISTS LEVELS)
  string(REPLACE "|" ";" side_by_side "${group}")
  foreach(folder IN LISTS side_by_side)
    set(LEVEL_${folder} ${level})
    list(APPEND LAYERS "${folder}")
  endforeach()
  math(EXPR level "${level} + 1")
endforeach()

set(problems "")

foreach(folder IN LISTS LAYERS)
  set(level ${LEVEL_${folder}})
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
        if(NOT DEFINED LEVEL_${target_folder})
          string(APPEND problems "${shown}: includes ${target_folder}/, which is no folder of the program\n")
        elseif(LEVEL_${target_folder} GREATER level)
          string(APPEND problems "${shown}: includes ${target_folder}/, which lies above ${folder}/\n")
        elseif(LEVEL_${target_folder} EQUAL level)
          string(APPEND problems "${shown}: includes ${target_folder}/, which lies beside ${folder}/\n")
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
    if(NOT DEFINED LEVEL_${dependency} OR LEVEL_${dependency} GREATER_EQUAL level)
      string(APPEND problems "${folder}/: its target links ${dependency}, which does not lie below it\n")
    elseif(NOT dependency IN_LIST used)
      string(APPEND problems "${folder}/: its target links ${dependency} but no file includes it\n")
    endif()
  endforeach()
endforeach()

string(JOIN " -> " order ${LEVELS})
if(problems)
  message(FATAL_ERROR "Layering broken (folders from the bottom up: ${order}):\n${problems}")
endif()
message(STATUS "Layering holds: ${order}")
