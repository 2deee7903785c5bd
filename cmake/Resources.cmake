# Lays out resources/ beside the programs. What is written by hand is linked, so that an edit needs no
# build; pictures, fonts and sounds are made by the steps in cmake/assets/.

set(KESTRUN_RESOURCES_IN "${PROJECT_SOURCE_DIR}/resources")
set(KESTRUN_RESOURCES_OUT "${PROJECT_BINARY_DIR}/resources")
file(MAKE_DIRECTORY "${KESTRUN_RESOURCES_OUT}")

file(GLOB entries CONFIGURE_DEPENDS RELATIVE "${KESTRUN_RESOURCES_IN}" "${KESTRUN_RESOURCES_IN}/*")
list(REMOVE_ITEM entries art audio)
foreach(entry IN LISTS entries)
  file(RELATIVE_PATH original "${KESTRUN_RESOURCES_OUT}" "${KESTRUN_RESOURCES_IN}/${entry}")
  file(CREATE_LINK "${original}" "${KESTRUN_RESOURCES_OUT}/${entry}" SYMBOLIC)
endforeach()

# Each step makes this target depend on its own.
add_custom_target(resources ALL)
file(GLOB steps CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/assets/*.cmake")
foreach(step IN LISTS steps)
  include("${step}")
endforeach()

add_custom_command(TARGET resources POST_BUILD VERBATIM
                   COMMAND "${CMAKE_COMMAND}" -D "FOLDER=${KESTRUN_RESOURCES_OUT}"
                           -P "${CMAKE_CURRENT_LIST_DIR}/ListResources.cmake")
