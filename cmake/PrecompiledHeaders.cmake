# Precompiled headers for the program's libraries and test executables, applied once every target is
# made. Only headers of the standard library, Qt and GoogleTest are precompiled: the program's own
# headers are still read from each file's own includes, so a file that lacks one still fails and the
# include check (cmake/IncludeLayering.cmake) sees every one of them.
#
# A target gets the headers of what it can reach: the standard library everywhere, Qt's most used
# GUI headers where the target reaches the window layer, GoogleTest in the tests. The targets of one
# kind share one precompiled header (REUSE_FROM), compiled once in a small target of its own that
# links only what every target of that kind links: GCC takes a precompiled header only where the
# options match and no macro it was made with is missing, and -Winvalid-pch, which CMake passes,
# turns a mismatch into an error in the test build.
# CMAKE_DISABLE_PRECOMPILE_HEADERS=ON builds without them.

set(ORIBAST_PCH_KERNEL
  <algorithm> <cstddef> <cstdint> <cstring> <functional> <map> <memory> <set> <string> <utility>
  <vector>)
set(ORIBAST_PCH_WINDOW
  <QApplication> <QFont> <QFontMetrics> <QImage> <QPoint> <QPointer> <QRect> <QRegion> <QSize>
  <QStaticText> <QString> <QWidget>)
set(ORIBAST_PCH_TEST <gtest/gtest.h>)

# Whether the target, or a target it links, directly or through others, links the given one.
function(oribast_pch_reaches target wanted out)
  set(reached)
  set(queue ${target})
  set(found FALSE)
  while(queue)
    list(POP_FRONT queue current)
    if(current STREQUAL wanted)
      set(found TRUE)
      break()
    endif()
    if(NOT TARGET ${current})
      continue()
    endif()
    get_target_property(imported ${current} IMPORTED)
    if(imported)
      get_target_property(links ${current} INTERFACE_LINK_LIBRARIES)
    else()
      get_target_property(links ${current} LINK_LIBRARIES)
    endif()
    foreach(link IN LISTS links)
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
      if(TARGET ${link} AND NOT link IN_LIST reached)
        list(APPEND reached ${link})
        list(APPEND queue ${link})
      endif()
    endforeach()
  endwhile()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

set(ORIBAST_PCH_SOURCE ${PROJECT_BINARY_DIR}/oribast_pch.cpp)
file(CONFIGURE OUTPUT ${ORIBAST_PCH_SOURCE} CONTENT "// The precompiled headers' own translation unit.\n")

function(oribast_precompile_headers)
  get_property(targets GLOBAL PROPERTY ORIBAST_LAYERED_TARGETS)
  list(REMOVE_DUPLICATES targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    # The program's own main file compiles alone.
    if(target STREQUAL oribast)
      continue()
    endif()
    set(headers ${ORIBAST_PCH_KERNEL})
    set(kind kernel)
    oribast_pch_reaches(${target} Qt6::Widgets window)
    if(window)
      list(APPEND headers ${ORIBAST_PCH_WINDOW})
      set(kind window)
    endif()
    oribast_pch_reaches(${target} GTest::gtest test)
    if(test)
      list(APPEND headers ${ORIBAST_PCH_TEST})
      string(APPEND kind _test)
    endif()
    # Qt's targets make position-independent code of everything that links them.
    oribast_pch_reaches(${target} Qt6::Core qt)
    if(qt)
      string(APPEND kind _pic)
    endif()
    set(carrier oribast_pch_${kind})
    if(NOT TARGET ${carrier})
      add_library(${carrier} STATIC ${ORIBAST_PCH_SOURCE})
      set(libraries)
      if(test)
        list(APPEND libraries GTest::gtest)
      endif()
      if(window)
        list(APPEND libraries Qt6::PrintSupport Qt6::Widgets Qt6::Gui Qt6::Core)
      elseif(qt)
        list(APPEND libraries Qt6::Core)
      endif()
      target_link_libraries(${carrier} PRIVATE ${libraries})
      target_precompile_headers(${carrier} PRIVATE ${headers})
    endif()
    target_precompile_headers(${target} REUSE_FROM ${carrier})
  endforeach()
endfunction()

oribast_precompile_headers()
