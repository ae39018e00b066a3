# What `cmake --install build --prefix DIR` puts in DIR, and the menu's icons that the target `assets` draws.
#
#   bin/pellora
#   share/games/pellora/              the build's resources; the program finds them from its own place
#   share/applications/pellora.desktop
#   share/icons/hicolor/<size>/apps/  the window's icon, drawn again at each size a menu may ask for
#
# The program reaches its resources as ../share/games/pellora, so the folders are fixed here rather than
# taken from GNUInstallDirs. They stay out of share/pellora, which with the prefix ~/.local is the default
# folder of the saves: there, clearing the saves would delete the game, and an install would overwrite them.

set(PELLORA_ICON_SIZES 16 22 24 32 48 64 128 256)

function(add_menu_icons)
    cmake_path(SET assets NORMALIZE "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../assets")
    set(icons "${PROJECT_BINARY_DIR}/icons")
    set(svg "${icons}/pellora.svg")
    file(GLOB art_libraries CONFIGURE_DEPENDS "${assets}/art/*.libsonnet")
    add_custom_command(OUTPUT "${svg}"
        COMMAND "${JSONNET}" --string --output-file "${svg}"
            --exec "(import '${assets}/art/shared.jsonnet')['images/app_icon.png']"
        DEPENDS "${assets}/art/shared.jsonnet" ${art_libraries}
        COMMENT "Drawing the menu's icon"
        VERBATIM)

    foreach(size IN LISTS PELLORA_ICON_SIZES)
        set(folder "${icons}/hicolor/${size}x${size}/apps")
        add_custom_command(OUTPUT "${folder}/pellora.png"
            COMMAND "${CMAKE_COMMAND}" -E make_directory "${folder}"
            COMMAND "${RSVG_CONVERT}" --width ${size} --height ${size} "${svg}" -o "${folder}/pellora.png"
            DEPENDS "${svg}"
            COMMENT "Drawing the menu's icon at ${size} pixels"
            VERBATIM)
        target_sources(assets PRIVATE "${folder}/pellora.png")
    endforeach()

    install(DIRECTORY "${icons}/hicolor" DESTINATION share/icons)
endfunction()

add_menu_icons()
install(TARGETS pellora RUNTIME DESTINATION bin)
install(DIRECTORY "${PELLORA_RESOURCES}/" DESTINATION share/games/pellora)

# The menu entry names the program by its full path: a folder such as ~/.local/bin joins the PATH only at a
# later login, if at all. The path is the final prefix, known only at install time, without DESTDIR.
install(CODE "set(entry_template \"${CMAKE_CURRENT_LIST_DIR}/../assets/pellora.desktop.in\")")
install(CODE [[
    cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX NORMALIZE OUTPUT_VARIABLE prefix)
    # Quoted as an argument of Exec, then escaped as a value of the file.
    string(REGEX REPLACE "([\\\"`$])" "\\\\\\1" exec "${prefix}/bin/pellora")
    string(REPLACE "\\" "\\\\" exec "\"${exec}\"")
    string(REPLACE "%" "%%" exec "${exec}")
    set(entry "$ENV{DESTDIR}${prefix}/share/applications/pellora.desktop")
    message(STATUS "Installing: ${entry}")
    configure_file("${entry_template}" "${entry}" @ONLY)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${entry}")
]])

# Earlier installs put the data in share/pellora/resources, which the program no longer reads.
install(CODE [[
    set(earlier "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/pellora/resources")
    if(IS_DIRECTORY "${earlier}")
        message(STATUS "Pellora no longer reads the data that an earlier install left in ${earlier}; "
                       "it can be deleted, and the saves beside it are kept")
    endif()
]])
