# The circle check on small trees of its own: each case, whether the check passes, and the
# lines it must print (one per circle, its units in order).
# Run as: cmake -DCHECK=<CheckCircles.cmake> -DFIXTURES=<this folder> -P CheckCirclesTest.cmake
cmake_minimum_required(VERSION 3.21)

set(failures "")

# check_case(tree passes [line...])
function(check_case tree passes)
    execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${FIXTURES}/${tree} -P ${CHECK}
                    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
    set(faults "")
    if(passes AND NOT status EQUAL 0)
        list(APPEND faults "failed")
    elseif(NOT passes AND status EQUAL 0)
        list(APPEND faults "passed")
    endif()
    string(REGEX MATCHALL "\n  +src/[^\n]*" printed "${out}")
    list(TRANSFORM printed STRIP)
    if(NOT "${printed}" STREQUAL "${ARGN}")
        list(APPEND faults "named [${printed}] instead of [${ARGN}]")
    endif()
    if(faults)
        list(JOIN faults ", " text)
        set(failures "${failures}\n  ${tree}: ${text}" PARENT_SCOPE)
    endif()
endfunction()

# Two units that include each other (a header one way, a source the other), and one that
# only includes them.
check_case(pair FALSE "src/a/Left, src/a/Right")
# A chain with no way back: a source including its own header is no circle.
check_case(chain TRUE)
# Two circles apart, one through an include from under src/ and one of three headers.
check_case(apart FALSE "src/b/Down, src/c/Up" "src/b/One, src/b/Three, src/b/Two")

if(failures)
    message(FATAL_ERROR "The circle check:${failures}")
endif()
message(STATUS "The circle check names each circle and passes a chain")
