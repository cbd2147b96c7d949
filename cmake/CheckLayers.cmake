# Fails when a file includes a header of a layer above its own, or when the model or the
# solver include Qt. Layers, lowest first: model; solver and toolkit beside each other;
# the record; the view in three tiers of its own: the table (the card and pile controls,
# their places, names and texts), then play, dealing, celebration and the deal file beside
# each other (each uses the table, none another), then showing a change (the game on the
# screen, which puts them together); the window. The tools stand apart: floranty-solve uses
# the solver and the model only, the card generator nothing of the game (the toolkit's
# picture format alone, which knows nothing of the game).
# Both forms of include are read: "…" beside the file or under src/, and <…> when it names
# one of the game's own headers under src/.
# Run as: cmake -DSOURCE_DIR=<root> -DSTAMP=<file> -P CheckLayers.cmake
cmake_minimum_required(VERSION 3.21)

set(allowed_model model)
set(allowed_solver model solver)
set(allowed_toolkit toolkit)
set(allowed_record model solver record)
set(allowed_table model toolkit table)
foreach(beside play dealing celebration dealfile)
    set(allowed_${beside} model toolkit table ${beside})
endforeach()
set(allowed_showing model toolkit table play dealing celebration dealfile showing)
set(allowed_window model solver record toolkit table play dealing celebration dealfile showing
    window)
set(allowed_tool_solve model solver tool_solve)
set(allowed_tool_cardgen toolkit tool_cardgen)
set(without_qt model solver tool_solve)

# The layer of a file or header named by its path from the root: src/<folder>/… or
# tools/<tool>/…; empty for anything else.
function(layer_of path result)
    set(layer "")
    if(path MATCHES "^src/([^/]+)/")
        set(layer ${CMAKE_MATCH_1})
    elseif(path MATCHES "^tools/([^/]+)/")
        set(layer tool_${CMAKE_MATCH_1})
    endif()
    set(${result} ${layer} PARENT_SCOPE)
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/IncludedPath.cmake)

set(faults "")
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}
     ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/src/*.cpp ${SOURCE_DIR}/tools/*.h ${SOURCE_DIR}/tools/*.cpp)
foreach(source IN LISTS sources)
    layer_of(${source} layer)
    if(NOT DEFINED allowed_${layer})
        continue()
    endif()
    file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS includes)
        if(line MATCHES "<(Q[A-Za-z]*)")
            set(qt_header ${CMAKE_MATCH_1})
            if(layer IN_LIST without_qt)
                list(APPEND faults "${source}: ${layer} must not use Qt (${qt_header})")
            elseif(layer STREQUAL "record" AND qt_header MATCHES "^Q(Widget|Application|Label|Dialog|Push|Table|Message|Painter|Gui)")
                list(APPEND faults "${source}: the record uses only Qt Core and SQL (${qt_header})")
            endif()
        endif()
        included_path(${source} "${line}" included)
        if(included STREQUAL "")
            continue()
        endif()
        layer_of(${included} included_layer)
        if(NOT included_layer IN_LIST allowed_${layer})
            list(APPEND faults "${source}: ${layer} must not include ${included} (${included_layer})")
        endif()
    endforeach()
endforeach()

if(faults)
    list(JOIN faults "\n  " text)
    message(FATAL_ERROR "Includes across the layers:\n  ${text}")
endif()
file(TOUCH ${STAMP})
