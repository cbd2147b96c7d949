# Compiles through ccache when the machine has it: a fresh clone or a new build folder
# (the sanitizer builds, the Windows build) then reuses what was compiled before.
# A launcher chosen on the command line is left as it is.
find_program(FLORANTY_CCACHE ccache)
if(FLORANTY_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    set(CMAKE_CXX_COMPILER_LAUNCHER "${FLORANTY_CCACHE}")
endif()
