# Renders the scores and recipes of resources/audio/ into Ogg files. See resources/audio/README.md.

find_program(ABC2MIDI abc2midi REQUIRED)
find_program(FLUIDSYNTH fluidsynth REQUIRED)
find_program(SOX sox REQUIRED)
find_file(KESTRUN_SOUNDFONT FluidR3Mono_GM.sf3 PATHS /usr/share/sounds/sf3 REQUIRED)

block()
  set(in "${KESTRUN_RESOURCES_IN}/audio")
  set(out "${KESTRUN_RESOURCES_OUT}/audio")
  set(scripts "${PROJECT_SOURCE_DIR}/tools/assets")
  set(run "${CMAKE_COMMAND}" -E env "SOUNDFONT=${KESTRUN_SOUNDFONT}" bash)
  set(rendered "")

  file(GLOB scores CONFIGURE_DEPENDS "${in}/music/*.abc")
  foreach(score IN LISTS scores)
    cmake_path(GET score STEM name)
    add_custom_command(OUTPUT "${out}/music/${name}.ogg"
                       COMMAND ${run} "${scripts}/render_music.sh" "${score}" "${out}/music/${name}.ogg"
                       DEPENDS "${score}" "${scripts}/render_music.sh" "${scripts}/audio_common.sh"
                       COMMENT "Rendering the piece ${name}" VERBATIM)
    list(APPEND rendered "${out}/music/${name}.ogg")
  endforeach()

  # Each function of a recipe book is one clip.
  file(GLOB books CONFIGURE_DEPENDS "${in}/effects/*.sh")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${books})
  foreach(book IN LISTS books)
    cmake_path(GET book STEM name)
    file(STRINGS "${book}" clips REGEX "^[A-Za-z0-9]+\\(\\) {$")
    list(TRANSFORM clips REPLACE "\\(.*" "")
    list(TRANSFORM clips REPLACE "^.+$" "${out}/effects/\\0.ogg" OUTPUT_VARIABLE files)
    add_custom_command(OUTPUT ${files}
                       COMMAND ${run} "${scripts}/render_effects.sh" "${book}" "${out}/effects" ${clips}
                       DEPENDS "${book}" "${scripts}/render_effects.sh" "${scripts}/audio_common.sh"
                       COMMENT "Rendering the ${name} sounds" VERBATIM)
    list(APPEND rendered ${files})
  endforeach()

  add_custom_target(sounds DEPENDS ${rendered})
  add_dependencies(resources sounds)
endblock()
