# Makes resources/art/ beside the programs from our drawings and the icon package (see resources/art/README.md).

find_program(KESTRUN_NPM npm REQUIRED)
find_program(KESTRUN_NODE NAMES node nodejs REQUIRED)

block()
  set(work "${PROJECT_BINARY_DIR}/pictures")
  set(icons "${work}/node_modules/@iconify-json/game-icons/icons.json")
  set(manifest "${PROJECT_SOURCE_DIR}/package.json" "${PROJECT_SOURCE_DIR}/package-lock.json")
  set(tool "${PROJECT_SOURCE_DIR}/tools/assets/pictures")
  file(MAKE_DIRECTORY "${work}")

  add_custom_command(
    OUTPUT "${icons}"
    COMMAND "${CMAKE_COMMAND}" -E copy ${manifest} "${work}"
    COMMAND "${KESTRUN_NPM}" ci --prefer-offline --ignore-scripts --no-audit --no-fund --loglevel=error
    COMMAND "${CMAKE_COMMAND}" -E touch_nocreate "${icons}"
    WORKING_DIRECTORY "${work}"
    DEPENDS ${manifest}
    COMMENT "Fetching the icon package"
    VERBATIM)

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    "${KESTRUN_RESOURCES_IN}/art/*.svg" "${KESTRUN_RESOURCES_IN}/art/*.json" "${tool}/*.mjs")
  # The list is itself an input, so that deleting a drawing removes its picture.
  file(CONFIGURE OUTPUT "${work}/sources.txt" CONTENT "${sources}")

  add_custom_command(
    OUTPUT "${work}/made"
    COMMAND "${KESTRUN_NODE}" "${tool}/main.mjs" "${KESTRUN_RESOURCES_IN}/art" "${icons}" "${KESTRUN_RESOURCES_OUT}/art"
    COMMAND "${CMAKE_COMMAND}" -E touch "${work}/made"
    DEPENDS "${icons}" "${work}/sources.txt" ${sources}
    COMMENT "Making the pictures"
    VERBATIM)

  add_custom_target(pictures DEPENDS "${work}/made")
  add_dependencies(resources pictures)
endblock()
