# Unpacks the Linux archive into a folder of its own and plays a deathmatch from it, as an operator would:
# the library and the example files come from the archive, the stand-in engine from the build. The archive is
# packed from this build folder, whatever its preset.
set(work ${CMAKE_CURRENT_BINARY_DIR}/unpacked)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})

execute_process(COMMAND ${SOURCE}/scripts/package --from ${BUILT} --out ${work} linux
    RESULT_VARIABLE status OUTPUT_VARIABLE archive ERROR_VARIABLE errors OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "scripts/package failed with ${status}:\n${errors}")
endif()
file(ARCHIVE_EXTRACT INPUT ${archive} DESTINATION ${work})

foreach(file game.so default.class scout.keys example.rws classes.rc)
    if(NOT EXISTS ${work}/velkor/${file})
        message(FATAL_ERROR "The archive has no velkor/${file}")
    endif()
endforeach()

# plays(PATTERN ARGUMENT...): the host's output must match.
function(plays pattern)
    execute_process(COMMAND ${HOST} --library velkor/game.so ${ARGN} WORKING_DIRECTORY ${work}
        RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT status EQUAL 0 OR NOT output MATCHES "${pattern}" OR output MATCHES "Couldn't")
        message(FATAL_ERROR "Expected \"${pattern}\" and status 0, got ${status} and:\n${output}")
    endif()
endfunction()

plays("Final scores\n +[1-9]" --players 4 --frames 1200 +set game velkor +set deathmatch 1 +map arena)
# The class setter is found and runs past its marker line and comments: it turns classes on.
plays("\"enableclass\" is \"1\".*entered the game"
    --players 1 --frames 50 +set game velkor +set deathmatch 1 +exec classes.rc +map arena +enableclass)
