# The target `catalogue_assets`: the music, covers and records of every playlist, and the short sounds.
#
# Under PELLORA_RESOURCES:
#   stand_ins/catalogue/   all that the local catalogue service serves, the playlists in each language
#   songs/                 the first playlist again, which ships with the game
#   audio/                 the short sounds

# Must match the first song in assets/catalogue/playlists.libsonnet; the build stops if it does not.
set(PELLORA_FIRST_SONG "Oh Susanna" CACHE STRING "The answer of the tutorial's song")

find_program(JSONNET jsonnet REQUIRED)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_file(PELLORA_SOUNDFONT TimGM6mb.sf2 PATHS /usr/share/sounds/sf2 /usr/share/soundfonts REQUIRED)
# The scripts run these by name; looking now reports a missing one before the build starts.
foreach(tool abc2midi fluidsynth sox lame pngtopnm cjpeg)
    find_program(PELLORA_TOOL_${tool} ${tool} REQUIRED)
endforeach()

# The functions below run inside add_catalogue_assets() and see its variables. They note what they
# make on the target, and what they need from catalogue.jsonnet in a property of it.

function(catalogue_make output)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "COMMAND;DEPENDS")
    cmake_path(GET output PARENT_PATH folder)
    cmake_path(RELATIVE_PATH output BASE_DIRECTORY "${PELLORA_RESOURCES}" OUTPUT_VARIABLE name)
    add_custom_command(OUTPUT "${output}"
        COMMAND "${CMAKE_COMMAND}" -E make_directory "${folder}"
        COMMAND ${arg_COMMAND}
        DEPENDS ${arg_DEPENDS}
        COMMENT "Making ${name}"
        VERBATIM)
    target_sources(catalogue_assets PRIVATE "${output}")
endfunction()

function(catalogue_copy source output)
    catalogue_make("${output}" COMMAND "${CMAKE_COMMAND}" -E copy "${source}" "${output}" DEPENDS "${source}")
endfunction()

# Sets `variable` to the path of one of the files that catalogue.jsonnet gives.
function(catalogue_generated variable name)
    set_property(TARGET catalogue_assets APPEND PROPERTY GENERATED_BY_JSONNET "${generated}/${name}")
    set(${variable} "${generated}/${name}" PARENT_SCOPE)
endfunction()

function(catalogue_ship playlist)
    if(playlist STREQUAL shipped_playlist)
        foreach(file IN LISTS ARGN)
            catalogue_copy("${served}/files/${playlist}/${file}" "${shipped}/${playlist}/${file}")
        endforeach()
    endif()
endfunction()

function(catalogue_song playlist song tune)
    set(folder "${served}/files/${playlist}")
    set(excerpt "musics/preview_${song}.mp3")
    set(cover "musics/cover_${song}.jpg")
    set(abc "${assets}/music/${tune}.abc")
    catalogue_generated(svg "cover_${song}.svg")

    catalogue_make("${folder}/${excerpt}"
        COMMAND bash "${scripts}/render_song.sh" "${PELLORA_SOUNDFONT}" "${abc}" "${folder}/${excerpt}"
        DEPENDS "${abc}" "${scripts}/render_song.sh" ${midi_inputs})
    catalogue_make("${folder}/${cover}"
        COMMAND bash "${scripts}/render_cover.sh" "${svg}" "${folder}/${cover}"
        DEPENDS "${svg}" "${scripts}/render_cover.sh")
    catalogue_ship(${playlist} "${excerpt}" "${cover}")
endfunction()

