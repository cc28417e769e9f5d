# The layering of the program's targets, checked when the build is configured: no target may link,
# directly or through others, a target that links it back. The reach of every target is written out
# for the include check (cmake/IncludeLayering.cmake), which a test runs over the sources.

# The program's own targets a target links, its private links included.
function(oribast_layering_links target out)
  get_target_property(links ${target} LINK_LIBRARIES)
  set(found)
  foreach(link IN LISTS links)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
    if(link MATCHES "^oribast_" AND TARGET ${link})
      list(APPEND found ${link})
    endif()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Every target the target reaches through its links, in the order first reached. Fails configure
# with the chain of links when the walk comes back to the target.
function(oribast_layering_reach target out)
  set(reached)
  set(queue ${target})
  while(queue)
    list(POP_FRONT queue current)
    oribast_layering_links(${current} links)
    foreach(link IN LISTS links)
      if(link STREQUAL target)
        set(chain ${link} ${current})
        set(step ${current})
        while(NOT step STREQUAL target)
          set(step ${from_${step}})
          list(APPEND chain ${step})
        endwhile()
        list(REVERSE chain)
        list(JOIN chain " -> " text)
        message(FATAL_ERROR "The targets link in a cycle: ${text}\n"
          "A library may link only the layers below it: break the back link, or make the libraries "
          "that need each other one library (oribast_library FOLDERS).")
      endif()
      if(NOT link IN_LIST reached)
        list(APPEND reached ${link})
        list(APPEND queue ${link})
        set(from_${link} ${current})
      endif()
    endforeach()
  endwhile()
  set(${out} ${reached} PARENT_SCOPE)
endfunction()

function(oribast_check_layering)
  get_property(targets GLOBAL PROPERTY ORIBAST_LAYERED_TARGETS)
  set(map "# Written by cmake/Layering.cmake: the folders each target owns and the targets it reaches.\n")
  string(APPEND map "set(ORIBAST_SOURCE_ROOT \"${PROJECT_SOURCE_DIR}\")\n")
  foreach(target IN LISTS targets)
    oribast_layering_reach(${target} reach)
    string(APPEND map "set(ORIBAST_REACH_${target} \"${reach}\")\n")
    get_property(folders TARGET ${target} PROPERTY ORIBAST_FOLDERS)
    foreach(folder IN LISTS folders)
      file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${folder})
      string(APPEND map "set(ORIBAST_OWNER_${folder} ${target})\n")
    endforeach()
  endforeach()
  file(WRITE ${PROJECT_BINARY_DIR}/IncludeLayeringMap.cmake "${map}")
endfunction()

oribast_check_layering()

if(ORIBAST_TESTS)
  # Every quoted include of a program folder's header is of a target the including file's target
  # reaches.
  add_test(NAME include_layering COMMAND ${CMAKE_COMMAND}
    -DMAP=${PROJECT_BINARY_DIR}/IncludeLayeringMap.cmake -P ${PROJECT_SOURCE_DIR}/cmake/IncludeLayering.cmake)
endif()
