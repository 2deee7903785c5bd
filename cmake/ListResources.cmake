# A script that names the resources below FOLDER in FOLDER/files.txt. With that list the game notices a missing one as
# it starts, and not in the middle of a battle.

cmake_minimum_required(VERSION 3.25)

file(GLOB_RECURSE found FOLLOW_SYMLINKS RELATIVE "${FOLDER}" "${FOLDER}/*")
list(FILTER found INCLUDE REGEX "\\.(json|svg|ogg|otf|ttf)$")

set(lines "")
foreach(name IN LISTS found)
  # A link may have outlived its original.
  if(EXISTS "${FOLDER}/${name}")
    string(APPEND lines "${name}\n")
  endif()
endforeach()
file(CONFIGURE OUTPUT "${FOLDER}/files.txt" CONTENT "${lines}")