# The playlist's id is followed by those of its songs.
function(catalogue_playlist playlist first_song)
    set(folder "${served}/files/${playlist}")

    foreach(picture thumbnail icon)
        catalogue_generated(svg "${picture}_${playlist}.svg")
        catalogue_make("${folder}/${picture}.png"
            COMMAND "${RSVG_CONVERT}" "${svg}" -o "${folder}/${picture}.png"
            DEPENDS "${svg}")
    endforeach()

    # A locked playlist is previewed by its first four covers and its easiest song.
    foreach(n RANGE 1 4)
        catalogue_copy("${folder}/musics/cover_${ARGV${n}}.jpg" "${folder}/cover_${n}.jpg")
        catalogue_ship(${playlist} cover_${n}.jpg)
    endforeach()
    catalogue_copy("${folder}/musics/preview_${first_song}.mp3" "${folder}/preview.mp3")
    catalogue_ship(${playlist} thumbnail.png icon.png preview.mp3)

    catalogue_generated(songs "songs_${playlist}.json")
    catalogue_copy("${songs}" "${served}/songs/${playlist}.json")
    if(playlist STREQUAL shipped_playlist)
        catalogue_copy("${songs}" "${shipped}/${playlist}/songs_list")
        # The earlier screens look for the first song under names of their own.
        catalogue_copy("${folder}/musics/preview_${first_song}.mp3" "${PELLORA_RESOURCES}/rsc/${first_song}.mp3")
        catalogue_copy("${folder}/musics/cover_${first_song}.jpg" "${PELLORA_RESOURCES}/rsc/${first_song}.jpeg")
    endif()
endfunction()

function(catalogue_sound source name)
    set(source "${assets}/sounds/${source}")
    set(output "${PELLORA_RESOURCES}/audio/${name}")
    catalogue_make("${output}"
        COMMAND bash "${scripts}/render_sound.sh" "${PELLORA_SOUNDFONT}" "${source}" "${output}"
        DEPENDS "${source}" "${scripts}/render_sound.sh" ${midi_inputs})
endfunction()

function(add_catalogue_assets)
    cmake_path(SET assets NORMALIZE "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../assets")
    set(scripts "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/scripts")
    set(midi_inputs "${scripts}/render_midi.sh" "${assets}/music/common.abh")
    set(generated "${CMAKE_CURRENT_BINARY_DIR}/catalogue_sources")
    set(served "${PELLORA_RESOURCES}/stand_ins/catalogue")
    set(shipped "${PELLORA_RESOURCES}/songs")
    set(shipped_playlist 1)

    add_custom_target(catalogue_assets ALL)

    set(plan "${assets}/catalogue/build_plan.jsonnet")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${plan}" "${assets}/catalogue/playlists.libsonnet")
    execute_process(COMMAND "${JSONNET}" --string "${plan}" OUTPUT_VARIABLE calls COMMAND_ERROR_IS_FATAL ANY)
    cmake_language(EVAL CODE "${calls}")

    foreach(language en fr de ru)
        catalogue_generated(all_playlists categories_${language}.json)
        catalogue_copy("${all_playlists}" "${served}/categories_${language}.json")
    endforeach()
    catalogue_generated(first_playlist shipped_categories.json)
    catalogue_copy("${first_playlist}" "${shipped}/song_categories")

    # jsonnet leaves an unchanged file alone, so only the pictures that differ are drawn again.
    get_target_property(outputs catalogue_assets GENERATED_BY_JSONNET)
    file(GLOB sources "${assets}/catalogue/*sonnet")
    add_custom_command(OUTPUT ${outputs}
        COMMAND "${CMAKE_COMMAND}" -E make_directory "${generated}"
        COMMAND "${JSONNET}" --string --multi "${generated}" --output-file "${generated}/index.txt"
            --ext-str "firstSong=${PELLORA_FIRST_SONG}" "${assets}/catalogue/catalogue.jsonnet"
        DEPENDS ${sources} "${assets}/art/palette.libsonnet" "${assets}/art/svg.libsonnet"
        COMMENT "Composing the catalogue"
        VERBATIM)

    catalogue_sound(coin.sox coin.wav)
    catalogue_sound(popLow.sox popLow.mp3)
    catalogue_sound(rackTap.sox rackTap.wav)
    catalogue_sound(scratch.sox scratch.wav)
    catalogue_sound(wiggle.abc wiggle.mp3)
    catalogue_sound(win.abc win.wav)
endfunction()

add_catalogue_assets()
