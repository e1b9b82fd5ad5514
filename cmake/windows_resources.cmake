# What a program carries inside its .exe on Windows: its icon (made from the
# hicolor PNGs the Linux package installs), its version block, and where
# Qt finds its Chinese texts beside it (qt.conf).
# ImageMagick 6 under its own name first (Debian: convert-im6.q16).
find_program(CALC_MAGICK NAMES convert-im6.q16 convert-im6 magick convert REQUIRED)

function(calc_windows_resources program)
    set(id example.quenlor.${program})
    set(pngs)
    foreach(size 16 24 32 48 64 128 256)
        list(APPEND pngs ${CALC_WINDOWS_ASSETS_DIR}/hicolor/${size}x${size}/apps/${id}.png)
    endforeach()
    set(ico ${CMAKE_CURRENT_BINARY_DIR}/${program}.ico)
    add_custom_command(OUTPUT ${ico} COMMAND ${CALC_MAGICK} ${pngs} ${ico} DEPENDS ${pngs}
                       COMMENT "Icon of ${program}" VERBATIM)

    get_property(PROGRAM_VERSION GLOBAL PROPERTY CALC_VERSION_${program})
    string(REPLACE "." "," PROGRAM_VERSION_COMMAS "${PROGRAM_VERSION}")
    set(PROGRAM ${program})
    set(PROGRAM_ICON ${ico})
    configure_file(${CALC_WINDOWS_RESOURCES_DIR}/program.rc.in
                   ${CMAKE_CURRENT_BINARY_DIR}/${program}.rc @ONLY)
    target_sources(${program} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${program}.rc)
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${program}.rc PROPERTIES
                                OBJECT_DEPENDS ${ico})

    qt_add_resources(${program} "qt_conf" PREFIX "/qt/etc" BASE ${CALC_WINDOWS_RESOURCES_DIR}
                     FILES ${CALC_WINDOWS_RESOURCES_DIR}/qt.conf)
endfunction()
set(CALC_WINDOWS_RESOURCES_DIR ${CMAKE_CURRENT_LIST_DIR}/../packaging/windows)
set(CALC_WINDOWS_ASSETS_DIR ${CMAKE_CURRENT_LIST_DIR}/../assets)
