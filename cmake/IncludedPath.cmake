# Shared by the layer and circle checks, which read includes the same way.

# Where an include line leads, as a path from the root; empty for a header not the game's
# own (the standard library's, Qt's).
function(included_path source line result)
    set(found "")
    get_filename_component(dir ${SOURCE_DIR}/${source} DIRECTORY)
    if(line MATCHES "\"([^\"]+)\"")
        set(name ${CMAKE_MATCH_1})
        set(candidates ${dir}/${name} ${SOURCE_DIR}/src/${name})
    elseif(line MATCHES "<([^>]+)>")
        set(name ${CMAKE_MATCH_1})
        set(candidates ${SOURCE_DIR}/src/${name})
    endif()
    foreach(candidate IN LISTS candidates)
        if(EXISTS ${candidate} AND NOT IS_DIRECTORY ${candidate})
            get_filename_component(absolute ${candidate} ABSOLUTE)
            file(RELATIVE_PATH found ${SOURCE_DIR} ${absolute})
            break()
        endif()
    endforeach()
    set(${result} "${found}" PARENT_SCOPE)
endfunction()
