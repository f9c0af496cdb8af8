# Checks of what is built: the libraries' exports, and velkor-host with the real module in it.
set(here ${CMAKE_CURRENT_LIST_DIR})

# Passes when the command exits with this status and all that it prints matches the pattern.
function(add_program_test name status pattern)
    add_test(NAME Programs.${name} COMMAND ${CMAKE_COMMAND}
        "-DCOMMAND=${ARGN}" -DSTATUS=${status} "-DPATTERN=${pattern}" -P ${here}/expect_output.cmake)
endfunction()

set(host ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:velkor-host>)
add_program_test(HostPlaysTheArena 0 "==== InitGame ====.*Final scores.*Dusk.*==== ShutdownGame ===="
    ${host} --players 4 --frames 300 +set deathmatch 1 +map arena)
add_program_test(HostFailsOnBadEntityText 1 "Fatal error: ED_ParseEntity: EOF without closing brace"
    ${host} --maps ${here}/maps +map unclosed)
add_program_test(HostFailsOnAMissingMap 1 "Fatal error: Couldn't find the map" ${host} +map nowhere)

if(NOT WIN32)
    foreach(library gamemodule game)
        add_program_test(ExportsOf.${library} 0 "^GetGameAPI\nSetExeName\n$"
            ${CMAKE_NM} --dynamic --defined-only --format=just-symbols $<TARGET_FILE:${library}>)
    endforeach()
    # The archive is for x86-64 Linux, so it is tried on that only.
    if(NOT CMAKE_CROSSCOMPILING)
        add_test(NAME Programs.TheLinuxArchivePlaysAMatch COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR}
            -DBUILT=${PROJECT_BINARY_DIR} -DHOST=$<TARGET_FILE:velkor-host> -P ${here}/package_test.cmake)
    endif()
    target_compile_definitions(host_tests PRIVATE GATED_LIBRARY="$<TARGET_FILE:gamemodule>")
    add_dependencies(host_tests gamemodule)
endif()
target_compile_definitions(host_tests PRIVATE SELF_ARMING_LIBRARY="$<TARGET_FILE:game>")
add_dependencies(host_tests game)
