# The target `assets`: the fonts, pictures, layout tables and string tables.
#
# Under PELLORA_RESOURCES:
#   fonts/                 copied from the system
#   images/, stand_ins/    from assets/art/<topic>.jsonnet
#   data/conf/             from assets/layouts/<topic>.libsonnet
#   data/strings_*.json    from assets/strings/<language>.jsonnet
#   scripts/tool/          the A/B attributes' defaults, from assets/experiments

find_program(JSONNET jsonnet REQUIRED)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

# The functions below run inside add_assets() and see its variables.

function(assets_fonts)
    file(GLOB_RECURSE installed /usr/share/fonts/Roboto*.ttf /usr/local/share/fonts/Roboto*.ttf)
    list(TRANSFORM installed REPLACE "/[^/]*$" "" OUTPUT_VARIABLE folders)
    list(REMOVE_DUPLICATES folders)

    foreach(font Roboto-Regular Roboto-Medium Roboto-Bold RobotoCondensed-Bold)
        find_file(PELLORA_FONT_${font} ${font}.ttf PATHS ${folders} REQUIRED)
        set(output "${PELLORA_RESOURCES}/fonts/${font}.ttf")
        add_custom_command(OUTPUT "${output}"
            COMMAND "${CMAKE_COMMAND}" -E copy "${PELLORA_FONT_${font}}" "${output}"
            DEPENDS "${PELLORA_FONT_${font}}"
            COMMENT "Copying the font ${font}"
            VERBATIM)
        target_sources(assets PRIVATE "${output}")
    endforeach()
endfunction()

function(assets_art)
    file(GLOB topics CONFIGURE_DEPENDS "${assets}/art/*.jsonnet")
    foreach(source IN LISTS topics)
        cmake_path(GET source STEM topic)
        set(list "${work}/art/${topic}.txt")
        add_custom_command(OUTPUT "${list}"
            COMMAND bash "${scripts}/render_art.sh" "${source}" "${list}" "${PELLORA_RESOURCES}"
            DEPENDS "${source}" ${art_libraries} "${scripts}/render_art.sh" "${scripts}/render_cover.sh"
            COMMENT "Drawing the art of ${topic}"
            VERBATIM)
        list(APPEND lists "${list}")
    endforeach()

    add_custom_command(OUTPUT "${work}/art_checked"
        COMMAND bash "${scripts}/check_art.sh" ${lists}
        COMMAND "${CMAKE_COMMAND}" -E touch "${work}/art_checked"
        DEPENDS ${lists} "${scripts}/check_art.sh"
        COMMENT "Checking that no picture is drawn twice"
        VERBATIM)
    target_sources(assets PRIVATE "${work}/art_checked")
endfunction()

function(assets_layouts)
    file(GLOB sources CONFIGURE_DEPENDS "${assets}/layouts/*.libsonnet")
    set(topics ${sources})
    list(FILTER topics EXCLUDE REGEX "/common\\.libsonnet$")
    # jsonnet imports only what is named in its text, so the list of topics is written out for it.
    list(TRANSFORM topics REPLACE "(.+)" "import '\\1',")
    list(JOIN topics "\n" imports)
    file(CONFIGURE OUTPUT "${work}/layout_topics.libsonnet" CONTENT "[\n@imports@\n]\n" @ONLY)

    set(outputs iphone iphone5 ipad android_phone android_tablette)
    list(TRANSFORM outputs REPLACE "(.+)" "${PELLORA_RESOURCES}/data/conf/conf_\\1.json")
    add_custom_command(OUTPUT ${outputs}
        COMMAND "${JSONNET}" --multi "${PELLORA_RESOURCES}/data/conf" --output-file "${work}/layouts.txt"
            --tla-code-file "topics=${work}/layout_topics.libsonnet" "${assets}/layouts/tables.jsonnet"
        DEPENDS ${sources} ${art_libraries} "${assets}/layouts/tables.jsonnet" "${work}/layout_topics.libsonnet"
        COMMENT "Composing the layout tables"
        VERBATIM)
    target_sources(assets PRIVATE ${outputs})
endfunction()

function(assets_strings)
    file(GLOB languages CONFIGURE_DEPENDS "${assets}/strings/*.jsonnet")
    foreach(source IN LISTS languages)
        cmake_path(GET source STEM code)
        set(output "${PELLORA_RESOURCES}/data/strings_${code}.json")
        add_custom_command(OUTPUT "${output}"
            COMMAND "${JSONNET}" "${source}" --output-file "${output}"
            DEPENDS "${source}"
            COMMENT "Writing the string table ${code}"
            VERBATIM)
        target_sources(assets PRIVATE "${output}")
    endforeach()
endfunction()

function(add_assets)
    cmake_path(SET assets NORMALIZE "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../assets")
    set(scripts "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/scripts")
    set(work "${CMAKE_CURRENT_BINARY_DIR}/asset_sources")
    file(GLOB art_libraries CONFIGURE_DEPENDS "${assets}/art/*.libsonnet")
    file(MAKE_DIRECTORY "${work}/art" "${PELLORA_RESOURCES}/data/conf")

    add_custom_target(assets ALL)
    assets_fonts()
    assets_art()
    assets_layouts()
    assets_strings()
    configure_file("${assets}/experiments/DefaultAB.json" "${PELLORA_RESOURCES}/scripts/tool/DefaultAB.json" COPYONLY)
endfunction()

add_assets()
