# Fails when units include each other, directly or through others, and names the units of
# each circle. A unit is a source and its header, counted as one: the path without its
# extension (src/table/Game for Game.h and Game.cpp). Units in a circle cannot be
# understood, tested or changed apart.
# Includes are read as the layer check reads them: "…" beside the file or under src/, and
# <…> when it names one of the game's own headers under src/.
# Run as: cmake -DSOURCE_DIR=<root> [-DSTAMP=<file>] -P CheckCircles.cmake
cmake_minimum_required(VERSION 3.21)

include(${CMAKE_CURRENT_LIST_DIR}/IncludedPath.cmake)

function(unit_of path result)
    string(REGEX REPLACE "\\.[^./]*$" "" unit "${path}")
    set(${result} ${unit} PARENT_SCOPE)
endfunction()

# The graph: `units`, and for each unit the units it includes in `out_<unit>`.
set(units "")
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}
     ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/src/*.cpp ${SOURCE_DIR}/tools/*.h ${SOURCE_DIR}/tools/*.cpp)
list(SORT sources)
foreach(source IN LISTS sources)
    unit_of(${source} unit)
    list(APPEND units ${unit})
    file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS includes)
        included_path(${source} "${line}" included)
        if(included STREQUAL "")
            continue()
        endif()
        unit_of(${included} target)
        if(NOT target STREQUAL unit)
            list(APPEND out_${unit} ${target})
        endif()
    endforeach()
endforeach()
list(REMOVE_DUPLICATES units)
foreach(unit IN LISTS units)
    if(out_${unit})
        list(REMOVE_DUPLICATES out_${unit})
    endif()
endforeach()

# What each unit reaches through its includes (reach_<unit>), one search from each.
foreach(unit IN LISTS units)
    set(reached "")
    set(frontier ${out_${unit}})
    while(frontier)
        list(POP_FRONT frontier next)
        if("${seen_${next}}" STREQUAL "${unit}")
            continue()
        endif()
        set(seen_${next} ${unit})
        list(APPEND reached ${next})
        list(APPEND frontier ${out_${next}})
    endwhile()
    set(reach_${unit} ${reached})
endforeach()

# A unit that reaches itself lies on a circle: with it, every unit it reaches that reaches
# it back.
set(circles "")
foreach(unit IN LISTS units)
    if(NOT unit IN_LIST reach_${unit} OR placed_${unit})
        continue()
    endif()
    set(circle "")
    foreach(other IN LISTS reach_${unit})
        if(unit IN_LIST reach_${other})
            list(APPEND circle ${other})
            set(placed_${other} TRUE)
        endif()
    endforeach()
    list(SORT circle)
    list(JOIN circle ", " text)
    list(APPEND circles "${text}")
endforeach()

if(circles)
    list(JOIN circles "\n  " text)
    message(FATAL_ERROR "Units that include each other (each line one circle):\n  ${text}")
endif()
if(STAMP)
    file(TOUCH ${STAMP})
endif()
