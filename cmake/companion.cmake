# add_companion(NAME LOGIC FILE... WINDOWS FILE... [LIBRARIES NAME...]) declares a Windows program.
# Its logic becomes the library <folder>_logic on every platform, so that it is tested natively.
function(add_companion name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LOGIC;WINDOWS;LIBRARIES")
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME folder)
    add_library(${folder}_logic STATIC ${arg_LOGIC})
    target_link_libraries(${folder}_logic PUBLIC velkor_options)

    if(WIN32)
        add_executable(${name} WIN32 ${arg_WINDOWS} resources.rc)
        target_link_libraries(${name} PRIVATE ${folder}_logic ${arg_LIBRARIES})
        # The resource compiler does not report the files that it embeds.
        file(GLOB embedded CONFIGURE_DEPENDS pictures/* *.manifest)
        set_source_files_properties(resources.rc PROPERTIES OBJECT_DEPENDS "${embedded}")
    endif()
endfunction()
